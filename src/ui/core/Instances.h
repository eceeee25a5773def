#pragma once

// Instances of templates for code that is no widget, such as a logic that makes cells for other features' windows. They
// live as long as their parent. A widget uses its own AddWidget instead.

#include "engine/scene/Node.h"

namespace game {

/// Null, with a warning, when there is no such template.
Ref<Node> CreateInstance(std::string_view path, const Ref<Node>& parent);

/// The T on the root of a new instance, or null.
template <class T>
Ref<T> CreateWidget(std::string_view path, const Ref<Node>& parent) {
    const Ref<Node> made = CreateInstance(path, parent);
    return made ? made->Get<T>() : nullptr;
}

} // namespace game
