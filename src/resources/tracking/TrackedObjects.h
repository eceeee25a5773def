#pragma once

// What the tracker asks of any object.

#include "base/Ref.h"

#include <string>

namespace game {

class Node;

/// The identity of an object. It keeps nothing alive and is never used again.
using InstanceId = Weak<Object>;

namespace tracking {

/// A node itself, that of a component, or the root of a template; null for anything else.
Ref<Node> NodeOf(const Ref<Object>& object);
/// An asset, a node or a component, as opposed to a record.
bool IsEngineObject(const Ref<Object>& object);
std::string NameOf(const Ref<Object>& object);
const std::type_info& ExactTypeOf(const Ref<Object>& object);
/// For log lines.
uint64_t NumberOf(const InstanceId& id);

/// Whether the configuration asks for the resource log.
bool IsVerbose();

} // namespace tracking

} // namespace game
