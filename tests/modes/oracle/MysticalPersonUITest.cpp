#include "modes/oracle/ui/persons/MysticalPersonUI.h"
#include "battle/team/api/Windows.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/ValueRows.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Tables.h"
#include "records/oracle/Remote.h"
#include "social/talk/Tables.h"
#include "social/talk/api/Windows.h"
#include "social/talk/ui/TalkOptionUI.h"
#include "social/talk/ui/TalkSelectCommonUI.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/oracle/OracleAnswers.h"
#include "tables/rows/texts/TalkMessages.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::oracle {
namespace {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using OracleEnum::MysticalPersonType;
using standin::OracleAnswers;
using testing::ElementsAre;
using testing::HasSubstr;

class MysticalPersonUITest : public GameTest {
protected:
    static Ref<OracleLogic> Logic() { return OracleLogic::singleton(); }
    Ref<OracleAnswers> Board() { return server.Get<OracleAnswers>(); }
    Ref<FightDataTemp> Run() { return Logic()->serverFightData(); }
    Ref<OracleMapGrid> Tile(int layer, int pos) {
        Ref<OracleMapGrid> grid;
        Run()->TryGetOracleMapGrid(layer, pos, grid);
        return grid;
    }
    Ref<MysticalData> Person(int layer, int pos) { return As<MysticalData>(Tile(layer, pos)->gridData); }

