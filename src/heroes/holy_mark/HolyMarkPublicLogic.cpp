/*
 * Feeds the holy marks and cores into the heroes' attributes for one player. Awake finds the
 * neighbouring logics and registers this object as the HolyMark source of attributes, and Load
 * then subscribes to every hero's saved record. A reported change marks that record's cached
 * attributes stale and refreshes the hero's battle value, so the next GetPros sums them again
 * through HolyMarkShare. The last methods reckon what a mark gives back from its refine charge and
 * the resolve table.
 */
#include "heroes/holy_mark/HolyMarkPublicLogic.h"

#include "economy/money/api/IMoneyLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "heroes/holy_mark/api/HolyMarkShare.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "tables/rows/heroes/HeroTable.h"

#include <cmath>

namespace game::holy_mark {
namespace {

// The lowest grade that is counted as a Gold line when the give-back entry is chosen.
constexpr int GoldQuality = 5;

} // namespace

// A logic that is not found is only logged and its pointer stays null, so the methods below test
// these pointers before use.
void HolyMarkPublicLogic::Awake() {
    PlayerLogicPublic::Awake();
    heroLogic = FindPlayerLogic<hero::IHeroPublicLogic>();
    if (heroLogic)
        heroLogic->RegisterCalculateProsTemplates(hero::ProFrom_Type::HolyMark,
                                                  As<hero::ICalculateProsTemplates>(this));
    else
        Log("HolyMarkPublicLogic-Load-heroLogic is null");
    backPackLogic = FindPlayerLogic<backpack::IBackPackPublicLogic>();
    if (!backPackLogic)
        Log("HolyMarkPublicLogic-Load-backPackLogic player:{0} is null", guid());
    moneyLogic = FindPlayerLogic<money::IMoneyPublicLogic>();
    if (!moneyLogic)
        Log("HolyMarkPublicLogic-Load-moneyLogic is null");
    statisticsLogic = FindPlayerLogic<statistics::IStatisticsPublicLogic>();
    if (!statisticsLogic)
        Log("HolyMarkPublicLogic-Load-statisticsLogic player:{0} is null", guid());
    systemOpen = FindPlayerLogic<system_open::ISystemOpenPublicLogic>();
    if (systemOpen)
        systemOpen->OnSystemOpenEvent.Add<&HolyMarkPublicLogic::OnSystemOpen>(this);
    else
        Log("HolyMarkPublicLogic-Load-systemOpen player:{0} is null", guid());
}

// Only records that exist at this moment are watched; a record added later needs its own
// WatchRecord call.
void HolyMarkPublicLogic::Load() {
    PlayerLogicPublic::Load();
    for (const auto& [heroGuid, data] : allHeroHolyMarkData())
        if (data)
            WatchRecord(heroGuid, data);
}

void HolyMarkPublicLogic::WatchRecord(Guid heroGuid, const Ref<HolyMarkData>& data) {
    data->HolyMarkDataChange.Add(this, [this, heroGuid](const Ref<HolyMarkData>& changed) {
        // Set before the refresh, because a GetPros made during it would otherwise return the old
        // sums.
        changed->prosChange = true;
        // The hero is looked up by GUID at each change and not held, so a hero that cannot be
        // found is simply passed over.
        if (heroLogic)
            if (const Ref<hero::IHeroPublic> hero = heroLogic->GetHeroPublic(heroGuid))
                hero->RefreshBattle();
    });
}

void HolyMarkPublicLogic::OnSystemOpen(int systemId) {
    if (systemId != HolyMarkPublic::SYSTEMIDCORE && systemId != HolyMarkPublic::SYSTEMID)
        return;
    // The cached sums depend on whether the core is open, which the record does not store, so
    // every record has to report a change.
    for (const auto& [heroGuid, data] : allHeroHolyMarkData())
        if (data)
            data->InvokeChange();
}

Dict<Guid, Ref<HolyMarkData>>& HolyMarkPublicLogic::allHeroHolyMarkData() {
    if (!db)
        db = New<HolyMarkDatas>();
    return db->allHeroHolyMarkData;
}

Ref<DBHolyMarkData> HolyMarkPublicLogic::GetHolyMarkData(Guid holyMarkGuid) const {
    return backPackLogic ? As<DBHolyMarkData>(backPackLogic->GetIItem(holyMarkGuid)) : nullptr;
}

MarkOf HolyMarkPublicLogic::MarkLookup() const {
    // Asked only during the call that it is passed to.
    return [this](Guid mark) { return GetHolyMarkData(mark); };
}

Ref<HolyMarkData> HolyMarkPublicLogic::GetHeroHolyMarkData(Guid heroGuid) const {
    return db ? db->allHeroHolyMarkData.Get(heroGuid) : nullptr;
}

PropertySet HolyMarkPublicLogic::GetPros(hero::IHeroPublic& hero) {
    const Ref<hero_ITEM> row = HeroTable::Find(hero.resID());
    const Ref<HolyMarkData> data = GetHeroHolyMarkData(hero.guid());
    if (!row || !data)
        return {};
    // A mark is read only when the flag is set, so whoever alters a worn mark must also have the
    // record report a change.
    if (data->prosChange) {
        data->prosChange = false;
        data->tempPros =
            HolyMarkShare(hero.resID(), hero.guid(), data, MarkLookup(), IsOpen(HolyMarkPublic::SYSTEMIDCORE));
    }
    return PropertySet(data->tempPros);
}

// Sums afresh on each call and touches neither the flag nor the cached set.
PropertySet HolyMarkPublicLogic::GetHeroHolyMarkPros(hero::IHeroPublic& hero) {
    return HolyMarkShare(hero.resID(), hero.guid(), GetHeroHolyMarkData(hero.guid()), MarkLookup(),
                         IsOpen(HolyMarkPublic::SYSTEMIDCORE));
}

int HolyMarkPublicLogic::GetRefineMoneyReturnChangeCount(const Ref<DBHolyMarkData>& mark) const {
    const int* charge = mark && db ? db->refineMarkChargeDic.Find(mark->UUID) : nullptr;
    if (!charge)
        return 0;
    const float share = Values::Get().RefineConsumeMoneyReturnPercentage * static_cast<float>(*charge);
    // Under the default rounding mode halves go to the even number: at a percentage of 0.5 a
    // charge of 5 gives 2.5 and returns 2, while 7 gives 3.5 and returns 4.
    return static_cast<int>(std::nearbyint(static_cast<double>(share)));
}

int HolyMarkPublicLogic::GetRefineMoneyReturnCount(const Ref<DBHolyMarkData>& mark, int level) const {
    const int change = GetRefineMoneyReturnChangeCount(mark);
    const Ref<resolve_Table> resolves = resolve_Table::singleton();
    if (!mark || !resolves)
        return change;
    // The number of Gold lines picks the entry, so two such lines take the row's third. Without an
    // entry only the refine charge's share is returned.
    const std::optional<ResolveItem> entry = resolves->GetResolveItemByLvAndQuality(
        level, static_cast<int>(mark->quality), HolyMarkPublic::GetNumOfQualityPros(GoldQuality, mark));
    return entry ? change + entry->count : change;
}

} // namespace game::holy_mark
