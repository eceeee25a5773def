/*
 * Runs one level tab: picking its toggle hands its level to the callback given at Init. A tab that
 * is not open turns gray and shows btn instead, whose click tells the player level it needs.
 * SetOpenLv has to supply that level before such a click.
 */
#include "heroes/holy_mark/ui/making/HolyMarkFilterBtn.h"

#include "engine/canvas/controls/Toggle.h"
#include "heroes/holy_mark/ui/making/MakeRows.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::holy_mark {
using namespace making;

void HolyMarkFilterBtn::Describe(Class<HolyMarkFilterBtn>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HolyMarkFilterBtn::nameTxt>();
    c.Field<&HolyMarkFilterBtn::toggle>();
    c.Field<&HolyMarkFilterBtn::btn>();
    c.Method<&HolyMarkFilterBtn::OnTogSelect>();
    c.Method<&HolyMarkFilterBtn::OnClickBtn>();
}

void HolyMarkFilterBtn::Init(int _lv, Action<int> callback, const Ref<ToggleGroup>& toggleGroup) {
    lv = _lv;
    CallBack = std::move(callback);
    SetText(nameTxt, ClientText(LevelTextBase + lv));
    if (toggle && toggleGroup)
        toggle->SetGroup(toggleGroup);
}

// The toggle and btn are opposites: btn is active just while the toggle is locked, so a tap on a
// locked tab can still be answered.
void HolyMarkFilterBtn::SetInteract(bool isInteract) {
    SetInteractable(toggle, isInteract);
    if (toggle)
        UIEffectMgr::singleton()->ShowGray(toggle->node(), !isInteract);
    SetActive(btn, !isInteract);
}

void HolyMarkFilterBtn::Select() {
    if (toggle)
        toggle->SetOn(true);
}

void HolyMarkFilterBtn::IsShow(bool isShow) {
    node()->SetActive(isShow);
}

void HolyMarkFilterBtn::OnTogSelect(bool isOn) {
    // The toggle reports being switched off as well; that must not choose a level.
    if (isOn && CallBack)
        CallBack(lv);
}

void HolyMarkFilterBtn::OnClickBtn() {
    ShowTip(ClientText(PlayerLevelNeeded, OpenPlayerLv));
}

} // namespace game::holy_mark
