#include "standin/hero/HeroAnswers.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/hero/api/HeroPublic.h"
#include "heroes/hero/api/HeroShares.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/Values.h"
#include "records/backpack/Enums.h"
#include "records/hero/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/profile/ProfileAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "tables/rows/heroes/HeroTable.h"

#include <algorithm>

namespace game::standin {

using namespace hero;
using ItemType = backpack::BackPackEnum::ItemType;

namespace {

constexpr int StarStone = 30003; // stands in for missing fragments

struct Owned {
    int id, level, star, quality;
    bool isNew;
};

/// One ready to add a star (1001, at level 10 with 30 experience), one short of fragments (1004), one ready to awaken
/// (1006), one at the top quality (1002); 1003 and 1010 are not owned.
constexpr Owned StartingHeroes[] = {
    {1001, 10, 3, 3, false}, {1002, 30, 3, 5, true},  {1004, 12, 1, 3, false}, {1005, 1, 1, 4, true},
    {1006, 24, 2, 3, false}, {1007, 30, 6, 4, false}, {1008, 8, 1, 5, true},   {1009, 15, 2, 3, false},
};

constexpr BackPackAnswers::Stack StartingItems[] = {
    {ItemType::Item_Exp, 3001, 5},       {ItemType::Item_Exp, 3002, 20},      {ItemType::Item_Exp, 3003, 5},
    {ItemType::Item_Exp, 3004, 2},       {ItemType::Item_Fragment, 1001, 8},  {ItemType::Item_Fragment, 1003, 50},
    {ItemType::Item_Fragment, 1004, 20}, {ItemType::Item_Fragment, 1010, 12}, {ItemType::Item_Normal, StarStone, 5},
};

/// The bag's counts, as the growth rules read them.
class BagCounts final : public backpack::IBackPackPublicLogic {
public:
    explicit BagCounts(const BackPackAnswers& bag) : bag(bag) {}

