#pragma once

#include "base/Enum.h"

namespace game::friends {

/// The answer to a friend request.
GAME_ENUM(ERequestFriendState, Fail_Unknow_Error = 0, Fail_Target_Guid_Error = 1, Fail_Target_Is_Self = 2,
          Fail_Target_Friend_List_Full = 3, Fail_Target_Request_List_Full = 4, Fail_Already_In_Target_Black_List = 5,
          Fail_Already_In_Target_Request_List = 6, Fail_Self_Friend_List_Full = 7, Fail_Already_In_Self_Friend_List = 8,
          Success_Send_Request = 9, Success_Add_Friend = 10);

/// The answer to accepting a friend request.
GAME_ENUM(EPassFriendState, Fail_Unknow_Error = 0, Fail_Not_In_Request_List = 1, Fail_Target_Guid_Error = 2,
          Fail_Target_Friend_List_Full = 3, Fail_Already_In_Self_Black_List = 4, Fail_Already_In_Target_Black_List = 5,
          Fail_Self_Friend_List_Full = 6, Fail_Already_In_Self_Friend_List = 7, Success = 8);

/// The answer to black-listing a player.
GAME_ENUM(EAddToBlackListState, Fail_Unknow_Error = 0, Fail_Already_In_Black_List = 1, Fail_Black_List_Full = 2,
          Success = 3);

} // namespace game::friends
