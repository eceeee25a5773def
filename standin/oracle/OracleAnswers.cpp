/*
 * Plays the server's side of the oracle board: the constructor registers handlers for the client's
 * calls, which read and change one run kept in the saved data. EnterOracle stores the run that
 * NewRun builds, or resumes it, and the board's moves need it first. A move finds its tile through
 * Tile, Reachable or PersonAt, goes through Fight where somebody is fought, and then through
 * Resolve, which passes the tile and opens its hidden neighbours. The heroes' shares of health and
 * mana live in the run, so that losses carry from one fight to the next. Purchases are checked
 * before their price is taken.
 */
#include "standin/oracle/OracleAnswers.h"

#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/api/OracleRules.h"
#include "modes/oracle/api/ValueRows.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "records/team/Enums.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/profile/ProfileAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "standin/team/TeamAnswers.h"

#include <limits>

namespace game::standin {

using namespace oracle;
using hero::EPercentType;
using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using OracleEnum::eOracleResult;
using OracleEnum::MysticalPersonType;

namespace {

// Ids of board items, which are rows of Oracle_item_effect. UseItem does not switch on these ids
// but on the row's type column, so a new item needs a row with a fitting type as well as an id
// here.
constexpr int Lightning = 1, FourLeaf = 2, Cross = 3, Medicine = 5, BigMedicine = 6, Energy = 7, Goddess = 8,
              Rebirth = 9;
// The number under which Fight, InRun and TakeInNewcomers look the team up. The constructor maps
// the oracle's team type to the same number; if the two differed, the heroes chosen for the board
// would not be the ones who fight on it.
constexpr int BoardTeam = 0;
/// The board's row of the systems.
constexpr int BoardSystem = 1;
/// What every shop person offers.
const List<int> ShopGoods{Lightning, Medicine, Cross};

// The stage is what ChallengeGrid hands to Fight when the tile is challenged.
Ref<MonsterData> Monster(int stage) {
    const auto data = New<MonsterData>();
    data->stageID = stage;
    data->showMonsterID = 0;
    return data;
}

// The stage matters for the Challenge and Mystical persons, whom MysticalChallenge fights; the
// others keep 0, and no handler reads it for them.
Ref<MysticalData> Person(MysticalPersonType type, int stage = 0) {
    const auto data = New<MysticalData>();
    data->type = type;
    data->stageID = stage;
    return data;
}

/// A diviner who foretells so many times before it leaves, none for a count below 1.
Ref<MysticalData> Diviner(int divinations) {
    // The count is kept in the tile's own data and goes down with each divination, so leaving the
    // board and resuming the run does not refill it.
    const Ref<MysticalData> data = Person(MysticalPersonType::Diviner);
    data->divCount = std::max(divinations, 0);
    return data;
}

// The id is a row of Oracle_box; a four-leaf used beside the tile may raise it.
Ref<BoxGridData> Box(int id) {
    const auto data = New<BoxGridData>();
    data->boxId = id;
    return data;
}

// The id is the board item that ChallengeGrid adds to the run when the tile is taken.
Ref<ItemGridData> Item(int id) {
    const auto data = New<ItemGridData>();
    data->itemid = id;
    return data;
}

// The destination of a door. SetGridPos lets the avatar through only to exactly this layer and
// position.
Ref<TransferDoorData> DoorTo(int layer, int pos) {
    const auto data = New<TransferDoorData>();
    data->gridPos = GridPosData::Make(layer, pos);
    return data;
}

// One tile of a layer before it has a position: the place in the list gives the position. The data
// has to be of the kind that the type's handlers cast it to, such as MonsterData for a boss.
struct Planned {
    eOracleGridType type;
    Ref<GridBaseData> data;
};

// Lays the tiles out in list order from position 1. Inserting a tile in the middle of a list
// shifts those after it, and with them the doors' destinations and the tiles that start open.
Ref<BaseScene> MakeLayer(int chapter, int layer, int formwork, const List<Planned>& tiles) {
    const auto scene = New<BaseScene>();
    scene->layer = layer;
    scene->oracle_itemid = chapter;
    scene->oracle_formworkId = formwork;
    // Positions count from 1 and the list from 0, so position 5 takes tiles[4].
    for (int pos = 1; pos <= tiles.Count(); ++pos) {
        const auto grid = New<OracleMapGrid>();
        grid->pos = pos;
        grid->type = tiles[pos - 1].type;
        grid->gridData = tiles[pos - 1].data;
        // Tile 1 starts passed, since SetGridPos accepts only a passed tile as a destination and
        // doors lead to it. Tiles 2 and 4 can be challenged at once, and the rest stay hidden
        // until Resolve or the diviner opens them.
        grid->state = pos == 1               ? eOracleGridState::Pass
                      : pos == 2 || pos == 4 ? eOracleGridState::Opened
                                             : eOracleGridState::Hidden;
        scene->allGridDic.Add(pos, grid);
    }
    return scene;
}

} // namespace

// Sets up the team mapping, the reward hooks and the gate's handlers. The team answers may be
// absent, but the reward answers are used without a test and have to be there when this runs.
OracleAnswers::OracleAnswers(GameServer& server) : Answers(server), db(Save<OraclePublicDatas>(OracleLogicId)) {
    if (const Ref<TeamAnswers> teams = server.Get<TeamAnswers>())
        teams->teamMap.Set(static_cast<int>(team::TeamMapType::NewOracle), BoardTeam);
    // AddItem drops the grant when there is no run, which is why the weighing hook below refuses
    // board items outside one.
    server.Get<RewardAnswers>()->OnGrant(eRewardType::OracleItem,
                                         [this](const Reward& reward) { AddItem(reward.id, reward.count); });
    // Only an item of the board's table can be booked: another is no item of the board at all.
    server.Get<RewardAnswers>()->OnKnow(eRewardType::OracleItem, [this](const Reward& reward) {
        return this->server.Table("Oracle_item_effect").HasRow(reward.id);
    });
    // The whole list is weighed together, because two rewards of the same item may fit singly and
    // still overflow as a sum.
    server.Get<RewardAnswers>()->OnWeigh(eRewardType::OracleItem,
                                         [this](const List<Reward>& rewards) { return ItemsFit(rewards); });

    // The window is tested first and holds for a resumed run too. Then the chapter's own
    // conditions are tested, and only after both is the saved run touched, so a refused entry
    // leaves the earlier run as it was.
    gate.On(IOracleServer::EnterOracle, [this](int id) {
        auto answer = New<OracleFightDataResult>();
        // The board takes nobody in outside its window of the weekly rotation.
        if (const Ref<SystemOpenAnswers> systems = this->server.Get<SystemOpenAnswers>();
            systems && !systems->InWindow(BoardSystem, this->server.Telling())) {
            answer->state = eOracleResult::Error;
            return answer;
        }
        const SampleTable& chapters = this->server.Table("Oracle");
        // A run is resumed only by its own chapter's id. Entering another open chapter replaces
        // the run, with its items and its heroes' health.
        const bool resumed = run() && run()->currentStage == id;
        // A new run only of a chapter that is open, as the chapter list draws it.
        const auto open = [&] {
            // The stars looked at are those of the chapter named by unlock_id, not of the chapter
            // being entered. A chapter not yet in throughStages passes no star count at all, which
            // ChapterOpen can tell from a count of 0.
            const int before = chapters.Int(id, "unlock_id");
            const Ref<OracleStage> stage = db->throughStages.Get(before);
            const Ref<ProfileAnswers> profile = this->server.Get<ProfileAnswers>();
            return ChapterOpen(profile && profile->saved->superPlayer, before, chapters.Int(id, "openStarCount"),
                               stage ? std::optional<int>(stage->star) : std::nullopt);
        };
        // The order of the tests matters: open() reads the chapter's row, so it is reached only
        // once the row is known to exist, and a resumed run skips it.
        if (!chapters.HasRow(id) || (!resumed && !open())) {
            answer->state = eOracleResult::Error;
            return answer;
        }
        // A resumed run keeps the health its heroes had; only heroes put on the team since are
        // added to it.
        if (!resumed)
            db->serverFightData = NewRun(id);
        else
            TakeInNewcomers(*run());
        answer->state = eOracleResult::Success;
        answer->data = run();
        return answer;
    });
    // Drops the run and what it holds. Stars already recorded in throughStages are not touched
    // here, so their rewards can still be fetched.
    gate.On(IOracleServer::GiveUp, [this] { db->serverFightData = nullptr; });
    gate.On(IOracleServer::ChallengeGrid, [this](const Ref<GridPosData>& pos) { return ChallengeGrid(pos); });
    gate.On(IOracleServer::SetGridPos, [this](const Ref<GridPosData>& pos) { return SetGridPos(pos); });
    gate.On(IOracleServer::UseItem, [this](const Ref<UseItemData>& use) { return UseItem(use); });
    gate.On(IOracleServer::MysticalChallenge, [this](const Ref<GridPosData>& pos) { return MysticalChallenge(pos); });
    gate.On(IOracleServer::MysticalLeave, [this](const Ref<GridPosData>& pos) {
        // Only a person leaves; any other tile stays as it is.
        if (PersonAt(pos))
            Resolve(pos->layer, pos->pos);
        // The tiles are sent whether or not a person left; without a run or such a layer the reply
        // is an empty board.
        const Ref<BaseScene> scene = Layer(pos->layer);
        return scene ? scene->allGridDic : Dict<int, Ref<OracleMapGrid>>();
    });
    // Leaving the cacodemon costs health. A null reply is the refusal, given when no cacodemon
    // stands within reach.
    gate.On(IOracleServer::MysticalCurseLeave, [this](const Ref<GridPosData>& pos) {
        auto answer = New<MysticalCurseLeaveResult>();
        if (!PersonAt(pos, MysticalPersonType::Cacodemon))
            return Ref<MysticalCurseLeaveResult>();
        Resolve(pos->layer, pos->pos);
        // A fifth of full health, not of what is left: a hero at 0.5 goes to 0.3, and one at 0.15
        // falls to 0.
        Hurt(0.2);
        if (const Ref<BaseScene> scene = Layer(pos->layer))
            answer->grid = scene->allGridDic;
        answer->heroPros = run() ? run()->heroProsPercent : nullptr;
        return answer;
    });
    // Trades one held item for 3 of the board's money. The exchange itself does not resolve the
    // tile; the leave calls do that.
    gate.On(IOracleServer::MysticalGiveItem, [this](const Ref<GridPosData>& pos) {
        auto answer = New<GiveItemResult>();
        if (!PersonAt(pos, MysticalPersonType::Cacodemon))
            return Ref<GiveItemResult>();
        // Takes the first item with a count above 0 in the dictionary's order. The money is itself
        // an entry there and is stepped over, or the cacodemon could be paid in the coin it pays
        // out.
        for (const auto& [id, count] : run()->getItemDic)
            if (id != Money() && count > 0) {
                answer->itemId = id;
                break;
            }
        // A gift of nothing is no gift: the cacodemon pays only for an item it takes.
        if (answer->itemId == 0)
            return Ref<GiveItemResult>();
        run()->MinusItem(answer->itemId, 1);
        AddItem(Money(), 3);
        if (const Ref<BaseScene> scene = Layer(pos->layer))
            answer->grid = scene->allGridDic;
        answer->getItemDic = run()->getItemDic;
        return answer;
    });
    // Sells the merchant's next goods for diamonds. The number of trades made so far decides three
    // things: whether another is offered, its price and which goods it sells.
    gate.On(IOracleServer::MysticalTransaction, [this](const Ref<GridPosData>& pos) {
        auto answer = New<TransactionResult>();
        const Ref<MysticalData> person = PersonAt(pos, MysticalPersonType::Merchant);
        // A merchant offers so many trades and no more, as its menu does.
        if (!person ||
            !TradeOffered(person->transactionCount, this->server.Value(rows::BuyLimitCount, rows::TradesOtherwise)))
            return Ref<TransactionResult>();
        // Priced in diamonds, as the menu says; a player short of them is refused.
        const int64_t price =
            TradePrice(person->transactionCount, this->server.Value(rows::InitMoney, rows::FirstPriceOtherwise),
                       this->server.Value(rows::UpRate, rows::PriceFactorOtherwise));
        const SampleTable& goods = this->server.Table("Oracle_merchant");
        // A merchant whose table has no goods has nothing to trade.
        if (goods.Count() == 0)
            return Ref<TransactionResult>();
        // The goods go round in the table's order: with 3 rows, the trades at counts 0, 1 and 2
        // sell each row once, and the one at count 3 sells the first again.
        const int offered = goods.ids()[person->transactionCount % goods.Count()];
        // An item above 0 is a board item, which goes into the run; otherwise the goods are the
        // reward row read below.
        const int item = goods.Int(offered, "if_oracle_item");
        const Ref<RewardAnswers> rewards = this->server.Get<RewardAnswers>();
        // Goods of a reward row that the table lacks would sell nothing: refused, as goods that would not be booked
        // whole are, a board item among them, before the price is taken.
        const int row = goods.Int(offered, "item_reward");
        // A board item is wrapped as a reward so that the same FitsPaid test below covers both
        // kinds of goods.
        const std::optional<List<Reward>> given =
            item > 0 ? List<Reward>{Reward{.mainType = eRewardType::OracleItem, .id = item, .count = 1}}
                     : rewards->PaidRewardsOf(row);
        if (!given)
            return Ref<TransactionResult>();
        // So would goods of a row whose every cell is of none, told with a line naming the first such cell.
        if (given->IsEmpty()) {
            rewards->TellGivesNothing("reward", row, 0);
            return Ref<TransactionResult>();
        }
        // Weighed first, paid second: the test stops at goods that do not fit, so Spend is not
        // reached for them and their refusal costs no diamonds.
        if (!rewards->FitsPaid(*given) ||
            !this->server.Get<MoneyAnswers>()->Spend(MoneyAnswers::Currency::SystemYB, price))
            return Ref<TransactionResult>();
        // This is the row of the merchant's table, not the id of a board item.
        answer->itemId = offered;
        // Raised only after the price and the goods were read from it; from here on it describes
        // the next trade.
        ++person->transactionCount;
        if (item > 0)
            AddItem(item, 1);
        else // the window shows the reward's icons itself
            rewards->Book(*given);
        answer->grid = Layer(pos->layer)->allGridDic;
        answer->getItemDic = run()->getItemDic;
        return answer;
    });
    // Opens one hidden tile of the layer and tells what kind it is. It changes the tile's state
    // alone: the avatar still needs a way there before the tile can be challenged.
    gate.On(IOracleServer::MysticalDiv, [this](const Ref<GridPosData>& pos) {
        auto answer = New<DivResult>();
        const Ref<MysticalData> person = PersonAt(pos, MysticalPersonType::Diviner);
        // While the diviner has divinations left and the layer empty ground, as his menu offers them.
        if (!person || !DivinationOffered(Layer(pos->layer)->allGridDic, person->divCount))
            return Ref<DivResult>();
        --person->divCount;
        // A hidden monster or box first; else a hidden star monster or boss, foretold as a monster.
        const auto foretell = [&](auto matches, eOracleGridType told) {
            // The first match in the dictionary's order is taken, and the search ends there, so
            // one divination opens at most one tile.
            for (const auto& [at, grid] : Layer(pos->layer)->allGridDic)
                if (grid->state == eOracleGridState::Hidden && matches(grid->type)) {
                    grid->state = eOracleGridState::Opened;
                    // With None the tile's own type is told; otherwise the type given stands in
                    // for it, so that a hidden boss is announced as a Monster.
                    answer->divGridType = told == eOracleGridType::None ? grid->type : told;
                    return true;
                }
            return false;
        };
        // The second search runs only when the first opened nothing.
        if (!foretell(
                [](eOracleGridType type) { return type == eOracleGridType::Monster || type == eOracleGridType::Box; },
                eOracleGridType::None))
            foretell(
                [](eOracleGridType type) {
                    return type == eOracleGridType::StartMonster || type == eOracleGridType::Boss;
                },
                eOracleGridType::Monster);
        // Whatever its name says, this field carries the layer's tiles here, the newly opened one
        // among them.
        answer->getItemDic = Layer(pos->layer)->allGridDic;
        return answer;
    });
    gate.On(IOracleServer::FetchStarReward,
            [this](int oracleId, int rewardId) { return FetchStarReward(oracleId, rewardId); });
    // Takes the free weapon after a boss. An empty list is the refusal; otherwise the reply is the
    // offer that comes next.
    gate.On(IOracleServer::ChallengeBossChooseWeapon, [this](Guid hero, int id, int oldId) {
        // The free choice is the goddess's after a boss, of what she offers, for a hero of the run.
        if (!run() || !run()->magicalWeapon->isFree || !run()->magicalWeapon->goddessRandomWeaponList.Contains(id) ||
            !InRun(hero))
            return List<int>();
        // Only an oldId from 1 up names a weapon to give up in exchange.
        if (oldId >= 1)
            run()->magicalWeapon->RemoveWeapon(hero, oldId);
        // The weapon is added before the offer is replaced. The new offer is started as not free,
        // so a repeated call meets the isFree test above and is refused.
        run()->magicalWeapon->AddWeapon(hero, id);
        // The paid offer follows the free choice.
        run()->magicalWeapon->GoddessStart({1, 2, 3}, false);
        return run()->magicalWeapon->goddessRandomWeaponList;
    });
    // The call has no reply, so a refused purchase shows only in the run staying unchanged.
    gate.On(IOracleServer::BuyWeapon, [this](Guid hero, int id, int oldId) {
        const SampleTable& weapons = this->server.Table("Oracle_weapon");
        // Bought once, of what the goddess offers, with the money held, as the run asks it, for a hero of the run; a
        // price of no number is refused, which would read as 0.
        if (!run() || !weapons.HasRow(id) || !InRun(hero))
            return;
        // An absent number stays distinct from a price of 0 here, so that a weapon without a
        // readable price is not given away.
        const std::optional<int> price = weapons.Number(id, "price");
        if (!price || WeaponRefusalOf(
                          run()->GetItemCount(Money()), *price, run()->magicalWeapon->alreadyBuyWeaponList.Contains(id),
                          run()->magicalWeapon->goddessRandomWeaponList.Contains(id)) != WeaponRefusal::None)
            return;
        // Taken only after all the tests have passed, since nothing below can refuse and nothing
        // would pay the money back.
        run()->MinusItem(Money(), *price);
        // Here -1 stands for no weapon given up in exchange.
        if (oldId != -1)
            run()->magicalWeapon->RemoveWeapon(hero, oldId);
        run()->magicalWeapon->AddWeapon(hero, id);
        // Kept in the run, where the refusal test above reads it: the same weapon is sold once in
        // a run, and a new run starts with a fresh list.
        run()->magicalWeapon->alreadyBuyWeaponList.Add(id);
    });
    // Turns an offer down. Declining the free one leads on to the paid offer, just as taking it
    // does; declining the paid one starts no other.
    gate.On(IOracleServer::GiveUpChooseWeapon, [this] {
        if (!run())
            return List<int>();
        // Read before the clearing, which works on the same object and may reset the flag.
        const bool wasFree = run()->magicalWeapon->isFree;
        run()->magicalWeapon->ClearGoddessWeapon();
        if (wasFree)
            run()->magicalWeapon->GoddessStart({1, 2, 3}, false);
        return run()->magicalWeapon->goddessRandomWeaponList;
    });
    gate.On(IOracleServer::ShopRandomItem, [this](const Ref<GridPosData>& pos) {
        return PersonAt(pos, MysticalPersonType::Shop) ? ShopGoods : List<int>();
    });
    // An empty dictionary is the refusal; a purchase answers with the items now held, the money
    // among them.
    gate.On(IOracleServer::ShopBuyItem, [this](const Ref<GridPosData>& pos, int id) {
        // What the shop offers, with the money held for it, and only while the run can count one more of it.
        const SampleTable& items = this->server.Table("Oracle_item_effect");
        if (!PersonAt(pos, MysticalPersonType::Shop) || !ShopGoods.Contains(id))
            return Dict<int, int>();
        const std::optional<int> price = items.Number(id, "price");
        // Both the money and the room for one more item are tested before MinusItem, so a refused
        // purchase leaves the run as it was.
        if (!price || !Affords(run()->GetItemCount(Money()), *price) ||
            !ItemsFit({Reward{.mainType = eRewardType::OracleItem, .id = id, .count = 1}}))
            return Dict<int, int>();
        run()->MinusItem(Money(), *price);
        AddItem(id, 1);
        return run()->getItemDic;
    });
    // Answers yes and changes nothing.
    gate.On(IOracleServer::SetGuideTeam, [] { return true; });
}

// The board's money is an item like the others, counted in getItemDic under an id from the value
// table. Code that goes through the items has to step round this id where money must not be
// treated as goods.
int OracleAnswers::Money() const {
    return server.Value(rows::MysteriousBuyItemId, rows::MoneyItemOtherwise);
}

// Builds a run without storing it, which EnterOracle does. At most two layers are laid out here;
// the mystical one is added when its person is beaten.
Ref<FightDataTemp> OracleAnswers::NewRun(int chapter) const {
    const auto fresh = New<FightDataTemp>();
    fresh->currentStage = chapter;
    fresh->curPos = GridPosData::Make(1, 1);
    fresh->maxLayer = 1;
    // The money goes in first, under whatever id the value table gives.
    fresh->getItemDic.Add(Money(), StartingMoney);
    // If the table names one of these ids as the money, the loop leaves it out, so that its
    // starting sum is not met by a second Add of the same key.
    for (int item : {Lightning, FourLeaf, Cross, Medicine, BigMedicine, Energy, Goddess, Rebirth})
        if (item != Money())
            fresh->getItemDic.Add(item, 1);
    // On a fresh run nobody is known yet, so this takes in the whole board team.
    TakeInNewcomers(*fresh);
    const SampleTable& chapters = server.Table("Oracle");
    // The chapter's layout ids, one for each layer, from a text that parts them with '#'.
    const List<int> layouts = [&] {
        List<int> ids;
        std::string text = chapters.Text(chapter, "formwork");
        // The bound is <= so that a text without any '#', even an empty one, still gives one
        // entry, which layouts[0] below relies on. For "7#9" the ends are 1 and 3, giving 7 and 9;
        // a trailing '#', as in "7#", gives 7 and then 0.
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find('#', start), text.size());
            ids.Add(std::atoi(text.substr(start, end - start).c_str()));
            start = end + 1;
        }
        return ids;
    }();
    const SampleTable& forms = server.Table("Oracle_formwork");
    // Layers count from 1 and the list from 0, so layer 2 reads layouts[1]. A layer beyond the
    // last layout takes the last one's boss.
    const auto boss = [&](int layer) { return forms.Int(layouts[std::min(layer, layouts.Count()) - 1], "boss"); };
    // The list order is the position: the avatar starts on the empty tile 1, the first monster on
    // 2 and the lightning on 4 are open from the start, and the boss stands on 9.
    fresh->allScene.Add(1, MakeLayer(chapter, 1, layouts[0],
                                     {{eOracleGridType::None, nullptr},
                                      {eOracleGridType::Monster, Monster(1)},
                                      {eOracleGridType::Box, Box(1)},
                                      {eOracleGridType::Item, Item(Lightning)},
                                      {eOracleGridType::StartMonster, Monster(2)},
                                      {eOracleGridType::MysticalPerson, Person(MysticalPersonType::Merchant)},
                                      {eOracleGridType::MysticalPerson,
                                       Diviner(server.Value(rows::DivLimitCount, rows::DivinationsOtherwise))},
                                      {eOracleGridType::MysticalPerson, Person(MysticalPersonType::Cacodemon)},
                                      {eOracleGridType::Boss, Monster(boss(1))}}));
    // The second layer exists only if the chapter names a second layout. Without it ChallengeGrid
    // finds no next layer, and the first boss leaves neither door nor weapon offer. Further
    // layouts are not laid out.
    if (layouts.Count() > 1)
        fresh->allScene.Add(2, MakeLayer(chapter, 2, layouts[1],
                                         {{eOracleGridType::None, nullptr},
                                          {eOracleGridType::MysticalPerson, Person(MysticalPersonType::Shop)},
                                          {eOracleGridType::MysticalPerson, Person(MysticalPersonType::Challenge, 4)},
                                          {eOracleGridType::Box, Box(2)},
                                          {eOracleGridType::MysticalPerson, Person(MysticalPersonType::Mystical, 5)},
                                          {eOracleGridType::StartMonster, Monster(5)},
                                          {eOracleGridType::Item, Item(Medicine)},
                                          {eOracleGridType::Monster, Monster(6)},
                                          {eOracleGridType::Boss, Monster(boss(2))}}));
    return fresh;
}

