/*
 * Fights the current tower level in one request: the server's answer already holds the finished
 * fight, a win is mirrored into the tower data, and the replay then plays it. The replay calls
 * back into OnBattleOver and OnBattleSceneLoaded, which take no arguments and read foughtLevel,
 * foughtResult and foughtVictory instead. Those three must therefore be set before the replay is
 * entered.
 */
#include "battle/replay/api/BattleRoundTrip.h"
#include "modes/tower/BabelLogic.h"
#include "modes/tower/Tables.h"
#include "modes/tower/Values.h"
#include "modes/tower/api/Windows.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/drop/DropNetData.h"
#include "records/tower/Remote.h"
#include "ui/windows/UIMgr.h"

namespace game::tower {
namespace {

constexpr const char* MainSceneName = "MainScene";

} // namespace

Task<> BabelLogic::EnterBattle() {
    const int levelID = towerData ? towerData->LevelID : 0;
    const Ref<BabelBattleResult> result = co_await SendAsync(IBabelServer::StartBattle, levelID);
    if (!result || !result->fightData) {
        LogError("BabelClient-BabelLogic: Sendsync: StartBattle result is null,levelID:{0}", levelID);
        co_return;
    }
    // Kept apart from towerData->LevelID, which a win moves on: after beating level 7 LevelID is
    // 8, while OnBattleOver still needs the reward of level 7.
    foughtLevel = levelID;
    foughtResult = result;
    foughtVictory = result->fightData->winCamp == battle::FightResult::Victory;
    if (foughtVictory) {
        towerData->notReceiveRewardLevels.Add(levelID);
        // The level never passes the table's last: with 100 levels a win at 99 leads to 100, and a
        // win at 100 leaves it there.
        if (levelID + 1 <= Values::towerMax())
            towerData->LevelID = levelID + 1;
        SetServerHeroProp(result->heroPros);
        if (!towerData->myRankingMsg)
            towerData->myRankingMsg = New<RankingPlayer>();
        ++towerData->myRankingMsg->levelCount;
        // Runs after the count was raised, so a new best counts at once; a lower count leaves the
        // old best.
        towerData->HighLevelCount = std::max(towerData->HighLevelCount, towerData->myRankingMsg->levelCount);
        towerData->myRankingMsg->Score += result->currentBattleScore;
    } else {
        SetServerHeroProp(result->heroPros);
    }
    replay::BattleRoundTrip::Enter(
        GetPlayerLogic<replay::IBattleClientLogic>(), this, result->fightData,
        replay::RoundTripSteps::Of<&BabelLogic::OnBattleOver, &BabelLogic::OnBattleSceneLoaded>(
            this, battle::PlaceSceneType::TTT));
}

void BabelLogic::OnBattleOver() {
    if (!foughtResult)
        return;
    const auto battle = GetPlayerLogic<replay::IBattleClientLogic>();
    const Ref<Tower_ITEM> level = Tower_Table::Find(foughtLevel);
    // A defeat, or a level without a table row, shows the result without a tower reward.
    if (foughtVictory && level)
        battle->ShowBattleOverUI(foughtResult->fightData, foughtResult->dropData, List<int>{level->tower_reward});
    else
        battle->ShowBattleOverUI(foughtResult->fightData, foughtResult->dropData);
}

void BabelLogic::OnBattleSceneLoaded() {
    UIMgr::singleton()->Close(MainSceneName);
    UIMgr::singleton()->OpenAsync(BabelName, New<BabelWindowData>(foughtVictory));
}

} // namespace game::tower
