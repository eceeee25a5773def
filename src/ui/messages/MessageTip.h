#pragma once

#include "ui/windows/View.h"

namespace game {

class UINodeBaseTween;

/// A line of text that fades in, stays and fades out, over the top bar. Several make a stack that hangs from there, the
/// newest lowest and each older one a row above it. It speaks of the step that raised it, so it goes at once
/// when the player taps again or presses back: whatever that tap opens or shows, the tip of the step before does not
/// lie over it.
class MessageTip final : public View {
public:
    static constexpr const char* UIName = "MessageTip";
    /// The same above the tutorial.
    static constexpr const char* TopUIName = "MessageTopTip";

    static void Describe(Class<MessageTip>& c);

    /// Whether a tip with this text is showing.
    static bool CheckTipHave(const std::string& msg);
    void SetData(const std::string& v);

private:
    void OnCreate() override;
    void DestroyImp() override;
    void UpdateView(const FrameTimer& ft) override;
    void KeepClearOfTheBanner();
    /// Moves the tip along the top bar into the room between the parts of the bar that it must not cover.
    void KeepClearOfTheBar(Node& place);

    Ref<Label> msg;
    Ref<Node> modeNode;
    float showTime = 0.5f;
    float stayTime = 5;
    float hideTime = 0.5f;
    std::string showMsg;
    Vector2 topAnchor{0.5f, 1};
    Vector2 topPlace;
    int rowsBelowTheTop = 0; // of the stack as it was when the last tip came: its top row lies where one tip lies
    int bornFrame = -1;      // a press in the frame that raised the tip is the one that raised it
};

/// Marks a row of the top bar whose items tips keep clear of, such as its title and buttons or its currencies. A tip
/// that would cover one of them moves along the bar into the room left between them, where that room is wide enough.
class TipKeepsClear final : public Component {
public:
    static void Describe(Class<TipKeepsClear>& c);

    /// The marked rows that are showing.
    static const List<TipKeepsClear*>& Shown();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

/// A short text that goes when a tween of its template ends.
class MessageSmallTip final : public View {
public:
    static constexpr const char* UIName = "MessageSmallTip";

    static void Describe(Class<MessageSmallTip>& c);

    void SetData(const std::string& v) { SetContent(msg, v); }

private:
    void OnStart() override;

    Ref<Label> msg;
    Ref<UINodeBaseTween> deleteTween;
};

} // namespace game
