/*
 * Keeps each owned hero as one shared object under two indexes, GUID and template id, and answers
 * queries from them. Server pushes enter through the handlers named in BindPushes; HandleHeroData
 * is where this code fills both indexes, and SetAllHeroData empties them first. Changes are
 * announced through OnHeroChange, which drops those of heroes that are not registered, so
 * temporary heroes can share the same Hero class. Relations and heart values have to be stored
 * before the heroes are rebuilt, as SetAllDatasInfo does.
 */
#include "heroes/hero/HeroLogic.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/BattleProperty.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/Values.h"
#include "records/hero/Remote.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/text/ClientString.h"

namespace game::hero {
namespace {

// Quality 4, for example, reads text 3634.
constexpr int QualityTexts = 3630; // + quality 3, 4 or 5

bool HasTexts(int heroID) {
    return TableMgr::singleton()->_Heros->GetItemByID(heroID) != nullptr;
}

} // namespace

// The base class loads first. A missing money, reward or system-open logic is only logged, and
// loading goes on to the badges and fragment sources.
void HeroLogic::Load() {
    HeroPublicLogic::Load();
    // Only drops the kept list; ExpItems rebuilds it at the next request, so a burst of backpack
    // changes costs one rebuild at most.
    GetPlayerLogic<backpack::IBackPackLogic>()->ItemsChange.Add(this, [this] { _itemExps.reset(); });
    if (!FindPlayerLogic<money::IMoneyLogic>())
        LogError("HeroLogic-Start-moneyLogic is null");
    if (!FindPlayerLogic<reward::IRewardLogic>())
        LogError("HeroLogic-Start-rewardLogic is null");
    if (!SystemOpen())
        LogError("HeroLogic-Load-systemOpenClinetLogic is null");
    RegisterRedPoints();
    RegisterFragmentSources();
}

void HeroLogic::RegisterFragmentSources() {
    const auto sources = FindPlayerLogic<goods_source::IGoodsSourceLogic>();
    if (!sources) {
        LogError("HeroLogic-Start-goodsSourceLogic is null");
        return;
    }
    for (const Ref<piece_ITEM>& row : Tables::singleton()->pieceTable->items())
        sources->RegisterGoodsTemplate(goods_source::GoodsType::SystemOutput, row->id,
                                       ToNumber(backpack::ItemType::Item_Fragment), row->id, row->access_type);
}

void HeroLogic::BindPushes(PushTable& pushes) {
    pushes.On<&HeroLogic::SetAllHeroData>(IHeroClient::SetAllHeroData);
    pushes.On<&HeroLogic::AddHeroData>(IHeroClient::AddHeroData);
    pushes.On<&HeroLogic::SetAllDatasInfo>(IHeroClient::SetAllDatasInfo);
    pushes.On<&HeroLogic::SetHeroLevelExpData>(IHeroClient::SetHeroLevelExpData);
    pushes.On<&HeroLogic::AddHeroRelationValue>(IHeroClient::AddHeroRelationValue);
    pushes.On<&HeroLogic::RefreshHeroBreakThrough>(IHeroClient::RefreshHeroBreakThrough);
    pushes.On<&HeroLogic::RefreshHeroQuality>(IHeroClient::RefreshHeroQuality);
    pushes.On<&HeroLogic::SetHeroHeartUpValue>(IHeroClient::SetHeroHeartUpValue);
}

// Checks the record and both table rows before anything is stored, so a rejected hero leaves no
// trace in the indexes or the badges.
void HeroLogic::HandleHeroData(const Ref<DBHeroData>& dbHeroData, bool isServer, bool isNew) {
    if (!dbHeroData || !dbHeroData->dbhero)
        return;
    const int heroID = dbHeroData->dbhero->cardId;
    if (!HeroTable::Find(heroID)) {
        LogError("hero_Item不存在该ID：{0}", heroID);
        return;
    }
    if (!HasTexts(heroID)) {
        LogError("Hero_s_Item表不存在该ID：{0}", heroID);
        return;
    }
    const Ref<Hero> hero = New<Hero>(dbHeroData, *this);
    // A GUID that is registered already ends the push here, and the first hero stays.
    heroData.Add(dbHeroData->dbhero->guid, hero);
    // Set replaces, so if two GUIDs share a template, the later one answers queries by template
    // while both remain under their GUIDs.
    heroResIdDic.Set(heroID, hero);
    // A full load passes isServer as false, which keeps the list of new heroes exactly as
    // SetAllDatasInfo received it. Only a single pushed hero can extend it, and never twice with
    // the same id.
    if (isServer && isNew && !newHeros.Contains(heroID))
        newHeros.Add(heroID);
    // With room for every tab, so that the frames' pass fills it without taking memory.
    Dict<HeroGrowUpMenuType, int> tabCounts;
    tabCounts.Reserve(GrowUpTabs);
    allHeroPersonCanStrengthCount.Set(heroID, std::move(tabCounts));
    RegisterHeroRedPoint(heroID);
    // Raised last, so that listeners find the hero in both indexes and its badge already
    // registered.
    AddHeroEvent.Raise(hero);
}

// Builds new Hero objects for all records, so references taken before this push no longer count as
// registered, and OnHeroChange ignores them. Levels remembered from before feeding belong to the
// old records and go too.
void HeroLogic::SetAllHeroData(const Dict<Guid, Ref<DBHeroData>>& data) {
    heroData.Clear();
    heroResIdDic.Clear();
    expBeforeFeeding.Clear();
    for (const auto& [guid, hero] : data)
        HandleHeroData(hero, false, true);
    InitHeroRelationData();
}

void HeroLogic::AddHeroData(const Ref<DBHeroData>& dbHeroData, bool newHero) {
    HandleHeroData(dbHeroData, true, newHero);
}

// A null argument leaves the current state untouched.
void HeroLogic::SetAllDatasInfo(const Ref<AllHeroDatasInfo>& allHeroDatasInfo, const List<int>& newHeroList) {
    if (!allHeroDatasInfo) {
        LogError("HeroLogic-SetAllDatasInfo-参数为空");
        return;
    }
    newHeros = newHeroList;
    // Relations and heart values are replaced before the heroes, because SetAllHeroData raises
    // AddHeroEvent for each hero and then initialises the relation data. If an id occurs twice,
    // the last entry wins.
    HeroRelationMsges.Clear();
    for (const Ref<CityRelationData>& relation : allHeroDatasInfo->HeroRelationMsges)
        if (relation)
            HeroRelationMsges.Set(relation->heroId, relation);
    HeroHeartUpValueMsges.Clear();
    for (const Ref<HeartUpValueData>& heart : allHeroDatasInfo->HeroHeartUpValueMsges)
        if (heart)
            HeroHeartUpValueMsges.Set(heart->heroId, heart);
    SetAllHeroData(allHeroDatasInfo->allHeroData);
}

void HeroLogic::SetHeroLevelExpData(Guid heroGuid, int level, int64_t exp) {
    // The server's values have arrived, so the remembered ones are obsolete; they go even when the
    // hero turns out to be unknown.
    expBeforeFeeding.Remove(heroGuid);
    if (const Ref<Hero> hero = OwnedHero(heroGuid))
        hero->UpdateLevelExp(level, exp);
    else
        LogError("HeroLogic SetHeroLevelExpData hero is null heroGuid:{0}!", heroGuid);
}

void HeroLogic::RefreshHeroBreakThrough(Guid heroGuid, int star) {
    const Ref<Hero> hero = OwnedHero(heroGuid);
    if (!hero) {
        LogError("HeroLogic HeroBreaktThrough hero is null heroGuid:{0}!", heroGuid);
        return;
    }
    // The record must hold the new star before AnnounceStar, which reads it back for the event's
    // value.
    hero->dbHero()->dbStarLevel(star);
    AnnounceStar(*hero);
    RefreshHeroGrowUpEvent.Raise();
}

void HeroLogic::AnnounceStar(Hero& hero) {
    OnHeroChange(eHeroChangeType::star, Ref<Hero>(&hero),
                 HeroSynDataValue::make(AsyncValueInt64::make(hero.dbHero()->dbStarLevel())));
    hero.CalculateSkills(SkillFrom_Type::All);
    // The announcement has read the battle value with the old skills; the star may have unlocked a new one.
    hero.RefreshBattle();
}

// Every non-null result is queued for GetAddRewardRestlt, but only one for a hero already owned
// goes on to touch the record. Quality can only rise: a hero at 4 stays there on a result of 3 and
// moves up on a 5.
void HeroLogic::RefreshHeroQuality(const Ref<RewardResult>& result) {
    if (!result)
        return;
    rewardResultList.Add(result);
    if (result->isNew)
        return;
    const Ref<Hero> hero = heroResIdDic.Get(result->heroId);
    if (!hero)
        LogError("HeroLogic RefreshHeroQuality hero == null heroID={0}", result->heroId);
    else if (hero->dbHero()->quality < result->newQuery)
        hero->dbHero()->dbQuality(result->newQuery);
}

// Takes results from the front until one matches, and discards those it passes. With results for
// heroes 1, 2 and 3 queued, asking for 2 drops the first, returns the second and leaves the third;
// asking for 9 empties the queue and returns null.
Ref<RewardResult> HeroLogic::GetAddRewardRestlt(int heroid) {
    while (rewardResultList.Count() > 0) {
        const Ref<RewardResult> result = rewardResultList[0];
        rewardResultList.RemoveAt(0);
        if (result && result->heroId == heroid)
            return result;
    }
    return nullptr;
}

// Compares the object itself, not just its GUID, so a temporary hero that copies an owned hero's
// GUID stays quiet too.
void HeroLogic::OnHeroChange(eHeroChangeType flag, const Ref<IHeroPublic>& hero, const Ref<HeroSynBaseData>& value) {
    if (!hero || Ref<IHeroPublic>(heroData.Get(hero->guid())) != hero)
        return;
    // Read before the event, so the battle pair of the grow-up window is already up to date when
    // listeners run.
    const int64_t battle = hero->BattleValue();
    if (_currentRedPointHero && _currentRedPointHero->resID() == hero->resID() &&
        battle != _currentRedPointHeroCurBattle) {
        // The old current value becomes the previous one: from 80 and 100, a new value of 120
        // gives 100 and 120. An unchanged value leaves the pair alone, so the last difference
        // stays visible.
        _currentRedPointHeroPreBattle = _currentRedPointHeroCurBattle;
        _currentRedPointHeroCurBattle = battle;
    }
    onHeroChanged.Raise(flag, hero, value);
}

// A fresh list on each call, so callers may keep or reorder it without touching the index.
List<Ref<IHeroPublic>> HeroLogic::heros() const {
    List<Ref<IHeroPublic>> all;
    for (const auto& [guid, hero] : heroData)
        all.Add(hero);
    return all;
}

List<Ref<IHero>> HeroLogic::GetMyHeros() const {
    List<Ref<IHero>> all;
    for (const auto& [guid, hero] : heroData)
        all.Add(hero);
    return all;
}

// Ownership is judged by template, and rows that are not collectible are left out.
List<int> HeroLogic::GetNotOwnHeros() const {
    List<int> ids;
    for (const Ref<hero_ITEM>& row : HeroTable::singleton()->items())
        if (row->IsCollectible() && !heroResIdDic.Find(row->id))
            ids.Add(row->id);
    return ids;
}

// Needs a non-null record. Missing table rows are logged, yet a hero is still returned. The record
// is used directly, not copied, so a quality below 1 is overwritten with the row's rarity in the
// caller's object.
Ref<IHero> HeroLogic::GetTempHero(const Ref<DBHero>& dbhero) {
    const Ref<DBHeroData> data = New<DBHeroData>();
    data->dbhero = dbhero;
    const Ref<hero_ITEM> row = HeroTable::Find(dbhero->cardId);
    if (!row)
        LogError("hero_Item不存在该ID：{0}", dbhero->cardId);
    if (!HasTexts(dbhero->cardId))
        LogError("Hero_s_Item表不存在该ID：{0}", dbhero->cardId);
    if (row && dbhero->quality < 1)
        dbhero->quality = row->rarity;
    return New<Hero>(data, *this);
}

// Builds a starting record from the table row. Unlike the overload above, it returns null for an
// unknown template.
Ref<IHero> HeroLogic::GetTempHero(int heroID) {
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row) {
        LogError("hero_ITEM is null ,res_id={0}", heroID);
        return nullptr;
    }
    const Ref<DBHero> record = New<DBHero>();
    record->starLevel = row->star;
    record->create_time = TimeMgr::singleton()->Now();
    record->cardId = heroID;
    record->level = Values::Get().InitHeroLevel;
    record->quality = row->rarity;
    // A new GUID keeps this hero from matching an owned one in OnHeroChange.
    record->guid = Guid::NewGuid();
    return GetTempHero(record);
}

