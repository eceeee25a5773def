#include "standin/main_line/MainLineAnswers.h"

#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "records/main_line/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/money/MoneyAnswers.h"

namespace game::standin {
namespace {

using main_line::FetchRewardsBackData;
using main_line::IMainLineClient;
using main_line::IMainLineServer;
using main_line::MainLineFightData;
using main_line::MainLineFightStatus;
using Currency = money::MoneyEnum::TypeEnum;

constexpr int TickSeconds = 5;
constexpr int FastBattleSeconds = 7200;
constexpr int FallbackRecordStage = 3;

} // namespace

int MainLineAnswers::Now() {
    return static_cast<int>(TimeInfo(Clock::Current().LocalNow()).totalSecondL);
}

MainLineAnswers::MainLineAnswers(GameServer& server) : Answers(server) {
    gate.On(IMainLineServer::FetchReward, [this](bool onlyMoneyAndExp) {
        auto back = New<FetchRewardsBackData>();
        const SampleTable& rows = this->server.Table("onhook");
        if (!onlyMoneyAndExp) {
            back->status = waitingGold > 0 || waitingExp > 0;
            back->goldCount = waitingGold;
            back->expCount = waitingExp;
            waitingGold = waitingExp = 0;
        } else if (rows.HasRow(levelID)) {
            const int ticks = (Now() - lastFetch) / TickSeconds;
            back->status = true;
            back->goldCount = ticks * rows.Int(levelID, "gold");
            back->expCount = ticks * rows.Int(levelID, "exp");
            lastFetch += ticks * TickSeconds;
            gate.Push(IMainLineClient::UpdateFinalFetchExpSecond, lastFetch);
        }
        if (back->goldCount > 0)
            this->server.Get<MoneyAnswers>()->Add(Currency::Gold, back->goldCount);
        return back;
    });
    gate.On(IMainLineServer::FetchFastBattleReward, [this] {
        auto back = New<FetchRewardsBackData>();
        const SampleTable& rows = this->server.Table("onhook");
        if (!rows.HasRow(levelID) || !this->server.Get<MoneyAnswers>()->Spend(Currency::MainLineFastBattleNumber, 1))
            return back;
        const int ticks = FastBattleSeconds / TickSeconds;
        back->status = true;
        back->goldCount = ticks * rows.Int(levelID, "gold");
        back->expCount = ticks * rows.Int(levelID, "exp");
        this->server.Get<MoneyAnswers>()->Add(Currency::Gold, back->goldCount);
        return back;
    });
    gate.On(IMainLineServer::StartFight, [this] {
        auto answer = New<MainLineFightData>();
        const SampleTable& rows = this->server.Table("onhook");
        if (Now() < bossSecond || !rows.HasRow(levelID))
            return answer;
        const int stage = rows.Int(levelID, "stageid");
        const auto battles = this->server.Get<BattleAnswers>();
        answer->fightData = battles->Record(stage, battle::PlaceSceneType::Main);
        if (!answer->fightData)
            answer->fightData = battles->Record(FallbackRecordStage, battle::PlaceSceneType::Main);
        answer->status = MainLineFightStatus::Victory;
        answer->dropData = New<RewardSet>();
        auto next = New<main_line::MainLineLevelData>();
        next->isAllowed = true;
        next->NewLevelID = rows.Int(levelID, "nextOnHook");
        bossSecond = Now() + bossDelay;
        next->leftsecond = bossSecond;
        levelID = next->NewLevelID;
        answer->mainLineLevelData = next;
        return answer;
    });
    gate.On(IMainLineServer::CheckFastBattle, [] {});
}

void MainLineAnswers::PushOnSelection() {
    bossSecond = Now() + bossDelay;
    lastFetch = Now();
    auto data = New<main_line::InitPushData>();
    data->levelID = levelID;
    data->leftSecond = bossSecond;
    data->oldOnhookID = levelID;
    data->rewards = New<RewardSet>();
    gate.Push(IMainLineClient::InitData, data);
}

} // namespace game::standin
