/*
 * Closes the window on a click and tells the login plugin that this step has ended; the lasting
 * flag is set on destruction, however the window closes.
 */
#include "shell/login/opening/PermissionUI.h"

#include "resources/config/ClientLocalUtil.h"
#include "shell/login/LoginPlugin.h"

namespace game {

void PermissionUI::Describe(Class<PermissionUI>& c) {
    c.Base<View>();
    c.Method<&PermissionUI::OnClickContinue>();
}

void PermissionUI::OnClickContinue() {
    Close();
    LoginPlugin::singleton()->PermissionEnd();
}

void PermissionUI::DestroyImp() {
    View::DestroyImp();
    ClientLocalUtil::SetBool(LocalCost::permission, true);
}

} // namespace game
