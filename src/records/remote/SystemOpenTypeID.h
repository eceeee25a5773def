#pragma once

#include <cstdint>

namespace game {

/// The game systems that have a name. Higher ids are plain rows of the system-open table.
enum class SystemOpenTypeID : uint16_t {
    None,
    Oracle,
    Tower,
    Main,
    Level,
    Rising,
    Hero,
    Keepsake,
    Personality,
    Holymark,
    Quest,
    Factor,
    Training,
    Meet,
    Rift,
    Arena,
};

} // namespace game
