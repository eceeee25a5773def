#pragma once

// Shows one page at a time of a row or column of equal pages, which are the children of a content with a grid layout.
// It turns them on swipes, on taps on its dots and by a timer, and keeps the dots and the arrows in step. Pages count
// from 1, and a page out of range stands for the nearest one.

#include "base/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

class GridLayout;
class MoveEventNode;
class Tween;

/// Marks the parts of a page dot that only the current page's dot shows. A dot without any is enlarged instead.
class PagePointChoose final : public Component {};

class PageList final : public Component {
public:
    static void Describe(Class<PageList>& c);

    int nowPage() const { return page; }

    void UpPage() { JumpPage(page - 1); }
    void DownPage() { JumpPage(page + 1); }
    void JumpPage(int p);
    /// Slides back to the current page.
    void NowPage() { SlideTo(page); }
    /// At once. Before the first frame the page is only remembered, so it may be set before the pages exist.
    void SetPage(int p);
    /// Of swipes and of taps on the dots.
    void SetEnable(bool b);

    Ref<Node> upPageObj;
    Ref<Node> downPageObj;
    bool isHorizontal = true;
    float moveTime = 0.4f;
    Ref<GridLayout> layoutGroup;
    Ref<Node> parentRectTransform;
    Ref<Node> pagePointObj;
    Ref<Node> pagePointObjParent;
    Ref<MoveEventNode> moveEventNode;
    /// The pause between automatic turns, which swing to and fro; negative for none.
    float autoMoveTimeOffset = -1;
    /// With the target page, when a turn begins.
    Action<int> startChangePageCallback;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { startChangePageCallback = nullptr; }

    int ClampPage(int p) const { return std::max(1, std::min(nowCount, p)); }
    float Pitch() const;
    Vector3 PagePosition(int p) const;
    Ref<Tween> SlideTo(int p);
    void StopSliding();

    void FollowPageCount();
    void RebuildDots();
    void MarkDots() const;
    void TurnByTimer();
    void RestartCountdown() { moveOffsetTime = autoMoveTimeOffset + moveTime; }

    void OnDrag(Vector3 step);
    void OnRelease();
    void OnSwipe(int pages);

    int nowCount = 0;
    int page = 0;
    Vector3 startPos;
    Ref<Tween> tween;
    float moveOffsetTime = -1;
    bool autoRightMove = true;
    bool _firstUpdate = false;
    bool _enable = true;
};

} // namespace game
