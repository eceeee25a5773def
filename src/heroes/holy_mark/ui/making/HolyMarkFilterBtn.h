/*
 * Declares a level tab that keeps two different levels: lv, the mark level it stands for and
 * passes to CallBack, and OpenPlayerLv, the player level named in the tip while the tab is locked.
 */
#pragma once

#include "base/Callback.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
class Toggle;
class ToggleGroup;
} // namespace game

namespace game::holy_mark {

/// One level tab: "UI/HolyMark/FilterBtn".
class HolyMarkFilterBtn final : public UIItemWidget {
public:
    static void Describe(Class<HolyMarkFilterBtn>& c);

    void Init(int lv, Action<int> callback, const Ref<ToggleGroup>& toggleGroup);
    void SetInteract(bool isInteract);
    void SetOpenLv(int lv) { OpenPlayerLv = lv; }
    void Select();
    void IsShow(bool isShow);
    int Lv() const { return lv; }
    void OnTogSelect(bool isOn);
    void OnClickBtn();

    Ref<Label> nameTxt;
    Ref<Toggle> toggle;
    Ref<Node> btn;
    int lv = 0;
    Action<int> CallBack;
    int OpenPlayerLv = 0;
};

} // namespace game::holy_mark