// Each template's hero is made once and then shared by all callers, so a change made to it would
// show up for everyone after. An unknown template returns null and is not remembered.
Ref<IHero> HeroLogic::GetTemplateHero(int heroID) {
    if (const Ref<IHero>* kept = templateHeroes.Find(heroID))
        return *kept;
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row)
        return nullptr;
    const Ref<DBHero> record = New<DBHero>();
    record->cardId = heroID;
    record->level = 1;
    record->quality = row->rarity;
    record->starLevel = row->star;
    const Ref<IHero> hero = GetTempHero(record);
    templateHeroes.Add(heroID, hero);
    return hero;
}

int64_t HeroLogic::TeamMaxBattleValue() {
    List<int64_t> values;
    for (const auto& [guid, hero] : heroData)
        values.Add(hero->BattleValue());
    const int count = Values::Get().TeamHeroCount;
    // Sorting matters only when some heroes must be left out. With a team of 3 and values 10, 40,
    // 20 and 30, the sum is 90; with no more heroes than places, all are added in any order.
    if (values.Count() > count)
        values.Sort([](int64_t a, int64_t b) { return a > b; });
    int64_t sum = 0;
    for (int i = 0; i < std::min(count, values.Count()); ++i)
        sum += values[i];
    return sum;
}

// Uses the template's base attributes even for an owned hero, whose own growth enters only through
// its skills. A hero not owned is rated without skills.
int HeroLogic::GetCombatPower(int heroID) {
    const Ref<Hero> hero = heroResIdDic.Get(heroID);
    return GetCombatPower(BattleProperty::ComputeBaseHeroPros(heroID, 1),
                          hero ? hero->GetSkills(SkillFrom_Type::All) : SkillLevels());
}

