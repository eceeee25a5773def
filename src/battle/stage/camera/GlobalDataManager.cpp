/*
 * Decides which side the friend icon and mini map sit on: an explicit choice wins, and Unknown
 * falls back to handedness.
 */
#include "battle/stage/camera/GlobalDataManager.h"

namespace game::stage {

bool ConfigModel::Param::IsFriendIconLeft() const {
    return friendIcon == FriendIconPos::Unknown ? handednessType == HandednessType::L : friendIcon == FriendIconPos::L;
}

bool ConfigModel::Param::IsMiniMapLeft() const {
    return miniMap == MiniMapPos::Unknown ? handednessType == HandednessType::L : miniMap == MiniMapPos::L;
}

} // namespace game::stage