// The layer behind the red door. Its tile 1 leads back to layer 2, tile 5, which is where NewRun
// puts the Mystical person whose tile becomes the door here; if that person moves, this
// destination has to move too.
Ref<BaseScene> OracleAnswers::MysticalLayerScene(int chapter) const {
    const Ref<BaseScene> scene =
        MakeLayer(chapter, MysticalLayer, server.Value(rows::redDoorFormworkId, rows::MysticalLayoutOtherwise),
                  {{eOracleGridType::RedTreasureDoor, DoorTo(2, 5)},
                   {eOracleGridType::Box, Box(3)},
                   {eOracleGridType::None, nullptr},
                   {eOracleGridType::Item, Item(Rebirth)}});
    // Of the four tiles MakeLayer hides only the third, which is opened here, so the whole layer
    // shows at once. Tile 1 stays passed, as the door into the layer needs.
    for (const auto& [pos, grid] : scene->allGridDic)
        if (grid->state == eOracleGridState::Hidden)
            grid->state = eOracleGridState::Opened;
    return scene;
}

// Replaces whatever stood at the position with a new tile. The layer has to exist, since it is
// used without a test.
void OracleAnswers::Place(int layer, int pos, eOracleGridType type, eOracleGridState state, Ref<GridBaseData> data) {
    const auto grid = New<OracleMapGrid>();
    grid->pos = pos;
    grid->type = type;
    grid->state = state;
    grid->gridData = std::move(data);
    Layer(layer)->allGridDic.Set(pos, grid);
}