// The attributes give a first power, which the skills then adjust; the conversion to int comes
// last.
int HeroLogic::GetCombatPower(const PropertySet& pros, const SkillLevels& skillItems) const {
    return ToInt(
        battle::PlaceFightEnum::CalculatePowerBySkills(battle::PlaceFightEnum::GetCombatPower(pros, 1.0), skillItems));
}

List<int> HeroLogic::GetJobsByjobID(int job) const {
    return Values::Get().heroPersonJobs.Get(job);
}

Ref<rising_ITEM> HeroLogic::GetRisingItem(int star) const {
    return Tables::singleton()->risingTable->GetItemByID(star);
}

List<Ref<backpack::IItem>> HeroLogic::itemExps() {
    return ExpItems();
}

// The reference holds only until the backpack changes, which is why the public itemExps hands out
// a copy. Without a backpack an empty list is kept in the same way.
const List<Ref<backpack::IItem>>& HeroLogic::ExpItems() {
    if (!_itemExps) {
        const Ref<backpack::IBackPackPublicLogic> backpack = BackPack();
        _itemExps = backpack ? backpack->GetBackPackTypeItems(backpack::ItemType::Item_Exp) : backpack::Items();
    }
    return *_itemExps;
}

// The answer comes from whoever subscribed to the callback; with no subscriber, no hero counts as
// being in the team.
bool HeroLogic::IsHeroInBattleTeam(int id) const {
    return !IsHeroInBattle.IsEmpty() && IsHeroInBattle.Raise(id);
}

std::string HeroLogic::GetQueryStrById(int query) const {
    if (query >= 3 && query <= 5)
        return ClientString::GetClientString(QualityTexts + query);
    LogError("HeroLogic GetQueryStrById query={0}", query);
    return {};
}

// Sets both values at once and raises nothing; later hero changes shift the pair from here.
void HeroLogic::SetCurrentRedPointHeroBattle(int64_t preBattle, int64_t curBattle) {
    _currentRedPointHeroPreBattle = preBattle;
    _currentRedPointHeroCurBattle = curBattle;
}

// Listeners that need no id are told first, then those that take it.
void HeroLogic::ChangeHero(int id) {
    ChangeHeroEvent.Raise();
    ChangeHeroIDEvent.Raise(id);
}

} // namespace game::hero
