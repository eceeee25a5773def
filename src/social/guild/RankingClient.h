#pragma once

// The client's sorted copy of the guild centre's ranking: by level, then members, then who reached the level first,
// then the short number. A request carries the version held; the answer brings the whole list or the changes since.

#include "records/guild/Ranking.h"
#include "shell/helpers/ranking/RankingTemplate.h"
#include "shell/helpers/ranking/VersionedRanking.h"

namespace game::guild {

struct SortKey {
    explicit SortKey(const UnionSimpleData& data)
        : unionLevel(data.level), memberCount(data.memberCount), unionUplevelSecond(data.UpLevelSecond),
          unionNumID(data.numID) {}
    SortKey(int level, int members, int uplevelSecond, int numID)
        : unionLevel(level), memberCount(members), unionUplevelSecond(uplevelSecond), unionNumID(numID) {}

    /// Negative when this one ranks first.
    int CompareTo(const SortKey& other) const;

    int unionLevel = 0;
    int memberCount = 0;
    int unionUplevelSecond = 0;
    int unionNumID = 0;
};

class RankingClient final : public Object {
public:
    using Ranking = RankingTemplate<Guid, SortKey, Ref<UnionSimpleData>>;

    /// The whole list, in any order.
    void InitRankingList(const List<Ref<UnionSimpleData>>& unions, uint64_t version);
    /// Changes to the held list; without one they are dropped after an error line, and the version is taken.
    void ResetRankingList(const List<Ref<RankingUnionChangeBase>>& changeList, uint64_t version);
    /// One answer of the guild centre, whole or changes.
    void Take(const RankingDataResult& reply);

    uint64_t Version() const { return held.Version; }
    /// What the next request of the list asks from.
    const VersionedRanking& Held() const { return held; }

    /// Null until a whole list has arrived.
    Ref<Ranking> ranking;

private:
    void ApplyChange(const Ref<RankingUnionChangeBase>& change);

    VersionedRanking held;
};

} // namespace game::guild
