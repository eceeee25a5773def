#pragma once

// What screens outside battle take from the field: the display model of a model row, loaded under a node of theirs,
// which stands, plays a named action once, and casts a ground shadow (`RoleSimple`).

#include "battle/stage/fighters/RoleManager.h"
#include "battle/stage/fighters/RoleSimple.h"

namespace game::stage {

/// The display model of model row `id` under `parent`, at `position` in the parent's space and facing `direction`
/// (zero mirrors it); null without a row or template.
inline Ref<RoleSimple> LoadDisplayModel(int id, const Ref<Node>& parent, Vector3 position, Vector3 direction) {
    return RoleManager::LoadRoleSimple(id, parent, position, direction);
}

/// The same, loaded in the background; null also when the parent changed meanwhile.
inline Task<Ref<RoleSimple>> LoadDisplayModelAsync(int id, Ref<Node> parent, Vector3 position, Vector3 direction) {
    return RoleManager::LoadRoleSimpleAsync(id, std::move(parent), position, direction);
}

} // namespace game::stage
