#pragma once

// The round trip of a mode's fight, from the replay back to the mode's window. Every mode that fights takes it:
//
//     replay::BattleRoundTrip::Enter(
//         battle, this, result->fightData,
//         replay::RoundTripSteps::Of<&BabelLogic::OnBattleOver, &BabelLogic::OnBattleSceneLoaded>(
//             this, battle::PlaceSceneType::TTT));
//
//   1. It listens before the replay starts.
//   2. The end of a replay of the mode's scene type calls the mode's `fightOver`, which shows the result (usually
//      `IBattleClientLogic::ShowBattleOverUI`). A mode that plays its next record on the same field
//      (`FightInBattleScene`) hears each end, since the field is not left in between.
//   3. Leaving the field (closing the result window, or before the end) hands over the scene that is loaded next.
//      The idle show fights hand over none, and are not this fight's; only the first scene counts. From here on the
//      end of a replay is no longer heard.
//   4. Once that scene has loaded, the mode's `changeScene` brings its window back: on the scene's `onLoadEnd`, or as
//      one of its load-end tasks, which wait for one another. The trip ends when that has finished.
//   5. A scene whose load fails ends the trip without `changeScene`, so that no later fight finds it listening.
//
// The subscriptions belong to the owner (the mode's logic): they go with it, and nothing has to be kept alive. The
// returned trip may be kept to `Stop` it, which drops it without bringing the window back.

#include "base/Callback.h"
#include "base/Task.h"
#include "battle/replay/api/IBattleClientLogic.h"

#include <type_traits>

namespace game::replay {

/// When the mode's window comes back, once the scene after the fight has loaded.
enum class ReopenAt {
    /// On the scene's load-end event, beside its other listeners.
    LoadEnd,
    /// As one of the scene's load-end tasks: the tasks after it wait for it.
    LoadEndTask,
};

/// What a mode gives for one fight.
struct RoundTripSteps {
    /// Only the end of a replay of this type is the mode's.
    PlaceSceneType sceneType = PlaceSceneType::Main;
    /// Shows the result. Without one, the end of the replay is not listened to.
    Action<PlaceSceneType> fightOver;
    /// Brings the mode's window back in the loaded scene.
    std::function<Task<>(Ref<SceneBase>)> changeScene;
    ReopenAt reopenAt = ReopenAt::LoadEnd;
    /// How `Enter` starts the replay: `JumpByStage` as the stage says, `JumpFree` or `JumpOff` forced.
    int jump = JumpByStage;

    /// The steps as methods of the owner: `FightOver` takes the scene type or nothing, and `ChangeScene` takes the
    /// scene or nothing and gives nothing or a task. Neither runs once the owner is gone.
    template <auto FightOver, auto ChangeScene, class Owner>
    static RoundTripSteps Of(Owner* owner, PlaceSceneType sceneType, ReopenAt reopenAt = ReopenAt::LoadEnd) {
        RoundTripSteps steps;
        steps.sceneType = sceneType;
        steps.fightOver = Bind<FightOver>(owner);
        steps.changeScene = Reopen<ChangeScene>(owner);
        steps.reopenAt = reopenAt;
        return steps;
    }

    /// `ChangeScene` alone, for a way back that shows no result of its own.
    template <auto ChangeScene, class Owner>
    static std::function<Task<>(Ref<SceneBase>)> Reopen(Owner* owner) {
        return [owner = Weak<Owner>(owner)](Ref<SceneBase> scene) -> Task<> {
            const Ref<Owner> alive = owner.Lock();
            if (!alive)
                return {};
            const detail::MethodCaller<ChangeScene, Owner> call{alive.get()};
            if constexpr (std::is_invocable_v<decltype(call), Ref<SceneBase>>) {
                if constexpr (std::is_same_v<std::invoke_result_t<decltype(call), Ref<SceneBase>>, Task<>>)
                    return call(std::move(scene));
                else
                    return call(std::move(scene)), Task<>();
            } else if constexpr (std::is_same_v<std::invoke_result_t<decltype(call)>, Task<>>) {
                return call();
            } else {
                return call(), Task<>();
            }
        };
    }
};

class BattleRoundTrip final : public Object {
public:
    /// Listens for the fight that the caller starts next.
    static Ref<BattleRoundTrip> Listen(const Ref<IBattleClientLogic>& battle, Object* owner, RoundTripSteps steps);
    /// Listens, then starts the replay of `record` (`InBattleScene`).
    static Ref<BattleRoundTrip> Enter(const Ref<IBattleClientLogic>& battle, Object* owner,
                                      const Ref<PlaceFightData>& record, RoundTripSteps steps);
    /// Runs `then` once the scene after the current fight has loaded; no result is listened to.
    static Ref<BattleRoundTrip> AfterBattle(const Ref<IBattleClientLogic>& battle, Object* owner, Action<> then);

    BattleRoundTrip(const Ref<IBattleClientLogic>& battle, Object* owner, RoundTripSteps steps);

    /// Drops every subscription; the window does not come back. Nothing when the trip has ended.
    void Stop();
    bool ended() const { return stopped; }

private:
    void Start();
    void FightOver(PlaceSceneType sceneType);
    void HandleScene(const Ref<SceneBase>& next);
    Task<> ChangeScene(Ref<SceneBase> loaded);
    void LoadFinished();

    const Weak<IBattleClientLogic> battle;
    const Weak<Object> owner;
    const RoundTripSteps steps;
    Weak<SceneBase> scene;
    EventToken overToken, sceneToken, loadEndToken, finishToken;
    bool handedOver = false;
    bool reopening = false;
    bool stopped = false;
};

} // namespace game::replay
