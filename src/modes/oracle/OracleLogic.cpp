// The entry into the board and into a chapter's run, the run's accessors, the round trip through a battle, giving up,
// and small helpers.

#include "modes/oracle/OracleLogic.h"

#include "battle/replay/api/BattleRoundTrip.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/personality/api/IGodGridLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "records/reward/RewardSet.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/api/IGuideLogic.h"
#include "social/talk/api/ITalkLogic.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/scenes/SceneBase.h"
#include "ui/windows/UIMgr.h"

namespace game::oracle {

using OracleEnum::eOracleResult;

namespace {

constexpr int EnterError = 817;

} // namespace

// Subscribes to the team editor and logs each service that cannot be found. A missing service does
// not stop the start; the error line is its only effect here.
void OracleLogic::OnStart() {
    OracleLogicPublic::OnStart();
    if (const Ref<team::ITeamLogic> teams = FindPlayerLogic<team::ITeamLogic>())
        teams->OnCloseTeamEdit.Add<&OracleLogic::CloseTeamEdit>(this);
    else
        LogError("OracleLogic-Start-teamLogic is null");
    if (!FindPlayerLogic<replay::IBattleClientLogic>())
        LogError("OracleLogic-Start-battleClientLogic is null");
    // The services that the board's steps find again when they need them; a missing one shows at the start.
    const auto need = [this](bool found, const char* missing) {
        if (!found)
            LogError(missing);
    };
    need(FindPlayerLogic<reward::IRewardLogic>() != nullptr, "OracleLogic-Start-rewardLogic is null");
    need(FindPlayerLogic<backpack::IBackPackLogic>() != nullptr, "OracleLogic-Start-backPackLogic is null");
    need(FindPlayerLogic<money::IMoneyLogic>() != nullptr, "OracleLogic-Start-moneyLogic is null");
    need(FindPlayerLogic<goods_source::IGoodsSourceLogic>() != nullptr, "OracleLogic-Start-goodsSourceLogic is null");
    need(FindPlayerLogic<hero::IHeroLogic>() != nullptr, "OracleLogic-Start-heroLogic is null");
    need(FindPlayerLogic<talk::ITalkLogic>() != nullptr, "OracleLogic-Start-talkLogic is null");
    need(FindPlayerLogic<profile::IPlayerUserLogic>() != nullptr, "OracleLogic-Start-playerUserLogic is null");
    need(FindPlayerLogic<main_line::IMainLineLogic>() != nullptr, "OracleLogic-Start-mainLineLogic is null");
    need(FindPlayerLogic<privilege::IPrivilegeClientLogic>() != nullptr,
         "OracleLogic-Start-privilegePublicLogic is null");
    need(FindPlayerLogic<guide::IGuideClientLogic>() != nullptr, "OracleLogic-Start-guideClientLogic is null");
    need(FindPlayerLogic<personality::IGodGridLogic>() != nullptr, "OracleLogic-Start-godGridLogic is null");
    // A run may already be present at the start, before any reply has passed through
    // OnEnterOracle, so its layers are prepared here as well.
    if (publicData->serverFightData)
        InitLogicScene(publicData->serverFightData);
}

// The battle trip was given this object and two of its methods to call, so it is stopped before
// the base class shuts down.
void OracleLogic::OnDestroy() {
    LeaveBattle();
    OracleLogicPublic::OnDestroy();
}

void OracleLogic::CloseTeamEdit() {
    UIMgr::singleton()->Close(OracleTeamName);
}

// Called for a run found at the start and for each run the server returns. Null data is accepted
// and changes nothing.
void OracleLogic::InitLogicScene(const Ref<FightDataTemp>& fightData) {
    if (!fightData)
        return;
    for (const auto& [layer, scene] : fightData->allScene)
        if (scene)
            New<BaseSceneLogic>()->Init(scene);
    const Ref<team::ITeam> team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(Values::Get().teamMapType);
    if (!team)
        return;
    // The first hero that is not null lends its `resID` to the avatar; empty places in the team
    // are skipped. With no team or no hero, `mNPCHeroID` keeps its former value.
    for (const Ref<hero::IHero>& hero : team->Heros())
        if (hero) {
            mNPCHeroID = hero->resID();
            return;
        }
}

// A run in progress is asked for again from the server with its current stage, so the board opens
// on fresh data. In the guide an existing run opens the board directly, with no request. Without a
// run, both cases lead to the chapter selection.
void OracleLogic::EnterOracle(bool isGuide) {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (run && !isGuide) {
        EnterChallenge(run->currentStage);
        return;
    }
    UIMgr::singleton()->OpenAsync(run ? OracleMainName : OracleChapterSelectName);
}

void OracleLogic::EnterChallenge(int id) {
    SendR(IOracleServer::EnterOracle, id)
        .SetCallback(Bind(this, [this](bool ok, const Ref<OracleFightDataResult>& ret) { OnEnterOracle(ok, ret); }));
}

void OracleLogic::OnEnterOracle(bool ok, const Ref<OracleFightDataResult>& ret) {
    if (ok && ret) {
        // The run is replaced before the board opens, because CurrentMap and the other accessors
        // read it from `publicData`. This happens for any state the server returns, not just
        // Success.
        publicData->serverFightData = ret->data;
        InitLogicScene(ret->data);
        if (ret->state == eOracleResult::Success)
            OpenBoard(EnterOracleMainType::Normal);
        else
            ShowOracleResultTips(ret->state);
    }
    // Reached on failure too, so the chapter selection closes whatever the answer was.
    UIMgr::singleton()->Close(OracleChapterSelectName);
}

Task<> OracleLogic::OpenBoard(EnterOracleMainType type) {
    // Stays null for a normal entry; window data is made only when the board has a battle result
    // to show.
    Ref<OracleMainWindowData> data;
    if (type != EnterOracleMainType::Normal) {
        data = New<OracleMainWindowData>();
        data->type = type;
    }
    co_await UIMgr::singleton()->OpenAsync(OracleMainName, data);
}

Ref<BaseScene> OracleLogic::SceneOf(int layer) const {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    return run ? run->allScene.Get(layer) : nullptr;
}

// With no run or no position the layer falls back to 0. Without a run SceneOf then gives null, so
// the caller gets null and an error line, and must check the result.
Ref<BaseScene> OracleLogic::CurrentMap() const {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    const int layer = run && run->curPos ? run->curPos->layer : 0;
    const Ref<BaseScene> scene = SceneOf(layer);
    if (!scene)
        MyLog::LogError("OracleLogic CurrentMap==null, layer={0}", layer);
    return scene;
}

// Returns 0 when there is no run or position, so 0 alone does not prove that the player stands on
// tile 0.
int OracleLogic::CurrentGridPos() const {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    return run && run->curPos ? run->curPos->pos : 0;
}

// Joins the current layer with the current position. It can log twice for one call: once in
// CurrentMap for the missing layer, and once here for the missing tile.
Ref<OracleMapGrid> OracleLogic::CurrentGrid() const {
    const Ref<BaseScene> scene = CurrentMap();
    const Ref<OracleMapGrid> grid =
        scene && scene->logicScene ? scene->logicScene->GetGridByPos(CurrentGridPos()) : nullptr;
    if (!grid)
        MyLog::LogError("OracleLogic CurrentGrid pos={0} not find", CurrentGridPos());
    return grid;
}

void OracleLogic::EnterBattle() {
    if (!placeFightData)
        return;
    // Ends an earlier trip first, so that one trip at most is held and its steps cannot run beside
    // the new one's.
    LeaveBattle();
    battleTrip =
        replay::BattleRoundTrip::Enter(GetPlayerLogic<replay::IBattleClientLogic>(), this, placeFightData,
                                       replay::RoundTripSteps::Of<&OracleLogic::FightOver, &OracleLogic::ChangeScene>(
                                           this, battle::PlaceSceneType::Oracle, replay::ReopenAt::LoadEndTask));
}

void OracleLogic::LeaveBattle() {
    // The member is emptied before Stop is called, so a call that comes back here during Stop
    // finds no trip and does nothing. Calling this with no trip is fine.
    if (const Ref<replay::BattleRoundTrip> trip = std::exchange(battleTrip, nullptr))
        trip->Stop();
}

void OracleLogic::FightOver() {
    if (!placeFightData)
        return;
    // The result window gets an empty reward set, so no rewards are passed to it from here.
    GetPlayerLogic<replay::IBattleClientLogic>()->ShowBattleOverUI(placeFightData, New<RewardSet>());
}

// Opens the board with the outcome. A missing `placeFightData` counts as a defeat.
Task<> OracleLogic::ChangeScene() {
    const bool won = placeFightData && placeFightData->winCamp == battle::FightResult::Victory;
    const Ref<FightDataTemp> run = publicData->serverFightData;
    // Only a victory needs the run and its chapter row. If the run is gone after a win, the line
    // logs id 0 and the board stays closed; after a defeat the board opens without this check.
    if (won && !(run && oracle_Table::Find(run->currentStage))) {
        MyLog::LogError("OracleLoginc ChangeScene id={0} oracle_Table==null", run ? run->currentStage : 0);
        co_return;
    }
    co_await OpenBoard(won ? EnterOracleMainType::BattleVectory : EnterOracleMainType::BattleFailed);
}

// The local run is dropped without waiting for an answer, so the next EnterOracle already leads to
// the chapter selection. With no run, nothing is sent.
void OracleLogic::GiveUp() {
    if (!publicData->serverFightData)
        return;
    Send(IOracleServer::GiveUp);
    publicData->serverFightData = nullptr;
}

// Outside the running guide there is nothing to set, and the answer is true without a request.
// During it, the result is the server's.
Task<bool> OracleLogic::SetGuideTeam() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
    if (!guides || guides->GetGuideStatus(Values::Get().OracleGuide) != guide::GuideEnum::Status::Doing)
        co_return true;
    co_return co_await SendAsync(IOracleServer::SetGuideTeam);
}

