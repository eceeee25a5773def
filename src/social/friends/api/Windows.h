#pragma once

namespace game::friends {

/// The friend window, opened without data.
constexpr const char* FriendMainName = "FriendMain";
/// Opened with a FriendInviteWindowData, through IFriendLogic::OpenInviteView.
constexpr const char* FriendInviteUIName = "FriendInviteUI";

} // namespace game::friends
