#include "social/guild/ui/main/LookUnionInfoUI.h"

#include "social/guild/UnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/ui/main/UnionInfoPageUI.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {

void LookUnionInfoUI::Describe(Class<LookUnionInfoUI>& c) {
    c.Base<View>();
    c.Field<&LookUnionInfoUI::unionInfoUI>();
    c.Method<&LookUnionInfoUI::OnClickCloseBtn>();
}

void LookUnionInfoUI::Listen() {
    if (const Ref<UnionClientLogic> logic = UnionClientLogic::singleton())
        logic->EnterUnionAction.Add(this, [this] { Close(); });
}

void LookUnionInfoUI::SetData(const Ref<ClientUnion>& clientUnion) {
    if (unionInfoUI)
        unionInfoUI->ShowUnionDetail(clientUnion, nullptr);
}

void LookUnionInfoUI::OnClickCloseBtn() {
    UIMgr::singleton()->Close(LookUnionInfoUIName);
}

} // namespace game::guild
