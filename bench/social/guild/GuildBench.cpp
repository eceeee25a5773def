#include "engine/input/Autopilot.h"
#include "social/guild/RankingClient.h"
#include "social/guild/UnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/ui/ranking/UnionRankingPageUI.h"
#include "standin/guild/GuildAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/widgets/lists/ALoopList.h"

#include <benchmark/benchmark.h>

namespace game::guild {
namespace {

constexpr int Guilds = 1000;

Ref<UnionSimpleData> Ranked(int n) {
    const auto data = New<UnionSimpleData>();
    data->guid = Guid::Parse(Format("00000088-0000-4000-a000-{0:D12}", n));
    data->name = Format("Guild_{0}", n);
    data->numID = 2000 + n;
    data->level = 1 + n % 5;
    data->memberCount = n % 30;
    data->UpLevelSecond = n * 7 % 1000;
    return data;
}

/// A whole ranking of a thousand guilds, as the guild centre answers every request.
Ref<RankingDataResult> WholeRanking() {
    const auto reply = New<RankingDataResult>();
    reply->version = 5;
    reply->selfRanking = -1;
    for (int n = 0; n < Guilds; ++n)
        reply->rankingList.Add(Ranked(n));
    return reply;
}

/// The guild window open on its search page, with the ranking tab a tap away.
class GuildWindow final : public GameTest {
public:
    GuildWindow() {
        gate.Answer(IUnionCenter::GetUnionRankingList, WholeRanking());
        // The chat is answered, as the stand-in program answers it.
        StartMessaging();
        EnterGame();
        Open(UnionMainUIName);
        Step(3);
    }

    int DetailsAsked() const { return gate.CountOf(IUnionCenter::GetUnionDetailData); }
    void Rest() {
        Settle();
        WaitOutClickBlock();
    }
    void Tab(int index) {
        WaitOutClickBlock();
        TapAt(autopilot::TapPoint(Format("UnionUI/tabs/Tab{0}", index)).value());
    }
    /// Until the rows are bound and the first guild's details are asked for, and one frame more.
    bool ShowRanking(int detailsBefore) {
        for (int frame = 0; frame < 600; ++frame) {
            Settle();
            const Ref<Node> list = autopilot::Find("ranking/list");
            const Ref<ALoopList> rows = list ? list->GetBelow<ALoopList>() : nullptr;
            if (rows && rows->Count() == 100 && gate.CountOf(IUnionCenter::GetUnionDetailData) > detailsBefore) {
                Step();
                return true;
            }
            Step();
        }
        return false;
    }

private:
    void TestBody() override {}
};

/// From a whole reply to the first drawn frame of the ranking page: the copy rebuilt, a hundred rows bound, the first
/// guild's details asked for.
void RankingOpen(benchmark::State& state) {
    GuildWindow game;
    for (auto _ : state) {
        state.PauseTiming();
        game.Tab(0);
        game.Rest();
        const int details = game.DetailsAsked();
        state.ResumeTiming();
        game.Tab(1);
        if (!game.ShowRanking(details)) {
            state.SkipWithError("the ranking page did not show");
            break;
        }
    }
}
BENCHMARK(RankingOpen)->Name("Guild/RankingOpen/1000")->Unit(benchmark::kMillisecond);

/// A thousand changes to a copy of a thousand guilds: a third renamed, a third moved, a third dropped and replaced.
void RankingChanges(benchmark::State& state) {
    List<Ref<UnionSimpleData>> whole;
    for (int n = 0; n < Guilds; ++n)
        whole.Add(Ranked(n));
    List<Ref<RankingUnionChangeBase>> changes;
    for (int n = 0; n < Guilds; ++n) {
        if (n % 3 == 0) {
            const auto renamed = New<RankingUnionOtherInfoChange>();
            renamed->simpleData = Ranked(n);
            renamed->simpleData->name = Format("Renamed_{0}", n);
            changes.Add(renamed);
        } else if (n % 3 == 1) {
            const auto moved = New<RankingUnionRankingInfoChange>();
            moved->simpleData = Ranked(n);
            moved->simpleData->memberCount += 3;
            changes.Add(moved);
        } else {
            const auto dropped = New<RankingUnionRemoveChange>();
            dropped->unionGuid = Ranked(n)->guid;
            changes.Add(dropped);
        }
    }
    const auto copy = New<RankingClient>();
    for (auto _ : state) {
        state.PauseTiming();
        copy->InitRankingList(whole, 1);
        state.ResumeTiming();
        copy->ResetRankingList(changes, 2);
    }
}
BENCHMARK(RankingChanges)->Name("Guild/RankingChanges/1000")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game::guild
