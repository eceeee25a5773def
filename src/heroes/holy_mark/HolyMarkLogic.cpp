/*
 * Keeps the cached views of the player's holy marks in step with bag and hero news, and answers
 * whether a better mark waits for a slot. Load hooks the events and OnLogin fills the caches;
 * after that, item events add or drop bag views, and hero news drops what was derived from the
 * hero. Best candidates are found lazily: the first question about a hero weighs the bag through
 * RefreshRedData, and later marks are only offered or forgotten. Revision counters keep an answer
 * from being stored when something changed while it was reckoned. Asking a hero for its battle
 * value can raise news that drops these same caches, so it is asked first, and entries are looked
 * up again afterwards.
 */
#include "heroes/holy_mark/HolyMarkLogic.h"

#include "economy/money/api/IMoneyLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "records/common/PointType.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/text/ClientString.h"

#include <algorithm>

namespace game::holy_mark {
namespace {

constexpr int SourceText = 923;

/// What a mark's attributes follow from: its template and its lines. A mark whose print is unchanged is worth the same.
uint64_t Print(const DBHolyMarkData& mark) {
    uint64_t print = 1469598103934665603ull;
    // Xor followed by multiply makes the order count, so the same lines in other positions give
    // another print.
    const auto mix = [&print](int64_t value) { print = (print ^ static_cast<uint64_t>(value)) * 1099511628211ull; };
    mix(mark.templateID);
    for (const Ref<SubAttrData>& line : mark.prosList) {
        // A null line still mixes two values, so emptying a line changes the print just as
        // replacing it does.
        mix(line ? line->subattr_id : -1);
        mix(line ? line->subattr_color_id : -1);
    }
    return print;
}

} // namespace

void HolyMarkLogic::Awake() {
    HolyMarkPublicLogic::Awake();
}

void HolyMarkLogic::Load() {
    HolyMarkPublicLogic::Load();
    // These services are fetched before the subscriptions below, which call straight into the bag
    // and hero logic. Only goodsSourceLogic may be absent: its registration is then skipped with a
    // log line.
    heroClientLogic = GetPlayerLogic<hero::IHeroLogic>();
    backPackClientLogic = GetPlayerLogic<backpack::IBackPackLogic>();
    moneyClientLogic = GetPlayerLogic<money::IMoneyLogic>();
    backPackClientLogic->GetLevelEvent.Add(this, [](const Ref<backpack::IItem>& item, const Action<int>& v) {
        if (item && item->I_itemType() == backpack::ItemType::Item_HolyMark)
            if (const Ref<holymark_ITEM> row = holymark_Table::Find(item->I_templateID()); row && v)
                v(row->level);
    });
    backPackClientLogic->GetEquipedEvent.Add(this, [this](Guid itemGuid, const Action<bool>& v) {
        // A mark counts as worn when its record names a hero. For an unknown mark the callback is
        // not called, so the asker keeps its own default.
        if (const Ref<DBHolyMarkData> mark = GetHolyMarkData(itemGuid); mark && v)
            v(!mark->heroGuid.IsEmpty());
    });
    // AddHolyMark runs here with its default refresh, so a new mark is weighed at once against the
    // candidates already kept.
    backPackClientLogic->addItemEvent.Add(this, [this](const Ref<backpack::IItem>& item) { AddHolyMark(item); });
    backPackClientLogic->removeItemEvent.Add(this, [this](const Ref<backpack::IItem>& item) {
        if (item)
            RemoveHolyMark(item->I_UUID());
    });
    heroClientLogic->RegisterRedPointFuncs(hero::HeroGrowUpMenuType::ShengYin,
                                           [this](hero::IHero& hero) { return GetHeroCanStrengthCountRed(&hero); });
    // The handler hears every kind of change and filters the flags itself, because kept answers go
    // on any news but candidates only on some.
    heroClientLogic->onHeroChanged.Add(this,
                                       [this](hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& hero,
                                              const Ref<hero::HeroSynBaseData>&) { HeroAttributeChanged(flag, hero); });
    heroClientLogic->LevelUpEndEvent.Add<&HolyMarkLogic::HeroLevelUpEnd>(this);
    goodsSourceLogic = FindPlayerLogic<goods_source::IGoodsSourceLogic>();
    if (goodsSourceLogic)
        RegisterGoodsSourceTemplate();
    else
        Log("HolyMarkLogic-Start-goodsSourceLogic is null");
    RegisterRedPoints();
}

void HolyMarkLogic::RegisterRedPoints() {
    const Ref<RedPointManager> points = RedPointManager::singion();
    if (!points)
        return;
    // The parent point itself reports 0; the slots report through the child points below, whose
    // ids are the slot numbers from 0 to HolyMarkNum - 1. Each id is captured by value because the
    // loop variable is gone when the badge asks.
    points->AddRedData(PointType::HolyMarkCanStrength, this, [this] { return GetRedSlotsData(); });
    for (int id = 0; id < Values::Get().HolyMarkNum; ++id)
        points->AddRedChildData(PointType::HolyMarkCanStrength, id, false, this,
                                [this, id] { return GetRedSlotData(id); });
    // A selected type of -1 means that none is chosen, and it is tested first so that
    // CanMakeHolyMark is not asked about it.
    points->AddRedData(PointType::CanMakeHolyMark, this,
                       [this] { return selectHolyMarkType != -1 && CanMakeHolyMark(selectHolyMarkType) ? 1 : 0; });
}

void HolyMarkLogic::OnLogin() {
    HolyMarkPublicLogic::OnLogin();
    InitOrRefreshHolyMarkCacheData1();
}

bool HolyMarkLogic::IsOpen(int systemId) const {
    return systemOpen && systemOpen->GetConditionOpenState(systemId);
}

int HolyMarkLogic::HeroHolyCoreLevel(Guid heroGuid) const {
    const Ref<HolyMarkData> data = GetHeroHolyMarkData(heroGuid);
    // A hero without a holy mark record counts as having a core of the initial level.
    return data ? data->Level() : Values::Get().HolyCore_InitLevel;
}

void HolyMarkLogic::HeroAttributeChanged(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& hero) {
    if (hero) {
        // Any news of the hero may change what its marks are worth.
        ForgetStrength(hero->guid());
        ForgetPowers(hero->guid());
    }
    // Finding candidates again costs a pass over the bag, so they are dropped only when the battle
    // value changed. During a level-up or a one-key equip even that is put off, as the value may
    // change many times; HeroLevelUpEnd drops them once when the level-up is over.
    if (!hero || !hero::HasAny(flag, hero::eHeroChangeType::battleValue))
        return;
    if ((heroClientLogic && heroClientLogic->IsDoingLevelUp()) || isOneKeyEquiping)
        return;
    RemoveHighestHolyMarkData(hero->guid());
}

void HolyMarkLogic::HeroLevelUpEnd(const Ref<hero::IHeroPublic>& hero) {
    if (hero)
        RemoveHighestHolyMarkData(hero->guid());
}

// The caches.

Ref<LocalHolyMarkData> HolyMarkLogic::MakeView(const Ref<DBHolyMarkData>& mark) const {
    const Ref<holymark_ITEM> row = holymark_Table::Find(mark->templateID);
    const Ref<LocalHolyMarkData> view = New<LocalHolyMarkData>();
    // Without a table row the view gets type 0 and level 0. The record is shared with the view,
    // but its attributes are computed at this moment, so a mark whose lines change needs them
    // computed again, as AddHolyMark does.
    view->type = row ? row->type : 0;
    view->heroLv = row ? row->hero_lv : 0;
    view->dBHolyMarkData = mark;
    view->pros = HolyMarkPublic::ComputeHolyMarkPros(mark);
    return view;
}

void HolyMarkLogic::InitOrRefreshHolyMarkCacheData1() {
    // Candidates and kept answers go together with the bag views they came from. They are not
    // rebuilt here; the next question about a hero finds them.
    allUnEquipLocalHolyMarkData.Clear();
    heroHighestHolyMarkData.Clear();
    ForgetAllStrength();
    powers.Clear();
    if (!backPackClientLogic)
        return;
    // No refresh is asked for: the candidates were just cleared, so there is nothing to weigh each
    // mark against.
    for (const Ref<backpack::IItem>& item :
         backPackClientLogic->GetBackPackTypeItems(backpack::ItemType::Item_HolyMark))
        AddHolyMark(item, false);
    for (const auto& [heroGuid, data] : allHeroHolyMarkData())
        if (data)
            AddOrUpdateEquipedHolyMark(heroGuid, data->holyMarkSlots);
}

void HolyMarkLogic::AddHolyMark(const Ref<backpack::IItem>& item, bool refresh) {
    if (!item)
        return;
    Ref<holymark_ITEM> row;
    const Ref<holymark_Table> marks = holymark_Table::singleton();
    if (!marks || !marks->GetHolyMarkByItemID(item->I_templateID(), row))
        return;
    // Only a mark with a record and no wearer belongs in the bag cache. The record is looked up by
    // the item's own id, so it must be there before the item is announced.
    const Ref<DBHolyMarkData> mark = GetHolyMarkData(item->I_UUID());
    if (!mark || !mark->heroGuid.IsEmpty())
        return;
    Views& views = allUnEquipLocalHolyMarkData.GetOrAdd(row->type);
    Ref<LocalHolyMarkData> view;
    // Adding a known mark is an update. The view object is kept and changed in place, because
    // heroes hold this same object as their candidate; its type and level stay as first set.
    if (const Ref<LocalHolyMarkData>* existing = views.Find(mark->UUID)) {
        view = *existing;
        view->dBHolyMarkData = mark;
        view->pros = HolyMarkPublic::ComputeHolyMarkPros(mark);
    } else {
        view = views.Add(mark->UUID, MakeView(mark));
    }
    ForgetAllStrength(); // a bag mark may beat what a hero wears
    if (!refresh)
        return;
    // Only this mark is weighed again: a hero whose candidate it was looks again, the others compare it.
    ForgetCandidate(mark->UUID);
    // Forgetting comes before offering. In the other order, a hero that had just taken the mark as
    // its candidate would lose its whole entry again and have to weigh the bag anew.
    OfferCandidate(view);
}

void HolyMarkLogic::ForgetCandidate(Guid holyMarkGuid) {
    // Entries are removed during the walk, so it goes over the keys and looks each one up again.
    for (const Guid heroGuid : heroHighestHolyMarkData.Keys()) {
        const BestSlots* best = heroHighestHolyMarkData.Find(heroGuid);
        // One match drops all the hero's slots, not just the matching one, since the runner-up for
        // the slot is not remembered. Place-holders have no record, hence the null test.
        if (best && std::ranges::any_of(best->Views(), [&](const Ref<LocalHolyMarkData>& candidate) {
                return candidate->dBHolyMarkData && candidate->dBHolyMarkData->UUID == holyMarkGuid;
            }))
            RemoveHighestHolyMarkData(heroGuid);
    }
}

void HolyMarkLogic::OfferCandidate(const Ref<LocalHolyMarkData>& view) {
    if (!view || !view->dBHolyMarkData || !holymark_Table::Find(view->dBHolyMarkData->templateID))
        return;
    for (const Guid heroGuid : heroHighestHolyMarkData.Keys()) {
        const Ref<hero::IHeroPublic> hero = heroClientLogic ? heroClientLogic->GetHeroPublic(heroGuid) : nullptr;
        // The entry is checked again because weighing one hero may raise news that drops
        // another's. AddOrUpdateHolyMarkToHero would create the missing entry with this view as
        // its only candidate, and it would then pass for the result of a full look at the bag.
        if (!hero)
            RemoveHighestHolyMarkData(heroGuid);
        else if (heroHighestHolyMarkData.ContainsKey(heroGuid))
            AddOrUpdateHolyMarkToHero(*hero, view);
    }
}

Ref<LocalHolyMarkData> HolyMarkLogic::RemoveHolyMark(Guid holyMarkGuid) {
    // Heroes that had another mark as candidate keep their entries and answers: losing a mark that
    // was not the best changes nothing for them. A mark that is not in the bag cache gives null.
    const Ref<LocalHolyMarkData> view = TakeFromBag(holyMarkGuid);
    // A best candidate that was this mark would outlive its sale.
    if (view)
        ForgetCandidate(holyMarkGuid);
    return view;
}

Ref<LocalHolyMarkData> HolyMarkLogic::TakeFromBag(Guid holyMarkGuid) {
    // The id does not tell the type, so each type's views are searched. The local reference keeps
    // the view alive past its removal, and the walk ends there.
    for (auto& [type, views] : allUnEquipLocalHolyMarkData)
        if (const Ref<LocalHolyMarkData> view = views.Get(holyMarkGuid)) {
            views.Remove(holyMarkGuid);
            return view;
        }
    return nullptr;
}

void HolyMarkLogic::CandidatesAfterMove(Guid wearer, const Set<Guid>& taken,
                                        const List<Ref<LocalHolyMarkData>>& returned) {
    // Dropping comes before offering, so the wearer and the heroes that lost a candidate are
    // skipped by OfferCandidate and weigh the whole bag when next asked. Say A takes mark M from
    // the bag and gives back N: A is dropped, B whose candidate was M is dropped, and C only
    // compares N with what it has.
    RemoveHighestHolyMarkData(wearer);
    for (const Guid markGuid : taken)
        ForgetCandidate(markGuid);
    for (const Ref<LocalHolyMarkData>& view : returned)
        OfferCandidate(view);
}

void HolyMarkLogic::AddOrUpdateEquipedHolyMark(Guid heroGuid, const Dict<int, Guid>& holyMarkGuidByPos) {
    // This only sets slots: one that the map does not name keeps the view it had, and a mark
    // without a record or table row is passed over.
    for (const auto& [pos, guid] : holyMarkGuidByPos) {
        const Ref<DBHolyMarkData> mark = GetHolyMarkData(guid);
        if (mark && holymark_Table::Find(mark->templateID))
            AddOrUpdateEquipedHolyMark(heroGuid, pos, MakeView(mark));
    }
}

void HolyMarkLogic::AddOrUpdateEquipedHolyMark(Guid heroGuid, int pos, const Ref<LocalHolyMarkData>& view) {
    // The worn view is the base that candidates are measured against, so the kept answers are
    // dropped below. The hero's candidates are left to the caller; CandidatesAfterMove drops them
    // for a wearer.
    allHeroEquipedLocalHolyMarkData.GetOrAdd(heroGuid).Set(pos, view);
    ForgetStrength(heroGuid);
    ForgetPowers(heroGuid);
}

void HolyMarkLogic::RemoveEquipedHolyMark(Guid heroGuid, int pos) {
    if (SlotViews* worn = allHeroEquipedLocalHolyMarkData.Find(heroGuid))
        worn->Remove(pos);
    ForgetStrength(heroGuid);
    ForgetPowers(heroGuid);
}

void HolyMarkLogic::AddOrUpdateHolyMarkToHero(hero::IHeroPublic& hero, const Ref<LocalHolyMarkData>& view,
                                              SlotScores* scores) {
    // The level test comes before any entry is made, so a hero too low for every mark in the bag
    // gets none, which ComputeStrengthOfSlot reads as nothing stronger. With a required level of
    // 30, a hero of level 29 is skipped and one of level 30 is weighed.
    if (!view || !view->dBHolyMarkData || hero.dbHero()->dbLevel() < view->heroLv)
        return;
    BestSlots* best = heroHighestHolyMarkData.Find(hero.guid());
    if (!best) {
        const Ref<hero_ITEM> row = HeroTable::Find(hero.dbHero()->cardId);
        if (!row)
            return;
        BestSlots slots;
        // The index in notch_type is the slot number. For types 1, 2, 1 the slots 0, 1 and 2 start
        // with place-holders of those types, and a mark of type 1 is then weighed for slots 0 and
        // 2.
        for (int i = 0; i < row->notch_type.Count(); ++i)
            slots.Add(EmptySlot(row->notch_type[i]));
        // The first hero looked at makes room for all of them (and a hero gained since, for all again), so that
        // looking at the others in turn takes nothing.
        if (heroClientLogic)
            heroHighestHolyMarkData.Reserve(heroClientLogic->heroCount());
        best = &heroHighestHolyMarkData.GetOrAdd(hero.guid());
        *best = std::move(slots);
        // New candidates: powers kept for the former ones do not hold for them.
        if (scores)
            for (std::optional<SlotScore>& score : *scores)
                if (score)
                    score->candidatePower.reset();
    }
    // Scoring brings the hero up to date, and the news of its new battle value may drop this very map: it is looked
    // up again for each slot, whose keys run from 0, and the candidates are held while they are weighed.
    const Guid heroGuid = hero.guid();
    for (int slot = 0;; ++slot) {
        best = heroHighestHolyMarkData.Find(heroGuid);
        const Ref<LocalHolyMarkData>* found = best ? best->Find(slot) : nullptr;
        // The loop ends after the last slot, and also when the entry was dropped by news raised
        // while an earlier slot was scored.
        if (!found)
            break;
        const Ref<LocalHolyMarkData> candidate = *found;
        if (candidate->type != view->type)
            continue;
        const Ref<LocalHolyMarkData> worn = GetLocalHolyMarkDataByPos(hero.guid(), slot);
        if (scores && slot >= 0) {
            // The list grows to the slot in hand: for slot 2 in an empty list it becomes 3 long,
            // with 0 and 1 left unset until a view of their type comes by.
            if (static_cast<size_t>(slot) >= scores->size())
                scores->resize(slot + 1);
            std::optional<SlotScore>& score = (*scores)[slot];
            if (!score)
                score.emplace(SlotScore{SlotScorer(hero, worn), std::nullopt});
            // The candidate's power is reckoned once and then carried along, so each further view
            // costs one scoring instead of two. A place-holder has no record and no power, and any
            // view replaces it.
            if (candidate->dBHolyMarkData && !score->candidatePower)
                score->candidatePower = score->scorer.Power(candidate);
            const int64_t power = score->scorer.Power(view);
            // A tie keeps the present candidate. Against a kept 500, a view of 500 changes
            // nothing, while one of 520 takes the slot and 520 becomes the value to beat.
            if (candidate->dBHolyMarkData && *score->candidatePower >= power)
                continue;
            score->candidatePower = power;
        } else if (candidate->dBHolyMarkData && HolyMarkPublic::ComputeHolyMarkBattle(&hero, candidate, worn) >=
                                                    HolyMarkPublic::ComputeHolyMarkBattle(&hero, view, worn)) {
            continue;
        }
        // The bag's view itself becomes the candidate: a view that changes is forgotten as a candidate at once.
        if (BestSlots* now = heroHighestHolyMarkData.Find(heroGuid))
            if (Ref<LocalHolyMarkData>* at = now->Find(slot))
                *at = view;
        ForgetStrength(hero.guid());
    }
}

Ref<LocalHolyMarkData> HolyMarkLogic::EmptySlot(int type) {
    Ref<LocalHolyMarkData>& empty = emptySlots.GetOrAdd(type);
    // Only the type is set. The missing record is what tells a place-holder from a real mark, so
    // readers of candidates test for it before using one.
    if (!empty) {
        empty = New<LocalHolyMarkData>();
        empty->type = type;
    }
    return empty;
}

void HolyMarkLogic::RefreshRedData(hero::IHeroPublic& hero) {
    const Ref<hero_ITEM> row = HeroTable::Find(hero.dbHero()->cardId);
    if (!row)
        return;
    // The whole bag is scored from one reading of the hero, so a stale hero is brought up to date, and its news
    // heard, first; nothing below changes the hero or what it wears.
    hero.BattleValue();
    // The room of the scores is kept for the next hero; a look at another hero meanwhile takes its own.
    SlotScores scores = std::exchange(scoreRoom, {});
    scores.clear();
    scores.reserve(row->notch_type.Count());
    // A type that fills two slots is walked twice. The second walk changes nothing, since a view
    // must add strictly more than the candidate to replace it.
    for (const int type : row->notch_type) {
        const Views* views = allUnEquipLocalHolyMarkData.Find(type);
        if (!views)
            continue;
        for (const auto& [guid, view] : *views)
            if (view->dBHolyMarkData && holymark_Table::Find(view->dBHolyMarkData->templateID))
                AddOrUpdateHolyMarkToHero(hero, view, &scores);
    }
    // Clearing lets go of this hero's scorers before the list is put back, while the vector keeps
    // its capacity for the next call.
    scores.clear();
    scoreRoom = std::move(scores);
}

// Queries.

Ref<LocalHolyMarkData> HolyMarkLogic::GetLocalHolyMarkDataByPos(Guid heroGuid, int pos) const {
    // Null stands both for a hero without an entry and for an empty slot; callers pass it on as
    // the worn view when they score a mark for a bare slot.
    const SlotViews* worn = allHeroEquipedLocalHolyMarkData.Find(heroGuid);
    return worn ? worn->Get(pos) : nullptr;
}

Ref<DBHolyMarkData> HolyMarkLogic::GetDBHolyMarkDataByPos(const hero::IHeroPublic* hero, int pos) const {
    if (!hero)
        return nullptr;
    // This goes through the hero's record, not the cached views, so the answer does not depend on
    // the view cache being filled.
    const Ref<HolyMarkData> data = GetHeroHolyMarkData(hero->guid());
    const Guid* guid = data ? data->holyMarkSlots.Find(pos) : nullptr;
    return guid ? GetHolyMarkData(*guid) : nullptr;
}

bool HolyMarkLogic::HasEquipedHolymarkOfHero(Guid heroGuid) const {
    const SlotViews* worn = allHeroEquipedLocalHolyMarkData.Find(heroGuid);
    // An entry can stay behind after its last slot was removed, so its presence alone does not
    // mean that a mark is worn.
    return worn && !worn->IsEmpty();
}

int64_t HolyMarkLogic::ComputeAllEquipedHolyMarkBattle(hero::IHeroPublic* hero) {
    const Ref<hero_ITEM> row = hero ? HeroTable::Find(hero->resID()) : nullptr;
    if (!row)
        return 0;
    Ref<HolyMarkData> data = GetHeroHolyMarkData(hero->guid());
    // An empty record stands in for a missing one, so the core's share is still added when no
    // marks are worn.
    if (!data)
        data = New<HolyMarkData>();
    int64_t total = 0;
    for (const auto& [slot, guid] : data->holyMarkSlots)
        if (const Ref<DBHolyMarkData> mark = GetHolyMarkData(guid))
            total += HolyMarkPublic::ComputeHolyMarkBattle(hero, mark, mark);
    if (holycorel_Table::Find(row->holycore))
        total += HolyMarkPublic::ComputeHolyCoreBattle(*this, *hero, data,
                                                       HolyMarkPublic::ActiveCoreResonance(row->holycore, data));
    return total;
}

int64_t HolyMarkLogic::GetHolyMarkBattleByPos(hero::IHeroPublic* hero, int pos) const {
    const Ref<LocalHolyMarkData> view = hero ? GetLocalHolyMarkDataByPos(hero->guid(), pos) : nullptr;
    return view ? HolyMarkPublic::ComputeHolyMarkBattle(hero, view, view) : 0;
}

int64_t HolyMarkLogic::ComputeHolyMarkBattleInBackpack(hero::IHeroPublic* hero, const Ref<DBHolyMarkData>& mark,
                                                       const Ref<DBHolyMarkData>& old) {
    const Ref<holymark_ITEM> row = mark ? holymark_Table::Find(mark->templateID) : nullptr;
    // A mark the hero is too low to wear is worth 0 to it, and nothing is kept for that answer.
    if (!row || !hero || hero->dbHero()->dbLevel() < row->hero_lv)
        return 0;
    // A hero whose sources changed is brought up to date first: its news forgets what was kept for it.
    hero->BattleValue();
    // A passing copy of a hero, such as another player's, changes without news.
    if (!heroClientLogic || heroClientLogic->GetHeroPublic(hero->guid()).get() != hero)
        return HolyMarkPublic::ComputeHolyMarkBattle(hero, mark, old);
    const Guid heroGuid = hero->guid(), oldGuid = old ? old->UUID : Guid{};
    // The revision is read after the battle value was brought up to date, because the news of that
    // update raises it. Read earlier, it would no longer match below and the answer would not be
    // kept.
    const uint32_t revision = heroRevisions.Get(heroGuid);
    const uint64_t markPrint = Print(*mark), oldPrint = old ? Print(*old) : 0;
    // One answer is kept per mark, so asking for another hero or another old mark replaces it. If
    // it was reckoned at revision 4 and the hero's attributes change, the revision becomes 5 and
    // the next question reckons anew. The prints catch a mark whose lines changed without any news
    // of the hero.
    if (const KeptPower* kept = powers.Find(mark->UUID); kept && kept->hero == heroGuid && kept->old == oldGuid &&
                                                         kept->heroRevision == revision &&
                                                         kept->markPrint == markPrint && kept->oldPrint == oldPrint)
        return kept->power;
    const int64_t power = HolyMarkPublic::ComputeHolyMarkBattle(hero, mark, old);
    // An answer reckoned across a change of the hero is not kept.
    if (revision == heroRevisions.Get(heroGuid))
        powers.Set(mark->UUID, {heroGuid, oldGuid, revision, markPrint, oldPrint, power});
    return power;
}

List<Ref<LocalHolyMarkData>> HolyMarkLogic::GetHolyMarkSortDic(int type) const {
    List<Ref<LocalHolyMarkData>> list;
    // Only bag marks are listed, with -1 standing for all types. They come in the order of the
    // caches; no sorting is done here.
    for (const auto& [markType, views] : allUnEquipLocalHolyMarkData)
        if (type == -1 || markType == type)
            for (const auto& [guid, view] : views)
                list.Add(view);
    return list;
}

bool HolyMarkLogic::HasHolyMarkStrengthOfSlot(hero::IHeroPublic& hero, int pos) {
    // A hero whose sources changed is brought up to date first: its news forgets what was kept for it.
    hero.BattleValue();
    // A passing copy of a hero, such as another player's, changes without news.
    const bool owned = heroClientLogic && heroClientLogic->GetHeroPublic(hero.guid()).get() == &hero;
    // Slots beyond 31 have no bit in the 32-bit masks, and shifting by 32 or more is undefined, so
    // they are answered without being kept.
    if (!owned || pos < 0 || pos >= KeptSlots)
        return ComputeStrengthOfSlot(hero, pos);
    const uint32_t bit = 1u << pos;
    // Two masks are needed to tell a kept no from an answer never given. For slot 3 the bit is 8:
    // known with 8 set and stronger without it means a kept false.
    if (const StrengthOfSlots* kept = strengthOfSlots.Find(hero.guid()); kept && (kept->known & bit))
        return (kept->stronger & bit) != 0;
    const uint32_t revision = strengthRevision;
    const bool stronger = ComputeStrengthOfSlot(hero, pos);
    // Filling a hero's candidates raises the revision too, so the answer that set it off is
    // returned without being kept; a later question finds the candidates ready and its answer
    // stays.
    if (revision == strengthRevision) {
        // Room for every hero at once, as for their candidates.
        strengthOfSlots.Reserve(heroClientLogic->heroCount());
        StrengthOfSlots& kept = strengthOfSlots.GetOrAdd(hero.guid());
        kept.known |= bit;
        if (stronger)
            kept.stronger |= bit;
    }
    return stronger;
}

bool HolyMarkLogic::ComputeStrengthOfSlot(hero::IHeroPublic& hero, int pos) {
    // The bag is weighed only when the hero has no entry. The entry may still be missing
    // afterwards, when no mark fitted, and the answer is then false.
    if (!heroHighestHolyMarkData.ContainsKey(hero.guid()))
        RefreshRedData(hero);
    const BestSlots* best = heroHighestHolyMarkData.Find(hero.guid());
    const Ref<LocalHolyMarkData> candidate = best ? best->Get(pos) : nullptr;
    if (!candidate || !candidate->dBHolyMarkData)
        return false;
    const Ref<LocalHolyMarkData> worn = GetLocalHolyMarkDataByPos(hero.guid(), pos);
    // Both sides are measured against the same worn mark, and equal power is not an improvement:
    // 500 against 500 gives false.
    return HolyMarkPublic::ComputeHolyMarkBattle(&hero, worn, worn) <
           HolyMarkPublic::ComputeHolyMarkBattle(&hero, candidate, worn);
}

void HolyMarkLogic::ForgetStrength(Guid heroGuid) {
    // The counter rises even when nothing is kept for the hero, because an answer may be in the
    // middle of being reckoned and must not be stored.
    ++strengthRevision;
    // Kept as an empty entry, so that answering again takes no new room.
    if (StrengthOfSlots* kept = strengthOfSlots.Find(heroGuid))
        *kept = {};
}

void HolyMarkLogic::ForgetPowers(Guid heroGuid) {
    // Powers are filed by mark, so finding a hero's would take a walk over all of them. Raising
    // its revision makes them fail the comparison instead, and they are overwritten when next
    // asked for.
    ++heroRevisions.GetOrAdd(heroGuid);
}

void HolyMarkLogic::ForgetAllStrength() {
    ++strengthRevision;
    for (auto& [heroGuid, kept] : strengthOfSlots)
        kept = {};
}

int HolyMarkLogic::GetHeroCanStrengthCountRed(hero::IHeroPublic* hero, bool) {
    if (!IsOpen(HolyMarkPublic::SYSTEMID) || !IsOpen(Values::Get().HolyMarkSystemOpenID) || !hero)
        return 0;
    const Ref<hero_ITEM> row = HeroTable::Find(hero->dbHero()->cardId);
    if (!row)
        return 0;
    // The result is a flag, not a count: the first slot with a stronger mark ends the search with
    // 1.
    for (int pos = 0; pos < row->notch_type.Count(); ++pos)
        if (HasHolyMarkStrengthOfSlot(*hero, pos))
            return 1;
    return 0;
}

bool HolyMarkLogic::OneKeyEquipedCanStrengthen(hero::IHeroPublic& hero, const Ref<LocalHolyMarkData>& view,
                                               int pos) const {
    const Ref<holymark_ITEM> row =
        view && view->dBHolyMarkData ? holymark_Table::Find(view->dBHolyMarkData->templateID) : nullptr;
    // A mark that any hero wears is refused, even one worn by this hero. The slot's type is not
    // compared here, so the caller must pass a view that fits the slot.
    if (!row || hero.dbHero()->dbLevel() < row->hero_lv || !view->dBHolyMarkData->heroGuid.IsEmpty())
        return false;
    const Ref<LocalHolyMarkData> worn = GetLocalHolyMarkDataByPos(hero.guid(), pos);
    // An empty slot takes any mark that passed the tests above, without scoring it.
    if (!worn || !worn->dBHolyMarkData)
        return true;
    return HolyMarkPublic::ComputeHolyMarkBattle(&hero, worn, worn) <
           HolyMarkPublic::ComputeHolyMarkBattle(&hero, view, worn);
}

int HolyMarkLogic::GetRedSlotData(int slot) {
    if (!IsOpen(HolyMarkPublic::SYSTEMID) || !currentSelectHero ||
        !HeroTable::Find(currentSelectHero->dbHero()->cardId))
        return 0;
    // The badge ids run to HolyMarkNum whatever the hero has; a slot beyond the hero's own has no
    // candidate and gives 0.
    return HasHolyMarkStrengthOfSlot(*currentSelectHero, slot) ? 1 : 0;
}

bool HolyMarkLogic::CanEquip(const Ref<backpack::IITemTemplate>& temp, hero::IHero& hero) {
    const Ref<holymark_ITEM> mark = As<holymark_ITEM>(temp);
    if (!mark)
        return false;
    const Ref<hero_ITEM> row = HeroTable::Find(hero.resID());
    if (!row) {
        Log("HolyMarkLogic CanEquip heroItem is null player:{0}, heroguid:{1}", guid(), hero.resID());
        return false;
    }
    // Every slot of the mark's type is tried, and an empty one settles it at once. The hero's
    // level is not looked at.
    for (int pos = 0; pos < row->notch_type.Count(); ++pos) {
        if (row->notch_type[pos] != mark->type)
            continue;
        const Ref<DBHolyMarkData> worn = GetDBHolyMarkDataByPos(&hero, pos);
        if (!worn)
            return true;
        const Ref<holymark_ITEM> wornRow = holymark_Table::Find(worn->templateID);
        if (!wornRow) {
            Log("HolyMarkLogic CanEquip holymark_ITEM is null data.I_templateID={0}", worn->templateID);
            return false;
        }
        // Higher quality or higher level is enough on its own, and battle power plays no part.
        // Over a worn mark of quality 4 and level 50, one of quality 3 and level 60 is accepted.
        if (wornRow->I_qlty() < mark->I_qlty() || wornRow->level < mark->level)
            return true;
    }
    return false;
}

void HolyMarkLogic::CreateHeroBattleChange() const {
    if (heroClientLogic)
        heroClientLogic->CreateHeroBattleChange();
}

// Goods sources.

void HolyMarkLogic::RegisterGoodsSourceTemplate() {
    const Ref<holymark_Table> marks = holymark_Table::singleton();
    if (!marks)
        return;
    const std::string desc = ClientText(SourceText);
    // The row id serves as both source id and goods id, which is what lets GoToGetGoodsTemplate
    // find the mark again from the source alone. The caller must have checked goodsSourceLogic, as
    // Load does.
    for (const Ref<holymark_ITEM>& row : marks->items()) {
        goodsSourceLogic->RegisterSourceTemplate(goods_source::GoodsType::SystemOutput,
                                                 goods_source::SourceType::MakeHolyMark, row->id, desc, row->id, this);
        goodsSourceLogic->RegisterGoodsTemplate(goods_source::GoodsType::SystemOutput, row->id,
                                                static_cast<int>(backpack::ItemType::Item_HolyMark), row->id,
                                                row->I_access_type());
    }
}

bool HolyMarkLogic::IsEnable(const Ref<goods_source::SourceTemplate>& sourceTemplate) {
    // Only the kind of source is compared; whether the system is open is not asked here.
    return sourceTemplate && sourceTemplate->sourceType == goods_source::SourceType::MakeHolyMark;
}

void HolyMarkLogic::GoToGetGoodsTemplate(const Ref<goods_source::SourceTemplate>& sourceTemplate) {
    if (!sourceTemplate)
        return;
    // The source id is the mark's row id from registration, so the making screen is entered with
    // that mark's type and level. An id without a row does nothing.
    if (const Ref<holymark_ITEM> row = holymark_Table::Find(sourceTemplate->sourceID))
        EnterMake(row->type, row->level, false);
}

} // namespace game::holy_mark
