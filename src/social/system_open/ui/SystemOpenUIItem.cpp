/*
 * Answers a tap on the frame of a locked button with the reason why the system is closed, using
 * the id that SystemOpenClient sets.
 */
#include "social/system_open/ui/SystemOpenUIItem.h"

#include "base/Class.h"
#include "shell/player/Player.h"
#include "social/system_open/api/ISystemOpenLogic.h"

namespace game::system_open {

void SystemOpenUIItem::Describe(Class<SystemOpenUIItem>& c) {
    // ShowPrompt is registered by name here, so renaming it affects whatever binds to it by that
    // name.
    c.Base<UIItemWidget>();
    c.Field<&SystemOpenUIItem::tipsBG>();
    c.Method<&SystemOpenUIItem::ShowPrompt>();
}

void SystemOpenUIItem::OnStart() {
    if (tipsBG)
        tipsBG->SetRotation({}); // upright, also on a turned button
}

void SystemOpenUIItem::ShowPrompt() const {
    const auto systems = GetPlayerLogic<ISystemOpenClinetLogic>();
    // A system without a row in the menu table gets no tip.
    if (systems->GetMenuData(id))
        systems->ShowWhyClosed(id);
}

} // namespace game::system_open
