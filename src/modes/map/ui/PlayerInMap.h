#pragma once

// The player's figure on the map: a flat figure ("UI/Common/PlayerInMap_Son") or a display model, running, standing
// or cheering, mirrored to face left or right. Each move tweens the figure's local position in a straight line at a
// speed in map units a second; the end of a move is reported 0.4 s later through the callbacks, in their order.
//
//     MoveTo        the main line: a plain move to a point (`isInit` with speed 0 is the first placement)
//     ExploreMoveTo the exploration's move to a point, facing set first
//     MoveToForDiXiaCheng / MoveToForExplore   a move to a named place of the map
//
// `moveAmount` counts the moves not yet ended; the figure stands when the last one ends.

#include "base/Callback.h"
#include "base/Event.h"
#include "modes/map/api/IMapUI.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Renderer;
}
namespace game::stage {
class RoleSimple;
}

namespace game::map {

/// The two looks of the flat figure, exactly one of them showing.
class PlayerInMap_Son final : public UIItemWidget {
public:
    static void Describe(Class<PlayerInMap_Son>& c);

    void Run();
    void Stand();

    Ref<Node> standModel;
    Ref<Node> runModel;
};

class PlayerInMap final : public UIItemWidget, public IPlayerInMap {
public:
    static void Describe(Class<PlayerInMap>& c);
    static constexpr const char* SonPath = "UI/Common/PlayerInMap_Son";
    static constexpr int ModelId = 8000;
    static constexpr int StageOnHookTip = 303;

    void Run();
    void Stand();
    void Win() override;
    void SetDirect(bool isleft);
    bool isLeft() const override;

    void MoveTo(Vector2 pos, float speed, bool isInit, bool direcLeft);
    void ExploreMoveTo(Vector2 pos, float speed, bool isInit, bool direcLeft);
    /// False, after a log line or a tip, when the place has no stage or its stage is already held.
    bool MoveToForDiXiaCheng(const Ref<Node>& target, float playerSpeed, bool isClickTo);
    bool MoveToForExplore(const Ref<Node>& target, float playerSpeed, int limitTime);
    void MoveToMapPosOver(float speed);
    void MoveToStageOver();

    Action<> PlayerArrive;
    Action<float> PlayerArriveAtSpeed;
    Event<> CameraArrive;
    Action<> FastMoveOver;

    Ref<PlayerInMap_Son> son;
    int stageID = 0;
    std::string stageName;
    bool is3D = false;
    bool isExplore = false;
    int moveAmount = 0;
    Ref<stage::RoleSimple> roleSimple;
    bool IsRun = false;

private:
    void OnCreate() override;
    void SonLoaded(const Ref<Node>& made);
    void SetModelAction(const char* explore, const char* mainLine, bool loop);
    /// The tween of a move; the old one is left to end by itself.
    void Tween(Vector3 to, float time, Action<> complete);
    Routine timer(float speed);
};

/// Blinks a flat quad: hidden for `offsetTime`, shown for as long, and so on while it plays.
class QuadAni final : public UIItemWidget {
public:
    static void Describe(Class<QuadAni>& c);

    void PlayAni();
    void StopAni();

    bool isPlay = false;
    float offsetTime = 0.3f;
    Ref<Renderer> mesh;

private:
    void OnStart() override;
    Routine RunAni();
};

} // namespace game::map
