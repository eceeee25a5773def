/*
 * Turns a won battle into counts and the counts into a score. SetBattleData takes the three counts
 * and records the heroes in the run; CalculateFinalScore changes nothing and can be asked
 * repeatedly with the same counts. The run's two hero lists are the shared state that makes a
 * bonus count once per run.
 */
#include "base/Numeric.h"
#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/Values.h"
#include "modes/wheel_war/WheelWarClientLogic.h"
#include "records/battle/record/BattleSetup.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/battle/record/PlaceRoleData.h"

namespace game::wheel_war {
namespace {

/// The product of a factor and a whole number of base scores, as the server computes it: in single precision, to the
/// nearest integer, halves to the even one.
int Part(float factor, int count, int baseScore) {
    const float product = factor * static_cast<float>(count * baseScore);
    return RoundToInt(static_cast<double>(product));
}

} // namespace

// Not repeatable for one battle: with specials {7} and a team of 7 and 8, all new to the run, it
// gives 1 special and 2 first battles, and a second call gives 0 and 0.
void WheelWarPublicLogic::SetBattleData(int, const Ref<battle::PlaceFightData>& fightData,
                                        const List<Ref<battle::BattleHeroData>>& myTeamHeros,
                                        const List<int>& heroSpList, int& spCardNum, int& firstBattleCardNum,
                                        int& remainCardNum) {
    spCardNum = 0;
    firstBattleCardNum = 0;
    remainCardNum = 0;
    if (fightData)
        for (const Ref<battle::PlaceRoleData>& role : fightData->roles)
            if (role && role->endNowHp > 0)
                ++remainCardNum;
    // The survivors are already counted at this point, so without a run only the two bonus counts
    // stay zero.
    const Ref<WheelWarInfo> run = publicData->curWheelWar;
    if (!run)
        return;
    for (const Ref<battle::BattleHeroData>& hero : myTeamHeros) {
        if (!hero)
            continue;
        const int id = hero->cardId;
        // The two lists are tested independently: a hero that fought before it became special can
        // still earn the special bonus later.
        if (heroSpList.Contains(id) && !run->usedSpHeroList.Contains(id)) {
            run->usedSpHeroList.Add(id);
            ++spCardNum;
        }
        if (!run->joinBattleHeroList.Contains(id)) {
            run->joinBattleHeroList.Add(id);
            ++firstBattleCardNum;
        }
    }
}

BattleScoreInfo WheelWarPublicLogic::CalculateFinalScore(int difficultyId, int spCardNum, int firstBattleCardNum,
                                                         int remainCardNum) const {
    BattleScoreInfo score;
    const Ref<WheelDifficultyItem> row = WheelDifficulty_Table::Find(difficultyId);
    if (!row) {
        MyLog::LogError("WheelWarPublicLogic CalculateFinalScore difficultyId={0} WheelDifficultyItem==null",
                        difficultyId);
        return score;
    }
    const Values& values = Values::Get();
    const float battle = static_cast<float>(baseInfo()->battleValue);
    // The minimum applies to the quotient, before the difficulty's factor. With a divisor of 10000
    // and a minimum of 10, a battle value of 50000 gives 5, raised to 10, while 250000 gives 25.
    const int n = ToInt(std::max(battle / values.Base_Score_Param, values.Min_Base_Score));
    score.baseScore = RoundToInt(static_cast<double>((row->integralFac + 1) * static_cast<float>(n)));
    // The parts build on the rounded base score, so it must be set first. With a base of 76, a
    // factor of 0.1 and 2 heroes, the product is 0.1 * 152 = 15.2, which gives 15.
    score.spScore = Part(row->spFac, spCardNum, score.baseScore);
    score.firstBattleScore = Part(row->firstFac, firstBattleCardNum, score.baseScore);
    score.remainHeroScore = Part(row->personFac, remainCardNum, score.baseScore);
    // Sums the rounded parts, so the total agrees with the breakdown shown beside it.
    score.allScore = score.baseScore + score.spScore + score.firstBattleScore + score.remainHeroScore;
    return score;
}

} // namespace game::wheel_war
