#include "modes/dungeon/DiXiaChengPlugin.h"

#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "modes/dungeon/ui/main/FuBenTeamRootUI.h"
#include "modes/dungeon/ui/main/StageUI.h"
#include "modes/dungeon/ui/main/WatchingRoomItem.h"
#include "ui/windows/UIConfig.h"

namespace game::dungeon {

void DiXiaChengPlugin::DeclareClasses() {
    RegisterClasses<DiXiaChengMainUI, StageUI, StageEnterConfirmUI, OffstageGuideStateUI, FuBenTeamRootUI,
                    WatchingRoomItem>();
}

Task<> DiXiaChengPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<OffChapterTable>("offchapter");
    WillLoadPublic<OffStageTable>("offstage");
    WillLoadLocalized<OffStage_sTable>("offstage_s");
    return {};
}

Task<> DiXiaChengPlugin::Create() {
    RegTemplate<DiXiaChengLogic>(DiXiaChengLogicId);
    RegUI(UIConfig(DiXiaChengMainName, "UI/DiXiaCheng/DiXiaChengMainUI").MakeFullScreen());
    return {};
}

} // namespace game::dungeon
