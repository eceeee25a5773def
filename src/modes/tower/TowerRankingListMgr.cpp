/*
 * Keeps the server's and the zone's ranking in step with the replies. Take picks the list by zone
 * and the kind of update by isChange; the matching VersionedRanking then receives the version and
 * two callbacks, one that builds a new list and one that applies changes to the held one. Each
 * list has its own version holder, so the two must not be mixed.
 */
#include "modes/tower/api/TowerRankingListMgr.h"

#include "modes/tower/Values.h"

namespace game::tower {
namespace {

constexpr const char* NoServerList = "RankingListSet-ResetRankingList :ranking is null";
constexpr const char* NoZoneList = "RankingListSet-ResetRankingList :ranking_Zone is null";

Guid GuidOf(const RankingPlayer& player) {
    // Records without a profile all share the default Guid as their key.
    return player.player ? player.player->guid : Guid();
}

SortKey KeyOf(const RankingPlayer& player) {
    // The order follows the fields of SortKey. Swapping the last two would rank equal climbs by
    // cures instead of score.
    return {player.levelCount, player.cureCount, player.Score};
}

void AddPlayer(TowerRanking& list, const Ref<RankingPlayer>& player) {
    if (player)
        list.AddOrUpdate(GuidOf(*player), KeyOf(*player), New<RankingPlayerSwap>(player));
}

} // namespace

// guid is declared before data and so is initialised first, while record still holds the player;
// the other order would read a moved-from reference. The record must not be null.
RankingPlayerSwap::RankingPlayerSwap(Ref<RankingPlayer> record) : guid(GuidOf(*record)), data(std::move(record)) {}

Ref<TowerRanking> TowerRankingListMgr::Build(const List<Ref<RankingPlayer>>& players) {
    const auto list = New<TowerRanking>(Values::Get().ranking_max_player_count);
    for (const Ref<RankingPlayer>& player : players)
        AddPlayer(*list, player);
    return list;
}

// Applies the changes in the order of the list, so a later change to the same player builds on an
// earlier one.
void TowerRankingListMgr::Apply(TowerRanking& list, const List<Ref<RankingPlayerChangeBase>>& changeList) {
    for (const Ref<RankingPlayerChangeBase>& change : changeList) {
        if (const auto value = As<RankingPlayerChangeValue>(change)) {
            Ref<RankingPlayerSwap> entry;
            // A change of figures for a player who is not held is skipped; it does not add him.
            if (!list.TryGetObject(value->plyGuid, entry) || !entry->data)
                continue;
            entry->data->levelCount = value->levelCount;
            entry->data->Score = value->Score;
            entry->data->cureCount = value->cureCount;
            // Writing the record does not move the row, because the list sorts by a key handed to
            // it separately. A climber going from 12 to 13 levels passes those at 12 only through
            // this call.
            list.UpdateSortKey(value->plyGuid, KeyOf(*entry->data));
        } else if (const auto added = As<RankingPlayerChangeAddPlayer>(change)) {
            AddPlayer(list, added->ply);
        } else if (const auto info = As<RankingPlayerInfoChangeValue>(change)) {
            Ref<RankingPlayerSwap> entry;
            // Online state is not mirrored here.
            if (info->type == eAsyncPlayerStateType::OnLine || !list.TryGetObject(info->plyGuid, entry))
                continue;
            // The key is made of levels, cures and score alone, so a profile change needs no new
            // sorting.
            if (const Ref<PlayerInfo> profile = entry->plyInfo())
                profile->ChangeValue(info->type, info->v);
        }
    }
}

void TowerRankingListMgr::InitRankingList(const List<Ref<RankingPlayer>>& players, uint64_t version) {
    server.Take(version, false, [&] { ranking = Build(players); }, [] {}, NoServerList);
}

void TowerRankingListMgr::InitRankingList_Zone(const List<Ref<RankingPlayer>>& players, uint64_t version) {
    zoneHeld.Take(version, false, [&] { ranking_Zone = Build(players); }, [] {}, NoZoneList);
}

void TowerRankingListMgr::ResetRankingList(const List<Ref<RankingPlayerChangeBase>>& changeList, uint64_t version) {
    // The second callback dereferences ranking, so it may run only once a whole list has been
    // built; the same holds for the zone.
    server.Take(version, true, [] {}, [&] { Apply(*ranking, changeList); }, NoServerList);
}

void TowerRankingListMgr::ResetRankingList_Zone(const List<Ref<RankingPlayerChangeBase>>& changeList,
                                                uint64_t version) {
    zoneHeld.Take(version, true, [] {}, [&] { Apply(*ranking_Zone, changeList); }, NoZoneList);
}

void TowerRankingListMgr::Take(const RankingDataResult& reply, bool zone) {
    if (zone) {
        if (reply.isChange)
            ResetRankingList_Zone(reply.changeList, reply.version);
        else
            InitRankingList_Zone(reply.rankingList, reply.version);
    } else if (reply.isChange) {
        ResetRankingList(reply.changeList, reply.version);
    } else {
        InitRankingList(reply.rankingList, reply.version);
    }
}

} // namespace game::tower
