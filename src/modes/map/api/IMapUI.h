#pragma once

// The scrolling world map of "UI/Common/MapWindow": one place per map node, named as the node's row names it, a route
// through them, and the player's marker walking between them. It is larger than its window: the player drags it,
// pinches it to zoom, and it follows the marker while the marker walks. The main line, the dungeon and the exploration
// screen load it into a slot of their own and find it on the instance:
//
//     if (const Ref<map::IMapUI> map = instance->GetBelow<map::IMapUI>(Search::All))
//         map->WalkToNode("node1002", map->playerSpeed(), false, "node1003");
//
// Missing places are logged and the call does nothing (`WalkToNode` gives false, `GetPostByName` zero).

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "engine/math/Vector.h"

#include <string>

namespace game {
class ARectSizeBind;
}

namespace game::map {

/// Which node layout the map shows, and how a walk is made.
GAME_ENUM(MapType, DiXiaCheng = 0, MainLine = 1, Explore = 2);

/// The player's figure on the map.
class IPlayerInMap {
public:
    virtual ~IPlayerInMap() = default;

    /// The victory pose of the exploration figure; nothing elsewhere.
    virtual void Win() = 0;
    /// Faces left.
    virtual bool isLeft() const = 0;
};

class IMapUI {
public:
    virtual ~IMapUI() = default;

    /// Shows the node points of the main line only for that kind, and what the player may do with the map.
    virtual void SetData(MapType mapType, bool dragEnable, bool clickEnable, bool isScale) = 0;
    /// Dragging and clicking together.
    virtual void OpenMapOperate() = 0;
    virtual void CloseMapOperate() = 0;
    /// Loads the dungeon's or the exploration's places under the map.
    virtual void LoadDoXiaChengPos() = 0;
    virtual void LoadExplorePos() = 0;
    /// Binds `mapP` to the map's rectangle and walks `playerP` instead of the map's own figure.
    virtual void SetNewMapPlayer(const Ref<ARectSizeBind>& mapP, const Ref<IPlayerInMap>& playerP, bool isExplore,
                                 bool is3D) = 0;
    virtual Ref<IPlayerInMap> playerInMap() const = 0;

    /// Map units a second.
    virtual void SetPlayerSpeed(float speed) = 0;
    virtual float playerSpeed() const = 0;
    virtual float playerTelesportSpeed() const = 0;
    /// Sets the zoom: the one shown, the one the map follows its figure at and the one a pinch starts from.
    virtual void SetMapScale(float width, float height) = 0;

    /// Puts the marker on the place and centres the map on it.
    virtual void SetPlayerInitPos(const std::string& name) = 0;
    virtual Vector3 GetPostByName(const std::string& name) const = 0;
    /// A walk as the kind of map makes it; the map follows the marker.
    virtual void WalkTo(const std::string& name, float speed, bool isClickTo) = 0;
    /// A fast-followed walk at the stage-jump speed.
    virtual void EnterStage(const std::string& name) = 0;
    /// An exploration walk; `limitTime` whole seconds when the speed is 0.
    virtual void ExploreWalkTo(const std::string& name, float speed, int limitTime) = 0;
    virtual void ExploreWalkTo(Vector3 position, float speed) = 0;
    /// With speed 0 the marker is put there at once. Faces the next place when that lies to the right.
    virtual bool WalkToNode(const std::string& place, float speed, bool isCreate, const std::string& nextPlace) = 0;
    /// Next frame: a line through the places in that order, each marked passed or not.
    virtual void SetLine(const Dict<std::string, bool>& places) = 0;
    /// Stops following and centres the map on the marker at once.
    virtual void AdjustPlyPos() = 0;
    /// Runs with the walk's speed 0.4 s after a walk or a placement that was not the first has ended.
    virtual void SetPlayerArriveAtSpeed(Action<float> arrive) = 0;

    /// The exploration's treasure box beside the marker.
    virtual void ExploreLoadBox(Vector3 position) = 0;
    virtual void PlayBox() = 0;
    virtual bool IsPlayBox() const = 0;
    /// Seconds the fade takes.
    virtual float FadeOutBox() = 0;

    /// The map has stopped following after the last arrival.
    Event<> CameraArriveOk;
};

} // namespace game::map