// Null without a run as well as for a layer the run does not have, so one test of the result
// covers both.
Ref<BaseScene> OracleAnswers::Layer(int layer) const {
    return run() ? run()->allScene.Get(layer) : nullptr;
}

// Finds the tile whatever its state. A null position, a missing run or layer, and a position off
// the layer all give null.
Ref<OracleMapGrid> OracleAnswers::Tile(const Ref<GridPosData>& pos) const {
    const Ref<BaseScene> scene = pos ? Layer(pos->layer) : nullptr;
    return scene ? scene->allGridDic.Get(pos->pos) : nullptr;
}

// The tile if it may be challenged now: opened, on the avatar's layer and with a way to it. Hidden
// and already passed tiles give null.
Ref<OracleMapGrid> OracleAnswers::Reachable(const Ref<GridPosData>& pos) const {
    const Ref<OracleMapGrid> target = Tile(pos);
    // Tile gives null without a run, so the tests after the first may read run() freely; their
    // order has to stay.
    if (!target || target->state != eOracleGridState::Opened || pos->layer != run()->curPos->layer)
        return nullptr;
    // The avatar walks there as the board routes it.
    return Reaches(Layer(pos->layer)->allGridDic, run()->curPos->pos, pos->pos) ? target : nullptr;
}

// The person who can be met at the position, of the given type or, with none given, of whatever
// type. His tile has to be Opened, so once Resolve has passed it he can no longer be met. A result
// that is not null also proves that the run and the layer exist, and the handlers rely on that.
Ref<MysticalData> OracleAnswers::PersonAt(const Ref<GridPosData>& pos, std::optional<MysticalPersonType> type) const {
    const Ref<OracleMapGrid> tile = run() && pos ? Reachable(pos) : nullptr;
    const Ref<MysticalData> person =
        tile && tile->type == eOracleGridType::MysticalPerson ? As<MysticalData>(tile->gridData) : nullptr;
    return person && (!type || person->type == *type) ? person : nullptr;
}

