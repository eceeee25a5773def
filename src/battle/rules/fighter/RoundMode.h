#pragma once

#include "records/battle/action/BuffActionData.h"

namespace game::battle {

/// When the actions of a buff that is no trigger apply: the values of m_RoundStart.
enum class RoundMode {
    PeriodicLater = -1, // at the starts of rounds: every m_ResultNum of them, or only the first
    Periodic = 0,       // the same, and also when it is added
    WhileAttacking = 1,
    WhileDefending = 2,
    FromNextHalf = 3,
};

inline RoundMode RoundModeOf(const BuffActionData& buff) {
    return static_cast<RoundMode>(buff.m_RoundStart);
}

} // namespace game::battle
