#pragma once

#include "ui/windows/View.h"

namespace game {

/// The window in which TipMgr stacks its tips.
class TipUI final : public View {
public:
    static constexpr const char* UIName = "TipUI";

    static void Describe(Class<TipUI>& c);

    Ref<Node> rootTrans;
};

/// One of those tips. Its node is its background.
class TipItem final : public UIItemWidget {
public:
    static void Describe(Class<TipItem>& c);

    void InitUI(const std::string& txt);
    /// Fits the background and `height` to the text as it was laid out.
    void CalSize();
    void SetPos(float posY);

    float disTime = 2; // seconds on the screen
    float height = 0;  // the room it takes in the stack

private:
    Ref<Label> text;
    float offeTop = 10;
};

} // namespace game
