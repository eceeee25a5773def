// Walks over the board, the resolution of one tile on the server, the fights on it, the stars and their rewards, and
// the weapons that the goddess gives and sells.

#include "framework/log/MyLog.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/GridRules.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "ui/red_points/RedPointManager.h"

namespace game::oracle {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using OracleEnum::eOracleResult;

namespace {

bool IsFight(eOracleGridType type) {
    return type == eOracleGridType::Monster || type == eOracleGridType::StartMonster || type == eOracleGridType::Boss;
}

// False for a null or empty record too, so a run without hero shares counts as having nobody left.
bool AnyoneAlive(const Ref<hero::HeroPercentPros>& pros) {
    if (pros)
        for (const auto& [hero, shares] : pros->allHeroPros)
            if (!pros->IsHeroDead(hero))
                return true;
    return false;
}

} // namespace

// The first entry is the starting tile and is not walked: with {4, 5, 9} lastGridPos becomes 4,
// then 5 and 9 are raised as steps, 9 with isLast true. Every exit lifts the moving block again,
// and a list of one tile or none returns true without a step.
Task<bool> OracleLogic::StartMove(List<int> posList) {
    ShowPlayerMovingBlock.Raise(true);
    if (posList.Count() > 0)
        lastGridPos = posList.RemoveAt(0);
    while (posList.Count() > 0) {
        const int next = posList[0];
        // The board's window walks the avatar; without it the walk cannot go on.
        const bool walked =
            !PlayerMoveNextEvent.IsEmpty() && co_await PlayerMoveNextEvent.Raise(next, posList.Count() == 1);
        if (!walked) {
            ShowPlayerMovingBlock.Raise(false);
            co_return false;
        }
        // Moved on only after a step succeeds, so when a walk stops early this still names the
        // last tile whose step went through.
        lastGridPos = next;
        posList.RemoveAt(0);
    }
    ShowPlayerMovingBlock.Raise(false);
    co_return true;
}

// Resolves a tile in one of two ways, by the state the client holds for it: a passed tile only
// moves the avatar through SetGridPos, any other goes to ChallengeGrid, whose answer may lead into
// a battle. A lost fight also returns true, because its answer was applied. The flag
// isChallengeOver is reset first so that an earlier outcome does not linger.
Task<bool> OracleLogic::BeginChallengeGrid(int pos, bool isEnterTreasureDoor) {
    isChallengeOver = false;
    const Ref<FightDataTemp> run = publicData->serverFightData;
    const int layer = run && run->curPos ? run->curPos->layer : 0;
    const Ref<BaseScene> scene = SceneOf(layer);
    if (!scene) {
        MyLog::LogError("OracleLogic BeginChallengeGrid layer={0} scene==null", layer);
        co_return false;
    }
    // Kept for the whole call: the checks of type and star below need the tile as it was before
    // the answer, which may replace the layer's tiles.
    const Ref<OracleMapGrid> oldGrid = scene->allGridDic.Get(pos);
    if (!oldGrid) {
        MyLog::LogError("OracleLogic BeginChallengeGrid pos={0} OracleMapGrid==null", pos);
        co_return false;
    }
    Ref<GridPosData> target = GridPosData::Make(layer, pos);
    // Through a door the target is the tile it leads to, possibly on another layer, while oldGrid
    // remains the door's own tile.
    if (isEnterTreasureDoor) {
        const Ref<oracle::TransferDoorData> door = oldGrid->TransferDoorData();
        if (!door || !door->gridPos)
            co_return false;
        target = GridPosData::Make(door->gridPos->layer, door->gridPos->pos);
    }

    if (oldGrid->state == eOracleGridState::Pass) {
        const Ref<SetGridPosResult> ret = co_await SendAsync(IOracleServer::SetGridPos, target);
        if (!ret) {
            MyLog::LogError("OracleLogic BeginChallengeGrid ret is null,pos={0}", pos);
            co_return false;
        }
        run->curPos = target;
        if (isEnterTreasureDoor) {
            // Only grows: with maxLayer 3, a door to layer 1 leaves it at 3, and one to layer 4
            // raises it to 4.
            run->maxLayer = std::max(run->maxLayer, target->layer);
            EnterLayerEvent.Raise(run->curPos);
        }
        const Ref<BaseScene> now = SceneOf(target->layer);
        // Only on a layer with the Fire effect does arriving change the heroes' health here, so
        // elsewhere the answer's heroPros is not read.
        if (now && now->logicScene && now->logicScene->specialEffectType() == OracleEnum::SpecialEffectType::Fire) {
            // The revived health waits in heroProsPercentTemp instead of going into the run, since
            // the heroes are first shown fallen. The return keeps the lines below from overwriting
            // that.
            if (ret->isRevive) {
                isChallengeOver = true;
                isRevive = true;
                heroProsPercentTemp = ret->heroPros;
                run->getItemDic = ret->getItemDic;
                SetAllHeroesFallen();
                co_return true;
            }
            run->heroProsPercent = ret->heroPros;
            // Nobody is left alive and no revival came, so the challenge ends here without a
            // battle.
            if (!AnyoneAlive(run->heroProsPercent))
                isChallengeOver = true;
        }
        co_return true;
    }

    const Ref<ChallengeResult> ret = co_await SendAsync(IOracleServer::ChallengeGrid, target);
    // A reply without the layer's tiles has nothing to show the board with.
    if (!ret || ret->allGridDic.IsEmpty()) {
        MyLog::LogError("OracleLogic BeginChallengeGrid ret is null");
        co_return false;
    }
    const bool fight = IsFight(oldGrid->type);
    switch (ret->state) {
    case eOracleResult::Success: {
        run->curPos = target;
        // Has to come before the next line replaces the run's items, because the gain is the
        // difference between the two dictionaries.
        UpdateAddSkillItemCount(run->getItemDic, ret->getItemDic);
        run->getItemDic = ret->getItemDic;
        run->star = ret->statr;
        const bool won = ret->placeFightData && ret->placeFightData->winCamp == battle::FightResult::Victory;
        const Ref<BaseSceneLogic> layerLogic = scene->logicScene;
        const bool lastLayer = layerLogic && layerLogic->IsLastLayer();
        if (won) {
            // The goddess offers weapons only after a boss whose layer is not the last; on the
            // last layer the challenge is marked as over further down instead.
            if (oldGrid->type == eOracleGridType::Boss && !lastLayer)
                run->magicalWeapon->GoddessStart(ret->challengeBossWeaponList, true);
            if (oldGrid->HasStar()) {
                // Only a new chapter or a better best is news for the missions.
                const Ref<OracleStage> held = publicData->throughStages.Get(run->currentStage);
                // Read before SetStageStar, which may change the held stage. The -1 makes a first
                // clear with 0 stars count as better, while a second result of 2 after a best of 2
                // raises nothing.
                const int best = held ? held->star : -1;
                publicData->SetStageStar(run->currentStage, ret->statr);
                if (ret->statr > best)
                    RaiseThroughStageChange(run->currentStage);
            }
        }
        const Ref<BaseScene> current = SceneOf(run->curPos->layer);
        if (!current)
            co_return false;
        // After a fight the new tiles are set aside, so that the board keeps the monster until the
        // battle has been shown; without a fight they replace the layer's tiles at once.
        if (fight) {
            allGridDataAfterBattle = ret->allGridDic;
            placeFightData = ret->placeFightData;
            run->heroProsPercent = ret->heroPros;
            if (oldGrid->type == eOracleGridType::Boss && current->logicScene && current->logicScene->IsLastLayer())
                isChallengeOver = true;
        } else {
            current->allGridDic = ret->allGridDic;
        }
        break;
    }
    // A lost fight leaves position, items and tiles untouched and takes over only the battle
    // record and the remaining health.
    case eOracleResult::Failed:
        if (fight) {
            placeFightData = ret->placeFightData;
            run->heroProsPercent = ret->heroPros;
        }
        break;
    // Position and tiles stay as they were; the items come from the answer, and its health is held
    // back until the revival is played.
    case eOracleResult::Revive:
        isRevive = true;
        placeFightData = ret->placeFightData;
        heroProsPercentTemp = ret->heroPros;
        run->getItemDic = ret->getItemDic;
        SetAllHeroesFallen();
        break;
    case eOracleResult::Error:
        MyLog::LogError("OracleLogic BeginChallengeGrid ret is null");
        co_return false;
    default:
        // A tip stores nothing and starts no battle.
        co_return false;
    }
    // Comes after the switch because each case that reaches this point with a fight has stored
    // placeFightData by then.
    if (fight)
        EnterBattle();
    co_return true;
}

team::HeroProValues OracleLogic::GetTeamProps() const {
    team::HeroProValues props;
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run || !run->heroProsPercent)
        return props;
    for (const auto& [hero, shares] : run->heroProsPercent->allHeroPros)
        props.Set(hero,
                  {{battle::ProType::HP_Current, shares.Get(hero::EPercentType::HP)}, {battle::ProType::HP_Max, 1}});
    return props;
}