    /// Enters a run of chapter 1 beside that person, revealed, then meets it: the window opens and its opening talk
    /// plays. `arrange` changes the run before the login.
    void Meet(int layer, int pos, const std::function<void(FightDataTemp&)>& arrange = {}) {
        Board()->db->serverFightData = Board()->NewRun(1);
        Board()->db->serverFightData->curPos = GridPosData::Make(layer, pos % 3 == 1 ? pos + 1 : pos - 1);
        Board()->db->serverFightData->allScene[layer]->allGridDic[pos]->state = eOracleGridState::Opened;
        if (arrange)
            arrange(*Board()->db->serverFightData);
        EnterGame();
        const auto data = New<OracleMysticalPersonWindowData>();
        data->oracleMapGrid = Tile(layer, pos);
        Open(MysticalPersonName, data);
        Step(5);
    }
    /// Closes the person's window, its talk and menu, and meets the person again.
    void MeetAgain(int layer, int pos) {
        for (const char* name : {MysticalPersonName, talk::TalkUIName, talk::TalkSelectCommonUIName})
            UIMgr::singleton()->Close(name);
        Step(5);
        const auto data = New<OracleMysticalPersonWindowData>();
        data->oracleMapGrid = Tile(layer, pos);
        Open(MysticalPersonName, data);
        Step(5);
    }
    /// Lets the talk that is playing end.
    void EndTalk() {
        StepUntil([] { return IsShown("TalkUI/Skip"); });
        Tap("TalkUI/Skip");
        Step(5);
    }
    static std::vector<std::string> Options() { return TextsOf("TalkSelectCommonUI/Option/txt"); }
    static Ref<talk::TalkSelectCommonUI> Menu() {
        const Ref<UIMgr> ui = UIMgr::singleton();
        return ui->FindView<talk::TalkSelectCommonUI>(talk::TalkSelectCommonUIName);
    }
    /// The options whose words reach past their button or crowd one of its ends (within 32 px of it, a little more than
    /// twice its rounded corner), on a 16:9 and a 4:3 screen.
    std::vector<std::string> OptionsPastTheirButtons() {
        constexpr float Margin = 32;
        std::vector<std::string> past;
        for (const Vector2 size : {Vector2{1024, 768}, Vector2{1280, 720}}) {
            backend.size = size;
            Step(2);
            for (const Ref<talk::TalkOptionUI>& option : Menu()->buttons()) {
                const Rect button = ScreenRectOf(*option->node());
                const Ref<Node> words = option->node()->FindBelow("txt");
                const std::optional<Rect> drawn = DrawnRectOf(*words);
                if (drawn && (drawn->x < button.x + Margin || drawn->right() > button.right() - Margin ||
                              drawn->y < button.y || drawn->top() > button.top()))
                    past.push_back(Format("{0} at {1}", words->Get<Label>()->text(), size.x));
            }
        }
        return past;
    }
    /// Taps the option at that place of the menu.
    void Choose(int index) {
        const auto point = [index] {
            const Ref<talk::TalkSelectCommonUI> menu = Menu();
            return menu && menu->buttons().Count() > index ? autopilot::TapPoint(menu->buttons()[index]->node())
                                                           : std::nullopt;
        };
        StepUntil([&] { return point().has_value(); });
        TapAt(*point());
        Step(5);
    }
};

// A talk shows every name on its left plate, so a person who speaks stands on the left, or nobody does: else the
// plate names the speaker over the hero who listens.
TEST_F(MysticalPersonUITest, EveryPersonSpeaksUnderTheNamePlate) {
    EnterGame();
    std::set<int> talks;
    for (const Ref<Oracle_mysterious_man_item>& person : Oracle_mysterious_man_Table::singleton()->AllItems()) {
        talks.insert({person->opening_talk, person->farewell_talk, person->again_talk, person->result_talk1,
                      person->result_talk2});
        for (const int option : {person->first_option_id, person->ag_option_id})
            if (const Ref<Oracle_option_item> row = Oracle_option_item_Table::Find(option))
                talks.insert({row->jump_talk_id1, row->jump_talk_id2, row->jump_talk_id3});
    }
    int lines = 0;
    for (const int id : talks) {
        const Ref<talk::talk_ITEM> talk = talk::talk_Table::Find(id);
        if (!talk)
            continue;
        for (Ref<talkMsg_ITEM> line = talk::talkMsg_Table::Find(talk->msgStartID); line;
             line = talk::talkMsg_Table::Find(line->nextTalkID)) {
            ++lines;
            if (line->rightPersonStatus == 1 || line->midPersonStatus == 1)
                EXPECT_TRUE(line->leftPersonID == 0 || line->leftPersonStatus == 1) << "line " << line->id;
        }
    }
    EXPECT_GE(lines, 30);
}

TEST_F(MysticalPersonUITest, TheMerchantTradesShowsTheGoodsAndOffersAnotherTradeAtTheNextPrice) {
    Meet(1, 6);
    Screenshot("MysticalPersonMerchant");
    ASSERT_EQ(Options().size(), 3u);
    EXPECT_EQ(Options()[0], "Buy for 1 of your 1550 diamonds");
    EXPECT_THAT(OptionsPastTheirButtons(), testing::IsEmpty());
    Choose(0);
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalTransaction), 0); // only once the trade's talk has ended
    EndTalk();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalTransaction), 1);
    // Goods row 1 is a plain drop: its icons, and two seconds later the again talk and menu.
    EXPECT_TRUE(IsShown("MysticalPersonUI/merchant/small"));
    EXPECT_FALSE(IsShown("MysticalPersonUI/merchant/big"));
    Screenshot("MysticalPersonMerchantGoods");
    StepSeconds(2.1);
    EXPECT_FALSE(IsShown("MysticalPersonUI/merchant/small"));
    EndTalk();
    EXPECT_EQ(Options()[0], "Buy again: 2 of your 1549 diamonds");
    EXPECT_THAT(OptionsPastTheirButtons(), testing::IsEmpty());
    Choose(1); // farewell
    EndTalk();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 1);
    EXPECT_FALSE(IsOpen(MysticalPersonName));
}

// From a million diamonds on, the again menu writes the count whole, as the first menu does not: its words take a
// second line inside the button.
TEST_F(MysticalPersonUITest, TheMerchantsMenusFitTheirButtonsWithMillionsOfDiamonds) {
    server.Get<standin::MoneyAnswers>()->Add(standin::MoneyAnswers::Currency::SystemYB, 123'456'789);
    Meet(1, 6);
    EXPECT_THAT(Options()[0], HasSubstr("myriad"));
    EXPECT_THAT(OptionsPastTheirButtons(), testing::IsEmpty());
    Choose(0);
    EndTalk();
    StepSeconds(2.1);
    EndTalk();
    EXPECT_EQ(Options()[0], "Buy again: 2 of your 123458338 diamonds");
    EXPECT_THAT(OptionsPastTheirButtons(), testing::IsEmpty());
    Screenshot("MysticalPersonMerchantAgainMillions");
}