// Gives heroes of the board team that the run does not know yet full health and half their mana.
// Those it knows keep their shares, so leaving and entering again heals nobody.
void OracleAnswers::TakeInNewcomers(FightDataTemp& run) const {
    if (!run.heroProsPercent)
        run.heroProsPercent = New<hero::HeroPercentPros>();
    const Ref<TeamAnswers> teams = server.Get<TeamAnswers>();
    const Ref<team::DBTeam> team = teams ? teams->Find(BoardTeam) : nullptr;
    // An empty Guid is an empty place in the team and gets no entry.
    for (Guid hero : team ? team->TeamHero : List<Guid>())
        if (hero != Guid{} && !run.heroProsPercent->allHeroPros.ContainsKey(hero))
            run.heroProsPercent->allHeroPros.Set(hero, {{EPercentType::HP, 1.0}, {EPercentType::MP, 0.5}});
}

// Needs a run: the callers test for one first. A hero whom the run has taken in still counts after
// he is taken off the team.
bool OracleAnswers::InRun(Guid hero) const {
    if (run()->heroProsPercent && run()->heroProsPercent->allHeroPros.ContainsKey(hero))
        return true;
    // A hero put on the board team since the run began fights in it whole, as the board shows it.
    const Ref<TeamAnswers> teams = server.Get<TeamAnswers>();
    const Ref<team::DBTeam> team = teams ? teams->Find(BoardTeam) : nullptr;
    return hero != Guid{} && team && team->TeamHero.Contains(hero);
}

