#pragma once

namespace game::dispatch {

/// The mission list with its hero-selection panel, opened from the hub and the main line.
constexpr const char* AppointMissionName = "AppointMission";
/// One running mission.
constexpr const char* AppointTipUIName = "AppointTipUI";
/// The preview of a reward row, opened with the row's id.
constexpr const char* RewardTipsName = "RewardTips";

} // namespace game::dispatch
