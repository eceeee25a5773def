/*
 * Writes a reward as text, with its main type as a number.
 */
#include "records/reward/Reward.h"

#include "base/Format.h"

namespace game {

std::string Reward::ToString() const {
    return Format("{0},{1},{2},{3}", static_cast<int>(mainType), subType, id, count);
}

} // namespace game
