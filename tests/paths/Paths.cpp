/*
 * The checkout's root comes from the GAME_SOURCE_DIR macro, without which nothing here compiles.
 */
#include "tests/paths/Paths.h"

namespace game {

std::string SourceDir() {
    return GAME_SOURCE_DIR;
}

std::string ContentDir() {
    return SourceDir() + "/content";
}

} // namespace game