// The parent point reports 0 of its own, so a signal can come only from the chapter points added
// below it.
void OracleLogic::Load() {
    OracleLogicPublic::Load();
    RedPointManager::RegisterRedData(PointType::OracleReward, this, [] { return 0; });
    const Ref<RedPointManager> points = RedPointManager::singion();
    const Ref<oracle_Table> chapters = oracle_Table::singleton();
    if (!points || !chapters)
        return;
    for (const Ref<oracle_ITEM>& chapter : chapters->items()) {
        const int id = chapter->id;
        // The id is captured by copy, so each point keeps asking about its own chapter after the
        // loop has ended.
        points->AddRedChildData(PointType::OracleReward, id, false, this, [this, id] { return OracleRewardRed(id); });
    }
}

// Gives 1 as soon as one star reward of the chapter can be fetched, not the number of them. While
// a run is in progress, or for a chapter not yet cleared, it gives 0.
int OracleLogic::OracleRewardRed(int oracleId) const {
    if (publicData->serverFightData)
        return 0;
    const Ref<OracleStage> stage = publicData->throughStages.Get(oracleId);
    const Ref<Oracle_star_reward_Table> rewards = Oracle_star_reward_Table::singleton();
    if (!stage || !rewards)
        return 0;
    for (const Ref<Oracle_star_reward_item>& reward : rewards->items())
        if (reward->OracleId == oracleId && CanFetchStarReward(*stage, oracleId, *reward))
            return 1;
    return 0;
}

