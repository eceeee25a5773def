#pragma once

// The scrolling world map of "UI/Common/MapWindow": one place per map node, named as the node's row names it, a route
// through them, and the player's marker walking between them. The main line and the dungeon place it in their screens
// and find it on the instance:
//
//     if (const Ref<map::IMapUI> map = instance->GetBelow<map::IMapUI>(Search::All))
//         map->WalkToNode("node1002", map->playerSpeed(), false, "node1003");

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Enum.h"

#include <string>

namespace game::map {

GAME_ENUM(MapType, MainLine = 0, DiXiaCheng = 1);

class IMapUI {
public:
    virtual ~IMapUI() = default;

    /// Shows the node points of that kind of map, and what the player may do with it.
    virtual void SetData(MapType type, bool drag, bool click, bool scale) = 0;
    /// Map units a second.
    virtual void SetPlayerSpeed(float speed) = 0;
    virtual float playerSpeed() const = 0;
    virtual float playerTelesportSpeed() const = 0;
    /// Next frame: a line through the places in that order, each marked passed or not.
    virtual void SetLine(const Dict<std::string, bool>& places) = 0;
    /// With speed 0 the marker is put there at once. False, and a log line, when the map has no such place.
    virtual bool WalkToNode(const std::string& place, float speed, bool isCreate, const std::string& nextPlace) = 0;
    /// Runs with the walk's speed 0.4 s after a walk or a placement that was not the first has ended.
    virtual void SetPlayerArriveAtSpeed(Action<float> arrive) = 0;
};

} // namespace game::map
