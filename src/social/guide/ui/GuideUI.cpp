#include "social/guide/ui/GuideUI.h"

#include "base/Class.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "social/guide/Tables.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/ui/GuideGameObject.h"
#include "social/guide/ui/GuideJumpUI.h"
#include "social/guide/ui/GuideTipUI.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/pointer/PassEvents.h"
#include "ui/windows/UIMgr.h"

namespace game::guide {

using GuideEnum::UIType;

namespace {

/// The second half of a double tap is not answered with the end lock's tip.
constexpr float ShowTipTime = 0.15f;

void ActiveEvent(bool on) {
    PointerDispatcher::Current().enabled = on;
}

bool Click(const Ref<Node>& node, const PointerEvent& event) {
    return PointerDispatcher::Send(node, &IPointerClickHandler::OnPointerClick, event);
}

} // namespace

void GuideUI::Describe(Class<GuideUI>& c) {
    c.Base<View>();
    c.Field<&GuideUI::m_base>();
    c.Field<&GuideUI::m_imgs>();
    c.Field<&GuideUI::m_guideImg>();
    c.Field<&GuideUI::passClick>();
    c.Field<&GuideUI::m_guideNewParent>();
    c.Field<&GuideUI::m_effectParent>();
    c.Field<&GuideUI::m_guideEndLock>();
    c.Field<&GuideUI::m_guide1>();
    c.Field<&GuideUI::m_guide2>();
    c.Field<&GuideUI::m_guide3>();
    c.Field<&GuideUI::m_guide4>();
    c.Field<&GuideUI::m_guideArrows>();
    c.Field<&GuideUI::m_guideTexts>();
    c.Field<&GuideUI::m_persons>();
    c.Field<&GuideUI::m_personTexts>();
    c.Field<&GuideUI::m_guide3Person>();
    c.Field<&GuideUI::m_guide3Txt>();
    c.Field<&GuideUI::m_guide4Person>();
    c.Field<&GuideUI::m_guide4Txt>();
    c.Field<&GuideUI::m_guideBubble>();
    c.Field<&GuideUI::m_guideBubbleArrows>();
    c.Field<&GuideUI::m_guideBubbleTexts>();
    c.Field<&GuideUI::m_upContent>();
    c.Field<&GuideUI::m_downContent>();
    c.Field<&GuideUI::m_arrowBigOffset>();
    c.Field<&GuideUI::m_arrowSmallOffset>();
}

void GuideUI::OnCreate() {
    m_guideObjs = {m_guide1, m_guide2, m_guide3, m_guide4};
    canvas1 = canvas();
    raycaster = node()->GetOrAdd<CanvasGroup>();
    ActiveEvent(false);
    passClick->onClick.Add<&GuideUI::GuideClick>(this);
    passClick->GetPassTarget.Add<&GuideUI::Target>(this);
    for (const Ref<Node>& layout : {m_guide2, m_guide3, m_guide4}) // on the arrow's, only the hole takes a tap
        EventTriggerListener::Get(layout)->onClickEvent = Bind<&GuideUI::MaskGuideClick>(this);
    EventTriggerListener::Get(m_guideEndLock)->onClickEvent = Bind<&GuideUI::GuideEndClick>(this);
    upContentStartPos = m_upContent->anchoredPosition();
    downContentStartPos = m_downContent->anchoredPosition();
    upContentStartParent = m_upContent->parent();
    downContentStartParent = m_downContent->parent();
}

void GuideUI::OnStart() {
    if (switchWindowName() == UIName)
        UIMgr::singleton()->Close(GuideJumpUI::UIName);
}

void GuideUI::DestroyImp() {
    DestoryNewGuideUI(); // first, or the widgets of a borrowed target would end with this view
    View::DestroyImp();
    ActiveEvent(true);
}

void GuideUI::OnDestroy() {
    View::OnDestroy();
    if (const Ref<GuideManager> manager = GuideManager::singion())
        manager->DestoryGuideUI(this);
}

// Showing a step

void GuideUI::SetGuideData(const Ref<GuideNode>& step) {
    guideNode = step;
    ActiveEvent(true);
    raycaster->hittable = !step->isBubble;
    if (!step->isBubble)
        MyLog::LogDebug("Start Guide UI:(NodeID:{0},GuideID:{1},Step:{2})", step->m_nodeId, step->m_id, step->step);
    // A step without an overlay only hides the window: what it showed stays as it was until a step shows.
    if (!step->needsTarget())
        return node()->SetActive(false);

    guideGameObject = nullptr;
    m_showRect = nullptr;
    isEnd = false;
    DestoryNewGuideUI();
    LeaveEndLock();
    HideLayouts();
    node()->SetActive(true);

    if (step->guideUIType != UIType::Instant) {
        InitContentPos();
        ShowLayout();
        guideGameObject = step->FindGuideGameObject();
    }
    if (!guideGameObject) {
        isEnd = true;
        return DoEnd();
    }
    m_showRect = guideGameObject->node();
    canvas1 = Canvas::RootOf(*m_showRect);

    if (step->isBubble)
        ShowBubble();
    else
        ShowStep();
    ShowPointer();
    UpdateRect();
}

/// The frame around the hole is not among them: a step of the figure's type leaves it as the step before had it.
void GuideUI::HideLayouts() {
    for (const Ref<Node>& layout : m_guideObjs)
        layout->SetActive(false);
    for (const Ref<Node>& part : {m_base, m_guideBubble})
        part->SetActive(false);
}

/// The dark base below the types of figures beside the target, the layout of the type, and the frame around the hole
/// for every type but the figure's, which does not touch it.
void GuideUI::ShowLayout() {
    const UIType type = guideNode->guideUIType;
    m_base->SetActive(type <= UIType::Person);
    if (const int layout = ToNumber(type) - 1; m_guideObjs.HasIndex(layout))
        m_guideObjs[layout]->SetActive(true);
    if (type != UIType::Person)
        m_guideImg->SetActive(true);
}

void GuideUI::ShowStep() {
    m_effectParent->SetLocalScale(guideGameObject->m_effectScale);
    if (guideGameObject->m_uiType == GuideGameObject::MoveTarget)
        raised.Borrow(Target(), m_guideNewParent, GetGuideGameObjectPos());
    else
        raised.Copy(Target(), m_guideNewParent, GetGuideGameObjectPos());
}

void GuideUI::ShowBubble() {
    m_base->SetActive(false);
    m_guide1->SetActive(false);
    m_guideBubble->SetActive(true);
    m_effectParent->SetLocalScale(guideGameObject->m_effectScale);

    const auto end = [nodeId = guideNode->m_nodeId](bool over) {
        if (const Ref<GuideManager> manager = GuideManager::singion())
            manager->EndGuideBubbles(nodeId, over);
    };
    guideGameObject->DestroyCallback.Add(this, [end] { end(false); });
    if (guideNode->bubbleClickEnd) {
        guideGameObject->AddClick(this, [this, end] {
            end(true);
            Close();
        });
    }
}

void GuideUI::OnLateUpdate() {
    if (startTipTime > 0)
        startTipTime -= GameTime::delta();
    if (MeasuringCanvas()) {
        UpdateRect();
        if (guideNode->guideUIType == UIType::Arrow && !guideNode->isBubble)
            raised.Mirror(GetGuideGameObjectPos());
    }
    if (guideNode && guideNode->isBubble)
        DrawWithTarget();
    DoEnd();
}

// Completing it

void GuideUI::GuideClick() {
    if (!guideNode || isEnd)
        return;
    Invoke(guideNode->clickAction);
    isEnd = true;
}

void GuideUI::MaskGuideClick(const PointerEvent& event) {
    GuideClick();
    if (!guideGameObject || !guideGameObject->m_maskEvent || Click(Target(), event))
        return;
    for (const Hit& hit : HitsAt(event.position))
        if (hit.node != event.hit && hit.node->active() && Click(hit.node, event))
            break;
}

void GuideUI::DoEnd() {
    if (!std::exchange(isEnd, false))
        return;
    StartRoutine(ActiveEndabled());
    DestoryNewGuideUI();
    Ref(guideNode)->Complete();
}

Routine GuideUI::ActiveEndabled() {
    ActiveEvent(false);
    co_await EndOfFrame();
    ActiveEvent(true);
}

// The end lock

void GuideUI::Close() {
    const int tipId = guideNode ? guideNode->endLockTipID : 0;
    if (tipId < 1 || !window() || window()->isClosing())
        return NowClose();
    if (IsEndLocked())
        return;

    const Ref<GuideManager> manager = GuideManager::singion();
    if (!manager || manager->GetGuideNoUIStatus() != GuideEnum::Status::Doing)
        return NowClose();
    EnterEndLock(guideNodeTip_Table::singleton()->GetItemByID(tipId));
}

/// The lock covers the target, its frame and a bubble, which stay as they were until the next step shows. Without its
/// tip's row, or on a hidden window, whose timer cannot run, the lock lasts until the next step shows or the window is
/// closed at once.
void GuideUI::EnterEndLock(const Ref<guideNodeTip_ITEM>& tip) {
    m_base->SetActive(false);
    for (const Ref<Node>& layout : m_guideObjs)
        layout->SetActive(false);
    m_guideEndLock->SetActive(true);
    startTipTime = ShowTipTime;
    if (tip)
        StartRoutine(GuideLockEnd(tip->guideLockTime));
}

Routine GuideUI::GuideLockEnd(int seconds) {
    co_await Seconds(static_cast<float>(seconds));
    NowClose();
}

void GuideUI::LeaveEndLock() {
    if (!IsEndLocked())
        return;
    m_guideEndLock->SetActive(false);
    if (const auto tip = UIMgr::singleton()->FindView<GuideTipUI>())
        tip->Close();
    StopAllRoutines();
}

void GuideUI::GuideEndClick() {
    if (guideNode && startTipTime <= 0)
        GuideTipUI::ShowTip(guideNode->endLockTipID);
}

} // namespace game::guide
