#pragma once

#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"

namespace game {

/// The label of the child named "name", which a template cannot wire: its "name" names the node. Null for a null root
/// or where there is no such child or it has no label.
Ref<Label> NameLabel(const Ref<Node>& root);

} // namespace game
