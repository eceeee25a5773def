/*
 * Names the reward pop-up's window without pulling in its class.
 */
#pragma once

namespace game::reward {

constexpr const char* RewardUIName = "RewardUI";

} // namespace game::reward