TEST_F(MysticalPersonUITest, AMerchantAtItsLimitOffersNoTradeAndABoardItemShowsTheBigPanel) {
    Board()->db->serverFightData = Board()->NewRun(1);
    Meet(1, 6);
    Person(1, 6)->transactionCount = 5;
    MeetAgain(1, 6);
    EXPECT_THAT(Options(), ElementsAre("Come back later", "Say farewell"));

    // A board item shows only its panel; a failed trade makes the merchant leave.
    for (const char* name : {talk::TalkUIName, talk::TalkSelectCommonUIName})
        UIMgr::singleton()->Close(name);
    Step(5);
    const Ref<MysticalPersonUI> window = UIMgr::singleton()->FindView<MysticalPersonUI>(MysticalPersonName);
    window->mysticalPerson->SelectOptionAResult({.isSuccess = true, .oracleMerchantID = 2});
    Step(5);
    EXPECT_TRUE(IsShown("MysticalPersonUI/merchant/big"));
    EXPECT_EQ(TextOf("MysticalPersonUI/bigName"), "Medicine");
    Screenshot("MysticalPersonMerchantItem");
    StepSeconds(3);
    EXPECT_TRUE(IsShown("MysticalPersonUI/merchant/big")); // it stays
    window->mysticalPerson->SelectOptionAResult({});
    Settle();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 1);
}

TEST_F(MysticalPersonUITest, TheDivinerForetellsAfterItsBarAndLeavesOnceNoTileIsLeft) {
    Meet(1, 7);
    Choose(0);
    EndTalk();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalDiv), 1);
    EXPECT_TRUE(IsShown("MysticalPersonUI/bar"));
    EXPECT_EQ(TextOf("MysticalPersonUI/working"), "The diviner reads the signs...");
    Screenshot("MysticalPersonDivining");
    StepSeconds(1.1);
    EXPECT_TRUE(IsShown("MysticalPersonUI/foretold/box")); // the box at 3
    EXPECT_FALSE(IsShown("MysticalPersonUI/foretold/monster"));
    Screenshot("MysticalPersonForetold");
    StepSeconds(1.1);
    StepUntil([] { return TextOf("TalkUI/msg") == "Treasure rests beneath a hidden tile."; });
    EndTalk();
    // Divinations are left and the layer has empty tiles: the again talk and menu.
    EndTalk();
    EXPECT_EQ(Options()[0], "Ask for another reading");

    Person(1, 7)->divCount = 0;
    Choose(0); // the again menu's first option does not check the count; the divination does
    EndTalk();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalDiv), 1);
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 1);
    EXPECT_FALSE(IsOpen(MysticalPersonName));
}

TEST_F(MysticalPersonUITest, AForetoldMonsterHasItsOwnTalkAndWithoutAnEmptyTileTheDivinerLeaves) {
    Meet(1, 7);
    // The hidden box at 3 is a monster.
    Board()->Place(1, 3, eOracleGridType::Monster, eOracleGridState::Hidden);
    Choose(0);
    EndTalk();
    StepSeconds(1.1);
    EXPECT_TRUE(IsShown("MysticalPersonUI/foretold/monster"));
    EXPECT_FALSE(IsShown("MysticalPersonUI/foretold/box"));
    // The start, the layer's only empty tile, reads as a door once the answer is in: no empty tile is left. The
    // server, whose layer has empty ground still, divined.
    Tile(1, 1)->type = eOracleGridType::TreasureDoor;
    StepUntil([] {
        return IsShown("TalkUI/msg") && TextOf("TalkUI/msg") == "Beware: a monster waits beneath a hidden tile.";
    });
    EXPECT_EQ(Person(1, 7)->divCount, 2); // two are left, yet there is nothing more to read
    EndTalk();
    Settle();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 1);
    EXPECT_FALSE(IsOpen(MysticalPersonName));
    EXPECT_FALSE(IsOpen(talk::TalkSelectCommonUIName));
}

TEST_F(MysticalPersonUITest, AnAnswerThatComesWhileATalkCoversTheWindowIsShown) {
    Meet(1, 7);
    const Ref<MysticalPersonUI> window = UIMgr::singleton()->FindView<MysticalPersonUI>(MysticalPersonName);
    ASSERT_TRUE(IsOpen(talk::TalkUIName));
    EXPECT_FALSE(window->IsVisible()); // the opening talk's window covers it
    Logic()->MysticalPersonInteractResultEvent.Raise({.isSuccess = true, .oracleGridType = eOracleGridType::Box});
    Step(2);
    EXPECT_TRUE(IsShown("MysticalPersonUI/bar"));
}

