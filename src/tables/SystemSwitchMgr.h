#pragma once

// Jump targets. Missions, notices and gifts name a window, and what it should show, only by the id of a row of the
// system-switch table. The same rows are read backwards, to tell which id describes a window or tab that is open.

#include "base/Format.h"
#include "framework/Singleton.h"
#include "tables/rows/ui/SystemSwitch_TableItem.h"

#include <functional>

namespace game {

/// What the switches need of the window layer, which provides it.
class ISwitchWindows {
public:
    virtual ~ISwitchWindows() = default;

    /// Writes the parameters into the data of the window of this name, and opens it.
    virtual void OpenWithParams(const std::string& windowName, const List<SystemSwitchParam>& params) = 0;
};

/// What they need of a window's view.
class ISwitchView {
public:
    virtual ~ISwitchView() = default;

    /// The name under which its window is registered; empty when it has no window.
    virtual std::string switchWindowName() const = 0;
    /// The id of the first member of its window's data that is marked as the tab, or -1.
    virtual int switchTabMemberId() const = 0;
};

class SystemSwitchMgr : public Singleton<SystemSwitchMgr> {
public:
    static constexpr int None = -1;

    explicit SystemSwitchMgr(Ref<ISwitchWindows> windows) : windows(std::move(windows)) {}

    /// Opens the target, unless its game system is locked.
    void SwitchToSystem(int switchID);
    bool HasSwitchID(int switchID) const;

    /// The first switch that opens this window without choosing a tab, or None.
    int HasSwitchItem(const Ref<ISwitchView>& view) const;
    /// The first switch that opens this window with this value in this member, or None.
    template <class T>
    int HasSwitchItem(const Ref<ISwitchView>& view, int memberId, const T& value) const {
        if constexpr (std::is_enum_v<T>)
            return FindByValue(view, memberId, ToText(static_cast<int64_t>(value)));
        else
            return FindByValue(view, memberId, ToText(value));
    }

    /// Whether a game system is open. While nobody has set it, only switches without a system work.
    std::function<bool(int menu)> condition;

private:
    int FindByValue(const Ref<ISwitchView>& view, int memberId, const std::string& value) const;

    Ref<ISwitchWindows> windows;
};

} // namespace game
