/*
 * Shows a guild's details in a window by handing the guild to an embedded UnionInfoPageUI. Both
 * ways of creating the window subscribe to EnterUnionAction, which closes it.
 */
#include "social/guild/ui/main/LookUnionInfoUI.h"

#include "shell/player/Player.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "social/guild/ui/main/UnionInfoPageUI.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {

void LookUnionInfoUI::Describe(Class<LookUnionInfoUI>& c) {
    c.Base<View>();
    c.Field<&LookUnionInfoUI::unionInfoUI>();
    c.Method<&LookUnionInfoUI::OnClickCloseBtn>();
}

void LookUnionInfoUI::Listen() {
    GetPlayerLogic<IUnionClientLogic>()->EnterUnionAction.Add(this, [this] { Close(); });
}

void LookUnionInfoUI::SetData(const Ref<ClientUnion>& clientUnion) {
    // The page gets no main window, and it therefore keeps its ranking button hidden here.
    if (unionInfoUI)
        unionInfoUI->ShowUnionDetail(clientUnion, nullptr);
}

void LookUnionInfoUI::OnClickCloseBtn() {
    UIMgr::singleton()->Close(LookUnionInfoUIName);
}

} // namespace game::guild