// Finishes a tile: it becomes passed, so the avatar may step on it, and its hidden neighbours
// open. It does not move the avatar; the callers set curPos themselves.
void OracleAnswers::Resolve(int layer, int pos) {
    const Ref<BaseScene> scene = Layer(layer);
    if (!scene)
        return;
    if (const Ref<OracleMapGrid> grid = scene->allGridDic.Get(pos))
        grid->state = eOracleGridState::Pass;
    // Only hidden neighbours change; one already passed must not go back to Opened, or it could be
    // challenged and paid again.
    for (int next : Neighbours(pos))
        if (const Ref<OracleMapGrid> grid = scene->allGridDic.Get(next);
            grid && grid->state == eOracleGridState::Hidden)
            grid->state = eOracleGridState::Opened;
}

// Fights the stage with the board team and writes the health left back into the run. Null means
// that no fight took place: no team, no run, an unknown stage or a team that is refused. Callers
// must then leave the tile as it is.
Ref<battle::PlaceFightData> OracleAnswers::Fight(int stage) {
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    const Ref<TeamAnswers> teams = server.Get<TeamAnswers>();
    const Ref<team::DBTeam> team = teams ? teams->Find(BoardTeam) : nullptr;
    if (!battles || !team || !run() || !run()->heroProsPercent || !battles->HasStage(stage))
        return nullptr;
    const Ref<hero::HeroPercentPros>& left = run()->heroProsPercent;
    // The run's heroes enter with what the earlier fights and steps left them; a fallen one stays out.
    List<Guid> places = team->TeamHero;
    // A fallen hero's place is emptied, not removed, because the places are looked up by slot
    // number below.
    for (Guid& hero : places)
        if (hero != Guid{} && left->IsHeroDead(hero))
            hero = Guid{};
    PlayerTeam side = battles->Team(places);
    if (side.refusal != TeamRefusal::None)
        return nullptr;
    for (FighterSetup& fighter : side.fighters) {
        // Slots count from 1 and the places from 0.
        const Guid hero = places[fighter.slot - 1];
        const Dict<EPercentType, double>* shares = left->allHeroPros.Find(hero);
        // A hero without shares in the run, such as one put on the team since it was entered,
        // fights with 1.0 of both health and mana.
        const auto share = [&](EPercentType type) { return shares ? shares->Get(type, 1.0) : 1.0; };
        // The share is turned into points of this fight's maximum: with an HP_Max of 800 and a
        // share of 0.3 the hero enters with 240.
        fighter.pros.Set(battle::ProType::HP_Current,
                         fighter.pros.Get(battle::ProType::HP_Max) * share(EPercentType::HP));
        fighter.pros.Set(battle::ProType::MP_Current,
                         fighter.pros.Get(battle::ProType::MP_Max) * share(EPercentType::MP));
    }
    const StageFight fight = battles->FightStage(side, stage, battle::PlaceSceneType::Oracle);
    // Camp 1 is the player's side, and a role's id there is its slot. The maximum is tested
    // because it divides: 200 left of 800 is stored as 0.25. Only health is written back, so the
    // mana share stays as it was before the fight.
    for (const Ref<battle::PlaceRoleData>& role : fight.record->roles)
        if (role->camp == 1 && role->endMaxHp > 0)
            left->UpdatePercent(places[role->id - 1], EPercentType::HP, role->endNowHp / role->endMaxHp);
    return fight.record;
}

