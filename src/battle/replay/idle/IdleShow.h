#pragma once

// What the idle show fights share: the fighters' record entries, their clips, the camera's framing and the start
// hook's binding to the window they are shown in.

#include "base/List.h"
#include "base/Ref.h"

#include <string>

namespace game {
class Camera;
class Component;
} // namespace game

namespace game::battle {
class PlaceRoleData;
}

namespace game::stage {
class FightCamera;
}

namespace game::replay {

class PlaceRoleAIData;

namespace idle {

/// A show fighter cannot fall by the damage the rules apply: 100000 hit points and the given attack.
Ref<battle::PlaceRoleData> ShowEntry(int camp, int id, int cardId, double attack);
/// Loads these clips of the fighter's model, when it has one.
void LoadClips(const PlaceRoleAIData& fighter, const List<std::string>& actions);
/// The show's framing: the fighters from the front, somewhat to the right.
void FrameShow(stage::FightCamera& camera);
/// Tilts the shadows a little, and lets the show's mirror camera draw as the camera that draws the show: its own
/// when it has one, else its window's.
void BindToView(const Component& show, const Ref<Camera>& own);

} // namespace idle
} // namespace game::replay