    Ref<backpack::IItem> GeBackPackItem(int, int, ItemType) const override { return nullptr; }
    int GetItemCount(int id, ItemType kind) const override { return ClampToInt(bag.Count(kind, id)); }
    Ref<backpack::IItem> GetIItem(Guid) const override { return nullptr; }
    backpack::Items GetItems(int, ItemType) const override { return {}; }
    backpack::Items GetBackPackChildTypeItems(ItemType, backpack::ItemChildType) const override { return {}; }

private:
    const BackPackAnswers& bag;
};

/// The row of an experience card that grows heroes, or null.
Ref<item_exp_ITEM> HeroCard(int id) {
    const Ref<Tables> tables = Tables::singleton();
    const Ref<item_exp_ITEM> card = tables ? tables->item_exp_Table->GetItemByID(id) : nullptr;
    return card && card->useTarget == item_exp_ITEM::HeroExp && card->exp > 0 ? card : nullptr;
}

} // namespace

HeroAnswers::HeroAnswers(GameServer& server) : Answers(server) {
    const Ref<BackPackAnswers> backpack = server.Get<BackPackAnswers>();
    backpack->AddKind(ItemType::Item_Exp, "item_exp");
    backpack->Stock(StartingItems);
    for (const Owned& hero : StartingHeroes) {
        Own(hero.id, hero.level, hero.star, hero.quality);
        if (hero.isNew)
            newHeros.Add(hero.id);
    }
    Find(1001)->exp = 30;
    SetRelation(1001, 600); // the top level
    SetRelation(1006, 300); // the stage whose reward waits
    SetRelation(1007, 100);
    SetHeart(1001, 150); // full
    SetHeart(1002, 30);

    // Every hero reward is followed by what it changed, which the reward pop-up presents: a new hero, or an owned
    // one whose quality the reward raises.
    server.Get<RewardAnswers>()->OnGrant(eRewardType::Hero, [this](const Reward& reward) {
        const auto result = New<RewardResult>();
        result->heroId = reward.id;
        if (const Ref<DBHeroData> owned = Find(reward.id)) {
            result->oldQuery = owned->dbhero->quality;
            result->newQuery = std::max(owned->dbhero->quality, reward.quality);
            owned->dbhero->quality = result->newQuery;
        } else {
            const Ref<DBHeroData> hero = Own(reward.id, 1, Cell("hero", reward.id, "qlty"),
                                             reward.quality > 0 ? reward.quality : Cell("hero", reward.id, "rarity"));
            gate.Push(IHeroClient::AddHeroData, hero, true);
            result->isNew = true;
            result->newQuery = hero->dbhero->quality;
        }
        gate.Push(IHeroClient::RefreshHeroQuality, result);
    });
    // A hero reward is booked only for a template of the table, at no quality or one of the template's range, as the
    // client's hero rewards are valid: another would make a hero that no row describes, or one past its top quality.
    server.Get<RewardAnswers>()->OnKnow(eRewardType::Hero, [this](const Reward& reward) { return Grantable(reward); });
    server.Get<RewardAnswers>()->OnWeigh(eRewardType::Hero, [this](const List<Reward>& rewards) {
        return !rewards.Exists([this](const Reward& reward) { return !Grantable(reward); });
    });
    // The client asks only for what it may do; a request that the rules refuse is answered false and changes nothing.
    // Tests refuse what the rules allow with gate.Answer.
    gate.On(IHeroServer::UseExpCard, std::bind_front(&HeroAnswers::UseExpCard, this));
    gate.On(IHeroServer::OneKeyUpLevel, std::bind_front(&HeroAnswers::OneKeyUpLevel, this));
    gate.On(IHeroServer::HeroBreaktThrough, std::bind_front(&HeroAnswers::BreakThrough, this));
    gate.On(IHeroServer::HeroAwaken, std::bind_front(&HeroAnswers::Awaken, this));
    gate.On(IHeroServer::SummonHero, std::bind_front(&HeroAnswers::Summon, this));
    gate.On(IHeroServer::GetRelationReward, std::bind_front(&HeroAnswers::ClaimRelationReward, this));
    // False for a hero that holds no new mark here, such as one already looked at on another device.
    gate.On(IHeroServer::LookCard, [this](int heroID) { return newHeros.Remove(heroID); });
    gate.On(IHeroServer::AddExp, std::bind_front(&HeroAnswers::GrantExp, this));
    gate.On(IHeroServer::ConvertAwakenItem, std::bind_front(&HeroAnswers::ConvertAwakenItem, this));
    gate.On(IHeroServer::SumonAllHeros, std::bind_front(&HeroAnswers::SummonAll, this));
}

bool HeroAnswers::Grantable(const Reward& reward) {
    const SampleTable& rows = server.Table("hero");
    if (!rows.HasRow(reward.id))
        return false;
    return reward.quality < 1 ||
           (reward.quality >= rows.Int(reward.id, "rarity") && reward.quality <= rows.Int(reward.id, "rarity_max"));
}

void HeroAnswers::PushOnSelection() {
    gate.Push(IHeroClient::SetAllDatasInfo, heroes, newHeros);
}

Ref<DBHeroData> HeroAnswers::Own(int heroID, int level, int star, int quality) {
    const Ref<DBHeroData> data = New<DBHeroData>();
    data->dbhero = New<DBHero>();
    data->dbhero->guid = Guid::NewGuid();
    data->dbhero->cardId = heroID;
    data->dbhero->level = level;
    data->dbhero->starLevel = star;
    data->dbhero->quality = quality;
    data->dbhero->create_time = DateTime(2024, 3, 1);
    return heroes->allHeroData.Add(data->dbhero->guid, data);
}

Ref<DBHeroData> HeroAnswers::Find(int heroID) const {
    for (const auto& [guid, hero] : heroes->allHeroData)
        if (hero->dbhero->cardId == heroID)
            return hero;
    return nullptr;
}

void HeroAnswers::SetRelation(int heroID, int value) {
    heroes->HeroRelationMsges.RemoveAll(
        [&](const Ref<CityRelationData>& relation) { return relation && relation->heroId == heroID; });
    const Ref<CityRelationData> relation = New<CityRelationData>();
    relation->heroId = heroID;
    relation->relationNum = value;
    heroes->HeroRelationMsges.Add(relation);
}

int HeroAnswers::RelationValue(int heroID) const {
    for (const Ref<CityRelationData>& relation : heroes->HeroRelationMsges)
        if (relation && relation->heroId == heroID)
            return relation->relationNum;
    return 0;
}

void HeroAnswers::SetHeart(int heroID, int value) {
    heroes->HeroHeartUpValueMsges.RemoveAll(
        [&](const Ref<HeartUpValueData>& heart) { return heart && heart->heroId == heroID; });
    const Ref<HeartUpValueData> heart = New<HeartUpValueData>();
    heart->heroId = heroID;
    heart->heartUpValue = value;
    heroes->HeroHeartUpValueMsges.Add(heart);
}

int HeroAnswers::Cell(const std::string& table, int id, const std::string& column) const {
    const SampleTable& rows = server.Table(table);
    return rows.HasRow(id) ? rows.Int(id, column) : 0;
}

std::optional<int> HeroAnswers::Price(const std::string& table, int id, const std::string& column) const {
    const SampleTable& rows = server.Table(table);
    return rows.HasRow(id) ? rows.Number(id, column) : std::nullopt;
}

void HeroAnswers::ReadyRules() const {
    if (const Ref<BattleAnswers> battles = server.Get<BattleAnswers>())
        battles->ReadyRules();
}

int HeroAnswers::LevelCap(const DBHero& hero) const {
    return HeroPublic::GetCardMaxLv(server.player->baseInfo->level, hero.quality, hero.starLevel);
}

bool HeroAnswers::AddExp(DBHeroData& hero, int64_t exp) const {
    return HeroPublic::UpdateExp(server.player->baseInfo->guid, hero.dbhero->guid, exp, hero, LevelCap(*hero.dbhero));
}

void HeroAnswers::PushLevel(const DBHeroData& hero) {
    gate.Push(IHeroClient::SetHeroLevelExpData, hero.dbhero->guid, hero.dbhero->level, hero.exp);
}

bool HeroAnswers::UseExpCard(Guid heroGuid, int expCardID, int num) {
    ReadyRules();
    const Ref<DBHeroData> hero = heroes->allHeroData.Get(heroGuid);
    const Ref<item_exp_ITEM> card = HeroCard(expCardID);
    if (!hero || !card || num <= 0 ||
        !HeroPublic::IsCanUseExp(hero->dbhero->level, hero->exp, LevelCap(*hero->dbhero)) ||
        !Spend(0, {{ItemType::Item_Exp, expCardID, num}}))
        return false;
    AddExp(*hero, int64_t{num} * card->exp);
    PushLevel(*hero);
    return true;
}

bool HeroAnswers::OneKeyUpLevel(Guid heroGuid) {
    ReadyRules();
    const Ref<DBHeroData> hero = heroes->allHeroData.Get(heroGuid);
    if (!hero)
        return false;
    const DBHero& record = *hero->dbhero;
    const int cap = LevelCap(record);
    if (!HeroPublic::IsCanUseExp(record.level, hero->exp, cap))
        return false;
    // The cards that the one-key window lists, cheapest first, up to the cap.
    const Ref<BackPackAnswers> backpack = server.Get<BackPackAnswers>();
    const auto cards = HeroPublic::GetHeroOneKeyLevelUpItem(record.level, cap, hero->exp, BagCounts(*backpack));
    int64_t exp = 0;
    List<MoneyAnswers::Item> items;
    for (const auto& [id, counts] : cards)
        if (const Ref<item_exp_ITEM> card = HeroCard(id)) {
            exp += int64_t{counts[0]} * card->exp;
            items.Add({ItemType::Item_Exp, id, counts[0]});
        }
    if (exp <= 0 || !Spend(0, items))
        return false;
    AddExp(*hero, exp);
    PushLevel(*hero);
    return true;
}

bool HeroAnswers::GrantExp(int heroID, int exp) {
    ReadyRules();
    const Ref<DBHeroData> hero = Find(heroID);
    if (!hero || server.Get<ProfileAnswers>()->saved->permission != PlayerPermissonEnum::GM || !AddExp(*hero, exp))
        return false;
    PushLevel(*hero);
    return true;
}

int HeroAnswers::Held(int kind, int id) const {
    return ClampToInt(server.Get<BackPackAnswers>()->Count(ItemType{kind}, id));
}

bool HeroAnswers::Spend(int gold, const List<MoneyAnswers::Item>& items) {
    return server.Get<MoneyAnswers>()->SpendSilently({{MoneyAnswers::Currency::Gold, gold}}, items);
}

int HeroAnswers::LevelNeeded(const std::string& column, int value) const {
    const SampleTable& levels = server.Table("hero_lv");
    for (const int row : levels.ids())
        if (levels.Int(row, column) >= value)
            return levels.Int(row, "level");
    return -1;
}

bool HeroAnswers::BreakThrough(Guid heroGuid) {
    const Ref<DBHeroData> hero = heroes->allHeroData.Get(heroGuid);
    if (!hero)
        return false;
    // Every rule is checked before anything is taken: a refusal costs nothing.
    DBHero& record = *hero->dbhero;
    if (record.starLevel >= Cell("hero", record.cardId, "max_qlty"))
        return false;
    const int next = record.starLevel + 1;
    const int level = LevelNeeded("star_max", next);
    if (level < 0 || record.level < level || !server.Table("rising").HasRow(next))
        return false;
    // What the step costs is read checked: a cell of no number would read as 0, a star for nothing.
    const std::optional<int> need = Price("rising", next, "consume_1");
    const std::optional<int> gold = need ? Price("rising", next, "consume_gold") : std::nullopt;
    if (!gold)
        return false;
    const int fragmentID = Cell("hero", record.cardId, "FragmentID");
    // The fragments, and the universal star stones for what they lack; a count below 0, from the row, refuses it.
    const int fromFragments = std::min(*need, Held(ToNumber(ItemType::Item_Fragment), fragmentID));
    if (!Spend(*gold, {{ItemType::Item_Fragment, fragmentID, fromFragments},
                       {ItemType::Item_Normal, StarStone, int64_t{*need} - fromFragments}}))
        return false;
    record.starLevel = next;
    return true;
}

bool HeroAnswers::Awaken(Guid heroGuid) {
    const Ref<DBHeroData> hero = heroes->allHeroData.Get(heroGuid);
    if (!hero)
        return false;
    DBHero& record = *hero->dbhero;
    if (record.quality >= Cell("hero", record.cardId, "rarity_max"))
        return false;
    const int level = LevelNeeded("rarity_max", record.quality + 1);
    if (level < 0 || record.level < level)
        return false;
    const bool first = record.quality <= server.Value(rows::HeroAwakeInitRarity, rows::AwakeInitRarityOtherwise);
    const std::optional<int> gold = Price("hero", record.cardId, first ? "R_SR_gold_num" : "SR_SSR_gold_num");
    // Each awakening item, and the special item that stands in for what lacks of it. A count below 0, from the row,
    // refuses it; an item named twice, or a special item that stands in for two, is weighed for both.
    List<MoneyAnswers::Item> items;
    const auto part = [&](const char* item, const char* count, int special) {
        const std::optional<int> id = Price("hero", record.cardId, item);
        const std::optional<int> needed = id ? Price("hero", record.cardId, count) : std::nullopt;
        if (!needed)
            return false;
        const int fromItem = std::min(*needed, Held(ToNumber(ItemType::Item_Normal), *id));
        items.Add({ItemType::Item_Normal, *id, fromItem});
        items.Add({ItemType::Item_Normal,
                   server.Value(rows::SpecialItems[special], rows::SpecialItemsOtherwise[special]),
                   int64_t{*needed} - fromItem});
        return true;
    };
    const bool read = gold && (first ? part("R_SR_item", "Number1", 0)
                                     : part("SR_SSR_item1", "Number2", 0) && part("SR_SSR_item2", "Number3", 1));
    if (!read || !Spend(*gold, items))
        return false;
    record.quality = std::min(record.quality + 1, Cell("hero", record.cardId, "rarity_max"));
    return true;
}

bool HeroAnswers::ConvertAwakenItem(Guid heroGuid, int index, int count) {
    ReadyRules();
    const Ref<DBHeroData> hero = heroes->allHeroData.Get(heroGuid);
    const Ref<hero_ITEM> row = hero ? HeroTable::Find(hero->dbhero->cardId) : nullptr;
    if (!row || row->IsMaxQuality(hero->dbhero->quality) || count <= 0)
        return false;
    // The special item of a position becomes the awakening item at that position of the hero's next step.
    const Values& values = Values::Get();
    const Ref<HeroAwakeItems> step = row->GetHeroAwakeItems(values.GetHeroAwakeItemIndexByRarty(hero->dbhero->quality));
    if (!step || index < 0 || index >= step->list.Count() || index >= static_cast<int>(values.SpecialItems.size()))
        return false;
    // What it becomes is weighed with the bag before the special items are taken.
    const int item = step->list[index].item;
    if (!server.Get<RewardAnswers>()->FitsPaid(
            {{eRewardType::BackPack, ToNumber(ItemType::Item_Normal), item, count}}) ||
        !server.Get<BackPackAnswers>()->Take(ItemType::Item_Normal, values.SpecialItems[index], count))
        return false;
    server.Get<BackPackAnswers>()->Give(ItemType::Item_Normal, item, count);
    return true;
}

int HeroAnswers::Summon(int heroID) {
    // The fragments that the row asks for, over all their stacks; a count below 0, from the row, refuses the summon.
    if (Find(heroID) || !server.Table("hero").HasRow(heroID) ||
        !Spend(0, {{ItemType::Item_Fragment, heroID, Cell("hero", heroID, "Synthesis")}}))
        return 0;
    const Ref<DBHeroData> hero = Own(heroID, 1, Cell("hero", heroID, "qlty"), Cell("hero", heroID, "rarity"));
    newHeros.Add(heroID);
    gate.Push(IHeroClient::AddHeroData, hero, true);
    return heroID;
}

bool HeroAnswers::SummonAll() {
    // A game master's request, as its interface marks it: every hero of the table that the player lacks, as a summon
    // from fragments makes it.
    if (server.Get<ProfileAnswers>()->saved->permission != PlayerPermissonEnum::GM)
        return false;
    for (const int heroID : server.Table("hero").ids())
        if (!Find(heroID)) {
            const Ref<DBHeroData> hero = Own(heroID, 1, Cell("hero", heroID, "qlty"), Cell("hero", heroID, "rarity"));
            newHeros.Add(heroID);
            gate.Push(IHeroClient::AddHeroData, hero, true);
        }
    return true;
}

bool HeroAnswers::ClaimRelationReward(int heroID, int stage) {
    ReadyRules();
    // The reward of a stage that has one, once, for an owned hero whose relation has reached that stage.
    const Ref<DBHeroData> hero = Find(heroID);
    const SampleTable& keepsakes = server.Table("hero_keepsake");
    const std::string column = Format("reward{0}", stage);
    const int keepsake = Cell("hero", heroID, "hero_keepsake_id");
    const int reward = keepsakes.HasColumn(column) ? Cell("hero_keepsake", keepsake, column) : 0;
    if (!hero || reward == 0 || hero->dbhero->getRelationRewardList.Contains(stage) ||
        hero::RelationStage(heroID, RelationValue(heroID)) < stage)
        return false;
    // A stage reached is a grant: a cell that no table can book is left out with a line, and the rest is paid.
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(reward);
    if (!rewards->Fits(given))
        return false;
    hero->dbhero->getRelationRewardList.Add(stage);
    rewards->Grant(given);
    return true;
}

} // namespace game::standin
