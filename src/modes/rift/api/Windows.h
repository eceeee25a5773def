/*
 * Window names of the rift, shared so that opening, finding and closing a window agree.
 */
#pragma once

namespace game::rift {

constexpr const char* ShiKongLieXiName = "ShiKongLieXi";
constexpr const char* ShiKongLieXiRoomName = "ShiKongLieXiRoom";
constexpr const char* ShiKongLieXiRewardPanelName = "ShiKongLieXiRewardPanel";

} // namespace game::rift
