#pragma once

// The player's holy marks: bag marks, what each hero wears in its six slots, and each hero's holy core. The server
// owns them; marks change as backpack items, slots and cores through the answers to the holy mark requests.
//
//     if (const auto marks = FindPlayerLogic<holy_mark::IHolyMarkLogic>())
//         marks->CoreLevelUp.Add(this, [] { ... });

#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "base/Task.h"

namespace game::hero {
class IHero;
}

namespace game::holy_mark {

constexpr Guid HolyMarkLogicId{"B2BB2042-0B37-4238-B07F-8D2AA0E7A033"};

class DBHolyMarkData;
class HolyMarkData;

/// What the server shares with the client.
class IHolyMarkPublicLogic {
public:
    virtual ~IHolyMarkPublicLogic() = default;

    /// The bag item of that GUID when it is a holy mark, or null.
    virtual Ref<DBHolyMarkData> GetHolyMarkData(Guid holyMarkGuid) const = 0;
    /// The hero's slots and core, or null.
    virtual Ref<HolyMarkData> GetHeroHolyMarkData(Guid heroGuid) const = 0;
};

class IHolyMarkLogic : public virtual IHolyMarkPublicLogic {
public:
    /// The level that the hero's core reaches, or its starting level when it has none.
    virtual int HeroHolyCoreLevel(Guid heroGuid) const = 0;
    /// Opens the making window on a mode and level (0: the first unlocked).
    virtual void OpenMake(int mod, int lv) = 0;

    /// A core was fed, with its new level.
    Event<int /*level*/> CoreLevelUp;
};

} // namespace game::holy_mark
