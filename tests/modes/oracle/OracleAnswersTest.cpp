#include "standin/oracle/OracleAnswers.h"
#include "base/Format.h"
#include "battle/team/api/Windows.h"
#include "engine/input/Autopilot.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/ui/board/OracleStarRewardItem.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "shell/player/Player.h"
#include "social/talk/api/Windows.h"
#include "social/talk/ui/TalkOptionUI.h"
#include "social/talk/ui/TalkSelectCommonUI.h"
#include "standin/profile/ProfileAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"

#include <sstream>

namespace game::oracle {
namespace {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using OracleEnum::MysticalPersonType;
using standin::OracleAnswers;

// The requests go to the stand-in directly. A refused one leaves the run as it was and gives and takes nothing; an
// allowed one changes the run. The rows of the second table go through the windows: the chapter, the tile, the trade
// and the star reward that a window offers are requests that the stand-in takes, and the ones that it holds back, sent
// directly, the stand-in refuses.
//
// A new run of chapter 1 stands on tile 1 of layer 1, which is passed: 2 (a monster) and 4 (an item) are revealed;
// 3 (a box), 5 (a star monster), 6 (a merchant), 7 (a diviner), 8 (a cacodemon) and 9 (the boss) are hidden. Layer 2
// waits behind the boss.

struct Asking {
    // Becomes the last part of the test's name, through the naming lambda of the suite. The test
    // framework wants such names unique within the suite and free of spaces and punctuation.
    const char* name;
    // May be null, which leaves the run as NewRun makes it. It is a plain function pointer, so a
    // lambda in a row can capture nothing and has to work through its two arguments.
    void (*arrange)(OracleAnswers& board, FightDataTemp& run);
    // Receives the hero that came first in the run before arrange was called, even when arrange
    // has since taken that hero out of the run.
    void (*ask)(Guid hero);
    // Rows that leave this out are refusals, so a new row for an allowed request has to say true.
    bool granted = false;
    /// Where a granted request leaves the player, when it matters.
    int layerAfter = 0;
    // Written to the saved profile for each row before the game is entered, so a row that leaves
    // it out runs as an ordinary player.
    bool superPlayer = false;
};

Ref<GridPosData> At(int layer, int pos) {
    return GridPosData::Make(layer, pos);
}

/// The avatar stands on tile 5, won, with its neighbours revealed: the monster, the item, the merchant and the
/// cacodemon.
void AtTheCentre(OracleAnswers&, FightDataTemp& run) {
    run.curPos = At(1, 5);
    // Only tile 5 and the even tiles are touched. Tiles 1, 3, 7 and 9 keep their state, so on a
    // new run tile 1 stays passed and the diviner on 7 stays hidden.
    for (const auto& [pos, grid] : run.allScene[1]->allGridDic)
        if (pos == 5)
            grid->state = eOracleGridState::Pass;
        else if (pos % 2 == 0)
            grid->state = eOracleGridState::Opened;
}

/// A shop person on tile 2, revealed and not met, between the avatar on tile 1 and a revealed box on tile 3.
void PersonOnTile2BeforeABox(OracleAnswers& board, FightDataTemp&) {
    const auto shop = New<MysticalData>();
    shop->type = MysticalPersonType::Shop;
    board.Place(1, 2, eOracleGridType::MysticalPerson, eOracleGridState::Opened, shop);
    // The box is placed revealed so that a refusal to resolve tile 3 cannot come from its being
    // hidden. What remains in the way is the person on tile 2.
    const auto box = New<BoxGridData>();
    box->boxId = 1;
    board.Place(1, 3, eOracleGridType::Box, eOracleGridState::Opened, box);
}

/// A diviner on tile 2, revealed beside the avatar, with two divinations left.
void WithADivinerOnTile2(OracleAnswers& board, FightDataTemp&) {
    const auto diviner = New<MysticalData>();
    diviner->type = MysticalPersonType::Diviner;
    diviner->divCount = 2;
    board.Place(1, 2, eOracleGridType::MysticalPerson, eOracleGridState::Opened, diviner);
}

// The avatar goes to tile 5, beside the shop on tile 2. The merchant on tile 6 is revealed as
// well, which the row that tries to buy from him as if he were the shop relies on.
void WithAShopOnTile2(OracleAnswers& board, FightDataTemp& run) {
    AtTheCentre(board, run);
    const auto shop = New<MysticalData>();
    shop->type = MysticalPersonType::Shop;
    board.Place(1, 2, eOracleGridType::MysticalPerson, eOracleGridState::Opened, shop);
}

/// The first hero of the board team was put on it after the run began: the run holds no health of it.
void ATeamHeroNotYetOfTheRun(OracleAnswers&, FightDataTemp& run) {
    // This is the same hero that the test hands to the request. The test reads the key before it
    // arranges the row, so the id survives the removal.
    run.heroProsPercent->allHeroPros.Remove(run.heroProsPercent->allHeroPros.Keys()[0]);
}

// The tile must hold a person, because callers use the result at once. On a tile of another kind
// the cast gives an empty reference, which is what RunState tests for.
Ref<MysticalData> PersonOn(FightDataTemp& run, int pos) {
    return As<MysticalData>(run.allScene[1]->allGridDic[pos]->gridData);
}

// The medicine rows put no such item into the run themselves: they count on a new run to allow its
// use.
constexpr int Medicine = 5;

// The use is placed on tile 1, where the avatar of a new run stands. The rows that call this do
// not move the avatar.
Ref<UseItemData> UseOf(int item, Guid hero) {
    const auto use = New<UseItemData>();
    use->posData = At(1, 1);
    use->efItemId = item;
    use->heroId = hero;
    return use;
}

// The answer is dropped, so a test that uses this judges by the state after Settle. Where the
// answer itself matters, SendR is called directly and awaited.
void Send(const auto& method, const auto&... args) {
    Player::Me()->SendR(method, args...);
}

/// Everything of the run that a request may change.
std::string RunState(const FightDataTemp& run) {
    // A request changes the run in place, so holding on to the object would compare it with
    // itself; a text taken earlier keeps the old values. When two texts differ, the failure also
    // prints both, which shows the tile or count that moved.
    std::ostringstream out;
    out << "at " << run.curPos->layer << ":" << run.curPos->pos << " layer " << run.maxLayer << " stars " << run.star
        << " items";
    for (const auto& [id, count] : run.getItemDic)
        out << " " << id << "x" << count;
    // A hero with no stored share of health is written as 1. A hero missing from the run is not
    // written at all, so adding one changes the text even at full health.
    for (const auto& [hero, shares] : run.heroProsPercent->allHeroPros)
        out << " hp " << shares.Get(hero::EPercentType::HP, 1.0);
    for (const auto& [layer, scene] : run.allScene)
        for (const auto& [pos, grid] : scene->allGridDic) {
            // Kind and state are both written as numbers, after the layer and tile: the line of
            // tile 4 on layer 1 starts with "1:4 ". A tile that turns into something else shows up
            // as well as one that is merely revealed or passed.
            out << "\n"
                << layer << ":" << pos << " " << static_cast<int>(grid->type) << "/" << static_cast<int>(grid->state);
            // The cast gives nothing for a tile of another kind, so these counts appear only for
            // persons. A trade or a divination may leave the tile's kind and state alone and shows
            // here.
            if (const Ref<MysticalData> person = As<MysticalData>(grid->gridData))
                out << " trades " << person->transactionCount << " divinations " << person->divCount;
            if (const Ref<BoxGridData> box = As<BoxGridData>(grid->gridData))
                out << " box " << box->boxId;
        }
    const Ref<MagicalWeaponData>& weapons = run.magicalWeapon;
    // The offered and the bought weapons are written as counts, while the weapons that heroes hold
    // follow by id.
    out << "\nweapons offered " << weapons->goddessRandomWeaponList.Count() << (weapons->isFree ? " free" : "")
        << " bought " << weapons->alreadyBuyWeaponList.Count();
    for (const auto& [hero, held] : weapons->magicalWeaponDic)
        for (const int id : held)
            out << " " << id;
    return out.str();
}

/// Where WithAShopOnTile2 puts the shop, for a fixture whose own At names its windows' nodes.
Ref<GridPosData> ShopTile() {
    return At(1, 2);
}

// A price of the goddess's weapons or of the shop's items that the stand-in meets as no number refuses the purchase
// with its line and takes nothing of the run: it would read as 0, and the goods would be free.
class OraclePriceOfNoNumberTest : public GameTest {
protected:
    /// A run whose money would pay any price, with the table's price of `id` set to `cell` for the stand-in alone.
    Ref<FightDataTemp> RunWithPrice(const std::string& table, int id, const std::string& cell) {
        const Ref<OracleAnswers> board = server.Get<OracleAnswers>();
        board->db->serverFightData = board->NewRun(1);
        const Ref<FightDataTemp> run = board->db->serverFightData;
        // Being short of money would also leave the run unchanged. With 100 coins that reason is
        // ruled out, and the refusal can be put down to the unreadable price.
        run->getItemDic.Set(board->Money(), 100);
        server.SetTable(table, TableFile(SampleWith(table, {{id, {{"price", cell}}}})));
        return run;
    }
    // The caller takes the text of the run just before sending. The log must hold this one line
    // and no other error, which tells this refusal apart from one for another reason.
    void ExpectRefused(const FightDataTemp& run, const std::string& before, Ledger& ledger, const std::string& line) {
        EXPECT_EQ(RunState(run), before);
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(line));
        // Called with no argument, the ledger expects that the player gained and lost nothing
        // since it was made.
        ledger.ExpectChanged();
    }
};

TEST_F(OraclePriceOfNoNumberTest, AWeaponIsRefused) {
    const Ref<FightDataTemp> run = RunWithPrice("Oracle_weapon", 2, "abc");
    // Weapon 2 has to be on offer and not free, or the purchase would be refused before its price
    // mattered.
    run->magicalWeapon->GoddessStart({1, 2, 3}, false);
    const Guid hero = run->heroProsPercent->allHeroPros.Keys()[0];
    EnterGame();
    Ledger ledger(*this);
    const std::string before = RunState(*run);
    Send(IOracleServer::BuyWeapon, hero, 2, -1);
    Settle();
    ExpectRefused(*run, before, ledger,
                  "table Oracle_weapon, row 2, column price: abc is no number; what reads it is refused");
}

TEST_F(OraclePriceOfNoNumberTest, AnItemOfTheShopIsRefused) {
    // A blank cell is reported in other words than a cell with letters in it, so this test and the
    // one for weapons each hold one of the two wordings.
    const Ref<FightDataTemp> run = RunWithPrice("Oracle_item_effect", 3, "");
    WithAShopOnTile2(*server.Get<OracleAnswers>(), *run);
    EnterGame();
    Ledger ledger(*this);
    const std::string before = RunState(*run);
    Send(IOracleServer::ShopBuyItem, ShopTile(), 3);
    Settle();
    ExpectRefused(*run, before, ledger,
                  "table Oracle_item_effect, row 3, column price: the cell is blank; what reads it is refused");
}

class OracleAnswersTest : public GameTest, public testing::WithParamInterface<Asking> {};

TEST_P(OracleAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Asking& c = GetParam();
    const Ref<OracleAnswers> board = server.Get<OracleAnswers>();
    board->db->serverFightData = board->NewRun(1);
    // The reference is kept because a request may put another run in its place, as entering a
    // chapter can. Comparing the two references later tells a replaced run from one changed in
    // place.
    const Ref<FightDataTemp> run = board->db->serverFightData;
    // Read before the row is arranged, since ATeamHeroNotYetOfTheRun removes this very key and the
    // request still needs the hero's id.
    const Guid hero = run->heroProsPercent->allHeroPros.Keys()[0];
    if (c.arrange)
        c.arrange(*board, *run);
    server.Get<standin::ProfileAnswers>()->saved->superPlayer = c.superPlayer;
    EnterGame();
    Ledger ledger(*this);
    const std::string before = RunState(*run);
    c.ask(hero);
    Settle();
    if (c.granted) {
        // Either a new run has taken the old one's place or the old one reads differently. The
        // second comparison is needed only when the run object is still the same.
        EXPECT_TRUE(board->db->serverFightData != run || RunState(*run) != before);
        // Zero means that the layer is not checked. A row that sends two requests needs the check:
        // the first alone would change the run, so the change by itself does not prove that the
        // second was granted.
        if (c.layerAfter)
            EXPECT_EQ(run->curPos->layer, c.layerAfter);
        return;
    }
    // A refusal must hold on three counts: the same run object is in place, its text is unchanged,
    // and the player's goods are as they were.
    EXPECT_EQ(board->db->serverFightData, run);
    EXPECT_EQ(RunState(*run), before);
    ledger.ExpectChanged();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, OracleAnswersTest,
    testing::Values(
        // Entering a chapter: chapter 2 opens at 4 stars of chapter 1.
        Asking{"EnteringAChapterNotOpen", [](OracleAnswers& board, FightDataTemp&) { board.db->SetStageStar(1, 3); },
               [](Guid) { Send(IOracleServer::EnterOracle, 2); }},
        Asking{"EnteringAnOpenChapter", [](OracleAnswers& board, FightDataTemp&) { board.db->SetStageStar(1, 4); },
               [](Guid) { Send(IOracleServer::EnterOracle, 2); }, true},
        // A super player enters every chapter, as the chapter list shows it to him.
        Asking{.name = "EnteringAChapterNotOpenAsASuperPlayer",
               .arrange = [](OracleAnswers& board, FightDataTemp&) { board.db->SetStageStar(1, 3); },
               .ask = [](Guid) { Send(IOracleServer::EnterOracle, 2); },
               .granted = true,
               .superPlayer = true},
        // Resolving a tile.
        Asking{"ResolvingAHiddenTile", nullptr, [](Guid) { Send(IOracleServer::ChallengeGrid, At(1, 3)); }},
        Asking{"ResolvingAPassedTile",
               [](OracleAnswers& board, FightDataTemp&) {
                   // Tile 4 can be resolved from the start, as a later row shows. Only its being
                   // passed is changed here in a way that should refuse it.
                   const auto box = New<BoxGridData>();
                   box->boxId = 1;
                   board.Place(1, 4, eOracleGridType::Box, eOracleGridState::Pass, box);
               },
               [](Guid) { Send(IOracleServer::ChallengeGrid, At(1, 4)); }},
        Asking{"ResolvingATileOutOfReach",
               [](OracleAnswers&, FightDataTemp& run) {
                   // Revealing tile 9 rules out the hidden state as the reason. The avatar is
                   // still on tile 1, so distance is what refuses the request.
                   run.allScene[1]->allGridDic[9]->state = eOracleGridState::Opened; // as foretold
               },
               [](Guid) { Send(IOracleServer::ChallengeGrid, At(1, 9)); }},
        Asking{"ResolvingATileOfAnotherLayer", nullptr, [](Guid) { Send(IOracleServer::ChallengeGrid, At(2, 4)); }},
        Asking{"ResolvingAPersonAsATile", AtTheCentre, [](Guid) { Send(IOracleServer::ChallengeGrid, At(1, 6)); }},
        Asking{"ResolvingATileInReach", nullptr, [](Guid) { Send(IOracleServer::ChallengeGrid, At(1, 4)); }, true},
        // A person not yet met stands in the way as a monster does.
        Asking{"ResolvingATileBeyondAPersonNotMet", PersonOnTile2BeforeABox,
               [](Guid) { Send(IOracleServer::ChallengeGrid, At(1, 3)); }},
        // Stepping onto a passed tile.
        Asking{"SteppingOntoAnotherLayer", nullptr, [](Guid) { Send(IOracleServer::SetGridPos, At(2, 1)); }},
        Asking{"SteppingOntoATileNotPassed", nullptr, [](Guid) { Send(IOracleServer::SetGridPos, At(1, 2)); }},
        Asking{
            "SteppingOntoAPassedTileOutOfReach",
            [](OracleAnswers&, FightDataTemp& run) { run.allScene[1]->allGridDic[9]->state = eOracleGridState::Pass; },
            [](Guid) { Send(IOracleServer::SetGridPos, At(1, 9)); }},
        Asking{
            "SteppingOntoAPassedTileInReach",
            [](OracleAnswers&, FightDataTemp& run) { run.allScene[1]->allGridDic[4]->state = eOracleGridState::Pass; },
            [](Guid) { Send(IOracleServer::SetGridPos, At(1, 4)); }, true},
        Asking{"SteppingThroughTheDoorStoodOn",
               [](OracleAnswers& board, FightDataTemp& run) {
                   const auto door = New<TransferDoorData>();
                   // The door names the tile it leads to, here tile 1 of layer 2. The same step is
                   // refused from tile 1 in the row about another layer; it is granted here
                   // because the avatar stands on the door that leads there.
                   door->gridPos = At(2, 1);
                   board.Place(1, 9, eOracleGridType::TreasureDoor, eOracleGridState::Pass, door);
                   run.curPos = At(1, 9);
               },
               [](Guid) { Send(IOracleServer::SetGridPos, At(2, 1)); }, true},
        // The mystical person, beaten, becomes a door that the player stands on.
        Asking{"SteppingThroughTheDoorOfABeatenMysticalPerson",
               [](OracleAnswers& board, FightDataTemp& run) {
                   // This puts the avatar on tile 5, beside tile 6, and has to come first: the
                   // person placed below then replaces the merchant that stood there.
                   AtTheCentre(board, run);
                   const auto person = New<MysticalData>();
                   person->type = MysticalPersonType::Mystical;
                   person->stageID = 1;
                   board.Place(1, 6, eOracleGridType::MysticalPerson, eOracleGridState::Opened, person);
               },
               [](Guid) {
                   // The order matters. The challenge turns the person into a door with the avatar
                   // on it, and only then can the step to the other layer be taken. The row names
                   // that layer as the place to end on, so a refused step fails the test.
                   Send(IOracleServer::MysticalChallenge, At(1, 6));
                   Send(IOracleServer::SetGridPos, At(OracleAnswers::MysticalLayer, 1));
               },
               true, OracleAnswers::MysticalLayer},
        // The merchant.
        Asking{"TradingBeyondTheMerchantsTrades",
               [](OracleAnswers& board, FightDataTemp& run) {
                   AtTheCentre(board, run);
                   // The count is of trades already made, and the merchant allows five. Setting it
                   // to 5 makes the next request the sixth, without five real trades first.
                   PersonOn(run, 6)->transactionCount = 5;
               },
               [](Guid) { Send(IOracleServer::MysticalTransaction, At(1, 6)); }},
        Asking{"TradingWithACacodemon", AtTheCentre, [](Guid) { Send(IOracleServer::MysticalTransaction, At(1, 8)); }},
        Asking{"TradingWithAMerchantOutOfReach", nullptr,
               [](Guid) { Send(IOracleServer::MysticalTransaction, At(1, 6)); }},
        Asking{"Trading", AtTheCentre, [](Guid) { Send(IOracleServer::MysticalTransaction, At(1, 6)); }, true},
        // The cacodemon.
        Asking{"GivingACacodemonNothing",
               [](OracleAnswers& board, FightDataTemp& run) {
                   AtTheCentre(board, run);
                   // The whole dictionary is replaced, so only money is left. Money does not count
                   // as something to give, whereas a new run has an item to give, as the row that
                   // is granted shows.
                   run.getItemDic = {{board.Money(), OracleAnswers::StartingMoney}};
               },
               [](Guid) { Send(IOracleServer::MysticalGiveItem, At(1, 8)); }},
        Asking{"GivingAMerchant", AtTheCentre, [](Guid) { Send(IOracleServer::MysticalGiveItem, At(1, 6)); }},
        Asking{"Giving", AtTheCentre, [](Guid) { Send(IOracleServer::MysticalGiveItem, At(1, 8)); }, true},
        // Leaving a person.
        Asking{"LeavingAMonsterAsAPerson", AtTheCentre, [](Guid) { Send(IOracleServer::MysticalLeave, At(1, 2)); }},
        Asking{"TakingTheCurseOfAMerchant", AtTheCentre,
               [](Guid) { Send(IOracleServer::MysticalCurseLeave, At(1, 6)); }},
        Asking{"Leaving", AtTheCentre, [](Guid) { Send(IOracleServer::MysticalLeave, At(1, 6)); }, true},
        // The diviner: while he has divinations left and the layer empty ground, of which the avatar's tile is the
        // only one.
        Asking{"DivingWithNoDivinationLeft",
               [](OracleAnswers& board, FightDataTemp& run) {
                   WithADivinerOnTile2(board, run);
                   // WithADivinerOnTile2 must run first. Until then tile 2 holds a monster, and
                   // that function also sets the count to 2, so doing it afterwards would undo the
                   // zero.
                   As<MysticalData>(run.allScene[1]->allGridDic[2]->gridData)->divCount = 0;
               },
               [](Guid) { Send(IOracleServer::MysticalDiv, At(1, 2)); }},
        Asking{"DivingWhereNoGroundIsEmpty",
               [](OracleAnswers& board, FightDataTemp& run) {
                   WithADivinerOnTile2(board, run);
                   // Only the kind of tile 1 is changed. The diviner still has two divinations and
                   // stands beside the avatar, so the lack of empty ground is the one reason left.
                   run.allScene[1]->allGridDic[1]->type = eOracleGridType::TreasureDoor;
               },
               [](Guid) { Send(IOracleServer::MysticalDiv, At(1, 2)); }},
        Asking{"Diving", WithADivinerOnTile2, [](Guid) { Send(IOracleServer::MysticalDiv, At(1, 2)); }, true},
        // The shop.
        Asking{"BuyingWithoutTheMoney",
               [](OracleAnswers& board, FightDataTemp& run) {
                   WithAShopOnTile2(board, run);
                   // Two coins are one short of the price, so the row tests the limit itself.
                   // Setting the amount after the shop is placed leaves everything else as in the
                   // row that is granted.
                   run.getItemDic.Set(board.Money(), 2); // the cross costs 3
               },
               [](Guid) { Send(IOracleServer::ShopBuyItem, At(1, 2), 3); }},
        Asking{"BuyingWhatTheShopDoesNotOffer", WithAShopOnTile2,
               [](Guid) { Send(IOracleServer::ShopBuyItem, At(1, 2), 9); }},
        Asking{"BuyingFromAMerchant", WithAShopOnTile2, [](Guid) { Send(IOracleServer::ShopBuyItem, At(1, 6), 3); }},
        Asking{"Buying", WithAShopOnTile2, [](Guid) { Send(IOracleServer::ShopBuyItem, At(1, 2), 3); }, true},
        // Items.
        Asking{"UsingAMedicineOnAHeroNotOfTheRun", nullptr,
               [](Guid) { Send(IOracleServer::UseItem, UseOf(Medicine, Guid::NewGuid())); }},
        Asking{"UsingAMedicine", nullptr, [](Guid hero) { Send(IOracleServer::UseItem, UseOf(Medicine, hero)); }, true},
        Asking{"UsingAMedicineOnAHeroOfTheTeamNotYetOfTheRun", ATeamHeroNotYetOfTheRun,
               [](Guid hero) { Send(IOracleServer::UseItem, UseOf(Medicine, hero)); }, true},
        // The goddess's weapons: weapon 2 costs 3 coins, weapon 3 costs 20.
        Asking{"BuyingAWeaponNotOffered", nullptr, [](Guid hero) { Send(IOracleServer::BuyWeapon, hero, 2, -1); }},
        Asking{"BuyingAWeaponBeyondTheMoney",
               [](OracleAnswers&, FightDataTemp& run) { run.magicalWeapon->GoddessStart({1, 2, 3}, false); },
               [](Guid hero) { Send(IOracleServer::BuyWeapon, hero, 3, -1); }},
        Asking{"BuyingAWeaponTwice",
               [](OracleAnswers&, FightDataTemp& run) {
                   run.magicalWeapon->GoddessStart({1, 2, 3}, false);
                   // Weapon 2 is offered and can be paid for, as the plain purchase row shows with
                   // the same offer. The entry in the list of bought weapons is therefore what
                   // refuses it.
                   run.magicalWeapon->alreadyBuyWeaponList.Add(2);
               },
               [](Guid hero) { Send(IOracleServer::BuyWeapon, hero, 2, -1); }},
        Asking{"BuyingAWeaponForAHeroNotOfTheRun",
               [](OracleAnswers&, FightDataTemp& run) { run.magicalWeapon->GoddessStart({1, 2, 3}, false); },
               [](Guid) { Send(IOracleServer::BuyWeapon, Guid::NewGuid(), 2, -1); }},
        Asking{"BuyingAWeapon",
               [](OracleAnswers&, FightDataTemp& run) { run.magicalWeapon->GoddessStart({1, 2, 3}, false); },
               [](Guid hero) { Send(IOracleServer::BuyWeapon, hero, 2, -1); }, true},
        Asking{"BuyingAWeaponForAHeroOfTheTeamNotYetOfTheRun",
               [](OracleAnswers& board, FightDataTemp& run) {
                   // The hero is no longer in the run but still belongs to the board team, and the
                   // purchase is granted. A hero with a newly made id, as in an earlier row, is in
                   // neither and is refused.
                   ATeamHeroNotYetOfTheRun(board, run);
                   run.magicalWeapon->GoddessStart({1, 2, 3}, false);
               },
               [](Guid hero) { Send(IOracleServer::BuyWeapon, hero, 2, -1); }, true},
        Asking{"ChoosingAWeaponThatIsNotFree",
               [](OracleAnswers&, FightDataTemp& run) { run.magicalWeapon->GoddessStart({1, 2, 3}, false); },
               [](Guid hero) { Send(IOracleServer::ChallengeBossChooseWeapon, hero, 1, 0); }},
        Asking{"ChoosingAFreeWeapon",
               [](OracleAnswers&, FightDataTemp& run) { run.magicalWeapon->GoddessStart({4, 5, 6}, true); },
               [](Guid hero) { Send(IOracleServer::ChallengeBossChooseWeapon, hero, 4, 0); }, true}),
    [](const testing::TestParamInfo<Asking>& info) { return std::string(info.param.name); });

// Through the windows.

enum class Offer { Chapter, Tile, Trade, StarReward };

// One row for a window. The kind of offer picks the branch of the test, and that branch decides
// what the target number means.
struct Offering {
    const char* name;
    Offer offer;
    /// The chapter, the tile of layer 1, the tile of the merchant, or the star reward of chapter 1.
    int target;
    // Rows for a chapter or a star reward should work through the board: they have no run, and the
    // one they are handed is thrown away afterwards.
    void (*arrange)(OracleAnswers& board, FightDataTemp& run) = nullptr;
    // Says whether the window should let the player make the request. When false, the test also
    // sends the request by hand and expects a refusal.
    bool offered = false;
    bool superPlayer = false;
};

class OracleOfferedTest : public GameTest, public testing::WithParamInterface<Offering> {
protected:
    static std::vector<std::string> Options() { return TextsOf("TalkSelectCommonUI/Option/txt"); }
    // Gives nothing while the menu is not open, so callers check the result before using it.
    static Ref<talk::TalkSelectCommonUI> Menu() {
        return UIMgr::singleton()->FindView<talk::TalkSelectCommonUI>(talk::TalkSelectCommonUIName);
    }
    // Waits for the skip button before tapping it, as the talk may not be on screen yet. The steps
    // after the tap give it time to close.
    void EndTalk() {
        StepUntil([] { return IsShown("TalkUI/Skip"); });
        Tap("TalkUI/Skip");
        Step(5);
    }

