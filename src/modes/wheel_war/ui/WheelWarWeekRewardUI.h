#pragma once

// The week's score rewards of a tier, highest first, each with its title, its range of scores and its rewards.

#include "ui/windows/View.h"

namespace game::wheel_war {

struct danScoreItem;

class WheelWarWeekRewardItem final : public UIItemWidget {
public:
    static void Describe(Class<WheelWarWeekRewardItem>& c);

    /// `endScore` is where the reward above this one starts; the first has none.
    void SetData(const Ref<danScoreItem>& danScoreItem, int endScore, bool isFirstOne);

private:
    Ref<Label> stage1;
    Ref<Label> stage2;
    Ref<Label> score;
    Ref<Node> rewardRoot;
};

class WheelWarWeekRewardUI final : public View {
public:
    static void Describe(Class<WheelWarWeekRewardUI>& c);

    /// Fills the window for the tier of that battle value.
    void SetData(int64_t battle);

private:
    Ref<Node> content;
    Ref<Label> title;
};

} // namespace game::wheel_war
