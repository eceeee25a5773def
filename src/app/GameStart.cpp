/*
 * Runs the start-up sequence when the component is created: log, framework, record model, plugins,
 * then the main object. Standard exceptions in the framework and record steps are logged and do
 * not stop the steps after them.
 */
#include "app/GameStart.h"

#include "app/Builder.h"
#include "app/Plugins.h"
#include "base/Class.h"
#include "framework/DozivApp.h"
#include "framework/log/MyLog.h"
#include "net/NetworkLayer.h"
#include "net/messages/MessageSerializer.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"
#include "shell/main/GameLog.h"
#include "shell/main/GameMain.h"
#include "shell/main/Launch.h"
#include "tables/binary/TableProtoData.h"

namespace game {
namespace {

void CreateFramework() {
    try {
        New<DozivApp>(New<NetworkLayer>());
        Builder::singleton()->AutoInit(app::Builder::Create());
        MyLog::Log("suport_git:{0}", DozivApp::suport_git);
    } catch (const std::exception& error) {
        MyLog::LogError("Game.Reflection.Builder.singleton.AutoInit e:{0}", error);
    }
}

void FillRecordModel() {
    PublicSerializer& model = Serializer::Defualt();
    // One try covers all three calls, so a throw from RegisterRecords also leaves out the table
    // records and the messages.
    try {
        RegisterRecords(model);
        RegisterTableRecords(model);
        RegisterMessages(model);
    } catch (const std::exception& error) {
        MyLog::LogError("don't supurt PublicSerializer:{0}", error);
    }
    MyLog::Log("Serializer type:{0}", ShortTypeName(typeid(model)));
}

} // namespace

void GameStart::Describe(Class<GameStart>& c) {
    c.Base<Component>();
    c.Field<&GameStart::gameMain>();
}

void GameStart::OnCreate() {
    GameLog::Get().InitLog();
    CreateFramework();
    FillRecordModel();
    InitPlugin();
    // Stands between the game's own plugins and Init, so that handlers get their turn before the
    // main object starts.
    Launch::Get().onAddPlugins.Raise();
    gameMain->Init();
}

} // namespace game
