/*
 * Plugs the discount into the client: DeclareClasses registers its two widgets, ReadyResources
 * initialises the tuning values and names the Discount table for loading, and Create registers the
 * logic under its fixed id. Neither task waits for anything; both return an empty one.
 */
#include "economy/seven_day_discount/SevenDateDiscountClientPlugin.h"

#include "economy/seven_day_discount/SevenDateDiscountClientLogic.h"
#include "economy/seven_day_discount/Tables.h"
#include "economy/seven_day_discount/Values.h"
#include "economy/seven_day_discount/api/ISevenDateDiscountLogic.h"
#include "economy/seven_day_discount/ui/SevenDataDiscountUI.h"
#include "economy/seven_day_discount/ui/SevenDateDiscountIconUI.h"

namespace game::seven_day_discount {

void SevenDateDiscountClientPlugin::DeclareClasses() {
    RegisterClasses<SevenDataDiscountUI, SevenDateDiscountIconUI>();
}

Task<> SevenDateDiscountClientPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<Discount_Table>("Discount");
    return {};
}

Task<> SevenDateDiscountClientPlugin::Create() {
    RegTemplate<SevenDateDiscountClientLogic>(SevenDateDiscountLogicId);
    return {};
}

} // namespace game::seven_day_discount
