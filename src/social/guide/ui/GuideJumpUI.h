#pragma once

#include "ui/windows/View.h"

namespace game::guide {

/// Offers to skip a guide that seems unable to go on. It blocks nothing.
class GuideJumpUI final : public View {
public:
    static constexpr const char* UIName = "GuideJumpUI";

    static void Describe(Class<GuideJumpUI>& c);

    void JumpGuide();
};

} // namespace game::guide
