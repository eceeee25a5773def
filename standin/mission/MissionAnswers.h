#pragma once

#include "records/mission/MissionData.h"
#include "standin/server/Answers.h"

namespace game::standin {

using mission::MissionEnum::eMissionMainType;

/// The player's missions: two daily missions and four achievements done and claimed. The counters of what the client
/// counts agree with them; those that the server counts start at 0 (the first victories and the summoner were claimed
/// before them) and count from the first login on. Each mission is granted once, with a pop-up; a daily or weekly box
/// is only booked, since its answer carries the set.
class MissionAnswers final : public Answers {
public:
    explicit MissionAnswers(GameServer& server);

    /// Empties the daily state, and on Mondays the weekly one, and pushes the whole block.
    void OnRefresh(int refreshId) override;

    /// The missions of that kind that are done and not yet claimed, as far as the counters tell.
    List<int> Claimable(eMissionMainType type) const;

    const Ref<mission::MissionDatas> db;

private:
    Ref<mission::MissionData> Data(eMissionMainType type);
    Ref<mission::MissionActiveCountData> Boxes(eMissionMainType type);
    bool Done(eMissionMainType type, int id) const;
    bool Claim(eMissionMainType type, int id);
    Ref<mission::GetMisssRewardResult> ClaimBox(eMissionMainType type, int id);
};

} // namespace game::standin
