/*
 * Keeps the ranking list in step with the server and handles likes. A request passes the reply to
 * the held version, which takes either a full list through InitRankingList or a batch of changes
 * through ResetRankingList. A like goes to the server first; only when that succeeds are the list,
 * the player's own counts and the screen brought up to date.
 */
#include "engine/scene/GameTime.h"
#include "modes/arena/ArenaLogic.h"
#include "modes/arena/Tables.h"
#include "records/arena/Remote.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::arena {
namespace {

constexpr int LikedMsg = 514;

// An entry without info counts as the default Guid, so IndexOf can compare every entry without a
// null check.
Guid GuidOf(const ArenaPlayerData& player) {
    return player.info ? player.info->guid : Guid();
}

} // namespace

void RankingListSet::InitRankingList(List<ArenaPlayerData> players) {
    if (rankingPlayers)
        rankingPlayers->Clear();
    rankingPlayers = std::move(players);
}

int RankingListSet::IndexOf(Guid plyGuid) const {
    if (!rankingPlayers)
        return -1;
    for (int i = 0; i < rankingPlayers->Count(); ++i)
        if (GuidOf((*rankingPlayers)[i]) == plyGuid)
            return i;
    return -1;
}

// A change that names a player not listed is skipped rather than ending the pass: the version has already moved past
// the whole batch, so whatever followed it would never be asked for again.
void RankingListSet::ResetRankingList(const List<Ref<AsyncArenaChangeBaseValue>>& changeList) {
    if (!rankingPlayers) {
        MyLog::LogError("RankingListSet-ResetRankingList :rankingPlayers is null");
        return;
    }
    MyLog::Log("----------{0}", GameTime::real());
    List<ArenaPlayerData>& players = *rankingPlayers;
    for (const Ref<AsyncArenaChangeBaseValue>& change : changeList) {
        if (const auto simple = As<AsyncRankingPlayerSimpleValue>(change)) {
            const int index = IndexOf(simple->plyGuid);
            if (index < 0)
                continue;
            // Online changes are left out of the list, and an entry without info has nowhere to
            // store the others.
            if (simple->stateType != eAsyncPlayerStateType::OnLine && players[index].info)
                players[index].info->ChangeValue(simple->stateType, simple->changeV);
        } else if (const auto added = As<AsyncArenaAddPlayer>(change)) {
            players.Add(added->player);
        } else if (const auto value = As<AsyncArenaChangeValue>(change)) {
            const int index = IndexOf(value->plyGuid);
            if (index < 0)
                continue;
            // The entry is changed as a copy and written back after the switch. A value of an
            // unexpected type changes nothing, so the old entry goes back as it was.
            ArenaPlayerData entry = players[index];
            switch (value->type) {
            case eArenaValue::Ranking:
                if (const auto number = As<AsyncValueInt>(value->changeV)) {
                    entry.ranking = number->v;
                    // A smaller number is a better place, so the record is the minimum: with a
                    // best of 8, a move to 5 makes it 5, and a move to 12 leaves 8.
                    entry.historicHighRanking = std::min(number->v, entry.historicHighRanking);
                }
                break;
            case eArenaValue::BattleValue:
                if (const auto number = As<AsyncValueInt64>(value->changeV))
                    entry.battleValue = number->v;
                break;
            case eArenaValue::TalkConent:
                if (const auto text = As<AsyncValueString>(value->changeV))
                    entry.talkContent = text->v;
                break;
            case eArenaValue::LikeCount:
                // Sets today's count only; the sum is not touched by this change.
                if (const auto number = As<AsyncValueInt>(value->changeV))
                    entry.likeCount_today = number->v;
                break;
            }
            players[index] = entry;
        }
    }
}

// The output is written in both cases: a player not listed yields a default entry along with
// false, never the caller's old content.
bool RankingListSet::TryGetArenaPlayer(Guid plyGuid, ArenaPlayerData& player) const {
    const int index = IndexOf(plyGuid);
    player = index >= 0 ? (*rankingPlayers)[index] : ArenaPlayerData{};
    return index >= 0;
}

// Raises both today's count and the sum, and does nothing for a player who is not listed.
void RankingListSet::DianZanPlayer(Guid plyGuid) {
    const int index = IndexOf(plyGuid);
    if (index < 0)
        return;
    ArenaPlayerData entry = (*rankingPlayers)[index];
    ++entry.likeCount_today;
    ++entry.likeCount_Sum;
    (*rankingPlayers)[index] = entry;
}

void ArenaLogic::RequestRankingList(Action<> shown) {
    rankingListSet->held.Fetch(
        *this, IArenaServer::RequestRankingList,
        [set = rankingListSet, shown = std::move(shown)](const Ref<RequestRankingListResult>& reply) {
            set->held.Take(
                reply->version, reply->change, [&] { set->InitRankingList(reply->players); },
                [&] { set->ResetRankingList(reply->changes); },
                "RankingListSet-ResetRankingList :rankingPlayers is null");
            // Called after the reply has been handed over, whether it brought a full list or
            // changes, so the caller reads the list as updated.
            if (shown)
                shown();
        });
}

Task<bool> ArenaLogic::DianZan(Guid plyGuid, Action<> liked) {
    const Ref<DianZanResult> result = co_await SendR(IArenaServer::DianZanPlayer, plyGuid);
    if (!result || !result->isSuccess)
        co_return false;
    rankingListSet->DianZanPlayer(plyGuid);
    if (!DianZanDic)
        DianZanDic.emplace();
    // A player not liked before starts from 0, so the first like stores 1 and the second 2.
    DianZanDic->Set(plyGuid, DianZanDic->Get(plyGuid, 0) + 1);
    // GetRankListRedData returns this number, so the mark on the ranking button falls with each
    // like.
    --leftDianZanCount;
    // The liked row counts its own copy up before the list is bound again from the ranking set.
    if (liked)
        liked();
    // The table serves only the tip, looked up by the player's own place rather than the liked
    // player's. Without a matching band the like still counts: the gap is logged, the event is
    // raised and the result is true.
    const Ref<RankingTable> table = RankingTable::singleton();
    if (const Ref<ranking_ITEM> band = table ? table->FindRewardByPlace(ranking) : nullptr)
        ShowTip(LikedMsg, band->like_goldnum);
    else
        LogError("rankingItem is null,RankingTable.singleton.FindRewardByPlace(id), id:{0}", ranking);
    DianZanScussess();
    co_return true;
}

} // namespace game::arena
