#pragma once

#include "base/List.h"
#include "records/tower/BabelData.h"

namespace game::tower {

/// The player's tower as the client mirrors it. Only a won battle moves the level on the client; the rest comes from
/// the server.
class TowerData : public Object {
public:
    /// The first level id of `data` becomes the current level; an empty list leaves it as it was. The ranking record is
    /// the same object as the data's.
    void SetInitData(const InitData& data) {
        if (!data.levelID.IsEmpty())
            LevelID = data.levelID[0];
        HighLevelCount = data.HighTowerLevelCount;
        myRankingMsg = data.myRanking;
        notReceiveRewardLevels = data.notReceiveRewardLevels;
    }

    /// The level to be fought next.
    int LevelID = 0;
    /// The most levels climbed in one week.
    int HighLevelCount = 0;
    Ref<RankingPlayer> myRankingMsg;
    /// Beaten levels whose reward waits.
    List<int> notReceiveRewardLevels;
};

} // namespace game::tower
