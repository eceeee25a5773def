#include "standin/battle/FightRules.h"

#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/mission/Tables.h"
#include "economy/summon/GetCardPublicPlugin.h"
#include "framework/DozivApp.h"
#include "framework/files/FolderFileSystem.h"
#include "heroes/factor/Tables.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/Values.h"
#include "heroes/holy_mark/HolyMarkClientPlugin.h"
#include "heroes/keepsake/Tables.h"
#include "heroes/personality/Tables.h"
#include "heroes/weapons/WeaponPublicPlugin.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"
#include "tables/TableMgrClient.h"

namespace game::standin {

void FightRules::Ready() {
    if (Loaded())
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
    // What a hero's attributes are computed from: its card, and the tables and values of every other source.
    QueueSources();
    tables->LoadTables();
    plugin->Create();
    ReadSources();
}

bool FightRules::Loaded() {
    // A client in this process fills its tables on a worker while its frames, and so the stand-in's polls, go on.
    const Ref<TableMgr> tables = TableMgr::singleton();
    return battle::FightSkillData::singleton() && tables && !tables->IsLoading();
}

bool FightRules::HeroesLoaded() {
    const Ref<hero::star_a_Table> stars = hero::star_a_Table::singleton();
    return Loaded() && stars && !stars->items().IsEmpty();
}

void FightRules::QueueSources() {
    // As the features' shared plugins queue them; runes and holy marks file their kinds of item with the backpack's.
    New<backpack::BackPackPublicPlugin>();
    New<hero::Tables>()->Load();
    New<weapon::WeaponPublicPlugin>()->ReadyResources();
    New<holy_mark::HolyMarkPublicPlugin>()->ReadyResources();
    factor::Tables::Load();
    tables->WillLoadPublic<keepsake::Keepsake_Table>("Keepsake");
    tables->WillLoadPublic<personality::personality_Table>("personality");
    // The missions' rows, by which the player's own card counts its achievement points.
    New<mission::Tables>()->Load();
    // The banners' rows, by which the summons roll their cards.
    New<summon::GetCardPublicPlugin>()->ReadyResources();
}

void FightRules::ReadSources() {
    hero::Values::Init();
    mission::Tables::singleton()->Init();
    weapon::WeaponPublicPlugin::singleton()->Create();
    holy_mark::HolyMarkPublicPlugin::singleton()->Create();
}

FightRules::~FightRules() {
    if (!app)
        return;
    app->BlockingMainThreadWaitTask(app->Exit(false));
    app->BlockingMainThreadWaitTask(app->Destroy());
}

} // namespace game::standin
