/*
 * Shows and hides the parts of the automatic play mask and passes a click on its button to
 * SystemAIMgr.
 */
#include "shell/helpers/autoplay/SystemUIMask.h"

#include "base/Class.h"
#include "engine/scene/Node.h"

namespace game {

void SystemUIMaskData::Describe(Class<SystemUIMaskData>& c) {
    c.Base<WindowData>();
    c.Field<&SystemUIMaskData::aitype>();
}

void SystemUIMask::Describe(Class<SystemUIMask>& c) {
    c.Base<View>();
    c.Field<&SystemUIMask::maskObj>();
    c.Field<&SystemUIMask::btnObj>();
    c.Method<&SystemUIMask::ClickAutoBattle>();
}

void SystemUIMask::ShowAutoBattleBtn(bool sh) {
    // Worked out at the moment of the call. With sh false, or before CreateImp has set mData, the
    // button is hidden without asking the manager.
    btnObj->SetActive(sh && mData && SystemAIMgr::singleton()->IsOpen(mData->aitype));
}

void SystemUIMask::ShowMask(bool sh) {
    maskObj->SetActive(sh);
}

void SystemUIMask::ClickAutoBattle() {
    // Not limited to the mask's own aitype: other modes that are playing stop too.
    SystemAIMgr::singleton()->CloseAI();
}

} // namespace game
