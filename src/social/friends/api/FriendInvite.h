#pragma once

// The invite window of the co-operative modes. A mode makes the window data with the players to offer and itself as
// the delegate, and opens it through IFriendLogic::OpenInviteView. The window keeps a waiting time per mode and player
// and hands each invitation back to the delegate, which sends it and shows its own tips.

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/player/PlayerInfo.h"
#include "ui/windows/WindowData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game::friends {

GAME_ENUM(EInviteModuleType, Underground_City = 0, ShiKongLieXi = 1);

/// A mode that invites.
class IInviteFriendDelegate {
public:
    virtual ~IInviteFriendDelegate() = default;

    virtual EInviteModuleType moduleType() const = 0;
    virtual void InviteFriend(const PlayerInfoState& player) = 0;
    /// A new list of players to offer, or none when there is no candidate left.
    virtual Task<std::optional<List<PlayerInfoState>>> RefreshInviteUI() = 0;
};

/// A row of the invite window, as a mode may decorate it.
class IFriendInviteItem {
public:
    virtual ~IFriendInviteItem() = default;

    virtual void SetBattle(int64_t battle) = 0;
    virtual void SetHelp(const std::string& helpTxt) = 0;
};

class FriendInviteWindowData final : public WindowData {
public:
    static void Describe(Class<FriendInviteWindowData>& c) { c.Base<WindowData>(); }

    Ref<IInviteFriendDelegate> inviteDelegate;
    /// In the order of display.
    List<PlayerInfoState> friendList;
    /// Runs for each row before the row is filled.
    Action<const Ref<IFriendInviteItem>&, const PlayerInfoState&> InitItemCallBack;
};

} // namespace game::friends
