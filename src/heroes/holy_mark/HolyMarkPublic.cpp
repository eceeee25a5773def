/*
 * Turns marks and the holy core into property sets, and those sets into the combat power they add
 * to a hero; it also decides whether a mark can be refined or would strengthen a slot. A mark's
 * lines pass through GetProsByID into ComputeHolyMarkPros, and ComputeHolyMarkBattle or SlotScorer
 * weighs the result against the hero's sums, first taking off what the worn mark gives. For the
 * core, AddExp moves the level, the level decides which resonances are active, and
 * ComputeHolyCorePros adds up their values. The sums come from CurrentSums and hold only until the
 * hero is recomputed.
 */
#include "heroes/holy_mark/HolyMarkPublic.h"

#include "battle/rules/properties/PlaceFightEnum.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/BattleProperty.h"
#include "heroes/holy_mark/HolyMarkPublicLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "tables/rows/heroes/HeroTable.h"

#include <cmath>

namespace game::holy_mark {
namespace {

using battle::ProType;
using hero::BattlePower;
using hero::BattleProperty;

constexpr int GoldQuality = 5;

ProType Pro(int type) {
    return ProType{type};
}

// Each value is converted on its own before it joins the set; converting a total instead could
// give a different result.
void AddRounded(int type, double value, PropertySet& pros) {
    BattleProperty::ComputeTypePros(Pro(type), battle::PlaceFightEnum::GetRealProValue(Pro(type), value), pros);
}

/// What `change` adds to the hero's combat power over `base`, truncated on both sides.
int64_t PowerOfChange(hero::IHeroPublic& hero, const PropertySet& base, const PropertySet& change, bool isAdd) {
    // An empty change is worth 0, so the reckoning is skipped.
    if (change.IsEmpty())
        return 0;
    return BattlePower::CalculateBattlePowerByChangeProperty(base, change, hero.SkillsView(), hero.CardProView(),
                                                             isAdd);
}

/// The hero's sums of all sources, brought up to date: the hero's own, until it is recomputed.
const PropertySet& CurrentSums(hero::IHeroPublic& hero) {
    // Called for its effect, not its result: it brings the hero up to date, without which the sums
    // read next could be stale.
    hero.PublicProView();
    return hero.AllOriginaProView();
}

} // namespace

// Gives the unrounded worth of one line, or 0 if the line or any table row is missing.
double HolyMarkPublic::GetProsByID(const DBHolyMarkData& mark, const Ref<SubAttrData>& line) {
    const Ref<holymark_ITEM> row = holymark_Table::Find(mark.templateID);
    if (!line || !row)
        return 0;
    const Ref<subattr_ITEM> attr = subattr_Table::Find(line->subattr_id);
    const Ref<subattr_color_ITEM> color = subattr_color_Table::Find(line->subattr_color_id);
    if (!attr || !color)
        return 0;
    const Values& values = Values::Get();
    // A flat line scales with the mark's own row: 4 copies, unit value 100, ratio 1.5 and
    // attrvalue 2 give 4 * 100 * 1.5 / 2 = 300.
    if (attr->attrvalue_type == values.Attribute_Value)
        return row->attrcopies * row->unitvalue * color->attrrarity_ratio / attr->attrvalue;
    // A percent line takes nothing from the mark's row, so the same line is worth the same on
    // every mark: 10 with ratio 1.5 gives 15.
    if (attr->attrvalue_type == values.Attribute_Percent)
        return attr->percent_attr1 * color->attrrarity_ratio;
    return 0;
}

// Tells how many rare lines the mark has left once the locked ones are taken off. With rare_count
// 2 and one rare line among the locked, the result is 1. Without a lockList it is the row's full
// count.
int HolyMarkPublic::GetSurplusRareCount(const DBHolyMarkData& mark, const List<int>* lockList) {
    const Ref<holymark_ITEM> row = holymark_Table::Find(mark.templateID);
    if (!row)
        return 0;
    int count = row->rare_count;
    if (!lockList)
        return count;
    for (int i = 0; i < mark.prosList.Count(); ++i) {
        // The lock list holds positions in prosList, not attribute ids. Positions beyond the list
        // are never met and so have no effect.
        if (!lockList->Contains(i) || !mark.prosList[i])
            continue;
        const Ref<subattr_ITEM> attr = subattr_Table::Find(mark.prosList[i]->subattr_id);
        if (attr && attr->attrvalue_type == Values::Get().RareSubAttrType)
            --count;
    }
    return count;
}

// Adds to the set passed in and returns that same set, so several marks can be summed into one.
// With no mark or no table row the set comes back as it was.
PropertySet& HolyMarkPublic::ComputeHolyMarkPros(const Ref<DBHolyMarkData>& mark, PropertySet& pros) {
    if (!mark) {
        MyLog::Log("HolyMarkPublic ComputeHolyMarkPros dBHolyMarkData == null");
        return pros;
    }
    const Ref<holymark_ITEM> row = holymark_Table::Find(mark->templateID);
    if (!row) {
        MyLog::Log("HolyMarkPublic ComputeHolyMarkPros holymarkItem == null, id:{0}", mark->templateID);
        return pros;
    }
    for (const Ref<SubAttrData>& line : mark->prosList) {
        if (!line)
            continue;
        const Ref<subattr_ITEM> attr = subattr_Table::Find(line->subattr_id);
        if (!attr)
            continue;
        AddRounded(attr->attr_type, GetProsByID(*mark, line), pros);
    }
    // The main properties come from the table row, so marks with the same template share them and
    // differ by their lines alone.
    for (const HolyMarkMainProItem& main : row->mainPros)
        AddRounded(main.main_type, main.main_value, pros);
    return pros;
}

PropertySet HolyMarkPublic::ComputeHolyMarkPros(const Ref<DBHolyMarkData>& mark) {
    PropertySet pros;
    ComputeHolyMarkPros(mark, pros);
    return pros;
}

// Tells what the mark adds to the hero once the worn mark's share is taken off. The result is
// measured from the bare slot, not from the worn mark: if the worn one is worth 300 and this one
// 420, it is 420 and not 120. To compare two marks, score both with the same equiped.
int64_t HolyMarkPublic::ComputeHolyMarkBattle(hero::IHeroPublic* hero, const Ref<LocalHolyMarkData>& view,
                                              const Ref<LocalHolyMarkData>& equiped) {
    if (!hero || !view || !view->dBHolyMarkData || !holymark_Table::Find(view->dBHolyMarkData->templateID))
        return 0;
    const PropertySet& sums = CurrentSums(*hero);
    if (!equiped)
        return PowerOfChange(*hero, sums, view->pros, true);
    return PowerOfChange(*hero, BattlePower::ComputeTypePros(sums, equiped->pros, false), view->pros, true);
}

// The same measure for bare records. The properties are worked out here on each call, where the
// version for views uses the sums stored in them.
int64_t HolyMarkPublic::ComputeHolyMarkBattle(hero::IHeroPublic* hero, const Ref<DBHolyMarkData>& mark,
                                              const Ref<DBHolyMarkData>& equiped) {
    if (!hero || !mark || !holymark_Table::Find(mark->templateID))
        return 0;
    PropertySet base = CurrentSums(*hero);
    if (equiped)
        base = BattlePower::ComputeTypePros(base, ComputeHolyMarkPros(equiped), false);
    return PowerOfChange(*hero, base, ComputeHolyMarkPros(mark), true);
}

// Prepares one slot for scoring many marks. It keeps pointers into the hero, so it must be dropped
// as soon as the hero is recomputed, as TryPlace does after a placement.
SlotScorer::SlotScorer(hero::IHeroPublic& hero, const Ref<LocalHolyMarkData>& worn)
    : sums(&CurrentSums(hero)), skills(&hero.SkillsView()), card(&hero.CardProView()) {
    if (worn) {
        wornOff = BattlePower::ComputeTypePros(*sums, worn->pros, false);
        hasWorn = true;
    }
    // Reckoned last, since the base to measure from depends on whether a worn mark was taken off
    // above.
    basePower = BattlePower::SkillWeightedPower(base(), *skills, *card);
}

// Agrees with ComputeHolyMarkBattle for the same hero and worn mark, including the 0 for a view
// without data, table row or properties.
int64_t SlotScorer::Power(const Ref<LocalHolyMarkData>& view) const {
    if (!view || !view->dBHolyMarkData || !holymark_Table::Find(view->dBHolyMarkData->templateID) ||
        view->pros.IsEmpty())
        return 0;
    // As CalculateBattlePowerByChangeProperty, with the power of the base reckoned once.
    return BattlePower::PowerWithChange(base(), view->pros, true, *skills, *card) - basePower;
}

// Counts lines at or above the rarity asked for: rarities 5, 5 and 4 with needQuality 5 give 2.
// Lines without a colour row are not counted.
int HolyMarkPublic::GetNumOfQualityPros(int needQuality, const Ref<DBHolyMarkData>& mark) {
    if (!mark || !holymark_Table::Find(mark->templateID))
        return 0;
    int count = 0;
    for (const Ref<SubAttrData>& line : mark->prosList)
        if (line)
            if (const Ref<subattr_color_ITEM> color = subattr_color_Table::Find(line->subattr_color_id);
                color && color->rarity >= needQuality)
                ++count;
    return count;
}

bool HolyMarkPublic::IsCanRefine(const Ref<DBHolyMarkData>& mark, const backpack::IBackPackPublicLogic* backpack) {
    if (!mark || !backpack)
        return false;
    const Ref<backpack::IItem> item = backpack->GetIItem(mark->UUID);
    // The quality is read from the backpack item, not from the mark's record, and must match
    // exactly; a higher one does not pass either.
    if (!item || static_cast<int>(item->I_quality()) != GoldQuality)
        return false;
    const Ref<holymark_ITEM> row = holymark_Table::Find(mark->templateID);
    const Ref<markshape_Table> shapes = markshape_Table::singleton();
    return row && shapes && shapes->GetMarkShapeByLevel(row->level);
}

// Tells whether putting this mark into slot pos would raise the hero's power. The slot must exist
// on the hero's row and be of the mark's type.
bool HolyMarkPublic::IsCanStrength(hero::IHeroPublic* hero, const Ref<DBHolyMarkData>& mark, int pos,
                                   HolyMarkPublicLogic& logic) {
    if (!hero || !mark)
        return false;
    const Ref<hero_ITEM> heroRow = HeroTable::Find(hero->dbHero()->cardId);
    if (!heroRow) {
        MyLog::Log("HolyMarkPublic IsCanStrength cardId:{0} heroItem is null!", hero->dbHero()->cardId);
        return false;
    }
    const Ref<holymark_ITEM> row = holymark_Table::Find(mark->templateID);
    if (!row) {
        MyLog::Log("HolyMarkPublic IsCanStrength id:{0} holymarkItem is null!", mark->templateID);
        return false;
    }
    if (pos < 0 || pos >= heroRow->notch_type.Count()) {
        MyLog::Log("HolyMarkPublic IsCanStrength pos is out of range!");
        return false;
    }
    if (heroRow->notch_type[pos] != row->type)
        return false;
    const Ref<HolyMarkData> data = logic.GetHeroHolyMarkData(hero->guid());
    const Guid* worn = data ? data->holyMarkSlots.Find(pos) : nullptr;
    // Nothing is worn there, so a mark of the right type counts as a gain without being scored.
    if (!worn)
        return true;
    const Ref<DBHolyMarkData> equiped = logic.GetHolyMarkData(*worn);
    // Both marks are measured with the worn one taken off, so the two numbers share one base. An
    // equal mark is no gain. If the worn mark's record is not found, the left side is 0.
    return ComputeHolyMarkBattle(hero, equiped, equiped) < ComputeHolyMarkBattle(hero, mark, equiped);
}

bool HolyMarkPublic::IsHeroCanUnEquip(const hero::IHeroPublic* hero, const Ref<HolyMarkData>& data) {
    return hero && data && !data->holyMarkSlots.IsEmpty();
}

int HolyMarkPublic::GetHolyMarkLevel(const Ref<DBHolyMarkData>& mark) {
    const Ref<holymark_ITEM> row = mark ? holymark_Table::Find(mark->templateID) : nullptr;
    return row ? row->level : 0;
}

// The holy core.

bool HolyMarkPublic::AddExp(Guid, HolyMarkData& data, int64_t change) {
    if (change == 0)
        return false;
    const Ref<holycore_lv_Table> levels = holycore_lv_Table::singleton();
    if (!levels)
        return false;
    // With 100 needed at level 1 and 150 at level 2, adding 200 to level 1 with 80 exp spends 20
    // to reach level 2, then 150 to reach level 3, and leaves 30 to add there.
    if (change > 0) {
        bool moved = false;
        while (true) {
            const Ref<holycore_lv_ITEM> row = levels->GetItemByID(data.Level());
            if (!row)
                return moved;
            // At the top level the remainder piles up in exp without raising the level.
            if (data.Level() >= levels->max_lv) {
                if (change == 0)
                    return moved;
                data.exp += change;
                return true;
            }
            // The record may already hold enough for a level. That is settled first, carrying the
            // surplus over and leaving change untouched.
            if (data.exp >= row->exp) {
                data.exp -= row->exp;
                data.Level(data.Level() + 1);
                moved = true;
                continue;
            }
            const int64_t missing = row->exp - data.exp;
            // Meeting the need exactly also raises the level and leaves exp at 0. The next round
            // then finds nothing left to add and returns.
            if (change >= missing) {
                change -= missing;
                data.exp = 0;
                data.Level(data.Level() + 1);
                moved = true;
                continue;
            }
            if (change == 0)
                return moved;
            data.exp += change;
            return true;
        }
    }
    // At level 1 with no exp there is nothing to take away, so the data stays unchanged.
    if (data.Level() <= 1 && data.exp < 1)
        return false;
    data.exp += change;
    // Borrows from the levels below. Level 3 with 10 exp losing 60 stands at -50; if level 2 needs
    // 150, it ends at level 2 with 100.
    while (data.Level() >= 2 && data.exp < 0) {
        const Ref<holycore_lv_ITEM> below = levels->GetItemByID(data.Level() - 1);
        if (!below)
            return true;
        data.exp += below->exp;
        data.Level(data.Level() - 1);
    }
    // Level 1 is the floor, and a loss beyond it is dropped: 30 exp minus 50 becomes 0.
    if (data.Level() == 1 && data.exp < 0)
        data.exp = 0;
    return true;
}

// Lists the resonances the core's level has reached; a hero without a record counts as level 1.
// Needs of 1, 10 and 20 at level 12 give the first two. No value means the core has no resonances
// to offer, while an empty list means none is reached yet.
std::optional<List<int>> HolyMarkPublic::ActiveCoreResonance(int core, const Ref<HolyMarkData>& data) {
    const Ref<holycorel_ITEM> row = holycorel_Table::Find(core);
    if (!row || row->resonance_ids.IsEmpty()) {
        MyLog::Log("HolyMarkPublic ActiveCoreResonance holycorelItem is null core:{0}", core);
        return std::nullopt;
    }
    const int level = data ? data->Level() : 1;
    List<int> active;
    for (const int id : row->resonance_ids)
        if (const Ref<resonance_ITEM> resonance = resonance_Table::Find(id); resonance && resonance->need_lv <= level)
            active.Add(id);
    return active;
}

std::optional<float> HolyMarkPublic::ResonanceValue(int resonanceId, int level) {
    const Ref<resonance_ITEM> resonance = resonance_Table::Find(resonanceId);
    const Ref<holycore_lv_ITEM> row = holycore_lv_Table::Find(level);
    // Only kinds 1 to the number of bases name one; 0 would read before the first.
    if (!resonance || !row || resonance->attrvalue_type < 1 || resonance->attrvalue_type > row->attrcopies.Count())
        return std::nullopt;
    // attrvalue_type counts from 1, hence the step back. Kind 2 with bases {10, 40}, unit value 3
    // and attrvalue 4 gives 40 * 3 / 4 = 30.
    return row->attrcopies[resonance->attrvalue_type - 1] * resonance->unitvalue / resonance->attrvalue;
}

std::optional<PropertySet> HolyMarkPublic::ComputeHolyCorePros(IHolyMarkPublicLogic& logic, hero::IHeroPublic& hero,
                                                               const Ref<HolyMarkData>& data,
                                                               const std::optional<List<int>>& activeList,
                                                               std::optional<PropertySet> pros, bool bConnect) {
    return ComputeHolyCorePros(logic.IsOpen(SYSTEMIDCORE), hero.resID(), hero.guid(), data, activeList, std::move(pros),
                               bConnect ? &hero : nullptr);
}

// Adds the active resonances to pros. If the core is closed, the hero is unknown or nothing is
// active, pros comes back as given, which may be no value at all.
std::optional<PropertySet> HolyMarkPublic::ComputeHolyCorePros(bool coreOpen, int heroId, Guid heroGuid,
                                                               const Ref<HolyMarkData>& data,
                                                               const std::optional<List<int>>& activeList,
                                                               std::optional<PropertySet> pros,
                                                               hero::IHeroPublic* connectTo) {
    if (!coreOpen)
        return pros;
    if (!HeroTable::Find(heroId)) {
        MyLog::Log("HolyMarkPublic ComputeHolyCorePros heroItem is null");
        return pros;
    }
    if (!activeList || activeList->IsEmpty())
        return pros;
    const int level = data ? data->Level() : 1;
    if (!holycore_lv_Table::Find(level)) {
        MyLog::Log("HolyMarkPublic ComputeHolyCorePros holycore_Lv_item heroguid:{0},levle:{1} is null ", heroGuid,
                   level);
        // Unlike the returns above, this one gives no value even if pros was passed in, so the
        // result has to be tested before use.
        return std::nullopt;
    }
    if (!pros)
        pros.emplace();
    for (const int id : *activeList) {
        const std::optional<float> raw = ResonanceValue(id, level);
        if (!raw)
            continue;
        // Needs no null check, as ResonanceValue gives a value only when this row exists.
        const Ref<resonance_ITEM> resonance = resonance_Table::Find(id);
        const ProType type = Pro(resonance->attr_type);
        const double value = battle::PlaceFightEnum::GetRealProValue(type, *raw);
        // With a hero to connect to, the value is added with that hero's card and public
        // properties at hand; otherwise it is added by itself.
        if (connectTo)
            BattleProperty::ComputeConnectTypePros(type, value, connectTo->GetCardPro(), connectTo->GetPublicPro(),
                                                   *pros);
        else
            BattleProperty::ComputeTypePros(type, value, *pros);
    }
    return pros;
}

int64_t HolyMarkPublic::ComputeHolyCoreBattle(IHolyMarkPublicLogic& logic, hero::IHeroPublic& hero,
                                              const Ref<HolyMarkData>& data,
                                              const std::optional<List<int>>& activeList) {
    if (!data)
        return 0;
    // A copy, because the next call is handed the hero itself and the sums are good only until it
    // is recomputed.
    const PropertySet base = CurrentSums(hero);
    const std::optional<PropertySet> change = ComputeHolyCorePros(logic, hero, data, activeList, std::nullopt, true);
    if (!change)
        return 0;
    // Measures the change in power when the core's properties are taken off the sums. That comes
    // out as a loss, so abs turns -250 into a share of 250.
    return std::abs(PowerOfChange(hero, base, *change, false));
}

} // namespace game::holy_mark
