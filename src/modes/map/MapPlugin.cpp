/*
 * Registers the map's widget classes, so it must run before a template that names them is
 * instantiated.
 */
#include "modes/map/MapPlugin.h"

#include "modes/map/ui/MapParts.h"
#include "modes/map/ui/MapUI.h"
#include "modes/map/ui/PlayerInMap.h"

namespace game::map {

void MapPlugin::DeclareClasses() {
    RegisterClasses<MapUI, MapNodePoint, PlaceInMapUI, MapTxt, CopyMap, PlayerInMap, PlayerInMap_Son, QuadAni>();
}

} // namespace game::map
