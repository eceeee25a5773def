/*
 * Provides the two sources of rates, one replayable from its seed and one drawing from BaseRandom,
 * each as a single instance created on first use.
 */
#include "battle/rules/random/RateManager.h"

#include "base/Numeric.h"
#include "framework/BaseRandom.h"

namespace game::battle {

int RateSource::GetRange(int min, int max) {
    return min + ToInt(DrawFraction() * static_cast<float>(max - min));
}

RateManager& RateManager::GetInstance() {
    static RateManager instance;
    return instance;
}

int RateManager::GetRate() {
    // The result is also the next state. The product needs 64 bits because a large seed would
    // overflow an int; seed 1 gives 8948.
    return raidInitSeed = static_cast<int>((int64_t{raidInitSeed} * 937 + 8011) % MAXRATIO);
}

RandomManager& RandomManager::GetInstance() {
    static RandomManager instance;
    return instance;
}

int RandomManager::GetRate() {
    return BaseRandom::Next(0, MAXRATIO);
}

} // namespace game::battle
