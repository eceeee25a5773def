#pragma once

#include "base/Enum.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class CanvasGroup;
}

namespace game::system_open {

class SystemOpenUIItem;

/// How a locked button looks. Any other value leaves it as it is.
GAME_ENUM(ESystemLockType, Mask_Grey = 1, Hidden = 2, SwitchHideObj = 3, AlphaType = 4);

/// Locks its node, a button or a tab, if the game system is not open when the widget starts: the node is muted, loses
/// its red points, and gets a frame that takes the taps and says why. Only the system's unlocking lifts that; a window
/// that starts later does not, and nothing locks it again. Without a player it does nothing.
class SystemOpenClient final : public UIItemWidget {
public:
    static void Describe(Class<SystemOpenClient>& c);

    /// Whether the system is unlocked.
    bool IsOpen() const;

    int systemOpenID = 0;
    /// An unlocked system counts as open outside its window too.
    bool onlyConditionCheck = false;
    /// The system's row decides the look, instead of `systemLockType`.
    bool WithConfig = true;
    ESystemLockType systemLockType = {};
    float targetAlpha = 0.625f;
    Ref<Node> LockHideObj;
    Ref<Node> LockShowObj;

private:
    void OnCreate() override;
    void OnStart() override;

    void Lock();
    void OnSystemOpen(int systemID);
    bool TakeStyleFromTable();
    bool AddFrame();
    void ShowStyle(bool locked);
    void ShowRedPoint(bool isOpen);

    Ref<CanvasGroup> canvasGroup;
    Ref<SystemOpenUIItem> systemOpenUI;
};

} // namespace game::system_open
