#pragma once

#include "ui/core/UIItemWidget.h"

namespace game::activity {

/// A part of an activity panel that needs no code of its own.
class ActivityChild final : public UIItemWidget {};

} // namespace game::activity
