#pragma once

// What other features ask of the friend feature: the friend list, the black list and its changes, and the invite
// window of the co-operative modes. While the friend feature is not in the game, FindPlayerLogic<IFriendLogic>() gives
// null and the caller skips what it would have done.

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/common/ObjectNetGuid.h"
#include "social/friends/api/PlayerClientData.h"

namespace game::friends {

class FriendData;
class FriendInviteWindowData;

constexpr Guid FriendLogicId{"E84E6FBC-525A-4B44-BB25-2F6A00543A0A"};

class IFriendLogic {
public:
    virtual ~IFriendLogic() = default;

    /// A new list, in the order in which the server listed them, then in order of arrival.
    virtual List<Ref<FriendData>> friendList() const = 0;
    virtual bool IsInMyBlackList(Guid guid) const = 0;
    /// Asks each friend's server for the friend's record and online state, all at once. Fails when one call fails.
    virtual Task<List<Ref<PlayerClientData>>> GetMyFriendListWithAllDataAsync() = 0;
    /// Opens "FriendInviteUI" with that data.
    virtual void OpenInviteView(const Ref<FriendInviteWindowData>& data) = 0;

    Event<ObjectNetGuid> onAddToBlackListEvent;
    Event<ObjectNetGuid> onRemoveFromBlackListEvent;
};

} // namespace game::friends
