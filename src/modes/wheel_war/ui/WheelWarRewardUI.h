#pragma once

// The result of a run: the battles fought, the score, the rewards of the whole run and whether it beat the day's
// best. Closing it ends the run on the client.

#include "ui/windows/View.h"

namespace game::wheel_war {

class WheelWarRewardUI final : public View {
public:
    static void Describe(Class<WheelWarRewardUI>& c);

    void Close() override;

private:
    void CreateImp() override;

    Ref<Label> vectoryCountTxt;
    Ref<Label> scoreTxt;
    Ref<Node> rewardRoot;
    Ref<Node> maxScoreGo;
    Ref<Node> rewardTipGo;
};

} // namespace game::wheel_war
