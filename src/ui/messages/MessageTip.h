#pragma once

#include "ui/windows/View.h"

namespace game {

class UINodeBaseTween;

/// A line of text that fades in, stays and fades out, and then closes. Several make a stack: the newest at the tip's
/// own place and each older one a row above it.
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

    Ref<Label> msg;
    Ref<Node> modeNode;
    float showTime = 0.5f;
    float stayTime = 5;
    float hideTime = 0.5f;
    std::string showMsg;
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
