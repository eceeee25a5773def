#include "modes/dungeon/DiXiaChengPlugin.h"

#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"

namespace game::dungeon {

void DiXiaChengPlugin::DeclareClasses() {}

Task<> DiXiaChengPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<OffChapterTable>("offchapter");
    WillLoadPublic<OffStageTable>("offstage");
    WillLoadLocalized<OffStage_sTable>("offstage_s");
    return {};
}

Task<> DiXiaChengPlugin::Create() {
    RegTemplate<DiXiaChengLogic>(DiXiaChengLogicId);
    return {};
}

} // namespace game::dungeon
