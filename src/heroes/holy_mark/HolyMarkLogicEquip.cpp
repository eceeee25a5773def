// Putting marks on and taking them off, one at a time or all at once. The one-key equip plans on the client: it moves
// marks between the caches as it goes and sends the resulting slots in one request; a refusal undoes the plan.

#include "heroes/holy_mark/HolyMarkLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "records/holy_mark/Remote.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::holy_mark {
namespace {

constexpr int NothingWornTip = 655;

// ApplyRecord dereferences the record it is given, so an answer that claims success but carries no
// record counts as a failure too.
bool Succeeded(const Ref<HolyMarkDataResult>& answer) {
    return answer && answer->isSuccess && answer->holyMarkData;
}

} // namespace

// Makes data the hero's current record. It must not be null. Storing and watching come before
// InvokeChange, so listeners that look the hero up already find the new record.
void HolyMarkLogic::ApplyRecord(Guid heroGuid, const Ref<HolyMarkData>& data) {
    allHeroHolyMarkData().Set(heroGuid, data);
    WatchRecord(heroGuid, data);
    data->InvokeChange();
    ForgetPowers(heroGuid);
}

// The caller reads the old power before anything moves and calls this once both the record and the
// caches are updated. The hero is looked up again, because it may be gone after the wait for the
// answer; then nothing is shown.
void HolyMarkLogic::ShowBattleChange(Guid heroGuid, int64_t before) const {
    const Ref<hero::IHero> hero = heroClientLogic ? heroClientLogic->GetHero(heroGuid) : nullptr;
    if (hero)
        heroClientLogic->CreateHeroBattleChange(before, hero->BattleValue());
}

Task<> HolyMarkLogic::EquipHolyMark(Guid heroGuid, int pos, Guid holyMarkGuid) {
    const Ref<hero::IHero> hero = heroClientLogic ? heroClientLogic->GetHero(heroGuid) : nullptr;
    if (!hero) {
        LogError("HolyMarkLogic EquipHolyMark hero is null player:{0}, heroguid:{1} ", guid(), heroGuid);
        co_return;
    }
    const int64_t before = hero->BattleValue();
    const Ref<LocalHolyMarkData> worn = GetLocalHolyMarkDataByPos(heroGuid, pos);
    // An empty slot gives an empty Guid, which makes EquipHolyMarkHandle skip the taking-off step.
    // It is read before the request, while the cache still shows the old mark.
    const Guid old = worn && worn->dBHolyMarkData ? worn->dBHolyMarkData->UUID : Guid{};
    const Ref<HolyMarkDataResult> answer = co_await SendR(IHolyMarkServer::EquipHolyMark, heroGuid, pos, holyMarkGuid);
    if (!Succeeded(answer))
        co_return;
    ApplyRecord(heroGuid, answer->holyMarkData);
    EquipHolyMarkHandle(heroGuid, pos, holyMarkGuid, old);
    EquipSuccessEvent.Raise();
    ShowBattleChange(heroGuid, before);
    EquipRefreshEvent.Raise();
}

// Moves the views once the server has agreed: the old mark goes back to the bag first, then the
// new one leaves it and takes the slot. If the new mark is not in the bag, the slot is left as the
// first step made it.
void HolyMarkLogic::EquipHolyMarkHandle(Guid heroGuid, int pos, Guid newGuid, Guid oldGuid) {
    if (!oldGuid.IsEmpty())
        UnEquipHolyMarkHandle(heroGuid, pos, oldGuid);
    if (const Ref<LocalHolyMarkData> view = RemoveHolyMark(newGuid)) {
        view->dBHolyMarkData->heroGuid = heroGuid;
        AddOrUpdateEquipedHolyMark(heroGuid, pos, view);
    }
    // A mark that enters or leaves the bag can matter to other heroes too, so the drop is for all
    // of them and not for this hero alone.
    RemoveAllHighestHolyMarkData();
}