// Lowers the health of the heroes listed in the run by a share of their full health; without a run
// it does nothing.
void OracleAnswers::Hurt(double share) {
    if (!run() || !run()->heroProsPercent)
        return;
    for (auto& [hero, shares] : run()->heroProsPercent->allHeroPros) {
        const double hp = shares.Get(EPercentType::HP, 1.0);
        // Stops at 0, so a share does not become negative and later healing starts from 0.
        shares.Set(EPercentType::HP, hp <= share ? 0.0 : hp - share);
    }
}

// True also when there is no run or no listed hero, as nobody is then found alive. SetGridPos asks
// it after the layer's harm to decide on a revival.
bool OracleAnswers::AllDead() const {
    if (run() && run()->heroProsPercent)
        for (const auto& [hero, shares] : run()->heroProsPercent->allHeroPros)
            if (shares.Get(EPercentType::HP, 1.0) > 0)
                return false;
    return true;
}

// Whether the run could take all of these rewards together. One unknown item or one overflow
// refuses the whole list.
bool OracleAnswers::ItemsFit(const List<Reward>& rewards) const {
    // The items are the run's: outside one they would be lost, and the run counts each in an int.
    if (!run())
        return false;
    const SampleTable& items = server.Table("Oracle_item_effect");
    // Running totals by item, since the list may name one twice. With 2147483600 held, a first
    // gift of 30 fits, but a second brings 2147483660, above the int's 2147483647, and is refused.
    // The sum is made in 64 bits so that it can pass the limit and be compared.
    Dict<int, int64_t> held;
    for (const Reward& reward : rewards) {
        if (!items.HasRow(reward.id))
            return false;
        const int64_t* before = held.Find(reward.id);
        const int64_t count = (before ? *before : run()->GetItemCount(reward.id)) + reward.count;
        if (count > std::numeric_limits<int>::max())
            return false;
        held.Set(reward.id, count);
    }
    return true;
}

// Adds without weighing: ItemsFit is the test of the range, and the shop makes it before calling.
// Without a run nothing is booked.
void OracleAnswers::AddItem(int id, int count) {
    if (run())
        run()->getItemDic.Set(id, run()->GetItemCount(id) + count);
}

// Settles an opened tile: a fight, a box, an item or plain ground. The state tells three ends
// apart: Error when nothing happened, Failed for a lost fight and Success once the tile is passed
// and the avatar stands on it.
Ref<ChallengeResult> OracleAnswers::ChallengeGrid(const Ref<GridPosData>& pos) {
    auto answer = New<ChallengeResult>();
    const Ref<OracleMapGrid> tile = Reachable(pos);
    // A person is met in its window, not resolved as a tile.
    if (!tile || tile->type == eOracleGridType::MysticalPerson) {
        answer->state = eOracleResult::Error;
        return answer;
    }
    switch (tile->type) {
    case eOracleGridType::Monster:
    case eOracleGridType::StartMonster:
    case eOracleGridType::Boss: {
        const Ref<MonsterData> monster = As<MonsterData>(tile->gridData);
        // A monster tile without monster data fights the stage of WinningRecordStage instead.
        answer->placeFightData = Fight(monster ? monster->stageID : WinningRecordStage);
        // A team that cannot fight gets no fight, and the tile waits.
        if (!answer->placeFightData) {
            answer->state = eOracleResult::Error;
            return answer;
        }
        // Kept on the tile for a lost fight too, as the return for a defeat comes after it.
        if (monster)
            monster->battleResult = answer->placeFightData->winCamp;
        // A lost fight leaves the player before the monster: the tile, the position and the stars stay. The reply
        // carries the layer's tiles all the same, as every challenge reply does, since the client takes one without
        // them for a reply that failed.
        if (answer->placeFightData->winCamp != battle::FightResult::Victory) {
            answer->state = eOracleResult::Failed;
            answer->allGridDic = Layer(pos->layer)->allGridDic;
            answer->heroPros = run()->heroProsPercent;
            answer->getItemDic = run()->getItemDic;
            answer->statr = run()->star;
            return answer;
        }
        // Asked while the tile is still what was fought, before a boss tile may be turned into a
        // door below.
        if (tile->HasStar()) {
            ++run()->star;
            // Recorded at each star won and not at the end of the run, so FetchStarReward sees it
            // at once, even if the run is given up later.
            db->SetStageStar(run()->currentStage, run()->star);
        }
        Resolve(pos->layer, pos->pos);
        // With a next layer the boss's tile becomes the door to it. Resolve has already passed the
        // tile, which SetGridPos demands of a door, and the avatar is set on it below. The boss of
        // the last layer leaves no door.
        if (tile->type == eOracleGridType::Boss && run()->allScene.ContainsKey(pos->layer + 1)) {
            tile->type = eOracleGridType::TreasureDoor;
            // Leads to tile 1, which MakeLayer lays out as passed, so the step through is accepted
            // at once.
            tile->gridData = DoorTo(pos->layer + 1, 1);
            answer->challengeBossWeaponList = {4, 5, 6};
            // The same list goes into the run as a free offer, because ChallengeBossChooseWeapon
            // accepts only what the run holds as offered.
            run()->magicalWeapon->GoddessStart(answer->challengeBossWeaponList, true);
        }
        break;
    }
    case eOracleGridType::Box:
        AddItem(Money(), 2);
        Resolve(pos->layer, pos->pos);
        break;
    case eOracleGridType::Item:
        // An item tile without item data gives nothing but is passed all the same.
        if (const Ref<ItemGridData> item = As<ItemGridData>(tile->gridData))
            AddItem(item->itemid, 1);
        Resolve(pos->layer, pos->pos);
        break;
    // Tiles with nothing to win, such as bare ground, are simply passed.
    default:
        Resolve(pos->layer, pos->pos);
        break;
    }
    // Reached only on success, since refusals and lost fights have returned above.
    run()->curPos = GridPosData::Make(pos->layer, pos->pos);
    answer->state = eOracleResult::Success;
    answer->allGridDic = Layer(pos->layer)->allGridDic;
    answer->heroPros = run()->heroProsPercent;
    answer->getItemDic = run()->getItemDic;
    answer->statr = run()->star;
    return answer;
}

