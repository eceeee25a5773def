/*
 * Counts a displayed number to a new value, in a label or a picture number. A run with a value
 * first calls the base run, then either adopts a counting tween or shows the value and ends at
 * once. The new value is stored when the tween starts, so `nowNum` holds the target and not the
 * number on screen.
 */
#include "ui/tweens/values/UINodeNumberRunTween.h"

#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/numbers/ANumberImgUI.h"

namespace game {

void UINodeNumberRunTween::RunTween(int v) {
    RunTween();
    if (first)
        ShowAtOnce(v);
    else
        Adopt(UITween::NumberRun(node()->Get<Label>(), v, m_time, {}, progressCallback));
    nowNum = v;
}

void UINodeNumberRunTween::RunTween(int64_t v) {
    RunTween();
    if (first)
        ShowAtOnce(v);
    else
        Adopt(UITween::NumberRun(node()->Get<Label>(), v, m_time, {}, progressLongCallback));
    nowLongNum = v;
}

void UINodeNumberRunTween::SetNumber(int v) {
    nowNum = v;
    ShowAtOnce(v);
}

void UINodeNumberRunTween::SetNumber(int64_t v) {
    nowLongNum = v;
    ShowAtOnce(v);
}

// Serves both widths, since an int widens without loss. Clearing `first` here means that a
// SetNumber also counts as the first value, and the next run is animated.
void UINodeNumberRunTween::ShowAtOnce(int64_t v) {
    node()->Get<Label>()->SetText(std::to_string(v));
    TweenEnd();
    first = false;
}

void UINodeNumberRunTween::OnDestroy() {
    UINodeBaseTween::OnDestroy();
    progressCallback = nullptr;
    progressLongCallback = nullptr;
}

void UINodeNumberImgRunTween::RunTween(int v) {
    RunTween();
    const auto display = node()->Get<ANumberImgUI>();
    // Given 50 and then 80 after the initial 0, the 50 appears at once and the 80 is counted to.
    if (nowNum != 0) {
        Adopt(UITween::NumverImgRun(display, v, m_time));
    } else {
        display->SetNum(v);
        TweenEnd();
    }
    nowNum = v;
}

} // namespace game