// Refuses an uncleared chapter, an unknown reward and one that fails CanFetchStarReward before any
// call goes out. The red point uses that same check, so both agree on what can be claimed.
Task<bool> OracleLogic::FetchStarReward(int oracleId, int starRewarId) {
    const Ref<OracleStage> stage = publicData->throughStages.Get(oracleId);
    if (!stage) {
        MyLog::LogError("OracleLogic FetchStarReward not in throughStages oracleId={0} starRewarId={1}", oracleId,
                        starRewarId);
        co_return false;
    }
    const Ref<Oracle_star_reward_item> reward = Oracle_star_reward_Table::Find(starRewarId);
    if (!reward) {
        MyLog::LogError("OracleLogic FetchStarReward Oracle_star_reward_Table==null oracleId={0} starRewarId={1}",
                        oracleId, starRewarId);
        co_return false;
    }
    if (!CanFetchStarReward(*stage, oracleId, *reward)) {
        MyLog::LogError("OracleLogic FetchStarReward CanFetchStarReward false oracleId={0} starRewarId={1}", oracleId,
                        starRewarId);
        co_return false;
    }
    // Only a fetch that the server granted is recorded: a refused or lost one stays fetchable.
    const bool fetched = co_await SendAsync(IOracleServer::FetchStarReward, oracleId, starRewarId);
    if (!fetched)
        co_return false;
    // Recorded before the change is raised, so whoever reacts to it finds the reward already
    // listed as claimed.
    stage->getRewardList.Add(starRewarId);
    RaiseThroughStageChange(oracleId);
    co_return true;
}

Task<bool> OracleLogic::ChallengeBossChooseWeapon(Guid heroid, int id, int oldId) {
    // Without an answer the server has given the hero nothing, and the free offer still stands.
    const std::optional<List<int>> next =
        co_await SendAsync(IOracleServer::ChallengeBossChooseWeapon, heroid, id, oldId).Reply();
    if (!next)
        co_return false;
    // Looked up only after the wait, since the run may have been dropped meanwhile. The server did
    // answer, so the result is still true.
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run)
        co_return true;
    // An oldId below 1 means that no held weapon is given up, and the new one is simply added.
    if (oldId >= 1)
        run->magicalWeapon->RemoveWeapon(heroid, oldId);
    run->magicalWeapon->AddWeapon(heroid, id);
    // The answer is the next list of weapons to offer; it goes in with false, where the list after
    // a boss fight goes in with true.
    run->magicalWeapon->GoddessStart(*next, false);
    co_return true;
}

Task<> OracleLogic::BuyWeapon(Guid heroid, int id, int oldId) {
    const Ref<Oracle_weapon_item> row = Oracle_weapon_Table::Find(id);
    if (!row) {
        MyLog::LogError("OracleLogic BuyWeapon id={0} Oracle_weapon_Table=null", id);
        co_return;
    }
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run || !CanBuyWeapon(*run, *row)) {
        MyLog::LogError("OracleLogic BuyWeapon id={0} CanBuyWeapon=false", id);
        co_return;
    }
    co_await SendAsync(IOracleServer::BuyWeapon, heroid, id, oldId);
    run->MinusItem(Values::Get().MysteriousBuyItemId, row->price);
    if (oldId != -1)
        run->magicalWeapon->RemoveWeapon(heroid, oldId);
    run->magicalWeapon->AddWeapon(heroid, id);
    run->magicalWeapon->alreadyBuyWeaponList.Add(id);
    // Raised last, so listeners see the run after the price and the weapon have been booked.
    RefreshSkillItemEvent.Raise();
}

} // namespace game::oracle