// A diviner foretells as many times as the value table's row says, none for a row below 1, then leaves.
TEST_F(MysticalPersonUITest, ADivinerOffersTheDivinationsOfTheValueTable) {
    Meet(1, 7);
    EXPECT_EQ(Person(1, 7)->divCount, 3) << "the sample's row";

    SetTable("value", SampleWith("value", {{rows::DivLimitCount, {{"value", "-2"}}}}));
    Meet(1, 7);
    EXPECT_EQ(Person(1, 7)->divCount, 0);
    Choose(0);
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalDiv), 0) << "the first option is grey";

    SetTable("value", SampleWith("value", {{rows::DivLimitCount, {{"value", "1"}}}}));
    Meet(1, 7);
    EXPECT_EQ(Person(1, 7)->divCount, 1);
    Choose(0);
    EndTalk();
    StepUntil([] { return IsShown("TalkUI/msg") && TextOf("TalkUI/msg") == "Treasure rests beneath a hidden tile."; });
    EndTalk();
    Settle();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalDiv), 1);
    EXPECT_EQ(Person(1, 7)->divCount, 0);
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 1) << "with none left the diviner leaves";
    EXPECT_FALSE(IsOpen(MysticalPersonName));
}

TEST_F(MysticalPersonUITest, ADivinerWithoutDivinationsGreysItsFirstOption) {
    Board()->db->serverFightData = Board()->NewRun(1);
    Meet(1, 7);
    Person(1, 7)->divCount = 0;
    MeetAgain(1, 7);
    Choose(0);
    EXPECT_TRUE(IsOpen(talk::TalkSelectCommonUIName));
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalDiv), 0);
    Choose(1); // later: the person stays
    EndTalk();
    EXPECT_FALSE(IsOpen(MysticalPersonName));
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 0);
}

TEST_F(MysticalPersonUITest, TheCacodemonTakesAGiftAndLeavesOrLaysItsCurseOnceConfirmed) {
    Meet(1, 8);
    Screenshot("MysticalPersonCacodemon");
    EXPECT_THAT(Options(), ElementsAre("Give an item", "Take the curse"));
    Choose(1);
    Step(5);
    Screenshot("MysticalPersonCurseBox");
    Tap("MessageBox/Cancel");
    Step(5);
    EXPECT_TRUE(IsOpen(talk::TalkSelectCommonUIName));
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalCurseLeave), 0);

    Choose(0);
    EndTalk();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalGiveItem), 1);
    EXPECT_FALSE(IsOpen(talk::TalkSelectCommonUIName));
    EXPECT_TRUE(IsShown("MysticalPersonUI/taken"));
    Screenshot("MysticalPersonCacodemonTakes");
    StepSeconds(2.1);
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 1);
    EXPECT_FALSE(IsOpen(MysticalPersonName));
}

// The menu stays over the gift's talk, dimming it, and lets its taps through to the talk: read line by line to its
// end, the talk sends the gift, and only then does the menu close. A second tap of the gift while the talk plays
// starts the talk again, and the gift still goes once, at its end.
TEST_F(MysticalPersonUITest, TheGiftsTalkIsReadUnderTheOpenMenuWhichClosesOnceTheGiftIsSent) {
    Meet(1, 8);
    Choose(0);
    ASSERT_TRUE(IsShown("TalkUI/msg"));
    EXPECT_TRUE(IsOpen(talk::TalkSelectCommonUIName));
    Screenshot("MysticalPersonCacodemonGiftTalk");
    Choose(0);
    EXPECT_TRUE(IsOpen(talk::TalkSelectCommonUIName));
    int taps = 0;
    for (; IsOpen(talk::TalkUIName) && taps < 40; ++taps) {
        EXPECT_TRUE(IsOpen(talk::TalkSelectCommonUIName));
        EXPECT_EQ(gate.CountOf(IOracleServer::MysticalGiveItem), 0);
        Tap("TalkUI/Click");
        Step(3);
    }
    EXPECT_FALSE(IsOpen(talk::TalkUIName)) << "after " << taps << " taps";
    EXPECT_GE(taps, 2);
    Step(5);
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalGiveItem), 1);
    EXPECT_FALSE(IsOpen(talk::TalkSelectCommonUIName));
    EXPECT_TRUE(IsShown("MysticalPersonUI/taken"));
}

