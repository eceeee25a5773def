#pragma once

#include <typeinfo>

namespace game {

/// Whether `type` is `base`, derives from it or implements it. It reads the compiler's own type records, so it needs
/// neither an instance nor a class table.
bool DerivesFrom(const std::type_info& type, const std::type_info& base);

} // namespace game
