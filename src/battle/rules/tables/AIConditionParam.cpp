/*
 * Decides whether a monster's condition holds, by comparing a given value or by waiting out
 * weighted random intervals.
 */
#include "battle/rules/tables/AIConditionParam.h"

#include "base/Numeric.h"
#include "framework/BaseRandom.h"

namespace game::battle {

bool AIConditionParamType1::GetOK(const List<int>& vs) {
    return vs.HasIndex(0) && Compare(vs[0], round) == direct;
}

void AIConditionParamType2::AddInterval(int rounds, int weight) {
    // Weights 30 and 70 give the bands 0 to 29 and 30 to 99, which together cover the draws below
    // maxRate.
    roundRates.Add({.round = rounds, .upValue = maxRate + weight, .downValue = maxRate});
    maxRate += weight;
}

bool AIConditionParamType2::GetOK(const List<int>& vs) {
    if (vs.IsEmpty() || vs[0] < doRound)
        return false;
    DoCondition();
    return true;
}

void AIConditionParamType2::DoCondition() {
    const int draw = BaseRandom::Next(0, maxRate);
    // Counts from the round that was due, not from the current one: due in 3, asked in 5, an
    // interval of 2 gives 5.
    doRound += roundRates.Find([&](const auto& band) { return band.downValue <= draw && draw < band.upValue; }).round;
}

void AIConditionParamType2::Init(const List<int>& vs) {
    // For a monster that is there from the start, the first interval includes round 1.
    if (!vs.IsEmpty())
        doRound = vs[0] == 1 ? 0 : vs[0];
    DoCondition();
}

bool AIConditionParamType3::GetOK(const List<int>& vs) {
    return vs.HasIndex(1) && Compare(vs[1], scale) == direct;
}

} // namespace game::battle
