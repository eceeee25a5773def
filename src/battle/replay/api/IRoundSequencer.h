#pragma once

// The round sequencer of the current battle, as the presentation and the HUD see it.

#include "base/Ref.h"

namespace game {
struct stage_ITEM;
}

namespace game::battle {
class PlaceFightData;
}

namespace game::replay {

class IFighterAI;

class IRoundSequencer {
public:
    virtual ~IRoundSequencer() = default;

    /// The slot's fighter: the living one, else a dead one, else null.
    virtual Ref<IFighterAI> GetAllAIData(int slot, int camp) const = 0;
    /// The living one, or null.
    virtual Ref<IFighterAI> GetAIData(int slot, int camp) const = 0;
    /// Ends the replay at once with the record's winner.
    virtual void DoGameOver() = 0;
    /// Null without a record or row.
    virtual Ref<stage_ITEM> StageItem() const = 0;
    /// 0 without a record.
    virtual int stageID() const = 0;
    virtual Ref<battle::PlaceFightData> ServerPlaceFightData() const = 0;
    virtual int nowRound() const = 0;
    /// The extra half-rounds counted for waves.
    virtual int waveAddRound() const = 0;
};

} // namespace game::replay
