#pragma once

// Which game systems the player may use. A system is a row of the Menus table. The server alone decides that one is
// *unlocked*; one that takes part in the weekly rotation is *open* only while its window runs as well.
//
// A button needs no code for this: see content/UI/SystemOpen/.

#include "base/Event.h"
#include "base/Guid.h"
#include "social/system_open/api/WeekRoundTimeData.h"

#include <string>

namespace game::system_open {

constexpr Guid SystemOpenLogicId{"413F3C3C-E9D1-415F-8EF4-EB9B5C44C3EE"};

/// What a system asks of the player, for showing only.
class IMenu_Data {
public:
    static constexpr int NotRequired = -1;

    virtual ~IMenu_Data() = default;

    virtual int unlockLevel() const = 0;
    virtual int unLockMainLineID() const = 0;
    virtual int unLockRiskerLevel() const = 0;
};

class IMenu_s_Data {
public:
    virtual ~IMenu_s_Data() = default;

    virtual const std::string& unlockDesc() const = 0;
};

class ISystemOpenPublicLogic {
public:
    virtual ~ISystemOpenPublicLogic() = default;

    /// Unlocked, and inside its window.
    virtual bool GetOpenState(int systemID) const = 0;
    /// Unlocked, whatever its window.
    virtual bool GetConditionOpenState(int systemID) const = 0;
    /// Whether its window runs for this player; always, for a system outside the rotation.
    virtual bool IsSystemOpenTimeStart(int systemID) const = 0;

    /// Null without a row.
    virtual Ref<IMenu_Data> GetMenuData(int menuID) const = 0;
    virtual WeekRoundTimeData GetWeekRoundTimeData(int menuID) const = 0;

    /// A system has been unlocked during play. Those of the login are not announced.
    Event<int /*systemID*/> OnSystemOpenEvent;
    // This player's windows, as the server announces them.
    Event<int /*system_id*/, int /*openCount*/, bool /*isReStart*/> onSystemTimeStart;
    Event<int /*system_id*/> onSystemTimeEnd;
};

class ISystemOpenClinetLogic : public ISystemOpenPublicLogic {
public:
    /// Null without a row.
    virtual Ref<IMenu_s_Data> GetMenu_sData(int menuID) const = 0;

    bool GetIsOpen(int systemID) const { return GetConditionOpenState(systemID); }
    /// GetOpenState, with a tip that tells the player why not.
    virtual bool GetSystemIsOpen(int systemID) const = 0;
    /// Tells how the system is unlocked.
    virtual void ShowUnOpenMsgTip(int systemID) const = 0;
    /// That the system is outside its window if it is, and otherwise how it is unlocked.
    virtual void ShowWhyClosed(int systemID) const = 0;
};

} // namespace game::system_open
