/*
 * Puts a message bubble behind the IBubbleTip interface, so that callers can place, size and close
 * it without knowing the component.
 */
#pragma once

#include "ui/core/UIItemWidget.h"
#include "ui/widgets/cards/IBubbleTip.h"

namespace game {

class BubbleTip final : public UIItemWidget, public IBubbleTip {
public:
    static void Describe(Class<BubbleTip>& c);

    void SetPos(Vector2 pos) override { node()->SetAnchoredPosition(pos); }
    void SetWH(Vector2 wh) override { node()->SetSizeDelta(wh); }
    // Keeps the depth scale the node already has.
    void SetScale(Vector2 scale) override { node()->SetLocalScale({scale, node()->localScale().z}); }
    void SetMsg(const std::string& msg, bool openAnim) override;
    void Close(bool closeAnim, Action<> closeAction = {}) override;
    void DestroyTip() override { DeleteInstance(node()); }

    Ref<Label> textMsg;
    Ref<Image> imageBg;

private:
    void OnCreate() override;
    // Runs one frame after SetMsg and resets the position.
    void FitMessage();
};

} // namespace game