    // Set up before the test body runs. The server belongs to the base class, which is built
    // first, so it can already be asked here.
    const Ref<OracleAnswers> board = server.Get<OracleAnswers>();
};

TEST_P(OracleOfferedTest, IsTakenAndWhatTheWindowHoldsBackIsRefused) {
    const Offering& c = GetParam();
    const bool outsideARun = c.offer == Offer::Chapter || c.offer == Offer::StarReward;
    // Choosing a chapter and fetching star rewards happen outside a run, so for those rows there
    // is none. The run reference below is then null and must not be used in their branches.
    board->db->serverFightData = outsideARun ? nullptr : board->NewRun(1);
    const Ref<FightDataTemp> run = board->db->serverFightData;
    if (c.offer == Offer::Trade) {
        // The avatar is put on the tile before the target: for the merchant on tile 6 that is tile
        // 5, beside him. The next line reveals him.
        run->curPos = GridPosData::Make(1, c.target - 1);
        run->allScene[1]->allGridDic[c.target]->state = eOracleGridState::Opened;
    }
    // Without a run the row still needs something to refer to, so it gets an empty one that lives
    // only for this call. Whatever a row writes there is lost.
    if (c.arrange)
        c.arrange(*board, run ? *run : *New<FightDataTemp>());
    server.Get<standin::ProfileAnswers>()->saved->superPlayer = c.superPlayer;
    EnterGame();
    const Ref<OracleLogic> logic = OracleLogic::singleton();
    switch (c.offer) {
    case Offer::Chapter: {
        logic->EnterOracle(false);
        StepUntil([] { return IsOpen(OracleChapterSelectName); });
        Step(30);
        Tap(Format("Chapter{0}", c.target));
        Step(10);
        // Stops the test here when the button is not as expected, because the taps below make
        // sense only if it is there.
        ASSERT_EQ(IsShown("OracleChapterRewardPreviewUI/Challenge"), c.offered);
        if (c.offered) {
            Tap("OracleChapterRewardPreviewUI/Challenge");
            StepUntil([] { return IsOpen(OracleTeamName); });
            Step(10);
            Tap("OracleTeamUI/Challenge");
            Settle();
            // A team that is not full goes on its Cancel.
            if (IsShown("MessageBox/Cancel")) {
                Tap("MessageBox/Cancel");
                Settle();
            }
            Step(10);
            // Comparing the whole list holds both that one request was sent and that it named the
            // chapter tapped.
            EXPECT_EQ(gate.CallsOf(IOracleServer::EnterOracle), (List<std::tuple<int>>{{c.target}}));
            EXPECT_TRUE(IsOpen(OracleMainName)) << "the board of the chapter opens";
            return;
        }
        // Here a refusal is an answer that carries the Error state, so the answer must exist
        // before its state is read. A refused trade gives an empty answer instead, and a refused
        // star reward gives false.
        const auto entered =
            Await<Ref<OracleFightDataResult>>(Player::Me()->SendR(IOracleServer::EnterOracle, c.target));
        ASSERT_TRUE(entered);
        EXPECT_EQ(entered->state, OracleEnum::eOracleResult::Error);
        return;
    }
    case Offer::Tile: {
        logic->EnterOracle(true);
        StepUntil([] { return IsOpen(OracleMainName); });
        Step(40);
        Tap(Format("OracleMainUI/grid{0}/Tap", c.target));
        Settle();
        Step(30);
        const Ref<OracleMapGrid> tile = run->allScene[1]->allGridDic[c.target];
        // Checked before anything is sent by hand, so the count covers the tap alone. A tile out
        // of reach must not produce a request at all.
        ASSERT_EQ(gate.CountOf(IOracleServer::ChallengeGrid), c.offered ? 1 : 0);
        if (c.offered) {
            EXPECT_EQ(tile->state, eOracleGridState::Pass) << "the tile offered is resolved";
            return;
        }
        const auto resolved = Await<Ref<ChallengeResult>>(
            Player::Me()->SendR(IOracleServer::ChallengeGrid, GridPosData::Make(1, c.target)));
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->state, OracleEnum::eOracleResult::Error);
        EXPECT_NE(tile->state, eOracleGridState::Pass);
        return;
    }
    case Offer::Trade: {
        const auto data = New<OracleMysticalPersonWindowData>();
        // Fills the window's data with the tile of the merchant. The window is then opened
        // directly instead of through the board.
        logic->serverFightData()->TryGetOracleMapGrid(1, c.target, data->oracleMapGrid);
        Open(MysticalPersonName, data);
        Step(5);
        const Ref<MysticalData> merchant = As<MysticalData>(run->allScene[1]->allGridDic[c.target]->gridData);
        const int trades = merchant->transactionCount;
        // With a trade on offer there are three options. The comparison is between two truths: a
        // merchant with no trades left must show some other number.
        ASSERT_EQ(Options().size() == 3, c.offered) << "a trade, come back later, farewell";
        if (c.offered) {
            // The menu is looked up anew at each step, since it may not be open or may have no
            // buttons yet. An empty point keeps the wait going, and the first button is the trade.
            const auto point = [] {
                const Ref<talk::TalkSelectCommonUI> menu = Menu();
                return menu && !menu->buttons().IsEmpty() ? autopilot::TapPoint(menu->buttons()[0]->node())
                                                          : std::nullopt;
            };
            StepUntil([&] { return point().has_value(); });
            TapAt(*point());
            Step(5);
            // The talk that follows the choice has to be closed and the game settled before the
            // requests are counted.
            EndTalk();
            Settle();
            EXPECT_EQ(gate.CountOf(IOracleServer::MysticalTransaction), 1);
            EXPECT_EQ(merchant->transactionCount, trades + 1) << "the trade offered is made";
            return;
        }
        // Made just before the request sent by hand, so it covers nothing else.
        Ledger ledger(*this);
        const auto traded = Await<Ref<TransactionResult>>(
            Player::Me()->SendR(IOracleServer::MysticalTransaction, GridPosData::Make(1, c.target)));
        EXPECT_FALSE(traded);
        EXPECT_EQ(merchant->transactionCount, trades);
        ledger.ExpectChanged();
        return;
    }
    case Offer::StarReward: {
        logic->EnterOracle(false);
        StepUntil([] { return IsOpen(OracleChapterSelectName); });
        Step(30);
        Tap("Chapter1");
        Step(10);
        Ref<OracleStarRewardItem> reward;
        // The reward is found by the id of its item, not by its place in the list. Children that
        // carry no such component are passed over.
        for (const Ref<Node>& child : NodeAt("OracleChapterRewardPreviewUI/rewards")->children())
            if (const Ref<OracleStarRewardItem> each = child->Get<OracleStarRewardItem>(); each->item->id == c.target)
                reward = each;
        ASSERT_TRUE(reward);
        const Ref<OracleStage> stage = board->db->throughStages.Get(1);
        // Remembered because the two refusals differ: a reward already fetched must stay marked,
        // and one beyond the stars must stay unmarked.
        const bool fetched = stage->getRewardList.Contains(c.target);
        const auto button = reward->getRewardBtn;
        // A reward counts as offered only when its button is both visible and enabled; failing
        // either is enough to hold it back.
        ASSERT_EQ(button->node()->activeInTree() && button->Enable(), c.offered);
        Ledger ledger(*this);
        // What the item displays is read before the tap and later serves as the expected gain, so
        // the player must receive what was shown.
        const Ledger::Changes shown = Ledger::Shown(reward->rewardRoot);
        // A button that cannot be tapped gives no point and is left alone. One that can be tapped
        // is tapped even if disabled, and the count below must then still be zero.
        if (const std::optional<Vector2> point = autopilot::TapPoint(button->node()))
            TapAt(*point);
        Settle();
        ASSERT_EQ(gate.CountOf(IOracleServer::FetchStarReward), c.offered ? 1 : 0);
        if (c.offered) {
            EXPECT_TRUE(reward->gotRewardSign->active()) << "the reward offered is fetched";
            ledger.ExpectChanged(shown);
            return;
        }
        EXPECT_FALSE(Await<bool>(Player::Me()->SendR(IOracleServer::FetchStarReward, 1, c.target)));
        EXPECT_EQ(stage->getRewardList.Contains(c.target), fetched);
        ledger.ExpectChanged();
        return;
    }
    }
}

