#pragma once

#include "records/tower/Ranking.h"

#include <cstdint>

namespace game::standin {

/// One of the tower's rankings of a week as the server keeps it: the climbers who won a level, best first by the
/// tower's rules (of equal figures the lower GUID first, as the client orders them), and every change made since the
/// week's first version, one version each, so that a client that holds a version gets the changes since then and a
/// later whole list equals the earlier one with its changes applied.
class TowerLadder {
public:
    explicit TowerLadder(uint64_t firstVersion) : first(firstVersion) {}

    /// A week's list: its climbers, and after the first week a first version past every earlier one, so that a list
    /// held from the week before is answered whole.
    void Start(List<Ref<tower::RankingPlayer>> climbers);
    /// The climber's figures changed: it takes its place by them, enters the list with its first level won, and the
    /// change goes out. A climber with no level won stays out.
    void Moved(const Ref<tower::RankingPlayer>& climber);
    /// A climber's profile took that value: where the list holds him, the change goes out.
    void ProfileChanged(Guid player, eAsyncPlayerStateType type, const Ref<AsyncValueBase>& value);

    /// The whole list, or the changes since that version.
    Ref<tower::RankingDataResult> Since(uint64_t version) const;
    uint64_t Latest() const { return first + static_cast<uint64_t>(changes.Count()); }
    /// The place of that player, from 1; -1 when he has not ranked.
    int PlaceOf(Guid player) const;
    /// Copies of the climbers as they stand now.
    List<Ref<tower::RankingPlayer>> Snapshot() const;

    int Count() const { return climbers.Count(); }
    const Ref<tower::RankingPlayer>& operator[](int index) const { return climbers[index]; }

private:
    void Sort();

    List<Ref<tower::RankingPlayer>> climbers;
    uint64_t first;
    bool started = false;
    List<Ref<tower::RankingPlayerChangeBase>> changes;
};

} // namespace game::standin