TEST_F(MysticalPersonUITest, TheCursePassesOnceConfirmedAndAnEmptyHandGreysTheGift) {
    Meet(1, 8);
    Run()->getItemDic.Clear();
    MeetAgain(1, 8);
    Choose(0); // grey
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalGiveItem), 0);
    Choose(1);
    Step(5);
    Tap("MessageBox/OK");
    EXPECT_FALSE(IsOpen(talk::TalkSelectCommonUIName));
    EndTalk();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalCurseLeave), 1);
    EXPECT_FALSE(IsOpen(MysticalPersonName));
}

TEST_F(MysticalPersonUITest, TheShopSellsForExactlyThePriceAndRefusesLess) {
    Meet(2, 2);
    EndTalk();
    EXPECT_EQ(TextOf("MysticalPersonUI/coins"), "10");
    EXPECT_EQ(TextsOf("MysticalPersonShopSkillItem/name"),
              (std::vector<std::string>{"Lightning", "Medicine", "Cross"}));
    Screenshot("MysticalPersonShop");
    // The lightning's price, on both ends.
    Run()->getItemDic.Set(Board()->Money(), 2);
    Board()->db->serverFightData->getItemDic.Set(Board()->Money(), 2);
    // A second click while the purchase is on its way buys nothing more.
    const Ref<MysticalPersonShopSkillItem> lightning =
        NodeAt("MysticalPersonShopSkillItem")->Get<MysticalPersonShopSkillItem>();
    lightning->OnClickBuyBtn();
    lightning->OnClickBuyBtn();
    Settle();
    Step(2);
    EXPECT_EQ(gate.CountOf(IOracleServer::ShopBuyItem), 1);
    EXPECT_EQ(TextOf("MysticalPersonUI/coins"), "0");
    EXPECT_TRUE(IsShown("MysticalPersonShopSkillItem/bought"));
    Tap("MysticalPersonShopSkillItem/Buy"); // the medicine, at 1
    EXPECT_EQ(gate.CountOf(IOracleServer::ShopBuyItem), 1);
    EXPECT_THAT(Tips(), ElementsAre("You do not have enough oracle coins."));

    Tap("shop/Leave");
    EndTalk();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 1);
    EXPECT_FALSE(IsOpen(MysticalPersonName));
}

TEST_F(MysticalPersonUITest, AChallengerOpensItsFightAndLeavingForNowKeepsIt) {
    Meet(2, 3);
    Screenshot("MysticalPersonChallenge");
    Choose(0);
    EndTalk();
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Step(10);
    EXPECT_FALSE(IsShown("PreviewWarUI/Back"));
    UIMgr::singleton()->Close(team::BattlePreviewName);
    Step(5);

    int leftForNow = 0;
    const auto owner = New<Object>();
    Logic()->MysticalLeaveTemporarilyEvent.Add(owner, [&leftForNow] { ++leftForNow; });
    MeetAgain(2, 3);
    Choose(1);
    EndTalk();
    EXPECT_EQ(leftForNow, 1);
    EXPECT_FALSE(IsOpen(MysticalPersonName));
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 0);
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalChallenge), 0);
}

TEST_F(MysticalPersonUITest, AnOptionWhoseTalkIsMissingGoesOnAtOnce) {
    SetTable("Oracle_option", "id|jump_talk_id1|jump_talk_id2|jump_talk_id3\n4|30306|99999|-1\n");
    Meet(1, 6);
    Choose(2); // farewell, without its talk
    Settle();
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 1);
    EXPECT_FALSE(IsOpen(MysticalPersonName));
    log.TakeErrors();
}

TEST_F(MysticalPersonUITest, APersonWithoutItsRowIsLoggedAndLeftForAnotherVisit) {
    SetTable("Oracle_mysterious_man",
             "id|mysterious_man_type|opening_talk|farewell_talk|again_talk|result_talk1|"
             "result_talk2|first_option_id|ag_option_id\n1|1|30101|30102|30103|30104|30105|1|2\n");
    Meet(1, 6);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("OracleMysteriousManItem==null, MysticalPersonType:Merchant")));
    EXPECT_FALSE(IsOpen(MysticalPersonName));
}