// Chapter 2 opens at 4 stars of chapter 1; the merchant stands on tile 6 and offers five trades.
INSTANTIATE_TEST_SUITE_P(
    Windows, OracleOfferedTest,
    testing::Values(Offering{"AChapterNotOpenToASuperPlayer", Offer::Chapter, 2,
                             [](OracleAnswers& board, FightDataTemp&) { board.db->SetStageStar(1, 3); }, true, true},
                    Offering{"AChapterNotOpen", Offer::Chapter, 2,
                             [](OracleAnswers& board, FightDataTemp&) { board.db->SetStageStar(1, 3); }},
                    Offering{"ATileInReach", Offer::Tile, 4, nullptr, true},
                    Offering{"ATileBeyondAPersonNotMet", Offer::Tile, 3, PersonOnTile2BeforeABox},
                    Offering{"ATrade", Offer::Trade, 6, nullptr, true},
                    Offering{"ATradeBeyondTheMerchantsTrades", Offer::Trade, 6,
                             [](OracleAnswers&, FightDataTemp& run) {
                                 // The merchant's five trades are marked as made, so the menu
                                 // should no longer offer one and the request sent by hand should
                                 // be refused.
                                 As<MysticalData>(run.allScene[1]->allGridDic[6]->gridData)->transactionCount = 5;
                             }},
                    // Star reward 1 wants two stars of chapter 1, star reward 2 four.
                    Offering{"AStarReward", Offer::StarReward, 1,
                             [](OracleAnswers& board, FightDataTemp&) { board.db->SetStageStar(1, 2); }, true},
                    Offering{"AStarRewardBeyondTheStars", Offer::StarReward, 2,
                             [](OracleAnswers& board, FightDataTemp&) { board.db->SetStageStar(1, 3); }},
                    Offering{"AStarRewardFetched", Offer::StarReward, 1,
                             [](OracleAnswers& board, FightDataTemp&) {
                                 board.db->SetStageStar(1, 4);
                                 // Four stars are more than the two that this reward wants, so the
                                 // mark of being fetched is the only thing that holds it back. The
                                 // stars are set first, so that the chapter's record is there to
                                 // be marked.
                                 board.db->throughStages[1]->getRewardList.Add(1);
                             }}),
    [](const testing::TestParamInfo<Offering>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::oracle
