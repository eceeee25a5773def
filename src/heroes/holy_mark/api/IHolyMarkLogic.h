#pragma once

// The player's holy marks: bag marks, what each hero wears in its six slots, and each hero's holy core. The server
// owns them; marks change as backpack items, slots and cores through the answers to the holy mark requests.
//
//     GetPlayerLogic<holy_mark::IHolyMarkLogic>()->CoreLevelUp.Add(this, [] { ... });
//
// Every player has it. The holy marks' own windows read the marks and their battle power through it, send the
// requests through it and listen to its events.

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "battle/rules/properties/PlaceFightEnum.h"

#include <cstdint>
#include <optional>

namespace game {
class View;
}
namespace game::backpack {
class IItem;
}
namespace game::hero {
class IHero;
class IHeroPublic;
} // namespace game::hero

namespace game::holy_mark {

constexpr Guid HolyMarkLogicId{"B2BB2042-0B37-4238-B07F-8D2AA0E7A033"};

class DBHolyMarkData;
class HolyMarkData;
class HolyMarkDatas;
class LocalHolyMarkData;

/// What the server shares with the client.
class IHolyMarkPublicLogic {
public:
    virtual ~IHolyMarkPublicLogic() = default;

    /// The bag item of that GUID when it is a holy mark, or null.
    virtual Ref<DBHolyMarkData> GetHolyMarkData(Guid holyMarkGuid) const = 0;
    /// The hero's slots and core, or null.
    virtual Ref<HolyMarkData> GetHeroHolyMarkData(Guid heroGuid) const = 0;
    /// Whether the feature behind a system id is open to the player.
    virtual bool IsOpen(int systemId) const = 0;
    /// The hero's marks and core, computed afresh; a hero without a record has the core of level 1.
    virtual battle::PropertySet GetHeroHolyMarkPros(hero::IHeroPublic& hero) = 0;
    /// What the mark gives back of its refine charge and itself when it is fed at that level.
    virtual int GetRefineMoneyReturnCount(const Ref<DBHolyMarkData>& mark, int level) const = 0;

    Event<const Ref<backpack::IItem>&> RefineHolyMarkEvent;
    Event<const List<Ref<DBHolyMarkData>>&> MakeHolyMarkEvent;
};

class IHolyMarkLogic : public virtual IHolyMarkPublicLogic {
public:
    /// The level that the hero's core reaches, or its starting level when it has none.
    virtual int HeroHolyCoreLevel(Guid heroGuid) const = 0;
    /// Opens the making window on a mode and level (0: the first unlocked).
    virtual void OpenMake(int mod, int lv) = 0;

    // Queries of the windows.

    /// The saved block: the refine bubbles' flags and the making luck; null before the server sends it.
    virtual Ref<HolyMarkDatas> Saved() const = 0;
    /// The bag views of a type, or of all for -1, in cache order.
    virtual List<Ref<LocalHolyMarkData>> GetHolyMarkSortDic(int type) const = 0;
    virtual bool HasEquipedHolymarkOfHero(Guid heroGuid) const = 0;
    virtual int64_t ComputeAllEquipedHolyMarkBattle(hero::IHeroPublic* hero) = 0;
    virtual int64_t GetHolyMarkBattleByPos(hero::IHeroPublic* hero, int pos) const = 0;
    /// What `mark` would add to the hero in place of `old`; 0 for a mark above the hero's level.
    virtual int64_t ComputeHolyMarkBattleInBackpack(hero::IHeroPublic* hero, const Ref<DBHolyMarkData>& mark,
                                                    const Ref<DBHolyMarkData>& old) = 0;
    virtual int GetHeroCanStrengthCountRed(hero::IHeroPublic* hero, bool containsEmptyBag = false) = 0;
    /// Shows how the battle value of the selected hero changed.
    virtual void CreateHeroBattleChange() const = 0;

    // Making, refining and feeding; each shows a tip instead of sending when its rules refuse.

    virtual Task<> MakeHolyMark(int lv, int mod, bool isSenior) = 0;
    virtual Task<> HolyCoreStrength(Guid heroGuid, List<Guid> list) = 0;
    virtual Task<> RefineHolyMark(Guid holyMarkGuid, std::optional<List<int>> lockList, Action<> callback = {}) = 0;
    virtual Task<> SaveRefineHolyMark(Action<> callback = {}) = 0;
    /// Gives the making window's view, or null.
    virtual Task<Ref<View>> EnterMake(int mod, int lv, bool isOpenMakeUI) = 0;
    virtual void EnterStrength(const Ref<hero::IHero>& hero) = 0;
    virtual void EnterRefine(const Ref<hero::IHero>& hero, Guid guid) = 0;
    virtual void RecordRefineUIStateOut() = 0;

    // Equipping.

    virtual Task<> EquipHolyMark(Guid heroGuid, int pos, Guid holyMarkGuid) = 0;
    virtual Task<> UnEquipHolyMark(Guid heroGuid, int pos) = 0;
    virtual Task<> OneKeyEquipHolyMark(Guid heroGuid) = 0;
    virtual Task<> OneKeyUnEquipHolyMark(Guid heroGuid) = 0;

    /// The hero of the holy mark tab; null while it is hidden.
    Ref<hero::IHero> currentSelectHero;
    /// The type of the open selection window, -1 without one.
    int selectHolyMarkType = -1;

    /// A core was fed, with its new level.
    Event<int /*level*/> CoreLevelUp;
    Event<> HolyCoreSuccEvent;
    Event<> SaveRefineMarkSuccResult;
    Event<> HolyMarkChangeEvent;
    Event<> EquipSuccessEvent;
    Event<> EquipRefreshEvent;
    Event<Guid, bool> ChangeLockHolyMarkSuccEvent; // nothing raises it
    Event<> CloseRefineBubbleOutEvent;
};

} // namespace game::holy_mark