// A grant of the board that cannot be booked whole is refused before anything is taken or marked: a star reward answers
// false and stays to be fetched; the merchant's trade fails, which makes the merchant leave, with no diamond taken and
// nothing added to the run; the shop's purchase fails, its coins kept and the item still to be bought. Not booked
// whole: a currency that the purse keeps no amount of, a stack past the largest int, and a board item with no run to
// hold it, of no row of the board's items, or past the largest int with what the run holds; and the goods of a
// merchant whose table has none. Of the sample, both the first star reward of chapter 1 and the merchant's first goods
// give reward 1, gold 500 and iron ore x3; the bag holds 21 moonpetals, a run starts with one of each board item, and
// the shop offers a lightning (item 1) first, at 2 coins.
enum class Granted { StarReward, Trade, Purchase };

struct UnbookedGrant {
    const char* name;
    Granted granted;
    std::string table;
    std::map<int, std::map<std::string, std::string>> cells;
    int held = 1; // of this board item, in the run
    int item = 5;
    std::string lines; // of the table, in place of the sample's
    /// The stand-in's line for reward row 1, which is also the welcome mail's: a grant, which leaves the cell out.
    std::string mailLine = {};
    /// The stand-in's line of the trade's refusal, of a reward that the tables refuse.
    std::string told = {};
};

class OracleUnbookedGrantTest : public MysticalPersonUITest, public testing::WithParamInterface<UnbookedGrant> {
protected:
    /// What the run holds at both ends, which must agree.
    Dict<int, int> RunItems() {
        const Ref<FightDataTemp> client = Logic()->serverFightData(), kept = Board()->db->serverFightData;
        if (!client || !kept)
            return {};
        EXPECT_EQ(client->getItemDic, kept->getItemDic);
        return kept->getItemDic;
    }
};

TEST_P(OracleUnbookedGrantTest, TakesAndMarksNothing) {
    const UnbookedGrant& c = GetParam();
    SetTable(c.table, c.lines.empty() ? SampleWith(c.table, c.cells) : c.lines);
    const auto stage = New<OracleStage>();
    stage->id = 1;
    stage->star = 2;
    Board()->db->throughStages.Set(1, stage);
    if (c.granted == Granted::StarReward) {
        EnterGame();
        StepToHome();
    } else {
        const auto arrange = [&c](FightDataTemp& run) { run.getItemDic.Set(c.item, c.held); };
        if (c.granted == Granted::Trade)
            Meet(1, 6, arrange);
        else
            Meet(2, 2, arrange); // the shop
    }
    Ledger ledger(*this);
    const Dict<int, int> held = RunItems();
    if (c.granted == Granted::StarReward) {
        EXPECT_FALSE(Await(Logic()->FetchStarReward(1, 1)));
        EXPECT_FALSE(Logic()->throughStages().Get(1)->getRewardList.Contains(1));
        EXPECT_FALSE(IsOpen("RewardUI"));
    } else if (c.granted == Granted::Purchase) {
        EndTalk();
        const std::string coins = TextOf("MysticalPersonUI/coins");
        NodeAt("MysticalPersonShopSkillItem")->Get<MysticalPersonShopSkillItem>()->OnClickBuyBtn();
        Settle();
        EXPECT_EQ(gate.CountOf(IOracleServer::ShopBuyItem), 1);
        EXPECT_TRUE(IsOpen(MysticalPersonName));
        EXPECT_EQ(TextOf("MysticalPersonUI/coins"), coins);
        EXPECT_FALSE(IsShown("MysticalPersonShopSkillItem/bought")) << "the lightning is still to be bought";
    } else {
        Choose(0);
        EndTalk();
        Settle();
        EXPECT_EQ(gate.CountOf(IOracleServer::MysticalTransaction), 1);
        EXPECT_EQ(gate.CountOf(IOracleServer::MysticalLeave), 1) << "a failed trade makes the merchant leave";
        EXPECT_FALSE(IsOpen(MysticalPersonName));
        EXPECT_FALSE(IsShown("MysticalPersonUI/merchant/small") || IsShown("MysticalPersonUI/merchant/big"));
    }
    EXPECT_THAT(Tips(), testing::IsEmpty());
    ledger.ExpectChanged();
    EXPECT_EQ(RunItems(), held);
    EXPECT_TRUE(stage->getRewardList.IsEmpty());
    std::vector<std::string> lines;
    for (const std::string& line : {c.mailLine, c.told})
        if (!line.empty())
            lines.push_back(line);
    if (!lines.empty())
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAreArray(lines));
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(RunItems(), held);
    EXPECT_FALSE(Logic()->throughStages().Get(1)->getRewardList.Contains(1)) << "the star reward waits";
}

