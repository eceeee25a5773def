#include "heroes/holy_mark/HolyMarkClientPlugin.h"

#include "heroes/holy_mark/HolyMarkLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "heroes/holy_mark/api/Windows.h"

namespace game::holy_mark {

void RegisterHolyMarkConditionKinds();

Task<> HolyMarkPublicPlugin::ReadyResources() {
    tables = New<Tables>();
    tables->Load();
    Values::Init();
    HolyMarkData::startingLevel = Values::Get().HolyCore_InitLevel;
    return {};
}

Task<> HolyMarkPublicPlugin::Create() {
    Tables::Init();
    return {};
}

void HolyMarkClientPlugin::DeclareClasses() {}

Task<> HolyMarkClientPlugin::ReadyResources() {
    co_await HolyMarkPublicPlugin::ReadyResources();
}

Task<> HolyMarkClientPlugin::Create() {
    co_await HolyMarkPublicPlugin::Create();
    RegTemplate<HolyMarkLogic>(HolyMarkLogicId);
    RegisterHolyMarkConditionKinds();
}

} // namespace game::holy_mark
