/*
 * Keeps a trip alive through its own subscriptions: the callbacks hold it strongly, while it holds
 * the battle logic, the owner and the next scene weakly. Start listens to the battle logic,
 * HandleScene moves on to the scene's load events, and ChangeScene or LoadFinished ends in Stop.
 * Three flags guard against repeats: handedOver admits one scene, reopening one run of
 * changeScene, and stopped one clean-up.
 */
#include "battle/replay/api/BattleRoundTrip.h"

#include "records/battle/record/PlaceFightData.h"
#include "ui/scenes/SceneBase.h"

namespace game::replay {

Ref<BattleRoundTrip> BattleRoundTrip::Listen(const Ref<IBattleClientLogic>& battle, Object* owner,
                                             RoundTripSteps steps) {
    const auto trip = New<BattleRoundTrip>(battle, owner, std::move(steps));
    trip->Start();
    return trip;
}

Ref<BattleRoundTrip> BattleRoundTrip::Enter(const Ref<IBattleClientLogic>& battle, Object* owner,
                                            const Ref<PlaceFightData>& record, RoundTripSteps steps) {
    // Copied out first, because steps is moved into Listen before the replay starts.
    const int jump = steps.jump;
    const Ref<BattleRoundTrip> trip = Listen(battle, owner, std::move(steps));
    // JumpByStage (-1) takes the overload without a flag; otherwise JumpFree (1) passes true and
    // JumpOff (0) passes false.
    if (jump == JumpByStage)
        battle->InBattleScene(record);
    else
        battle->InBattleScene(record, jump == JumpFree);
    return trip;
}

Ref<BattleRoundTrip> BattleRoundTrip::AfterBattle(const Ref<IBattleClientLogic>& battle, Object* owner, Action<> then) {
    RoundTripSteps steps;
    // Drops the scene argument and returns a task only because ChangeScene awaits one. With
    // fightOver left empty, Start does not subscribe to BattleOverEvent.
    steps.changeScene = [then = std::move(then)](Ref<SceneBase>) {
        Invoke(then);
        return Task<>();
    };
    return Listen(battle, owner, std::move(steps));
}

BattleRoundTrip::BattleRoundTrip(const Ref<IBattleClientLogic>& battle, Object* owner, RoundTripSteps steps)
    : battle(battle), owner(owner), steps(std::move(steps)) {}

void BattleRoundTrip::Start() {
    const Ref<IBattleClientLogic> source = battle.Lock();
    const Ref<BattleRoundTrip> self(this);
    if (steps.fightOver)
        overToken = source->BattleOverEvent.Add(owner.Lock(), [self](PlaceSceneType type) { self->FightOver(type); });
    sceneToken = source->OnBattleOverSceneHandle.Add(owner.Lock(),
                                                     [self](const Ref<SceneBase>& next) { self->HandleScene(next); });
}

void BattleRoundTrip::Stop() {
    // Set before anything is removed, so a second or nested call returns at once.
    if (std::exchange(stopped, true))
        return;
    if (const Ref<IBattleClientLogic> source = battle.Lock()) {
        source->BattleOverEvent.Remove(std::exchange(overToken, {}));
        source->OnBattleOverSceneHandle.Remove(std::exchange(sceneToken, {}));
    }
    if (const Ref<SceneBase> next = scene.Lock()) {
        next->onLoadEnd.Remove(std::exchange(loadEndToken, {}));
        next->onLoadFinish.Remove(std::exchange(finishToken, {}));
    }
}

void BattleRoundTrip::FightOver(PlaceSceneType sceneType) {
    if (sceneType == steps.sceneType)
        steps.fightOver(sceneType);
}

void BattleRoundTrip::HandleScene(const Ref<SceneBase>& next) {
    // None of these cases ends the trip: after a null scene it goes on waiting for a real one.
    if (!next || handedOver || stopped)
        return;
    const Ref<Object> holder = owner.Lock();
    if (!holder)
        return Stop();
    handedOver = true;
    scene = next;
    if (const Ref<IBattleClientLogic> source = battle.Lock())
        source->BattleOverEvent.Remove(std::exchange(overToken, {}));
    const Ref<BattleRoundTrip> self(this);
    finishToken = next->onLoadFinish.Add(holder, [self] { self->LoadFinished(); });
    if (steps.reopenAt == ReopenAt::LoadEnd) {
        loadEndToken = next->onLoadEnd.Add(holder, [self](const Ref<SceneBase>& loaded) {
            loaded->onLoadEnd.Remove(std::exchange(self->loadEndToken, {}));
            self->ChangeScene(loaded);
        });
        return;
    }
    // The scene is captured weakly, since a strong reference in its own task would make it keep
    // itself alive.
    next->AddLoadEndTask([self, loaded = Weak<SceneBase>(next)] { return self->ChangeScene(loaded.Lock()); });
}

Task<> BattleRoundTrip::ChangeScene(Ref<SceneBase> loaded) {
    if (stopped || reopening)
        co_return;
    // Set before the first suspension: if onLoadFinish is raised while changeScene is still
    // waiting, LoadFinished sees true and leaves the Stop to this method.
    reopening = true;
    try {
        co_await steps.changeScene(std::move(loaded));
    } catch (...) {
        Stop();
        throw;
    }
    Stop();
}

void BattleRoundTrip::LoadFinished() {
    // Without a load end the scene failed to load: nothing will bring the window back.
    if (!reopening)
        Stop();
}

} // namespace game::replay
