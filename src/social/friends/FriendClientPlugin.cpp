#include "social/friends/FriendClientPlugin.h"

#include "social/friends/FriendLogic.h"
#include "social/friends/Values.h"

namespace game::friends {

void FriendClientPlugin::DeclareClasses() {}

Task<> FriendClientPlugin::ReadyResources() {
    Values::Init();
    return {};
}

Task<> FriendClientPlugin::Create() {
    RegTemplate<FriendLogic>(FriendLogicId);
    return {};
}

} // namespace game::friends
