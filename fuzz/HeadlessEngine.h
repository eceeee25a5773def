// For the fuzzers of what the engine loads: a headless engine that lasts as long as the fuzzer, with the skin's
// content folder.

#pragma once

#include "engine/Setup.h"
#include "engine/assets/Assets.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/Engine.h"
#include "tests/paths/Paths.h"

namespace game::fuzzing {

inline void StartHeadlessEngine() {
    struct Running {
        HeadlessBackend backend;
        Engine engine{backend};
    };
    [[clang::no_destroy]] static Running running;
    RegisterEngine();
    Assets::Get().AddFolder(ContentDir());
}

} // namespace game::fuzzing
