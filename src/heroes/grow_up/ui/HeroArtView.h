#pragma once

// The view of a hero's art alone, which the grow-up window and the portrait window both offer: the console hides the
// window's decorations, and a button brings them back.

#include "base/List.h"
#include "base/Ref.h"

namespace game {
class Node;
}

namespace game::grow_up {

/// Hides the decorations, shows the green backdrop when asked and the button that brings them back, and removes the
/// guide's bubbles that stood over them.
void HideForHeroArt(const List<Ref<Node>>& hideObjs, const Ref<Node>& greenBg, const Ref<Node>& showUIBtn,
                    bool showGreenBg);
/// Shows the decorations again, hides the backdrop and the button, and tells the hero logic.
void ShowAfterHeroArt(const List<Ref<Node>>& hideObjs, const Ref<Node>& greenBg, const Ref<Node>& showUIBtn);

} // namespace game::grow_up