// Only Error has a tip; other states pass silently.
void OracleLogic::ShowOracleResultTips(eOracleResult state) {
    if (state == eOracleResult::Error)
        MessageBoxMgr::singleton()->ShowTipMsg(EnterError);
}

Ref<UIEffect> IOracleLogic::CreateEffect(int id, const Ref<Node>& parent) {
    // The id must have a row in the board's own effect table, or the effect manager is not asked
    // and the caller gets null.
    if (!Oracle_effect_item_Table::Find(id)) {
        MyLog::LogError("OracleLogic CreateEffect Oracle_effect_item==null, id:{0}", id);
        return nullptr;
    }
    return UIEffectMgr::singleton()->CreateEffect(id, parent);
}

// Looks through the direct children first, then searches each child's subtree in turn. The root's
// own name is never compared. The nearest match is not guaranteed: with A/x/T and B/T under the
// root, a search for T returns A/x/T, because A's whole subtree comes before B's.
Ref<Node> IOracleLogic::DeepFindChild(const Ref<Node>& root, const std::string& childName) {
    if (!root)
        return nullptr;
    for (const Ref<Node>& child : root->children())
        if (child->name() == childName)
            return child;
    for (const Ref<Node>& child : root->children())
        if (const Ref<Node> found = DeepFindChild(child, childName))
            return found;
    return nullptr;
}

// Sets the health share of each listed hero to 0 in the client's copy of the run; nothing is sent
// to the server.
void OracleLogic::SetAllHeroesFallen() {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run || !run->heroProsPercent)
        return;
    for (auto& [hero, shares] : run->heroProsPercent->allHeroPros)
        shares.Set(hero::EPercentType::HP, 0);
}

// Raises the event only for a chapter found in `throughStages`, so listeners never receive a null
// stage from here.
void OracleLogic::RaiseThroughStageChange(int oracleId) {
    if (const Ref<OracleStage> stage = publicData->throughStages.Get(oracleId))
        ThroughStageChange.Raise(stage);
}

} // namespace game::oracle