// Moves the avatar over passed ground; opened tiles are entered through ChallengeGrid. Without a
// run, position or layer the reply is an empty result, while a step that is not allowed gets null.
Ref<SetGridPosResult> OracleAnswers::SetGridPos(const Ref<GridPosData>& pos) {
    auto answer = New<SetGridPosResult>();
    if (!run() || !pos || !Layer(pos->layer))
        return answer;
    // A step onto a passed tile of the layer, or through the passed door the avatar stands on to its destination.
    const Ref<OracleMapGrid> target = Tile(pos);
    // The door is looked for under the avatar, not at the destination, so he has to stand on it to
    // go through.
    const Ref<OracleMapGrid> here = Tile(run()->curPos);
    const Ref<TransferDoorData> door =
        here && here->state == eOracleGridState::Pass &&
                (here->type == eOracleGridType::TreasureDoor || here->type == eOracleGridType::RedTreasureDoor)
            ? As<TransferDoorData>(here->gridData)
            : nullptr;
    const bool throughDoor =
        door && door->gridPos && door->gridPos->layer == pos->layer && door->gridPos->pos == pos->pos;
    // Walking holds within one layer only; the layer is compared first, as equal positions of two
    // layers are different tiles.
    const bool walked =
        pos->layer == run()->curPos->layer && Reaches(Layer(pos->layer)->allGridDic, run()->curPos->pos, pos->pos);
    if (!target || target->state != eOracleGridState::Pass || (!walked && !throughDoor))
        return Ref<SetGridPosResult>();
    run()->curPos = GridPosData::Make(pos->layer, pos->pos);
    // The highest layer reached; going back through a door does not lower it.
    run()->maxLayer = std::max(run()->maxLayer, pos->layer);
    // A layer whose layout has no row, as the mystical layer's may not, has no special effect, as the board shows it.
    const SampleTable& forms = server.Table("Oracle_formwork");
    const int layout = Layer(pos->layer)->oracle_formworkId;
    const int effect = forms.HasRow(layout) ? forms.Int(layout, "specialEffectId") : 0;
    if (effect > 0) {
        // The value is in percent: 15 takes 0.15 of full health. It is charged on every accepted
        // step, not only on entering the layer.
        Hurt(server.Table("Oracle_specialEffect").Int(effect, "value1") / 100.0);
        // One rebirth is spent by itself, only when nobody is left alive, and brings all listed
        // heroes back at half health. Without one they stay at 0, and Fight leaves their places
        // empty.
        if (AllDead() && run()->GetItemCount(Rebirth) > 0) {
            run()->MinusItem(Rebirth, 1);
            for (auto& [hero, shares] : run()->heroProsPercent->allHeroPros)
                shares.Set(EPercentType::HP, 0.5);
            answer->isRevive = true;
        }
    }
    answer->heroPros = run()->heroProsPercent;
    answer->getItemDic = run()->getItemDic;
    return answer;
}