Task<> HolyMarkLogic::UnEquipHolyMark(Guid heroGuid, int pos) {
    const Ref<hero::IHero> hero = heroClientLogic ? heroClientLogic->GetHero(heroGuid) : nullptr;
    if (!hero) {
        LogError("HolyMarkLogic UnEquipHolyMark hero is null heroguid:{0},pos:{1} ", heroGuid, pos);
        co_return;
    }
    if (!allHeroEquipedLocalHolyMarkData.ContainsKey(heroGuid)) {
        LogError("HolyMarkLogic localHolyMarkDatas is null, heroguid:{0},pos:{1} ", heroGuid, pos);
        co_return;
    }
    const Ref<LocalHolyMarkData> worn = GetLocalHolyMarkDataByPos(heroGuid, pos);
    // What counts as worn is the mark's own heroGuid, so a view in the slot whose mark has no
    // wearer is refused as well.
    if (!worn || !worn->dBHolyMarkData || worn->dBHolyMarkData->heroGuid.IsEmpty()) {
        LogError("HolyMarkLogic localHolyMarkData not equiped, heroguid:{0},pos:{1} ", heroGuid, pos);
        co_return;
    }
    // Taken before the wait: the handler needs the mark that was in the slot when the request went
    // out.
    const Guid markGuid = worn->dBHolyMarkData->UUID;
    const int64_t before = hero->BattleValue();
    const Ref<HolyMarkDataResult> answer = co_await SendR(IHolyMarkServer::UnEquipHolyMark, heroGuid, pos);
    if (!Succeeded(answer))
        co_return;
    ApplyRecord(heroGuid, answer->holyMarkData);
    UnEquipHolyMarkHandle(heroGuid, pos, markGuid);
    ShowBattleChange(heroGuid, before);
    EquipRefreshEvent.Raise();
}

// An empty or unknown Guid leaves both caches as they are. The one-key paths pass false to
// AddHolyMark instead and do their follow-up work once, after their loops.
void HolyMarkLogic::UnEquipHolyMarkHandle(Guid heroGuid, int pos, Guid holyMarkGuid) {
    if (holyMarkGuid.IsEmpty())
        return;
    const Ref<DBHolyMarkData> mark = GetHolyMarkData(holyMarkGuid);
    if (!mark)
        return;
    AddHolyMark(mark, true);
    RemoveEquipedHolyMark(heroGuid, pos);
}

// Puts view into the slot if it is empty or if view scores strictly higher than the worn mark.
// With 500 worn, a 500 is turned down and a 501 placed; without that strictness two equal marks
// could swap forever in the caller's loop. The caller has already checked type, level and that the
// mark is free.
bool HolyMarkLogic::TryPlace(hero::IHero& hero, HolyMarkData& data, Dict<int, Guid>& plan, int pos,
                             const Ref<LocalHolyMarkData>& view, std::optional<WornScore>& scored) {
    const Ref<LocalHolyMarkData> worn = GetLocalHolyMarkDataByPos(hero.guid(), pos);
    if (worn && worn->dBHolyMarkData) {
        // Until a mark is placed, neither the hero nor the worn mark changes, so the slot is scored from one reading.
        if (!scored || scored->worn != worn) {
            SlotScorer scorer(hero, worn);
            // Scored before the scorer is moved into the cached entry, since a moved-from scorer
            // must not be asked.
            const int64_t power = scorer.Power(worn);
            scored.emplace(WornScore{worn, std::move(scorer), power});
        }
        if (scored->scorer.Power(view) <= scored->power)
            return false;
        // Frees the displaced mark, so that it can still be chosen for another slot of its type in
        // this pass or the next.
        if (worn->dBHolyMarkData->heroGuid == hero.guid())
            worn->dBHolyMarkData->heroGuid = Guid{};
    }
    // A planned mark stays among the bag views until the server agrees. This field is what keeps
    // it from being placed a second time.
    view->dBHolyMarkData->heroGuid = hero.guid();
    // The record, the plan and the worn cache have to change together: the record feeds the hero's
    // values, the plan is what gets sent, and the cache tells the next TryPlace what the slot
    // holds.
    data.holyMarkSlots.Set(pos, view->dBHolyMarkData->UUID);
    data.InvokeChange();
    plan.Set(pos, view->dBHolyMarkData->UUID);
    AddOrUpdateEquipedHolyMark(hero.guid(), pos, view);
    // The placement changed the hero's sums, so a score reckoned against the old ones no longer
    // holds.
    scored.reset();
    return true;
}

