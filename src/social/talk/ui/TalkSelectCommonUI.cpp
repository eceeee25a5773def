/*
 * Builds a button for each option and passes a button's click on as OnSelect with that option's
 * id. ShowOptions removes the old buttons, then makes, fills, subscribes and records the new ones
 * in order. ClickLastOption relies on that record, so it must match what is on screen.
 */
#include "social/talk/ui/TalkSelectCommonUI.h"

#include "base/Class.h"
#include "framework/log/MyLog.h"
#include "modes/oracle/api/OracleAIMgr.h"
#include "social/talk/ui/TalkOptionUI.h"

namespace game::talk {

void TalkSelectCommonUI::Describe(Class<TalkSelectCommonUI>& c) {
    c.Base<View>();
    c.Implements<ITalkSelectCommonUI>();
    c.Field<&TalkSelectCommonUI::optionRoot>();
    c.Field<&TalkSelectCommonUI::shade>();
    c.Method<&TalkSelectCommonUI::ClickLastOption>();
}

void TalkSelectCommonUI::ShowOptions(const List<Ref<TalkOptionUIData>>& list, bool isAutoClose) {
    options = list;
    if (!optionRoot)
        return;
    // The loop runs over a copy, because deleting a child changes the list of children.
    for (const Ref<Node>& child : List<Ref<Node>>(optionRoot->children()))
        DeleteInstance(child);
    allOptionUIList.Clear();

    // One handler for the buttons of this call.
    const auto select = Bind(this, [this, isAutoClose](int id) {
        // Listeners hear the choice while the window is still open. The flag is captured by value,
        // so buttons keep the setting of the call that made them.
        OnSelect.Raise(id);
        if (isAutoClose)
            Close();
    });
    for (const Ref<TalkOptionUIData>& option : list) {
        // Empty entries get no button, so positions can shift: from A, null, B, the button of B is
        // at index 1. Choices go by id, not by position.
        if (!option)
            continue;
        const Ref<Node> made = resources()->AddGameInstanceAsSubObject(OptionTemplate, optionRoot);
        if (!made) {
            MyLog::LogError("UI/Talk/TalkOptionUI is null");
            return;
        }
        const Ref<TalkOptionUI> button = made->Get<TalkOptionUI>();
        if (!button) {
            MyLog::LogError("UI/Talk/TalkOptionUI not have TalkOptionUI");
            return;
        }
        button->Init(option);
        button->onClick.Add(this, select);
        allOptionUIList.Add(button);
    }
}

void TalkSelectCommonUI::SetTouchesThrough(bool through) {
    if (shade)
        shade->hittable = !through;
}

void TalkSelectCommonUI::ClickLastOption() {
    // Going through OnClick means that a grey last option does nothing.
    if (!allOptionUIList.IsEmpty())
        allOptionUIList.Last()->OnClick();
}

void TalkSelectCommonUI::BecomeTopView() {
    View::BecomeTopView();
    // Automatic play of the board mode may choose, once that mode has made its manager.
    if (const Ref<oracle::OracleAIMgr> autoPlay = oracle::OracleAIMgr::singleton())
        autoPlay->InvokeOperation(node());
}

} // namespace game::talk
