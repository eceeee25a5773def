#pragma once

#include "ui/windows/View.h"

namespace game {

class UINodeBaseTween;

class MessageBox_2_WindowData final : public WindowData {
public:
    static void Describe(Class<MessageBox_2_WindowData>& c);

    int msgID = 0;
    float timeScale = 1; // put back unless the player agrees
    Event<> OnRightButtonClick;
    Event<> OnLeftButtonClick;
};

/// The box that asks whether to quit, while game time stands still. It does not wait in the queue.
class MessageBox_2 final : public View {
public:
    static constexpr const char* UIName = "MessageBox_2";

    static void Describe(Class<MessageBox_2>& c);

    void RightClick();
    void LeftClick();
    bool OnBack() override;

private:
    void CreateImp() override;
    void DestroyImp() override;
    void RestoreTime();

    Ref<Label> leftBtnTxt;
    Ref<Label> rightBtnTxt;
    Ref<Label> titleTxt;
    Ref<Label> content;
    List<Ref<UINodeBaseTween>> tweens;
    Ref<MessageBox_2_WindowData> windowData = New<MessageBox_2_WindowData>();
    bool stopsTime = false;
};

} // namespace game
