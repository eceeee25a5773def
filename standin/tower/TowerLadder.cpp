/*
 * Keeps a sorted list of climbers beside a log in which each entry is worth one version, so the
 * version of the next change is always the first version plus the log's length. Moved and
 * ProfileChanged append to the log, Moved sorting again afterwards, and Since turns a version back
 * into an index of it. A climber's record is shared with the caller, who sets the new figures
 * before calling Moved.
 */
#include "standin/tower/TowerLadder.h"

#include "base/Numeric.h"
#include "modes/tower/api/TowerRules.h"
#include "records/codec/Serializer.h"

#include <algorithm>
#include <utility>

namespace game::standin {
namespace {

using namespace tower;

Guid GuidOf(const RankingPlayer& climber) {
    // An entry with no player counts as the default GUID, so sorting and searching need no null
    // check of their own.
    return climber.player ? climber.player->guid : Guid();
}

} // namespace

void TowerLadder::Start(List<Ref<RankingPlayer>> climbers) {
    // Latest() counts the log, so this must run before the log is cleared. With a first version of
    // 5 and three changes it gives 8, and the new list begins at 9: a client that holds 8 is then
    // below it.
    if (std::exchange(started, true))
        first = Latest() + 1;
    changes.Clear();
    this->climbers = std::move(climbers);
    this->climbers.RemoveAll([](const Ref<RankingPlayer>& climber) { return climber->levelCount <= 0; });
    Sort();
}

void TowerLadder::Moved(const Ref<RankingPlayer>& climber) {
    const bool listed = climbers.Contains(climber);
    if (!listed && climber->levelCount <= 0)
        return;
    if (listed) {
        const auto change = New<RankingPlayerChangeValue>();
        change->plyGuid = GuidOf(*climber);
        change->levelCount = climber->levelCount;
        change->Score = climber->Score;
        change->cureCount = climber->cureCount;
        changes.Add(change);
    } else {
        climbers.Add(climber);
        // The entry as it was when it entered, whatever the climber does later.
        const auto added = New<RankingPlayerChangeAddPlayer>();
        added->ply = Serializer::DeepCopy(climber);
        changes.Add(added);
    }
    Sort();
}

void TowerLadder::ProfileChanged(Guid player, eAsyncPlayerStateType type, const Ref<AsyncValueBase>& value) {
    if (PlaceOf(player) == -1)
        return;
    const auto change = New<RankingPlayerInfoChangeValue>();
    change->plyGuid = player;
    change->type = type;
    change->v = value;
    changes.Add(change);
}

void TowerLadder::Sort() {
    climbers.Sort([](const Ref<RankingPlayer>& a, const Ref<RankingPlayer>& b) {
        const int order = CompareClimbs(a->levelCount, a->Score, b->levelCount, b->Score);
        // The GUID settles equal figures, so places do not depend on the order of entry.
        return order != 0 ? order < 0 : Compare(GuidOf(*a), GuidOf(*b)) < 0;
    });
}

Ref<RankingDataResult> TowerLadder::Since(uint64_t version) const {
    const auto reply = New<RankingDataResult>();
    reply->version = Latest();
    // With a first version of 9 and two changes, version 10 gets the second change, 11 gets an
    // empty change list, and 8 or 12 get the whole list.
    if (version < first || version > Latest()) {
        reply->rankingList = climbers;
        return reply;
    }
    reply->isChange = true;
    for (uint64_t n = version - first; n < static_cast<uint64_t>(changes.Count()); ++n)
        reply->changeList.Add(changes[static_cast<int>(n)]);
    return reply;
}

int TowerLadder::PlaceOf(Guid player) const {
    const int index = climbers.FindIndex([&](const Ref<RankingPlayer>& climber) { return GuidOf(*climber) == player; });
    return index >= 0 ? index + 1 : -1;
}

List<Ref<RankingPlayer>> TowerLadder::Snapshot() const {
    List<Ref<RankingPlayer>> copies;
    for (const Ref<RankingPlayer>& climber : climbers)
        copies.Add(Serializer::DeepCopy(climber));
    return copies;
}

} // namespace game::standin
