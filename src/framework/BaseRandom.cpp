/*
 * Draws random numbers from generators kept per thread, which a Seeded scope swaps for a pair of
 * its own. Each draw asks random() or platform() for its engine, and these look at `seeded` first
 * and fall back to a generator made from the device on first use.
 */
#include "framework/BaseRandom.h"

#include <limits>
#include <random>

namespace game::BaseRandom {

struct Seeded::Generator {
    std::mt19937_64 engine;
    std::minstd_rand platform;
};

namespace {

thread_local Seeded::Generator* seeded = nullptr;

std::mt19937_64& random() {
    if (seeded)
        return seeded->engine;
    thread_local std::mt19937_64 generator(std::random_device{}());
    return generator;
}

std::minstd_rand& platform() {
    if (seeded)
        return seeded->platform;
    thread_local std::minstd_rand generator(std::random_device{}());
    return generator;
}

} // namespace

// `outer` remembers the enclosing scope before `seeded` is overwritten. The destructor puts it
// back, so scopes must end on the thread that made them, innermost first.
Seeded::Seeded(uint64_t seed)
    : generator(std::make_unique<Generator>(
          Generator{std::mt19937_64(seed), std::minstd_rand(static_cast<std::minstd_rand::result_type>(seed))})),
      outer(seeded) {
    seeded = generator.get();
}

Seeded::~Seeded() {
    seeded = outer;
}

int Next() {
    return Next(0, std::numeric_limits<int>::max());
}

int Next(int max) {
    return Next(0, max);
}

int Next(int min, int max) {
    if (max < min)
        Throw(ErrorKind::Argument, "the upper bound of a random number is below its lower bound");
    // The distribution includes both its ends, hence max - 1. Equal bounds would turn its range
    // round, so they are answered without a draw.
    return min == max ? min : std::uniform_int_distribution(min, max - 1)(random());
}

int PlatformNext(int max) {
    return max <= 0 ? 0 : std::uniform_int_distribution<int>(0, max - 1)(platform());
}

double NextDouble(double min, double max) {
    // The top 53 bits, as many as a double holds exactly, become a fraction in [0, 1).
    return min + (max - min) * (static_cast<double>(random()() >> 11) * 0x1p-53);
}

bool RandomNoRepeatInts(List<int>& list, int count, int min, int max) {
    // Taken in double because max - min can overflow an int.
    const double range = static_cast<double>(max) - min;
    if (range <= count) {
        for (int value = min; value < max; ++value)
            list.Add(value);
        return false;
    }
    // For 3 values in [0, 10) the step is 11 / 3, about 3.67. Starting from -1, the first value
    // lies between 0 and 2.67, and the third can reach 10, which the cap brings down to 9.
    const double step = (range + 1) / count;
    double value = min - 1.0;
    for (int i = 0; i < count; ++i) {
        value += NextDouble(1, step);
        list.Add(static_cast<int>(std::min(value, max - 1.0)));
    }
    return true;
}

// Can return fewer than `count`: 5 values from [0, 3) are just 0, 1 and 2.
List<int> RandomNoRepeatInts(int count, int min, int max) {
    List<int> values;
    values.Reserve(count);
    RandomNoRepeatInts(values, count, min, max);
    return values;
}

} // namespace game::BaseRandom
