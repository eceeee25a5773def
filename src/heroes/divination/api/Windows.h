#pragma once

#include "base/Guid.h"
#include "ui/windows/WindowData.h"

namespace game::divination {

constexpr Guid DivineLogicId{"771AE882-D518-4F9B-8F39-5A8231CE1A9F"};

/// The window of divine draws, opened by name from the hub and from a fragment's sources.
constexpr const char* DivineUIName = "Divine";

/// Opens the draw window; without it the window opens as with `GuideIng` 0.
struct DivineUIData final : WindowData {
    void CollectMembers(WindowMembers& m) override { m.Add(GuideIng, 1); }

    int GuideIng = 0; // nonzero: the tutorial picks the first card one frame after opening
};

} // namespace game::divination
