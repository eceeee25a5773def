#pragma once

#include "ui/widgets/progress/ASlider.h"

namespace game::profile {

/// The own player's experience. A gain fills it once for each level, while the target label counts the levels up.
class PlayerExpBar final : public ASlider {
public:
    static void Describe(Class<PlayerExpBar>& c);

private:
    void OnCreate() override;

    void ExpChangeHandler(int oldLevel, int level, int gainExp);
    void LevelChangeHandler(int level, int oldLevel);
    /// Names the level, and counts towards what it needs.
    void EnterLevel(int level);
    void ShowEnd(int level);

    int expNeeded = 0; // 0 at the last level, whose bar is full
};

/// Makes a bar in a template that has no code for it.
class PlayerExpItem final : public UIItemWidget {
public:
    static void Describe(Class<PlayerExpItem>& c);

    Ref<IProgress> progress;

private:
    void OnStart() override;

    Ref<Node> expRoot;
    bool hideCount = false;
};

} // namespace game::profile
