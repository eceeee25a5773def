/*
 * Finds a label by its node's fixed name, passing null along at each step.
 */
#include "ui/core/NameLabel.h"

namespace game {

Ref<Label> NameLabel(const Ref<Node>& root) {
    const Ref<Node> found = root ? root->FindBelow("name") : nullptr;
    return found ? found->Get<Label>() : nullptr;
}

} // namespace game