// Uses one held item. The early returns spend nothing; past them the item is spent even if it
// touched no tile.
Ref<UseItemSkillResult> OracleAnswers::UseItem(const Ref<UseItemData>& use) {
    auto answer = New<UseItemSkillResult>();
    if (!run() || !use || !use->posData || run()->GetItemCount(use->efItemId) < 1)
        return answer;
    // A cross or a medicine is for a hero of the run or of the board team.
    const int kind = server.Table("Oracle_item_effect").Int(use->efItemId, "type");
    if ((kind == 3 || kind == 5) && !InRun(use->heroId))
        return answer;
    answer->isSucceed = true;
    answer->isEffect = true;
    // The scene may be null for a layer the run lacks; the tile items then find nothing to act on.
    const Ref<BaseScene> scene = Layer(use->posData ? use->posData->layer : 0);
    // Adds an entry for a hero who has none yet, as InRun also admits a hero of the board team
    // whom the run has not taken in.
    const auto shares = [&](Guid hero) -> Dict<EPercentType, double>& {
        return run()->heroProsPercent->allHeroPros.GetOrAdd(hero);
    };
    switch (kind) {
    case 1: // lightning
        // Works on the neighbours of the chosen tile, not on the tile itself. Monsters, star
        // monsters and bosses all carry MonsterData and are struck alike; hidden and passed ones
        // are left out.
        for (int next : Neighbours(use->posData->pos))
            if (const Ref<OracleMapGrid> grid = scene ? scene->allGridDic.Get(next) : nullptr;
                grid && grid->state == eOracleGridState::Opened && As<MonsterData>(grid->gridData)) {
                ++As<MonsterData>(grid->gridData)->lightningCount;
                answer->posidList.Add(next);
            }
        break;
    case 2: // four-leaf
        for (int next : Neighbours(use->posData->pos))
            if (const Ref<OracleMapGrid> grid = scene ? scene->allGridDic.Get(next) : nullptr;
                grid && grid->state == eOracleGridState::Opened && As<BoxGridData>(grid->gridData)) {
                const Ref<BoxGridData> box = As<BoxGridData>(grid->gridData);
                // The larger of the two ids is kept, so the box does not get worse: box 2 with an
                // upToId of 5 becomes 5, and with an upToId of 0 stays 2.
                box->boxId = std::max(box->boxId, server.Table("Oracle_box").Int(box->boxId, "upToId"));
                answer->posidList.Add(next);
            }
        break;
    case 3: // cross
    case 5: // medicine
        // Adds 0.3 of full health, up to the whole: 0.5 becomes 0.8 and 0.9 becomes 1.0. A fallen
        // hero goes from 0 to 0.3 and can fight again.
        shares(use->heroId).Set(EPercentType::HP, std::min(1.0, shares(use->heroId).Get(EPercentType::HP, 1.0) + 0.3));
        answer->heroList.Add(use->heroId);
        break;
    case 6: // big medicine
    case 9: // rebirth
        // Heals the heroes listed in the run by half of full health, the fallen among them, who
        // come back at 0.5.
        for (auto& [hero, values] : run()->heroProsPercent->allHeroPros) {
            values.Set(EPercentType::HP, std::min(1.0, values.Get(EPercentType::HP, 1.0) + 0.5));
            answer->heroList.Add(hero);
        }
        break;
    case 7: // energy
        // Fills the mana share and leaves health alone, so a fallen hero stays fallen.
        for (auto& [hero, values] : run()->heroProsPercent->allHeroPros) {
            values.Set(EPercentType::MP, 1.0);
            answer->heroList.Add(hero);
        }
        break;
    case 8: // goddess
        // Starts a paid offer, from which BuyWeapon sells. The list in the reply has to match the
        // one given to the run, or the client would show weapons that BuyWeapon refuses.
        run()->magicalWeapon->GoddessStart({1, 2, 3}, false);
        answer->goddessRandomWeaponList = {1, 2, 3};
        break;
    // A type not handled above is answered as used but without effect, and the item is still spent
    // below.
    default:
        answer->isEffect = false;
        break;
    }
    answer->count = run()->MinusItem(use->efItemId, 1);
    if (scene)
        answer->allGridDic = scene->allGridDic;
    answer->heroProsPercent = run()->heroProsPercent;
    return answer;
}

// Pays a chapter's star reward once. The reward has to belong to the chapter named, or the stars
// of one chapter could open the rewards of another.
bool OracleAnswers::FetchStarReward(int oracleId, int rewardId) {
    const SampleTable& rewards = server.Table("Oracle_star_reward");
    const Ref<OracleStage> stage = db->throughStages.Get(oracleId);
    if (!stage || !rewards.HasRow(rewardId) || rewards.Int(rewardId, "OracleId") != oracleId ||
        !StarRewardFetchable(stage->star, rewards.Int(rewardId, "starCount"), stage->getRewardList.Contains(rewardId)))
        return false;
    // A star reward is a grant: a cell that no table can book is left out with a line, and the rest is paid.
    const Ref<RewardAnswers> granted = server.Get<RewardAnswers>();
    List<Reward> given = granted->RewardsAtTurn(rewards.Int(rewardId, "reward_id"));
    // The second reward row is optional; it joins the same list so that both are weighed and paid
    // as one.
    if (const int more = rewards.Int(rewardId, "personality_reward_id"); more > 0)
        given.AddRange(granted->RewardsAtTurn(more));
    // A reward that does not fit is refused before it is marked as fetched, so it can be asked for
    // again later.
    if (!granted->Fits(given))
        return false;
    granted->Grant(given);
    // The mark that StarRewardFetchable is given next time, by which a second fetch is turned
    // down.
    stage->getRewardList.Add(rewardId);
    return true;
}

// Fights a Challenge or Mystical person. A loss answers Failed and leaves him to be met again; a
// win passes his tile, and the Mystical one's becomes the door to his layer.
Ref<ChallengeResult> OracleAnswers::MysticalChallenge(const Ref<GridPosData>& pos) {
    auto answer = New<ChallengeResult>();
    // Tile alone does not test reach; PersonAt below does, and a person found there means that
    // this tile exists.
    const Ref<OracleMapGrid> tile = Tile(pos);
    Ref<MysticalData> person = PersonAt(pos, MysticalPersonType::Challenge);
    if (!person)
        person = PersonAt(pos, MysticalPersonType::Mystical);
    if (!person) {
        answer->state = eOracleResult::Error;
        return answer;
    }
    answer->placeFightData = Fight(person->stageID);
    if (!answer->placeFightData) {
        answer->state = eOracleResult::Error;
        return answer;
    }
    // The player now stands on the person's tile, as the board shows it; a lost fight leaves the person where it
    // stands, to be challenged again.
    run()->curPos = GridPosData::Make(pos->layer, pos->pos);
    const bool won = answer->placeFightData->winCamp == battle::FightResult::Victory;
    if (won)
        Resolve(pos->layer, pos->pos);
    // The mystical layer is made once in a run. The tile becomes its door only after Resolve has
    // passed it, which SetGridPos asks of a door, and the avatar already stands on it.
    if (won && person->type == MysticalPersonType::Mystical && !run()->allScene.ContainsKey(MysticalLayer)) {
        tile->type = eOracleGridType::RedTreasureDoor;
        tile->gridData = DoorTo(MysticalLayer, 1);
        answer->newScene = MysticalLayerScene(run()->currentStage);
        // The run gets the very scene that the reply carries, so that the steps that follow find
        // the layer the client was shown.
        run()->allScene.Add(MysticalLayer, answer->newScene);
    }
    answer->state = won ? eOracleResult::Success : eOracleResult::Failed;
    answer->allGridDic = Layer(pos->layer)->allGridDic;
    answer->heroPros = run()->heroProsPercent;
    answer->getItemDic = run()->getItemDic;
    return answer;
}

} // namespace game::standin
