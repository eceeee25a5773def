#pragma once

// Where a tap on an activity's picture leads. The server's address goes only to the device's browser, and only when
// it is a web address; a switch id opens a game system.

#include "records/activity/BaseActivity.h"

namespace game::activity {

/// Opens the activity's address, if it has one.
void OpenJumpUrl(const BaseActivity& activity);
void SwitchToSystem(int switchID);

} // namespace game::activity
