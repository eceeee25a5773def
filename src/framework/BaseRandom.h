#pragma once

// Random numbers for code that needs no reproducible sequence. Every thread has its own generator, which a
// computation that must come out the same when it is repeated (a battle computed from its seed) replaces for a while:
//
//     const BaseRandom::Seeded seeded(seed);
//     ... every number drawn on this thread now follows from seed ...

#include "base/List.h"

#include <cstdint>
#include <memory>

namespace game::BaseRandom {

/// While it lives, this thread draws from a generator of its own seeded with `seed`; the thread's usual generator,
/// untouched, takes over again when it ends. Scopes nest.
class Seeded {
public:
    explicit Seeded(uint64_t seed);
    Seeded(const Seeded&) = delete;
    Seeded& operator=(const Seeded&) = delete;
    ~Seeded();

    struct Generator;

private:
    std::unique_ptr<Generator> generator;
    Generator* outer;
};

/// Never negative.
int Next();
/// In [0, max), or 0 when `max` is 0.
int Next(int max);
/// In [min, max), or `min` when the two are equal. Throws when `max` is below `min`.
int Next(int min, int max);
double NextDouble(double min, double max);
/// In [0, max), or 0 when `max` is 0 or less, from a generator apart from this thread's: its draws leave this thread's
/// sequence as it is. Without a `Seeded` scope it starts from the device, as a platform's own does; a scope seeds it
/// too, so that what draws from it goes alike in every run of a test.
int PlatformNext(int max);

/// Appends `count` rising values spread over [min, max). When the range has no more than that, appends all of it and
/// gives false.
bool RandomNoRepeatInts(List<int>& list, int count, int min, int max);
List<int> RandomNoRepeatInts(int count, int min, int max);

} // namespace game::BaseRandom
