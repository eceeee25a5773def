#include "modes/main_line/MainLinePlugin.h"

#include "modes/main_line/MainLineLogic.h"
#include "modes/main_line/api/Tables.h"
#include "modes/main_line/api/Values.h"
#include "records/main_line/Conditions.h"
#include "social/statistics/api/ConditionKind.h"

namespace game::main_line {

Task<> MainLinePlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<OnhookTable>("onhook");
    WillLoadPublic<worldMap_Table>("worldMap");
    WillLoadPublic<selector_Table>("selector");
    return {};
}

Task<> MainLinePlugin::Create() {
    RegTemplate<MainLineLogic>(MainLineLogicId);
    // A stage counts as passed once the player stands beyond it.
    statistics::RegisterKind<MainLineStagegActionData>(statistics::eConditionType::PassMainStageID)
        .Key(&MainLineStagegActionData::mainLineId)
        .Live<IMainLinePublicLogic>([](const MainLineStagegActionData& condition, const IMainLinePublicLogic& logic) {
            return logic.isMainLineStageOver(condition.mainLineId);
        });
    return {};
}

} // namespace game::main_line
