/*
 * Shows a page by moving the content back from `startPos` by one pitch for each page before it.
 * Arrow methods, swipes, dots and the timer go through `JumpPage`, which slides and lets `SetPage`
 * commit the page when the slide completes; a drag commits pages as it passes them. `OnUpdate`
 * compares the number of children with `nowCount` each frame, so pages may come and go while the
 * list is shown.
 */
#include "ui/widgets/lists/PageList.h"

#include "base/Format.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/input/MoveEventNode.h"
#include "ui/widgets/items/CreateGameObjectBindID.h"

namespace game {

void PageList::Describe(Class<PageList>& c) {
    c.Base<Component>();
    c.Field<&PageList::upPageObj>();
    c.Field<&PageList::downPageObj>();
    c.Field<&PageList::isHorizontal>();
    c.Field<&PageList::moveTime>();
    c.Field<&PageList::layoutGroup>();
    c.Field<&PageList::parentRectTransform>();
    c.Field<&PageList::pagePointObj>();
    c.Field<&PageList::pagePointObjParent>();
    c.Field<&PageList::moveEventNode>();
    c.Field<&PageList::autoMoveTimeOffset>();
    c.Method<&PageList::UpPage>();
    c.Method<&PageList::DownPage>();
    c.Method<&PageList::JumpPage>();
}

void PageList::OnCreate() {
    startPos = parentRectTransform->localPosition();
    if (pagePointObj)
        pagePointObj->SetActive(false);
    if (moveEventNode) {
        moveEventNode->onMove = Bind<&PageList::OnDrag>(this);
        moveEventNode->onEnd = Bind<&PageList::OnRelease>(this);
        moveEventNode->leftFastMove = Bind(this, [this] { OnSwipe(1); });
        moveEventNode->rightFastMove = Bind(this, [this] { OnSwipe(-1); });
    }
    RestartCountdown();
}

void PageList::OnStart() {
    // Taken again, so that a content moved between creation and start has its new place as the
    // position of page 1.
    startPos = parentRectTransform->localPosition();
}

void PageList::OnUpdate() {
    // Must be set before `FollowPageCount`, whose calls to `SetPage` would otherwise only store
    // the number.
    _firstUpdate = true;
    FollowPageCount();
    if (autoMoveTimeOffset >= 0 && nowCount >= 2)
        TurnByTimer();
}

void PageList::JumpPage(int p) {
    // `page` keeps its old number during the slide and changes on completion, whereas the callback
    // gets the clamped target at once.
    SlideTo(p)->OnComplete(Bind(this, [this, p] { SetPage(p); }));
    Invoke(startChangePageCallback, ClampPage(p));
}

void PageList::SetPage(int p) {
    // A page 5 set before the first frame is stored as it is; when `FollowPageCount` then finds 3
    // pages, it calls `SetPage` again and the number becomes 3.
    page = _firstUpdate ? ClampPage(p) : p;
    if (!_firstUpdate)
        return;
    parentRectTransform->SetLocalPosition(PagePosition(page));
    if (upPageObj)
        upPageObj->SetActive(nowCount > 1 && page != 1);
    if (downPageObj)
        downPageObj->SetActive(nowCount > 1 && page != nowCount);
    MarkDots();
}

void PageList::SetEnable(bool b) {
    // Read by the dots' click handlers alone; the timer, `UpPage` and `DownPage` do not consult
    // it.
    _enable = b;
    if (moveEventNode)
        moveEventNode->SetEnabled(b);
}

float PageList::Pitch() const {
    return (layoutGroup->cellSize() + layoutGroup->spacing())[isHorizontal ? 0 : 1];
}

Vector3 PageList::PagePosition(int p) const {
    // With a pitch of 500, page 3 puts the content 1000 to the left of `startPos`, or 1000 above
    // it in a vertical list.
    return startPos + (isHorizontal ? Vector3::Left : Vector3::Up) * ((ClampPage(p) - 1) * Pitch());
}

Ref<Tween> PageList::SlideTo(int p) {
    // Ends the former slide first, so that two tweens do not move the content at once.
    StopSliding();
    tween = UITween::MoveInLocal(parentRectTransform, parentRectTransform->localPosition(), PagePosition(p), moveTime);
    return tween;
}

void PageList::StopSliding() {
    if (tween)
        tween->Kill();
}

void PageList::FollowPageCount() {
    const int former = std::exchange(nowCount, parentRectTransform->childCount());
    if (nowCount == former)
        return;
    RebuildDots();
    // Either the page was set before it existed, or it has gone; an emptied list starts again at its first page, and
    // so does one whose page was never set, so that its first dot marks the page it shows.
    if (nowCount == 0 || page < 1)
        SetPage(1);
    else if (page > former || page > nowCount)
        SetPage(page);
}

void PageList::RebuildDots() {
    if (!pagePointObjParent || !pagePointObj)
        return;
    // Runs over a copy of the children, so that destroying dots does not disturb the loop. The
    // template is spared, as the new dots are cloned from it.
    for (const Ref<Node>& old : List(pagePointObjParent->children()))
        if (old != pagePointObj)
            old->DestroyNow();

    for (int number = 1; number <= nowCount; ++number) {
        const Ref<Node> dot = pagePointObj->Clone(pagePointObjParent);
        for (const Ref<Label>& label : dot->GetAllBelow<Label>(Search::All))
            label->SetText(ToText(number));
        dot->Add<CreateGameObjectBindData>()->m_id = number;
        // `OnCreate` hides the template, so its copies are shown explicitly.
        dot->SetActive(true);
        EventTriggerListener::Get(dot)->onClick = Bind(this, [this, number] {
            if (_enable)
                JumpPage(number);
        });
    }
    MarkDots();
}

void PageList::MarkDots() const {
    constexpr float CurrentDotScale = 1.5f;
    if (!pagePointObjParent)
        return;
    int number = 0;
    for (const Ref<Node>& dot : pagePointObjParent->children()) {
        if (dot == pagePointObj)
            continue;
        // The template is skipped before the count goes up, so the numbers match those given in
        // `RebuildDots`.
        const bool current = ++number == page;
        const List<Ref<PagePointChoose>> markers = dot->GetAllBelow<PagePointChoose>(Search::All);
        for (const Ref<PagePointChoose>& marker : markers)
            marker->node()->SetActive(current);
        if (markers.IsEmpty())
            dot->SetLocalScale(Vector3::One * (current ? CurrentDotScale : 1));
    }
}

void PageList::TurnByTimer() {
    moveOffsetTime -= GameTime::delta();
    if (moveOffsetTime > 0)
        return;
    // The countdown includes `moveTime`: an offset of 3 with a slide of 0.4 turns about every 3.4,
    // which leaves a pause of 3 after the slide.
    RestartCountdown();
    // The direction holds until an end is reached: three pages go 1, 2, 3, 2, 1, 2.
    autoRightMove = autoRightMove ? page < nowCount : page <= 1;
    JumpPage(autoRightMove ? page + 1 : page - 1);
}

void PageList::OnDrag(Vector3 step) {
    RestartCountdown();
    if (!isHorizontal)
        return;
    StopSliding();
    const Vector3 position = parentRectTransform->localPosition() + Vector3::Right * step.x;
    parentRectTransform->SetLocalPosition(position);
    // A neighbour becomes the current page once the content reaches its position. At either end
    // the clamped neighbour is the current page itself, so `SetPage` puts the content back and it
    // cannot be dragged further out.
    if (step.x > 0 && position.x >= PagePosition(page - 1).x)
        SetPage(page - 1);
    else if (step.x <= 0 && position.x <= PagePosition(page + 1).x)
        SetPage(page + 1);
}

void PageList::OnRelease() {
    if (isHorizontal) {
        const float dragged = parentRectTransform->localPosition().x - PagePosition(page).x;
        // With a pitch of 500, letting go 300 to the left turns to the next page, while 200 slides
        // back.
        if (std::abs(dragged) > Pitch() / 2)
            JumpPage(page - Sign(dragged));
        else
            NowPage();
    }
    RestartCountdown();
}

void PageList::OnSwipe(int pages) {
    RestartCountdown();
    JumpPage(page + pages);
}

} // namespace game
