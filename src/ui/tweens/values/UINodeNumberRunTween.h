#pragma once

#include "ui/tweens/UINodeBaseTween.h"

namespace game {

/// Counts the label on its node to each new value. The first value is shown at once.
class UINodeNumberRunTween final : public UINodeBaseTween {
public:
    using UINodeBaseTween::RunTween;
    /// From the number that is shown.
    void RunTween(int v);
    /// From the 64-bit value given before.
    void RunTween(int64_t v);

    /// These show the value at once, and end the run.
    void SetNumber(int v);
    void SetNumber(int64_t v);

    int NowNum() const { return nowNum; }
    int64_t NowLongNum() const { return nowLongNum; }

    Action<int> progressCallback;
    Action<int64_t> progressLongCallback;

private:
    void OnDestroy() override;
    void ShowAtOnce(int64_t v);

    int nowNum = 0;
    int64_t nowLongNum = 0;
    bool first = true;
};

/// Counts the picture number on its node to each new value. The first value, and any after a 0, is shown at once.
class UINodeNumberImgRunTween final : public UINodeBaseTween {
public:
    using UINodeBaseTween::RunTween;
    void RunTween(int v);

    int nowNum = 0;
};

} // namespace game
