#include "standin/battle/FightRules.h"

#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "framework/DozivApp.h"
#include "framework/files/FolderFileSystem.h"
#include "heroes/hero/api/HeroTables.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"
#include "tables/TableMgrClient.h"

namespace game::standin {

void FightRules::Ready() {
    if (battle::FightSkillData::singleton() && TableMgr::singleton())
        return;
    if (DozivApp::singleton())
        throw Error("a fight was asked for while the client in this process had not loaded its tables");
    app = New<DozivApp>();
    files = New<FolderFileSystem>(contentFolder);
    tables = New<TableMgrClient>();
    app->BlockingMainThreadWaitTask(app->Create());
    app->BlockingMainThreadWaitTask(app->Start());
    RegisterRecords(Serializer::Defualt());
    tables->SetLanguage("en");
    tables->CollectClientLoginTables();
    tables->LoadTables();
    const auto plugin = New<battle::BattlePublic>();
    tables->CollectClientTables();
    plugin->ReadyResources();
    // What a hero's attributes are computed from.
    tables->WillLoadPublic<hero::star_a_Table>("qlty_a");
    tables->LoadTables();
    plugin->Create();
}

FightRules::~FightRules() {
    if (!app)
        return;
    app->BlockingMainThreadWaitTask(app->Exit(false));
    app->BlockingMainThreadWaitTask(app->Destroy());
}

} // namespace game::standin
