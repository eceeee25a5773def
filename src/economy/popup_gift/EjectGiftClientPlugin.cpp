/*
 * Makes the pop-up gifts known to the game: the classes of the window and its data, the two gift
 * tables, the window's layout, and the player logic registered under the id by which it is found.
 */
#include "economy/popup_gift/EjectGiftClientPlugin.h"

#include "economy/popup_gift/EjectGiftClientLogic.h"
#include "economy/popup_gift/Tables.h"
#include "economy/popup_gift/api/Windows.h"
#include "economy/popup_gift/ui/UIEjectGift.h"
#include "ui/windows/Window.h"

namespace game::popup_gift {

void EjectGiftClientPlugin::DeclareClasses() {
    RegisterClasses<UIEjectGift, EjectGiftWindowData>();
}

Task<> EjectGiftClientPlugin::ReadyResources() {
    WillLoadPublic<EjectGift_table>("EjectGift");
    WillLoadLocalized<EjectGift_s_table>("EjectGift_s");
    RegUI<Window, EjectGiftWindowData>(UIConfig(EjectGiftName, "UI/EjectGift/EjectGift"));
    return {};
}

Task<> EjectGiftClientPlugin::Create() {
    RegTemplate<EjectGiftClientLogic>(EjectGiftLogicId);
    return {};
}

} // namespace game::popup_gift
