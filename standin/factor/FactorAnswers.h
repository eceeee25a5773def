#pragma once

#include "records/backpack/Enums.h"
#include "records/factor/FactorData.h"
#include "standin/server/Answers.h"

#include <map>
#include <utility>

namespace game::standin {

/// Factor boards: Isolt (1002) at step 3 with two factors placed, Mira (1007) with a full first step, and factors,
/// shards and iron in the bag. A fill takes the factor from the bag, or builds it first when a fast fill needs to; a
/// combine moves a full board to its next step; a synthesis takes its recipe, once the bag is sure to take the factor.
class FactorAnswers final : public Answers {
public:
    static constexpr int WalkHero = 1002;
    static constexpr int FullHero = 1007;

    explicit FactorAnswers(GameServer& server);

    /// The board of an owned hero's template, made on first use.
    Ref<factor::FactorData> Board(int heroID);

    const Ref<factor::FactorDatas> db;

private:
    /// The factor that the link of the board's step wants in the slot; 0 past the plan.
    int WantedFactor(int heroID, const factor::FactorData& board, int slot);
    bool Fill(Guid heroGuid, int slot, bool build);
    /// Takes the recipe, building factors that lack on the way; takes nothing when any of it lacks.
    bool Build(int factorId);
    int HeroOf(Guid heroGuid) const;
    Ref<factor::FactorDataResult> Result(Guid heroGuid, bool ok);
};

} // namespace game::standin
