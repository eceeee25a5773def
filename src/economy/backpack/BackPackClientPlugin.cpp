/*
 * Sets up the client side of the backpack: it registers the widget and window classes, the logic
 * object and the windows. Each window is registered under a name paired with its prefab path, and
 * code that opens a window, such as OpenSellUI, uses the same name constant. A new window
 * therefore needs its class in DeclareClasses and its name in Create.
 */
#include "economy/backpack/BackPackClientPlugin.h"

#include "economy/backpack/BackPackClientLogic.h"
#include "economy/backpack/api/Windows.h"
#include "economy/backpack/ui/BackPackItem.h"
#include "economy/backpack/ui/BackPackUI.h"
#include "economy/backpack/ui/cells/ItemGrid.h"
#include "economy/backpack/ui/cells/ItemGridParts.h"
#include "economy/backpack/ui/cells/TopItemUI.h"
#include "economy/backpack/ui/dialogs/ItemChangeUI.h"
#include "economy/backpack/ui/dialogs/ItemCrystallcChangeTip.h"
#include "economy/backpack/ui/dialogs/SaleDialogs.h"
#include "economy/backpack/ui/dialogs/UseItemChooseUI.h"
#include "economy/backpack/ui/tips/ItemGridTip.h"
#include "economy/backpack/ui/tips/ItemGridUseTip.h"
#include "economy/backpack/ui/tips/ItemSimpleGridTip.h"

namespace game::backpack {

// Static, so it can run without a plugin object, and it touches no state of one.
void BackPackClientPlugin::DeclareClasses() {
    RegisterClasses<BackPackUI, BackPackItem, BackPackData, SortFilterData, FilterData>();
    RegisterClasses<ItemGrid, ItemGridOfHolyMark, ItemGridOfJueXing, ItemGridIconScale, ItemGridIconScaleData,
                    ItemGridIconScaleValue, TopItemUI>();
    RegisterClasses<ItemGridTip, ItemGridUseTip, ItemSimpleGridTip>();
    RegisterClasses<ItemGridSellTip, SuiPianFenJieTipUI, ItemChangeUI, ItemCrystallcChangeTip, UseItemChooseUI,
                    UseItemChooseConfirmUI>();
}

Task<> BackPackClientPlugin::Create() {
    // Ties the logic class to BackPackLogicId.
    RegTemplate<BackPackClientLogic>(BackPackLogicId);
    RegUI(UIConfig(ItemGridTipName, "UI/BackPack/ItemGridTip"));
    RegUI(UIConfig(ItemSimpleGridTipName, "UI/BackPack/ItemSimpleGridTip"));
    // The one window here that is registered with its own data type, BackPackWindowData, and made
    // full screen.
    RegUI<Window, BackPackWindowData>(UIConfig(BackPackUIName, "UI/BackPack/BackPackUI").MakeFullScreen());
    RegUI(UIConfig(ItemGridSellTipName, "UI/BackPack/ItemGridSellTip"));
    // This prefab lies under the hero folder, unlike the others, so moving the backpack's prefabs
    // does not move it.
    RegUI(UIConfig(SuiPianFenJieTipName, "UI/Hero/suipianfenjieUI"));
    RegUI(UIConfig(ItemChangeUIName, "UI/BackPack/ItemChangeUI"));
    RegUI(UIConfig(UseItemChooseUIName, "UI/BackPack/UseItemChooseUI"));
    RegUI(UIConfig(UseItemChooseConfirmUIName, "UI/BackPack/UseItemChooseConfirmUI"));
    RegUI(UIConfig(ItemCrystallcChangeTipName, "UI/BackPack/ItemCrystallcChangeTip"));
    return {};
}

} // namespace game::backpack