// Goes once over the hero's slots and returns whether it placed anything. Each slot tries every
// free mark of its type, so a better one found later pushes out one placed a moment earlier.
bool HolyMarkLogic::PlanPass(hero::IHero& hero, const hero_ITEM& row, HolyMarkData& data, Dict<int, Guid>& plan,
                             const SlotViews& worn) {
    bool changed = false;
    const int level = hero.dbHero()->dbLevel();
    // Gives the table row of a mark nobody wears and the hero is high enough for, otherwise null.
    // For hero_lv 30, level 30 passes and level 29 does not.
    const auto wearable = [level](const Ref<LocalHolyMarkData>& view) -> Ref<holymark_ITEM> {
        if (!view || !view->dBHolyMarkData || !view->dBHolyMarkData->heroGuid.IsEmpty())
            return nullptr;
        const Ref<holymark_ITEM> mark = holymark_Table::Find(view->dBHolyMarkData->templateID);
        return mark && level >= mark->hero_lv ? mark : nullptr;
    };
    for (int pos = 0; pos < row.notch_type.Count(); ++pos) {
        const int type = row.notch_type[pos];
        std::optional<WornScore> scored;
        if (const Views* bag = allUnEquipLocalHolyMarkData.Find(type))
            for (const auto& [guid, view] : *bag)
                if (wearable(view) && TryPlace(hero, data, plan, pos, view, scored))
                    changed = true;
        // Marks worn at the start are not among the bag views, so those pushed out since are tried
        // here. This collection goes by slot and not by type, hence the extra type check.
        for (const auto& [slot, view] : worn) {
            const Ref<holymark_ITEM> mark = wearable(view);
            if (mark && mark->type == type && TryPlace(hero, data, plan, pos, view, scored))
                changed = true;
        }
    }
    return changed;
}

Task<> HolyMarkLogic::OneKeyEquipHolyMark(Guid heroGuid) {
    const Ref<hero::IHero> hero = heroClientLogic ? heroClientLogic->GetHero(heroGuid) : nullptr;
    if (!hero) {
        LogError("HolyMarkLogic OneKeyEquipHolyMark hero is null player:{0}, heroguid:{1} ", guid(), heroGuid);
        co_return;
    }
    const Ref<hero_ITEM> row = HeroTable::Find(hero->resID());
    if (!row) {
        LogError("HolyMarkLogic OneKeyEquipHolyMark heroItem is null player:{0}, heroguid:{1} ", guid(), heroGuid);
        co_return;
    }
    Ref<HolyMarkData> data = GetHeroHolyMarkData(heroGuid);
    if (!data) {
        data = New<HolyMarkData>();
        ApplyRecord(heroGuid, data);
    }
    // The plan starts from the present slots, so untouched ones are sent unchanged. The backup
    // serves both a refusal and the later comparison of what moved.
    const Dict<int, Guid> backup = data->holyMarkSlots;
    Dict<int, Guid> plan = data->holyMarkSlots;
    // The views are shared with the live cache, so a wearer changed by the plan shows here as
    // well. PlanPass relies on that to spot freed marks, and it is why the wearers need a record
    // of their own.
    const SlotViews startWorn = allHeroEquipedLocalHolyMarkData.Get(heroGuid);
    // Who wore what before the plan, so that a refusal can put every mark back.
    Dict<Guid, Guid> wearers;
    for (const auto& [type, views] : allUnEquipLocalHolyMarkData)
        for (const auto& [guid, view] : views)
            wearers.Set(guid, view->dBHolyMarkData->heroGuid);
    for (const auto& [slot, view] : startWorn)
        if (view->dBHolyMarkData)
            wearers.Set(view->dBHolyMarkData->UUID, view->dBHolyMarkData->heroGuid);
    const int64_t before = hero->BattleValue();
    // The flag spans the planning alone; nothing is awaited between setting and clearing it.
    isOneKeyEquiping = true;
    bool changed = false;
    // One pass is not enough. With slots 0 and 1 of the same type, a mark pushed out of slot 1 can
    // be tried in slot 0 only on the next pass. The loop ends with a pass that places nothing.
    while (PlanPass(*hero, *row, *data, plan, startWorn))
        changed = true;
    isOneKeyEquiping = false;
    if (!changed)
        co_return;
    const Ref<HolyMarkDataResult> answer = co_await SendR(IHolyMarkServer::OneKeyEquipHolyMark, heroGuid, plan);
    if (!Succeeded(answer)) {
        // The whole plan is undone, not just the slots: the marks' wearers and the worn cache too.
        for (const auto& [markGuid, wearer] : wearers)
            if (const Ref<DBHolyMarkData> mark = GetHolyMarkData(markGuid))
                mark->heroGuid = wearer;
        allHeroEquipedLocalHolyMarkData.Set(heroGuid, startWorn);
        ForgetStrength(heroGuid);
        ForgetPowers(heroGuid);
        data->holyMarkSlots = backup;
        // Listeners are told last, when wearers, worn cache and slots agree again.
        data->InvokeChange();
        co_return;
    }
    ApplyRecord(heroGuid, answer->holyMarkData);
    OneKeyEquipHolyMarkHandle(heroGuid, plan, backup);
    ShowBattleChange(heroGuid, before);
    EquipRefreshEvent.Raise();
}

