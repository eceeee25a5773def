#pragma once

#include "ui/tweens/UINodeBaseTween.h"

namespace game {

class UINodeFadeTween final : public UINodeBaseTween {
public:
    static void Describe(Class<UINodeFadeTween>& c);

    void Init() override;
    void RunTween() override;
    /// Shows the final state.
    void Over();

    bool m_in = true;
};

/// Fades the illustration below the node.
class UILihuiNodeFadeTween final : public UINodeBaseTween {
public:
    static void Describe(Class<UILihuiNodeFadeTween>& c);

    void RunTween() override;

    bool m_in = true;
};

/// Changes the brightness of every image below the node.
class UINodeBrightnessTween final : public UINodeBaseTween {
public:
    static void Describe(Class<UINodeBrightnessTween>& c);

    void RunTween() override;

    float m_baseBrightness = 0;
    float m_toBrightness = 1;

private:
    void Show(float progress);
};

} // namespace game
