/*
 * Registers the rebate's widget classes, its two tables and its player logic with the shell.
 */
#include "economy/consume_rebate/ConumeRewardClientPlugin.h"

#include "economy/consume_rebate/ConumeRewardClientLogic.h"
#include "economy/consume_rebate/Tables.h"
#include "economy/consume_rebate/api/IConumeRewardLogic.h"
#include "economy/consume_rebate/ui/ComsumeRewardUI.h"
#include "economy/consume_rebate/ui/ConsumeRewardItem.h"

namespace game::consume_rebate {

void ConumeRewardClientPlugin::DeclareClasses() {
    RegisterClasses<ComsumeRewardUI, ConsumeRewardItem>();
}

Task<> ConumeRewardClientPlugin::ReadyResources() {
    // The logic's Load takes the badge groups from the first table, and the rows look up their
    // titles in the second.
    WillLoadPublic<ConsumeRebat_table>("ConsumptionRebate");
    WillLoadLocalized<ConsumeRebat_s_table>("ConsumptionRebate_s");
    return {};
}

Task<> ConumeRewardClientPlugin::Create() {
    // The id is the one declared beside the interface.
    RegTemplate<ConumeRewardClientLogic>(ConumeRewardLogicId);
    return {};
}

} // namespace game::consume_rebate