const std::map<std::string, std::string> GoldAsNoCurrency{{"r1_p1", "7"}};
const std::map<std::string, std::string> MoonpetalsToTheLargestInt{{"r2_p1", "2003"}, {"r2_p2", "2147483647"}};
const char* const WelcomeMailLine = "reward 1 r1: type 1 names id 7, which the tables lack; the reward is left out";

INSTANTIATE_TEST_SUITE_P(
    Grants, OracleUnbookedGrantTest,
    testing::Values(
        UnbookedGrant{"AStarRewardPastTheLargestInt", Granted::StarReward, "reward", {{1, MoonpetalsToTheLargestInt}}},
        UnbookedGrant{"AStarRewardOfABoardItemOutsideARun",
                      Granted::StarReward,
                      "reward",
                      {{1, {{"r1", "55"}, {"r1_p1", "5"}, {"r1_p2", "1"}}}}},
        UnbookedGrant{"ATradeOfNoCurrencyOfThePurse",
                      Granted::Trade,
                      "reward",
                      {{1, GoldAsNoCurrency}},
                      1,
                      5,
                      "",
                      WelcomeMailLine,
                      "paid reward Money -1, id 7, count 500: it names what the tables lack; what reads it is refused"},
        UnbookedGrant{"ATradePastTheLargestInt", Granted::Trade, "reward", {{1, MoonpetalsToTheLargestInt}}},
        UnbookedGrant{"ATradeOfABoardItemOfNoRow",
                      Granted::Trade,
                      "Oracle_merchant",
                      {{1, {{"if_oracle_item", "99"}}}},
                      1,
                      5,
                      "",
                      "",
                      "paid reward OracleItem 0, id 99, count 1: it names what the tables lack; what reads it is "
                      "refused"},
        UnbookedGrant{"ATradeOfABoardItemPastTheLargestInt",
                      Granted::Trade,
                      "Oracle_merchant",
                      {{1, {{"if_oracle_item", "5"}}}},
                      std::numeric_limits<int>::max()},
        UnbookedGrant{"ATradeOfAMerchantWithoutGoods",
                      Granted::Trade,
                      "Oracle_merchant",
                      {},
                      1,
                      5,
                      "id|item_reward|item_weight|if_oracle_item|note\n"},
        UnbookedGrant{
            "APurchasePastTheLargestInt", Granted::Purchase, "reward", {}, std::numeric_limits<int>::max(), 1}),
    [](const testing::TestParamInfo<UnbookedGrant>& info) { return std::string(info.param.name); });

// A star reward is a grant: a cell that no table can book is left out with a line naming it, and the rest is paid and
// shown.
class StarRewardPastABadCellTest : public MysticalPersonUITest,
                                   public testing::WithParamInterface<const BadRewardCell*> {};

TEST_P(StarRewardPastABadCellTest, PaysTheRest) {
    const BadRewardCell& cell = *GetParam();
    const Ledger::Changes good = BreakServerRow(server, 1, cell);
    const auto stage = New<OracleStage>();
    stage->id = 1;
    stage->star = 2;
    Board()->db->throughStages.Set(1, stage);
    EnterGame();
    StepToHome();
    // Row 1 is also the welcome mail's, which reads it at the entry.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(1)));
    Ledger ledger(*this);
    EXPECT_TRUE(Await(Logic()->FetchStarReward(1, 1)));
    Settle();
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(1)));
    ledger.ExpectSameAfterRelogin();
    EXPECT_TRUE(Logic()->throughStages().Get(1)->getRewardList.Contains(1));
}

INSTANTIATE_TEST_SUITE_P(Cells, StarRewardPastABadCellTest, testing::ValuesIn(ClaimBadCells),
                         [](const testing::TestParamInfo<const BadRewardCell*>& info) {
                             return std::string(info.param->name);
                         });

} // namespace
} // namespace game::oracle
