#pragma once

#include "engine/canvas/text/Label.h"
#include "tests/ui/support/ScreenUser.h"

#include <gtest/gtest.h>

#include <string>

namespace game {

/// Taps the entry of the open players' menu that says that, a normal or a dangerous one. Fails the test and gives
/// false when the menu has no such entry.
inline bool TapPlayersMenu(ScreenUser& user, const std::string& text) {
    user.WaitOutClickBlock();
    for (const char* style : {"actionRoot/Normal", "actionRoot/Danger"})
        for (const Ref<Node>& entry : autopilot::FindAll(style))
            if (entry->GetBelow<Label>()->text() == text) {
                user.TapAt(autopilot::TapPoint(entry).value());
                return true;
            }
    ADD_FAILURE() << "no menu entry " << text;
    return false;
}

} // namespace game
