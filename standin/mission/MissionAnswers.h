#pragma once

#include "records/mission/MissionData.h"
#include "standin/server/Answers.h"

namespace game::standin {

using mission::MissionEnum::eMissionMainType;

/// The player's missions: two daily missions and four achievements done and claimed, and the counters of what the
/// player did before, which hold each of them done: no mission starts claimed that its counters do not hold done. Each
/// mission is granted once, with a pop-up; a daily or weekly box is only booked, since its answer carries the set.
class MissionAnswers final : public Answers {
public:
    explicit MissionAnswers(GameServer& server);

    /// Drops every claim and box, and the counters of what the player did before: a character made now has done
    /// nothing.
    void OnNewCharacter(DateTime named) override;

    /// Empties the daily state, and on Mondays the weekly one, and pushes the whole block.
    void OnRefresh(int refreshId) override;

    /// The missions of that kind that are done and not yet claimed, as far as the counters tell.
    List<int> Claimable(eMissionMainType type) const;
    /// Whether the mission of that kind is done, as far as the counters tell, claimed or not.
    bool Done(eMissionMainType type, int id) const;

    const Ref<mission::MissionDatas> db;

private:
    Ref<mission::MissionData> Data(eMissionMainType type);
    Ref<mission::MissionActiveCountData> Boxes(eMissionMainType type);
    bool Claim(eMissionMainType type, int id);
    Ref<mission::GetMisssRewardResult> ClaimBox(eMissionMainType type, int id);
};

} // namespace game::standin
