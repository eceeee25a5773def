#pragma once

// Shows one step: it darkens the screen but for a hole over the target, stands a pointer with the step's text beside
// that, and lets a tap on the hole through. The hole follows the target from frame to frame. The tap completes the step
// at the end of its frame, and the manager then shows the next step in the same window or closes it.
//
// A step may ask for an *end lock*: when the next one cannot show yet, the window stays for a while, unseen, keeps the
// player from wandering off and answers taps with a tip.
//
// Under its second name the class shows a bubble, which takes no taps at all.
//
// In the template, the four panels, the frame and every pointer are anchored at the top left. A pointer's origin is its
// tip, and the lists of pointers and texts are in the order of GuideEnum::Direct.

#include "engine/math/Shapes.h"

#include "social/guide/ui/RaisedTarget.h"
#include "ui/windows/View.h"
#include <array>

namespace game {
class Canvas;
class CanvasGroup;
class PassClickEvent;
struct PointerEvent;
} // namespace game

namespace game::guide {

class GuideGameObject;
class GuideNode;
struct guideNodeTip_ITEM;

class GuideUI final : public View {
public:
    static constexpr const char* UIName = "GuideUI";
    static constexpr const char* BubbleUIName = "GuideUI1";
    static constexpr const char* UIPath = "UI/Guide/GuideUI";
    static constexpr const char* BubbleUIPath = "UI/Guide/GuideUI1";

    static void Describe(Class<GuideUI>& c);

    /// All input is off from the window's creation until this call. A step with nothing to point at completes inside
    /// it.
    void SetGuideData(const Ref<GuideNode>& step);
    /// Through the step's end lock, if it has one.
    void Close() override;
    void NowClose() { View::Close(); }

    /// The target's middle, from the middle of its canvas, and that canvas's size. Zero without a target.
    Vector2 GetGuideGameObjectPivotPos() const;
    Vector2 GetGuideShowRectCanvasSize() const;
    /// What the step points at; null without one.
    Ref<Node> Target() const;

private:
    struct Pointer {
        Ref<Node> node;
        Ref<Label> text;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void DestroyImp() override;
    void OnDestroy() override;

    void ShowLayout();
    void ShowStep();
    void ShowBubble();
    void HideLayouts();
    /// Removes the copy of the target, or puts the target back where it was.
    void DestoryNewGuideUI() { raised.Release(); }

    void GuideClick();
    void MaskGuideClick(const PointerEvent& event);
    void DoEnd();
    Routine ActiveEndabled();

    bool IsEndLocked() const { return m_guideEndLock->active(); }
    void EnterEndLock(const Ref<guideNodeTip_ITEM>& tip);
    void LeaveEndLock();
    Routine GuideLockEnd(int seconds);
    void GuideEndClick();

    // GuideUIPlacing.cpp
    /// Null while the target cannot be measured.
    Ref<Canvas> MeasuringCanvas() const;
    Vector2 GetGuideGameObjectPos() const;
    Pointer StepPointer() const;
    void ShowPointer();
    void UpdateRect();
    void ShowRect(Rect hole, Vector2 screen);
    /// Puts the arrows' text panels back where the template has them.
    void InitContentPos();
    void CheckContentPos();
    void DrawWithTarget();

    Ref<Node> m_base;
    List<Ref<Node>> m_imgs; // top, left, right, bottom
    Ref<Node> m_guideImg;   // the frame around the hole
    Ref<PassClickEvent> passClick;
    Ref<Node> m_guideNewParent;
    Ref<Node> m_effectParent;
    Ref<Node> m_guideEndLock;

    // The layouts of the types 1 to 4; the last three take a tap anywhere.
    Ref<Node> m_guide1;
    Ref<Node> m_guide2;
    Ref<Node> m_guide3;
    Ref<Node> m_guide4;
    List<Ref<Node>> m_guideObjs; // the four, in that order
    List<Ref<Node>> m_guideArrows;
    List<Ref<Label>> m_guideTexts;
    List<Ref<Node>> m_persons;
    List<Ref<Label>> m_personTexts;
    Ref<Node> m_guide3Person;
    Ref<Label> m_guide3Txt;
    Ref<Node> m_guide4Person;
    Ref<Label> m_guide4Txt;
    Ref<Node> m_guideBubble;
    List<Ref<Node>> m_guideBubbleArrows;
    List<Ref<Label>> m_guideBubbleTexts;

    // The text panels of the up and down arrows, anchored at the top left: near the edges of the screen they move to
    // the left edge, or to the width less both offsets (see CheckContentPos).
    Ref<Node> m_upContent;
    Ref<Node> m_downContent;
    float m_arrowBigOffset = 234;
    float m_arrowSmallOffset = 55;
    Vector2 upContentStartPos;
    Vector2 downContentStartPos;
    Ref<Node> upContentStartParent;
    Ref<Node> downContentStartParent;

    /// Takes no tap while a bubble shows.
    Ref<CanvasGroup> raycaster;
    /// The canvas that the target is measured in: the root one of its window.
    Ref<Canvas> canvas1;
    Ref<Node> m_showRect;           // the target
    std::array<Rect, 4> m_scale4{}; // the panels, as ShowRect last laid them out

    Ref<GuideNode> guideNode;
    Ref<GuideGameObject> guideGameObject;
    RaisedTarget raised;
    bool isEnd = false;
    float startTipTime = 0;
};

} // namespace game::guide
