#pragma once

#include <string_view>

namespace game {

/// Names the calling thread as debuggers and the system's reports of a crash show it. The system keeps the first 15
/// characters.
void NameThisThread(std::string_view name);

} // namespace game
