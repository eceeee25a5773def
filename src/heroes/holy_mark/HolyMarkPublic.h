#pragma once

// The holy mark rules that the client shares with the server: what a mark and a hero's core add to the hero, what a
// mark is worth in a slot, whether it may be refined or improves a slot, and how a core's experience moves over its
// levels. All of them are stateless; a missing row or mark gives 0, false or the map unchanged.

#include "base/Guid.h"
#include "base/List.h"
#include "heroes/hero/api/IHero.h"
#include "records/holy_mark/HolyMarkData.h"

#include <cstdint>
#include <optional>

namespace game::backpack {
class IBackPackPublicLogic;
}

namespace game::holy_mark {

class HolyMarkPublicLogic;
class IHolyMarkPublicLogic;
struct holymark_ITEM;

using hero::PropertySet;

/// The client's view of one mark, with its attributes computed once.
class LocalHolyMarkData : public Object {
public:
    int type = 0;
    int heroLv = 0;
    Ref<DBHolyMarkData> dBHolyMarkData; // null in a place-holder of an empty slot
    PropertySet pros;
};

/// What views add to one hero's combat power in place of one worn view, all reckoned from one reading of the hero. Each
/// answer is that of HolyMarkPublic::ComputeHolyMarkBattle(hero, view, worn) as long as neither the hero nor the worn
/// view changes, so that scoring a whole bag reads the hero once.
class SlotScorer {
public:
    /// Reads the hero's attributes and skills in place: the hero must outlive the scorer and stay as it is meanwhile.
    SlotScorer(hero::IHeroPublic& hero, const Ref<LocalHolyMarkData>& worn);
    int64_t Power(const Ref<LocalHolyMarkData>& view) const;

private:
    const PropertySet& base() const { return hasWorn ? wornOff : *sums; }

    const PropertySet* sums;
    const hero::SkillLevels* skills;
    const PropertySet* card;
    /// The sums without the worn mark, when there is one.
    PropertySet wornOff;
    bool hasWorn = false;
    int basePower = 0;
};

struct HolyMarkPublic {
    static constexpr int SYSTEMID = 9;      // the holy marks
    static constexpr int SYSTEMIDCORE = 23; // the holy core

    // One mark.

    /// The value of one line, unrounded.
    static double GetProsByID(const DBHolyMarkData& mark, const Ref<SubAttrData>& line);
    /// How many more rare lines the mark may get when the lines of `lockList` are kept; may be negative.
    static int GetSurplusRareCount(const DBHolyMarkData& mark, const List<int>* lockList);
    /// Adds one mark's attributes to `pros`.
    static PropertySet& ComputeHolyMarkPros(const Ref<DBHolyMarkData>& mark, PropertySet& pros);
    static PropertySet ComputeHolyMarkPros(const Ref<DBHolyMarkData>& mark);
    /// What the view adds to the hero's combat power in a slot that holds `equiped`.
    static int64_t ComputeHolyMarkBattle(hero::IHeroPublic* hero, const Ref<LocalHolyMarkData>& view,
                                         const Ref<LocalHolyMarkData>& equiped);
    /// The same with the attributes computed afresh.
    static int64_t ComputeHolyMarkBattle(hero::IHeroPublic* hero, const Ref<DBHolyMarkData>& mark,
                                         const Ref<DBHolyMarkData>& equiped);
    /// The lines whose grade is at least `needQuality`.
    static int GetNumOfQualityPros(int needQuality, const Ref<DBHolyMarkData>& mark);
    /// A Gold mark of the bag whose level has refine prices.
    static bool IsCanRefine(const Ref<DBHolyMarkData>& mark, const backpack::IBackPackPublicLogic* backpack);
    /// Whether the mark would raise the hero's combat power in slot `pos`. The hero's level is not tested.
    static bool IsCanStrength(hero::IHeroPublic* hero, const Ref<DBHolyMarkData>& mark, int pos,
                              HolyMarkPublicLogic& logic);
    static bool IsHeroCanUnEquip(const hero::IHeroPublic* hero, const Ref<HolyMarkData>& data);
    static int GetHolyMarkLevel(const Ref<DBHolyMarkData>& mark);

    // The holy core.

    /// Moves the core's experience by `change` over its levels; true when the record changed.
    static bool AddExp(Guid guid, HolyMarkData& data, int64_t change);
    /// The resonances of the core that the record's level reaches, level 1 without a record; none without a row.
    static std::optional<List<int>> ActiveCoreResonance(int core, const Ref<HolyMarkData>& data);
    /// Adds the resonances' attributes; `pros` as given while the core is closed, none without a level row.
    static std::optional<PropertySet> ComputeHolyCorePros(IHolyMarkPublicLogic& logic, hero::IHeroPublic& hero,
                                                          const Ref<HolyMarkData>& data,
                                                          const std::optional<List<int>>& activeList,
                                                          std::optional<PropertySet> pros, bool bConnect);
    /// The same for a hero known by its template and GUID, with the core's opening given; the resonances are linked to
    /// the attributes of `connectTo` when one is given.
    static std::optional<PropertySet> ComputeHolyCorePros(bool coreOpen, int heroId, Guid heroGuid,
                                                          const Ref<HolyMarkData>& data,
                                                          const std::optional<List<int>>& activeList,
                                                          std::optional<PropertySet> pros,
                                                          hero::IHeroPublic* connectTo = nullptr);
    static int64_t ComputeHolyCoreBattle(IHolyMarkPublicLogic& logic, hero::IHeroPublic& hero,
                                         const Ref<HolyMarkData>& data, const std::optional<List<int>>& activeList);
    /// A resonance's value at a core level: entry `attrvalue_type` of the level's bases; none outside them.
    static std::optional<float> ResonanceValue(int resonanceId, int level);
};

} // namespace game::holy_mark
