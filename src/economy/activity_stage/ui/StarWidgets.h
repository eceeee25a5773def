#pragma once

// A star of a stage, and a line of a star condition with its star.

#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
}

namespace game::activity_stage {

class Star final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/ActivityStage/Star";

    static void Describe(Class<Star>& c);

    void SetLight(bool light);

    Ref<Image> imgStarBg;
    Ref<Node> starLightObjs;
};

class StarMsg final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/ActivityStage/StarMsg";

    static void Describe(Class<StarMsg>& c);

    void Init(const std::string& msg, bool light);

    Ref<Label> msgText;
    /// Carries a Star.
    Ref<Node> star;
};

} // namespace game::activity_stage
