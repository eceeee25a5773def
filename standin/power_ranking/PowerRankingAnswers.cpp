#include "standin/power_ranking/PowerRankingAnswers.h"

#include "base/Format.h"
#include "framework/time/Clock.h"
#include "records/power_ranking/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/reward/RewardAnswers.h"

#include <limits>

namespace game::standin {
namespace {

using namespace power_ranking;

constexpr int Places = 300;
constexpr int TeamHeroes = 5;
// Names of their own, which no arena player, friend or guild member bears.
constexpr const char* Names[] = {"Ulric", "Tarn", "Wold", "Yew", "Sedge"};

} // namespace

PowerRankingAnswers::PowerRankingAnswers(GameServer& server) : Answers(server) {
    // The player's own row is the player, so it has the name and the power that the player has now; the others
    // stand above and below it in that power (Field).
    for (int place = 1; place <= Places; ++place) {
        const auto player = ranking.Add(New<RankingPlayer>());
        if (place == OwnPlace) {
            player->info = server.player->baseInfo;
        } else {
            player->info = server.Get<OtherPlayers>()->Placed(
                Guid::Parse(Format("B7E0A000-0000-4000-8000-{0:D12}", place)),
                place <= 5 ? std::string(Names[place - 1]) : Format("Contender {0}", place),
                {.level = 60 - place / 6, .headImage = 26 + place % 10, .display = 1001 + place % 6});
        }
        startingPlaces.Set(player->info->guid, place);
    }

    gate.onPoll.Add(this, [this] { RewardTheEnded(); });
    gate.On(IBattleValueRankingServer::RequestRankingList, [this](uint64_t version) { return Since(version); });
    gate.On(IBattleValueRankingServer::GetMyPosRanking, [this] {
        const auto own = New<RankingPlayerTemp>();
        own->rPlay = New<RankingPlayer>();
        own->rPlay->info = this->server.player->baseInfo;
        for (const Ref<RankingPlayer>& player : ranking)
            if (player->info->guid == own->rPlay->info->guid)
                own->rPlay = player;
        own->pos = ownPlace;
        return own;
    });
}

void PowerRankingAnswers::RewardTheEnded() {
    const DateTime now = Clock::Current().LocalNow();
    for (const Ref<activity::BaseActivity>& event : server.Get<ActivityAnswers>()->activities) {
        if (event->type != activity::ActivityEnum::BattleValueRanking || now < event->endTime ||
            rewarded.Contains(event->guid))
            continue;
        rewarded.Add(event->guid);
        // The band of the place, as the own row shows it: the first whose last place is at or after it, or the last.
        const SampleTable& bands = server.Table("shiverranking");
        int band = 0;
        for (const int id : bands.ids())
            if (!band || bands.Int(band, "Mini") < ownPlace)
                band = id;
        if (band != 0)
            server.Get<MailAnswers>()->Send("The ranking by battle value",
                                            Format("The ranking is over: you stand {0} in it.", ownPlace),
                                            server.Get<RewardAnswers>()->RewardsOf(bands.Int(band, "rewardID")));
    }
}

void PowerRankingAnswers::Field() {
    // Each one's team is worth about what its starting place asks against the player's power now, no less than the
    // player's above the player nor more below, and no more than the one's above it.
    const Ref<PlayerInfo> me = server.player->baseInfo;
    const int64_t power = me->battleValue;
    const int own = ranking.FindIndex([&](const Ref<RankingPlayer>& player) { return player->info == me; });
    int64_t above = std::numeric_limits<int64_t>::max();
    for (int index = 0; index < ranking.Count(); ++index) {
        const Ref<PlayerInfo>& info = ranking[index]->info;
        const int* place = startingPlaces.Find(info->guid);
        if (info == me) {
            me->rankingBattleValue.maxBattleValue = power;
            above = power;
            continue;
        }
        if (!place)
            continue;
        const int64_t wanted = power * 2 * OwnPlace / (*place + OwnPlace);
        above = server.Get<OtherPlayers>()->Field(info->guid, TeamHeroes, wanted, own >= 0 && index < own ? power : 0,
                                                  above);
    }
    // Where no team fits between its neighbours, the list still reads in order of value, the player where that puts it.
    ranking.Sort([](const Ref<RankingPlayer>& a, const Ref<RankingPlayer>& b) {
        return a->info->rankingBattleValue.maxBattleValue > b->info->rankingBattleValue.maxBattleValue;
    });
    for (int index = 0; index < ranking.Count(); ++index)
        if (ranking[index]->info == me)
            ownPlace = index + 1;
}

Ref<RankingDataResult> PowerRankingAnswers::Since(uint64_t version) {
    const auto result = New<RankingDataResult>();
    if (version == 0) {
        Field();
        result->version = 7;
        result->rankingList = ranking;
        return result;
    }
    result->version = 8;
    result->isChange = true;
    if (version == 7) {
        const auto change = New<RankingPlayerInfoChange>();
        change->plyGuid = ranking[4]->info->guid;
        change->stateType = eAsyncPlayerStateType::HistoryMaxBattleValue;
        change->changeV = AsyncValueInt64::make(NewBest);
        result->changeList.Add(change);
    }
    return result;
}

} // namespace game::standin
