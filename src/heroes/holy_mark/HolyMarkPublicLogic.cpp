#include "heroes/holy_mark/HolyMarkPublicLogic.h"

#include "economy/money/api/IMoneyLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "tables/rows/heroes/HeroTable.h"

#include <cmath>

namespace game::holy_mark {
namespace {

constexpr int GoldQuality = 5;

/// Adds every worn mark's and the core's attributes of a hero with that record.
PropertySet SumOf(HolyMarkPublicLogic& logic, hero::IHeroPublic& hero, const hero_ITEM& row,
                  const Ref<HolyMarkData>& data) {
    PropertySet pros;
    if (data)
        for (const auto& [slot, guid] : data->holyMarkSlots)
            if (const Ref<DBHolyMarkData> mark = logic.GetHolyMarkData(guid))
                HolyMarkPublic::ComputeHolyMarkPros(mark, pros);
    const std::optional<List<int>> active = HolyMarkPublic::ActiveCoreResonance(row.holycore, data);
    if (std::optional<PropertySet> withCore =
            HolyMarkPublic::ComputeHolyCorePros(logic, hero, data, active, pros, false))
        pros = std::move(*withCore);
    return pros;
}

} // namespace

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

void HolyMarkPublicLogic::Load() {
    PlayerLogicPublic::Load();
    for (const auto& [heroGuid, data] : allHeroHolyMarkData())
        if (data)
            WatchRecord(heroGuid, data);
}

void HolyMarkPublicLogic::WatchRecord(Guid heroGuid, const Ref<HolyMarkData>& data) {
    data->HolyMarkDataChange.Add(this, [this, heroGuid](const Ref<HolyMarkData>& changed) {
        changed->prosChange = true;
        if (heroLogic)
            if (const Ref<hero::IHeroPublic> hero = heroLogic->GetHeroPublic(heroGuid))
                hero->RefreshBattle();
    });
}

void HolyMarkPublicLogic::OnSystemOpen(int systemId) {
    if (systemId != HolyMarkPublic::SYSTEMIDCORE && systemId != HolyMarkPublic::SYSTEMID)
        return;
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

Ref<HolyMarkData> HolyMarkPublicLogic::GetHeroHolyMarkData(Guid heroGuid) const {
    return db ? db->allHeroHolyMarkData.Get(heroGuid) : nullptr;
}

PropertySet HolyMarkPublicLogic::GetPros(hero::IHeroPublic& hero) {
    const Ref<hero_ITEM> row = HeroTable::Find(hero.resID());
    const Ref<HolyMarkData> data = GetHeroHolyMarkData(hero.guid());
    if (!row || !data)
        return {};
    if (data->prosChange) {
        data->prosChange = false;
        data->tempPros = SumOf(*this, hero, *row, data);
    }
    return PropertySet(data->tempPros);
}

PropertySet HolyMarkPublicLogic::GetHeroHolyMarkPros(hero::IHeroPublic& hero) {
    const Ref<hero_ITEM> row = HeroTable::Find(hero.resID());
    return row ? SumOf(*this, hero, *row, GetHeroHolyMarkData(hero.guid())) : PropertySet{};
}

int HolyMarkPublicLogic::GetRefineMoneyReturnChangeCount(const Ref<DBHolyMarkData>& mark) const {
    const int* charge = mark && db ? db->refineMarkChargeDic.Find(mark->UUID) : nullptr;
    if (!charge)
        return 0;
    const float share = Values::Get().RefineConsumeMoneyReturnPercentage * static_cast<float>(*charge);
    return static_cast<int>(std::nearbyint(static_cast<double>(share)));
}

int HolyMarkPublicLogic::GetRefineMoneyReturnCount(const Ref<DBHolyMarkData>& mark, int level) const {
    const int change = GetRefineMoneyReturnChangeCount(mark);
    const Ref<resolve_Table> resolves = resolve_Table::singleton();
    if (!mark || !resolves)
        return change;
    const std::optional<ResolveItem> entry = resolves->GetResolveItemByLvAndQuality(
        level, static_cast<int>(mark->quality), HolyMarkPublic::GetNumOfQualityPros(GoldQuality, mark));
    return entry ? change + entry->count : change;
}

} // namespace game::holy_mark
