#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

/// The first scene's start screen, which shows until the login has one of its own.
class UIStart : public UIItemWidget {
public:
    /// Called once the configuration is known, for a screen whose logo depends on it.
    virtual void ResetLogo() {}
};

} // namespace game