// Compares by mark, not by slot. From {0:A, 1:B} to {0:C, 1:A}, B returns to the bag and C leaves
// it, while A merely changed slots and is left alone.
void HolyMarkLogic::OneKeyEquipHolyMarkHandle(Guid heroGuid, const Dict<int, Guid>& newDic,
                                              const Dict<int, Guid>& backupOldDic) {
    const auto holds = [](const Dict<int, Guid>& dic, Guid guid) {
        for (const auto& [slot, value] : dic)
            if (value == guid)
                return true;
        return false;
    };
    // Only what moved is weighed again: the badge pass after a one-key equip would otherwise score the whole bag for
    // every hero.
    List<Ref<LocalHolyMarkData>> returned;
    for (const auto& [slot, guid] : backupOldDic)
        if (!holds(newDic, guid))
            if (const Ref<DBHolyMarkData> mark = GetHolyMarkData(guid)) {
                AddHolyMark(mark, false);
                const Ref<holymark_ITEM> row = holymark_Table::Find(mark->templateID);
                const Views* views = row ? allUnEquipLocalHolyMarkData.Find(row->type) : nullptr;
                // AddHolyMark has just put the mark in the bag, so its view is looked up there. A
                // mark without a table row goes back too but is not weighed.
                if (const Ref<LocalHolyMarkData> view = views ? views->Get(guid) : nullptr)
                    returned.Add(view);
            }
    Set<Guid> taken;
    for (const auto& [slot, guid] : newDic)
        if (!holds(backupOldDic, guid) && TakeFromBag(guid))
            taken.Add(guid);
    CandidatesAfterMove(heroGuid, taken, returned);
}

Task<> HolyMarkLogic::OneKeyUnEquipHolyMark(Guid heroGuid) {
    const Ref<hero::IHero> hero = heroClientLogic ? heroClientLogic->GetHero(heroGuid) : nullptr;
    if (!hero) {
        LogError("HolyMarkLogic OneKeyUnEquipHolyMark hero is null player:{0}, heroguid:{1} ", guid(), heroGuid);
        co_return;
    }
    if (!HasEquipedHolymarkOfHero(heroGuid)) {
        ShowTip(NothingWornTip);
        co_return;
    }
    const int64_t before = hero->BattleValue();
    const Ref<HolyMarkDataResult> answer = co_await SendR(IHolyMarkServer::OneKeyUnEquipHolyMark, heroGuid);
    if (!Succeeded(answer))
        co_return;
    ApplyRecord(heroGuid, answer->holyMarkData);
    OneKeyUnEquipHolyMarkHandle(heroGuid);
    ShowBattleChange(heroGuid, before);
    EquipRefreshEvent.Raise();
}

void HolyMarkLogic::OneKeyUnEquipHolyMarkHandle(Guid heroGuid) {
    SlotViews* worn = allHeroEquipedLocalHolyMarkData.Find(heroGuid);
    if (!worn || worn->IsEmpty())
        return;
    for (const auto& [slot, view] : *worn)
        if (view->dBHolyMarkData)
            AddHolyMark(view->dBHolyMarkData, false);
    // Cleared after the loop, which walks this same collection.
    worn->Clear();
    RemoveAllHighestHolyMarkData();
}

} // namespace game::holy_mark
