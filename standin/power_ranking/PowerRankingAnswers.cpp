/*
 * Ranks the player and the others of his server by best battle value and answers by version. Each
 * new best is appended to bests, and the version is FirstVersion plus their count, so a client's
 * version tells which entries it lacks. Every poll collects new bests and then rewards ended
 * activities; Since collects them again before it answers.
 */
#include "standin/power_ranking/PowerRankingAnswers.h"

#include "base/Format.h"
#include "framework/time/Clock.h"
#include "modes/power_ranking/api/ValueRows.h"
#include "records/power_ranking/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/reward/RewardAnswers.h"

#include <algorithm>

namespace game::standin {
namespace {

using namespace power_ranking;

} // namespace

PowerRankingAnswers::PowerRankingAnswers(GameServer& server) : Answers(server) {
    gate.onPoll.Add(this, [this] {
        FollowBests();
        RewardTheEnded();
    });
    gate.On(IBattleValueRankingServer::RequestRankingList, [this](uint64_t version) { return Since(version); });
    gate.On(IBattleValueRankingServer::GetMyPosRanking, [this] {
        const auto own = New<RankingPlayerTemp>();
        own->rPlay = New<RankingPlayer>();
        own->rPlay->info = this->server.player->baseInfo;
        // The row of the last whole list is used where the player is in it; otherwise the fresh
        // row above, with his info alone, stands.
        for (const Ref<RankingPlayer>& player : ranking)
            if (player->info->guid == own->rPlay->info->guid)
                own->rPlay = player;
        own->pos = answeredPlace ? *answeredPlace : OwnPlace();
        return own;
    });
}

List<Ref<PlayerInfo>> PowerRankingAnswers::Ordered() {
    const Ref<PlayerInfo> me = server.player->baseInfo;
    // The player's best is the value of now where that is more, as the record carries it.
    me->rankingBattleValue.maxBattleValue = std::max(me->rankingBattleValue.maxBattleValue, me->battleValue);
    List<Ref<PlayerInfo>> all = server.Get<OtherPlayers>()->OfServer(me->app_id);
    // Equal values fall back on user_id, so the order does not depend on that of the dictionary
    // behind OfServer.
    all.Sort([](const Ref<PlayerInfo>& a, const Ref<PlayerInfo>& b) {
        const int64_t x = a->rankingBattleValue.maxBattleValue, y = b->rankingBattleValue.maxBattleValue;
        return x != y ? x > y : a->user_id < b->user_id;
    });
    int at = 0;
    // Passes equals too: with others at 900, 500 and 500, a player at 500 is inserted at index 3
    // and stands fourth.
    while (at < all.Count() && all[at]->rankingBattleValue.maxBattleValue >= me->rankingBattleValue.maxBattleValue)
        ++at;
    all.Insert(at, me);
    return all;
}

int PowerRankingAnswers::OwnPlace() {
    const Guid me = server.player->baseInfo->guid;
    const List<Ref<PlayerInfo>> all = Ordered();
    return all.FindIndex([&](const Ref<PlayerInfo>& player) { return player->guid == me; }) + 1;
}

uint64_t PowerRankingAnswers::Latest() const {
    return FirstVersion + bests.Count();
}

void PowerRankingAnswers::PushOnSelection() {
    const Ref<PlayerInfo> me = server.player->baseInfo;
    // Sets the starting point without adding to bests, so a value held before selection is not
    // sent as a new best.
    ownBest = std::max(me->rankingBattleValue.maxBattleValue, me->battleValue);
}

void PowerRankingAnswers::FollowBests() {
    const List<Guid>& others = server.Get<OtherPlayers>()->NewBests();
    // othersTaken is a cursor into a list that only grows, so each entry is taken once, however
    // often this runs.
    for (; othersTaken < others.Count(); ++othersTaken)
        bests.Add(others[othersTaken]);
    const Ref<PlayerInfo> me = server.player->baseInfo;
    if (ownBest < 0)
        return;
    const int64_t best = std::max(me->rankingBattleValue.maxBattleValue, me->battleValue);
    me->rankingBattleValue.maxBattleValue = best;
    if (best > ownBest)
        bests.Add(me->guid);
    ownBest = best;
}

void PowerRankingAnswers::RewardTheEnded() {
    const DateTime now = Clock::Current().LocalNow();
    for (const Ref<activity::BaseActivity>& event : server.Get<ActivityAnswers>()->activities) {
        if (event->type != activity::ActivityEnum::BattleValueRanking || now < event->endTime ||
            rewarded.Contains(event->guid))
            continue;
        // Noted before the mail, as every later poll meets the same ended activity again.
        rewarded.Add(event->guid);
        const int place = answeredPlace ? *answeredPlace : OwnPlace();
        // The band of the place, as the own row shows it: the first whose last place is at or after it, or the last.
        const SampleTable& bands = server.Table("shiverranking");
        // Moves on while the band held ends before the place: with Mini at 1, 10 and 50, place 7
        // takes the second band and place 80 the last. This needs rows in rising order of Mini. An
        // empty table leaves 0 and sends no mail.
        int band = 0;
        for (const int id : bands.ids())
            if (!band || bands.Int(band, "Mini") < place)
                band = id;
        if (band != 0)
            server.Get<MailAnswers>()->Send("The ranking by battle value",
                                            Format("The ranking is over: you stand {0} in it.", place),
                                            server.Get<RewardAnswers>()->RewardsAtTurn(bands.Int(band, "rewardID")));
    }
}

Ref<RankingDataResult> PowerRankingAnswers::Since(uint64_t version) {
    FollowBests();
    const auto result = New<RankingDataResult>();
    const uint64_t latest = Latest();
    // A version outside FirstVersion to latest, such as 0 from a client with no list, gets the
    // whole list.
    if (version < FirstVersion || version > latest) {
        ranking.Clear();
        const List<Ref<PlayerInfo>> all = Ordered();
        const int places = listed ? *listed : server.Value(rows::ranking_show_top_count, rows::ShownPlacesOtherwise);
        // The clamp keeps the range inside the list when fewer players exist than places to show.
        for (const Ref<PlayerInfo>& player : all.GetRange(0, std::clamp(places, 0, all.Count()))) {
            const auto row = ranking.Add(New<RankingPlayer>());
            row->info = player;
        }
        result->version = latest;
        result->rankingList = ranking;
        return result;
    }
    // Each new best since the version held, as it stands now.
    result->version = latest;
    result->isChange = true;
    const Ref<PlayerInfo> me = server.player->baseInfo;
    // With three bests the latest version is 10; a client at 8 starts from n = 1 and gets the last
    // two. A client at 10 gets an empty changeList.
    for (int n = static_cast<int>(version - FirstVersion); n < bests.Count(); ++n) {
        const Ref<PlayerInfo> player = bests[n] == me->guid ? me : server.Get<OtherPlayers>()->Find(bests[n]);
        const auto change = New<RankingPlayerInfoChange>();
        change->plyGuid = bests[n];
        change->stateType = eAsyncPlayerStateType::HistoryMaxBattleValue;
        // The value is read now, so a player with two entries in the span is sent twice with the
        // same, latest best.
        change->changeV = AsyncValueInt64::make(player->rankingBattleValue.maxBattleValue);
        result->changeList.Add(change);
    }
    return result;
}

} // namespace game::standin
