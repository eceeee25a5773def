/*
 * Gives each player a logic that carries it from the selection into the home scene. SelectEnd
 * waits one frame, EnterMainScene starts the scene and hooks the end of its loading, and
 * ActivatePlayer then activates the player.
 */
#include "shell/plugins/GameMainLogic.h"

#include "framework/plugin/PluginMgr.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/PlayerLogicPublic.h"
#include "ui/scenes/SceneBase.h"
#include "ui/scenes/SceneMgr.h"

namespace game {
namespace {

constexpr Guid PlayerLoginId{"A6703434-7A8E-45A6-9187-E1813494996D"};

Ref<IMainSceneSource> MainSceneSource() {
    return PluginMgr::singleton()->GetPlugin<IMainSceneSource>();
}

class PlayerLogin final : public PlayerLogicPublicSingleton<PlayerLogin>, public ISelectPlayer {
    void SelectEnd() override { TimeMgr::singleton()->NextFrame(Bind<&PlayerLogin::EnterMainScene>(this)); }

    void EnterMainScene() { MainSceneSource()->CraeteScene()->onLoadEndPrev.Add<&PlayerLogin::ActivatePlayer>(this); }

    // An exception from the activation ends here as a log line and does not reach the scene's
    // event.
    void ActivatePlayer() {
        try {
            Player::Me()->Active();
        } catch (const std::exception& error) {
            MyLog::Log("select player end and init error:{0}", error);
        }
    }
};

} // namespace

Task<> GameMainLogic::Create() {
    RegTemplate<PlayerLogin>(PlayerLoginId);
    // The result of the plugin lookup is used at once, so the home scene's plugin must be known to
    // PluginMgr by now.
    SceneMgr::singleton()->RegCreator(MainSceneSource()->MakeMainSceneCreater());
    return {};
}

} // namespace game
