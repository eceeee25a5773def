/*
 * Moves the player's figure over the map and blinks a quad. `is3D` decides at creation which look
 * is loaded, and Run and Stand pass the pose on to that look once it exists. A move calls Run,
 * which raises `moveAmount`, and then tweens the node or places it directly. Main line and
 * exploration moves, apart from the first placement, finish in MoveToMapPosOver, which lowers the
 * count and starts the delayed reports; dungeon moves finish in MoveToStageOver, which enters the
 * stage without that delay.
 */
#include "modes/map/ui/PlayerInMap.h"

#include "base/Class.h"
#include "battle/stage/api/DisplayModels.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Routine.h"
#include "framework/log/MyLog.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/UITween.h"

#include <cmath>

namespace game::map {

namespace {

// Seconds between the end of a move and its reports in `timer`.
constexpr float ArriveDelay = 0.4f;

Vector3 Flat(Vector2 pos) {
    return {pos.x, pos.y, 0};
}

} // namespace

void PlayerInMap_Son::Describe(Class<PlayerInMap_Son>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayerInMap_Son::standModel>();
    c.Field<&PlayerInMap_Son::runModel>();
}

void PlayerInMap_Son::Run() {
    SetActive(runModel, true);
    SetActive(standModel, false);
}

void PlayerInMap_Son::Stand() {
    SetActive(standModel, true);
    SetActive(runModel, false);
}

void PlayerInMap::Describe(Class<PlayerInMap>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IPlayerInMap>();
    c.Field<&PlayerInMap::is3D>();
    c.Field<&PlayerInMap::isExplore>();
}

void PlayerInMap::OnCreate() {
    UIItemWidget::OnCreate();
    if (!is3D) {
        // The flat figure arrives later through SonLoaded. Until then `son` is null, so Run and
        // Stand only record `IsRun`.
        AddGameInstanceAsync(SonPath, node(), Bind(this, [this](const Ref<Node>& made) { SonLoaded(made); }));
        return;
    }
    roleSimple = stage::LoadDisplayModel(ModelId, node(), Vector3::Zero, Vector3::Zero);
    if (!roleSimple)
        return;
    // On the layer of its node, which a window's model camera may draw.
    roleSimple->node()->SetLayerOfSubtree(node()->layer());
    SetModelAction(IsRun ? "run_F" : "idle_F", IsRun ? "run_J" : "idle_J", true);
}

void PlayerInMap::SonLoaded(const Ref<Node>& made) {
    if (!made)
        return;
    son = made->Get<PlayerInMap_Son>();
    if (son) {
        if (IsRun)
            son->Run();
        else
            son->Stand();
    }
    Stand();
}

// Does nothing without a model, so callers need not check whether it loaded. `isExplore` picks
// between the two action names.
void PlayerInMap::SetModelAction(const char* explore, const char* mainLine, bool loop) {
    if (roleSimple)
        roleSimple->SetAction(isExplore ? explore : mainLine, loop);
}

void PlayerInMap::Run() {
    IsRun = true;
    ++moveAmount;
    if (is3D)
        SetModelAction("run_F", "run_J", true);
    else if (son)
        son->Run();
}

void PlayerInMap::Stand() {
    IsRun = false;
    if (is3D)
        SetModelAction("idle_F", "idle_J", true);
    else if (son)
        son->Stand();
}

void PlayerInMap::Win() {
    if (is3D && isExplore && roleSimple)
        roleSimple->SetAction("win_F", false);
}

void PlayerInMap::SetDirect(bool isleft) {
    Vector3 scale = node()->localScale();
    // Positive x scale faces left. Taking the absolute value first keeps the size and makes
    // repeated calls harmless: 1.5 turned right gives -1.5, and turned right again still -1.5.
    scale.x = isleft ? std::abs(scale.x) : -std::abs(scale.x);
    node()->SetLocalScale(scale);
}

bool PlayerInMap::isLeft() const {
    return node()->localScale().x > 0;
}

// Starts from where the figure is now, so a move begun halfway through another continues from that
// point without a jump.
void PlayerInMap::Tween(Vector3 to, float time, Action<> complete) {
    UITween::MoveInLocal(node(), node()->localPosition(), to, time, std::move(complete));
}

void PlayerInMap::MoveTo(Vector2 pos, float speed, bool isInit, bool direcLeft) {
    Run();
    if (speed != 0) {
        // Speed is distance per second: 300 units at speed 150 take 2 seconds.
        const float time = Distance(node()->localPosition().xy(), pos) / speed;
        Action<> complete;
        if (!isInit)
            complete = Bind(this, [this, speed, direcLeft] {
                // The facing changes only on arrival here, before the reports start; ExploreMoveTo
                // turns the figure before it sets off.
                SetDirect(direcLeft);
                MoveToMapPosOver(speed);
            });
        Tween(Flat(pos), time, std::move(complete));
        return;
    }
    node()->SetLocalPosition(Flat(pos));
    SetDirect(direcLeft);
    if (!isInit) {
        MoveToMapPosOver(0);
        return;
    }
    // The first placement skips MoveToMapPosOver, so PlayerArrive and the other delayed reports
    // stay silent and FastMoveOver is called at once. The count that Run raised is therefore taken
    // back by hand below.
    Stand();
    if (FastMoveOver)
        FastMoveOver();
    --moveAmount;
}

void PlayerInMap::ExploreMoveTo(Vector2 pos, float speed, bool isInit, bool direcLeft) {
    // Handed over before this method's own Run, because MoveTo calls Run itself and the move would
    // otherwise count twice.
    if (speed == 0) {
        MoveTo(pos, 0, isInit, direcLeft);
        return;
    }
    Run();
    SetDirect(direcLeft);
    const float time = Distance(node()->localPosition().xy(), pos) / speed;
    Tween(Flat(pos), time, Bind(this, [this, speed] { MoveToMapPosOver(speed); }));
}

bool PlayerInMap::MoveToForDiXiaCheng(const Ref<Node>& target, float playerSpeed, bool isClickTo) {
    Run();
    // The stage rows are the dungeon's; the map widget is also shown with no player, and so no dungeon to ask, where
    // the line reports that there are no rows to walk by.
    const auto dungeon = FindPlayerLogic<dungeon::IDiXiaChengLogic>();
    if (!dungeon) {
        MyLog::LogError("stages is null;offstage_s_ITEM 表加载失败");
        return false;
    }
    // The row is looked up by the target node's name, so the names of the map's nodes must match
    // the stage rows.
    const std::optional<dungeon::IDiXiaChengLogic::StagePlace> row = dungeon->FindStagePlace(target->name());
    if (!row) {
        MyLog::LogError("关卡条目不存在,关卡地图名字：{0}", target->name());
        return false;
    }
    // Only a player's click is refused for a held stage; a move started by other code goes
    // through.
    if (isClickTo && dungeon->isStageOnHook(row->ID)) {
        ShowTip(StageOnHookTip);
        return false;
    }
    // Stored before the move starts, since MoveToStageOver reads `stageID` on arrival.
    stageID = row->ID;
    stageName = row->Stage;
    if (playerSpeed != 0) {
        const float time = Distance(node()->localPosition(), target->localPosition()) / playerSpeed;
        Tween(target->localPosition(), time, Bind(this, [this] { MoveToStageOver(); }));
    } else {
        node()->SetLocalPosition(target->localPosition());
        MoveToStageOver();
    }
    return true;
}

void PlayerInMap::MoveToStageOver() {
    Stand();
    // The dungeon window is searched for above this node; without one the figure still stands and
    // CameraArrive is still raised.
    if (const Ref<dungeon::IDiXiaChengMainUI> main = node()->GetAbove<dungeon::IDiXiaChengMainUI>())
        main->EnterStage(stageID);
    CameraArrive.Raise();
}

bool PlayerInMap::MoveToForExplore(const Ref<Node>& target, float playerSpeed, int limitTime) {
    Run();
    const Vector3 to = target->localPosition();
    const float distance = Distance(node()->localPosition(), to);
    float time = 0;
    float effective = playerSpeed;
    if (playerSpeed != 0) {
        time = distance / playerSpeed;
    } else if (limitTime < 1) {
        return true;
    } else {
        time = static_cast<float>(limitTime);
        // With no speed given, `limitTime` sets the duration and the speed follows from it: 300
        // units in 2 seconds report 150 on arrival.
        effective = distance / time;
    }
    // Compares the start with the goal, so it must come before the tween moves the node. An equal
    // x counts as left.
    SetDirect(node()->localPosition().x >= to.x);
    Tween(to, time, Bind(this, [this, effective] { MoveToMapPosOver(effective); }));
    return true;
}

void PlayerInMap::MoveToMapPosOver(float speed) {
    // With two moves under way, the first to end lowers the count from 2 to 1 and the figure keeps
    // running; the second brings it to 0 and the figure stands.
    if (--moveAmount <= 0)
        Stand();
    StartRoutine(timer(speed));
}

Routine PlayerInMap::timer(float speed) {
    co_await Seconds(ArriveDelay);
    if (PlayerArrive)
        PlayerArrive();
    if (PlayerArriveAtSpeed)
        PlayerArriveAtSpeed(speed);
    CameraArrive.Raise();
}

void QuadAni::Describe(Class<QuadAni>& c) {
    c.Base<UIItemWidget>();
    c.Field<&QuadAni::isPlay>();
    c.Field<&QuadAni::offsetTime>();
}

void QuadAni::OnStart() {
    UIItemWidget::OnStart();
    mesh = node()->Get<Renderer>();
}

void QuadAni::PlayAni() {
    isPlay = true;
    StartRoutine(RunAni());
}

// Shows the quad again, as the blink may have been in its hidden half. The routine is not
// cancelled: it wakes from its wait, sees `isPlay` false and ends without touching the mesh.
void QuadAni::StopAni() {
    isPlay = false;
    if (mesh)
        mesh->SetEnabled(true);
}

Routine QuadAni::RunAni() {
    if (!mesh)
        co_return;
    // Starts hidden, so at 0.3 seconds a step the quad vanishes at once, returns at 0.3 and
    // vanishes again at 0.6.
    bool shown = false;
    while (isPlay) {
        mesh->SetEnabled(shown);
        co_await Seconds(offsetTime);
        shown = !shown;
    }
}

} // namespace game::map
