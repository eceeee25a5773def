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

    /// Shows the text, and fits the background and `height` to it.
    void InitUI(const std::string& txt);
    void SetPos(float posY);

    float disTime = 2; // seconds on the screen
    float height = 0;  // the room it takes in the stack

private:
    void CalSize();

    Ref<Label> text;
    float offeTop = 10;
};

} // namespace game
