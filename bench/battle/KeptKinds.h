#pragma once

#include "engine/backend/desktop/gl/KeptPictures.h"

#include <benchmark/benchmark.h>

namespace game::bench {

/// Runs `frames` with each kind of kept picture on or off as the benchmark's first two arguments, "backdrops" and
/// "layers", say, to weigh what it saves against what it costs; then puts the kinds back.
inline void WithKeptKinds(benchmark::State& state, void (*frames)(benchmark::State&)) {
    const gl::KeptPictures::Kinds kept = gl::KeptPictures::kinds;
    gl::KeptPictures::kinds = {.backdrops = state.range(0) != 0, .layers = state.range(1) != 0};
    frames(state);
    gl::KeptPictures::kinds = kept;
}

} // namespace game::bench
