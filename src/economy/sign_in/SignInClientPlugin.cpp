/*
 * Brings the sign-in into the client: its two widget classes, its tuning values and two tables,
 * and its logic, registered under SignInLogicId. The page, the items and the claim check all find
 * their rows in those two tables.
 */
#include "economy/sign_in/SignInClientPlugin.h"

#include "economy/sign_in/SignInClientLogic.h"
#include "economy/sign_in/Tables.h"
#include "economy/sign_in/Values.h"
#include "economy/sign_in/ui/SignInActivityUI.h"
#include "economy/sign_in/ui/SignInItemUI.h"

namespace game::sign_in {

void SignInClientPlugin::DeclareClasses() {
    RegisterClasses<SignInActivityUI, SignInItemUI>();
}

Task<> SignInClientPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<SignIn_Table>("SignIn");
    WillLoadPublic<SignInStencil_Table>("SignInStencil");
    return {};
}

Task<> SignInClientPlugin::Create() {
    RegTemplate<SignInClientLogic>(SignInLogicId);
    return {};
}

} // namespace game::sign_in
