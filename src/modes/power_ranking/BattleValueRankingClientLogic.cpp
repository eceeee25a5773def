/*
 * Holds the client's ranking list and answers lookups of players and places in it. RefreshRanking
 * sends its request through the manager's `held`, which is handed both ways of applying the reply:
 * InitRankingList swaps the whole list, ResetRankingList patches players already in it. The
 * caller's callback runs after that. Apart from the ranking, the logic gives the activity window
 * its panel, using the weak reference that Load takes and OnStart locks.
 */
#include "modes/power_ranking/BattleValueRankingClientLogic.h"

#include "records/activity/Enums.h"
#include "records/power_ranking/Remote.h"

namespace game::power_ranking {
namespace {

constexpr const char* ActivityPanel = "UI/BattleValueRanking/BattleValueRankingActivityUI";

} // namespace

void RankingMgr::InitRankingList(List<Ref<RankingPlayer>> players) {
    if (rankingPlayers)
        rankingPlayers->Clear();
    rankingPlayers = std::move(players);
}

void RankingMgr::ResetRankingList(const List<Ref<AsyncValueBase>>& changeList) {
    // Changes only make sense against a whole list; without one they are logged and dropped.
    if (!rankingPlayers) {
        MyLog::LogError("RankingListSet-ResetRankingList :rankingPlayers is null");
        return;
    }
    for (const Ref<AsyncValueBase>& entry : changeList) {
        const auto change = As<RankingPlayerInfoChange>(entry);
        if (!change || change->stateType == eAsyncPlayerStateType::OnLine)
            continue;
        if (const Ref<RankingPlayer> player = TryGetArenaPlayer(change->plyGuid); player && player->info)
            player->info->ChangeValue(change->stateType, change->changeV);
    }
}

// Scans from the top, so the first entry with the guid wins; entries without a summary are passed
// over.
Ref<RankingPlayer> RankingMgr::TryGetArenaPlayer(Guid plyGuid) const {
    if (rankingPlayers)
        for (const Ref<RankingPlayer>& player : *rankingPlayers)
            if (player && player->info && player->info->guid == plyGuid)
                return player;
    return nullptr;
}

// The place is the index plus one: the player at index 4 has place 5. A null entry still takes up
// its place, so those after it do not move up.
int RankingMgr::GetPos(Guid ply) const {
    if (rankingPlayers)
        for (int i = 0; i < rankingPlayers->Count(); ++i) {
            const Ref<RankingPlayer>& player = (*rankingPlayers)[i];
            if (player && player->info && player->info->guid == ply)
                return i + 1;
        }
    return -1;
}

void BattleValueRankingClientLogic::Load() {
    activityLogic = GetPlayerLogic<activity::IActivityClientLogic>();
}

void BattleValueRankingClientLogic::OnStart() {
    if (const auto activities = activityLogic.Lock())
        activities->RegisterActivity(activity::ActivityEnum::BattleValueRanking, New<ComplexChild>(ActivityPanel));
}

bool BattleValueRankingClientLogic::IsActivityClose() const {
    const List<Ref<activity::BaseActivity>> found =
        GetPlayerLogic<activity::IActivityPublicLogic>()->GetActivitiesByType(
            activity::ActivityEnum::BattleValueRanking);
    // Only the first activity of the type counts; an empty first entry reads as closed even if
    // others follow.
    if (found.IsEmpty() || !found[0]) {
        Log("ActivityEnum.BattleValueRanking activity is null");
        return true;
    }
    return found[0]->state == activity::ActivityState::Close;
}

void BattleValueRankingClientLogic::RefreshRanking(Action<> shown) {
    // The reply's handler holds its own Ref to the manager, which therefore lives until the
    // handler is gone.
    rankingMgr->held.Fetch(*this, IBattleValueRankingServer::RequestRankingList,
                           [mgr = rankingMgr, shown = std::move(shown)](const Ref<RankingDataResult>& reply) {
                               mgr->held.Take(
                                   reply->version, reply->isChange, [&] { mgr->InitRankingList(reply->rankingList); },
                                   [&] { mgr->ResetRankingList(reply->changeList); },
                                   "RankingListSet-ResetRankingList :rankingPlayers is null");
                               // Runs whichever way Take went, so the callback may still find no
                               // list held and has to check.
                               if (shown)
                                   shown();
                           });
}

Task<Ref<RankingPlayerTemp>> BattleValueRankingClientLogic::GetMyPosRanking() {
    co_return co_await SendR(IBattleValueRankingServer::GetMyPosRanking);
}

} // namespace game::power_ranking
