#pragma once

// What the wheel war adds to the line-up editor: the bonus rates that the line-up would earn at the chosen
// difficulty, and a short-lived tip over a hero put in by a tap.

#include "ui/core/UIItemWidget.h"

namespace game::wheel_war {

class WheelWarTeamLeftTopWidget final : public UIItemWidget {
public:
    static void Describe(Class<WheelWarTeamLeftTopWidget>& c);

    void Refresh(int difficultyId);

private:
    Ref<Label> spTxt;
    Ref<Label> firstBattleTxt;
};

class WheelWarTeamFloatTip final : public UIItemWidget {
public:
    static void Describe(Class<WheelWarTeamFloatTip>& c);

    /// Removes itself after `time` seconds.
    void SetData(bool showSp, bool showFirst);

private:
    Routine RemoveLater();

    Ref<Node> spObj;
    Ref<Node> firstObj;
    float time = 5;
};

} // namespace game::wheel_war
