#pragma once

namespace game::wheel_war {

/// Choosing the pool of a run, with the day's star rewards and scores.
constexpr const char* WheelWarMainName = "WheelWarMainUI";
constexpr const char* WheelWarWeekRewardName = "WheelWarWeekRewardUI";
/// The run in progress: an opponent for each difficulty.
constexpr const char* WheelWarChallengeName = "WheelWarChallengeUI";
/// The result of a run; closing it ends the run.
constexpr const char* WheelWarRewardName = "WheelWarRewardUI";
constexpr const char* WheelWarScoreRankingName = "WheelWarScoreRankingUI";

} // namespace game::wheel_war
