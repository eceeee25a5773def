// The board's window: the avatar's walk from tile to tile, and what each kind of tile does when the avatar arrives.

#include "battle/stage/api/DisplayModels.h"
#include "battle/team/api/ITeamLogic.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "modes/oracle/OraclePreviewLogic.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/GridRules.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "modes/oracle/ui/main/OracleBoard3D.h"
#include "modes/oracle/ui/main/OracleMainUI.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/windows/UIMgr.h"

namespace game::oracle {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using OracleEnum::MysticalPersonType;

namespace {

// Walks the avatar over the board and runs what each tile does on arrival. PlayerMoveNext takes
// one step: it turns the avatar, picks the handler by the tile's state and type, and afterwards
// settles burning, death and revival on a fire layer. Monsters and mysterious persons are faced
// from a short distance and open another window, and their tile is entered later through
// PlayerContinueMoveToMonster or MysticalLeave. Boxes, items and doors are finished in one go with
// BeginChallengeGrid. All walking ends in PlayerMoveAsyn, which pairs a tween with a wait of equal
// length, and the coroutines check after waits whether the window still exists.
constexpr int EnemyFoundEffect = 900008;
constexpr int BurnEffect = 900017;
constexpr int RevivedEffect = 900018;
constexpr int FireText = 1494;

/// Where the avatar stood before a fight or a person's window, for the board to put it back.
void SaveAvatarPlace(IOracleLogic& logic, const Node& avatar) {
    // Both values are local, so they are valid only under the same parent node.
    const Vector3 place = avatar.localPosition();
    const Vector3 facing = avatar.localAngles();
    logic.playerPosBeforeBattle = {place.x, place.y, place.z};
    logic.playerDirBeforeBattle = {facing.x, facing.y, facing.z};
}

} // namespace

// Makes one step to the tile at `pos`; `isEnd` marks the last tile of the path. True means the
// avatar can go on. False means the tile isn't on the current layer, the window was destroyed, or
// the fire killed the team, even if it was then revived.
Task<bool> OracleMainUI::PlayerMoveNext(int pos, bool isEnd) {
    MyLog::LogDebug("OracleMainUI PlayerMoveNext pos:{0}, isEnd:{1}", pos, isEnd);
    const Ref<OracleMainUI> self(this);
    Ref<OracleGrid3D> grid;
    if (!curLayer3D || !curLayer3D->TryGetOracleGrid3D(pos, grid))
        co_return false;
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    // The turn is made here because PlayerMove only shifts the avatar; the handlers below rely on
    // this facing.
    if (roleSimple)
        LookAt(roleSimple->node()->position(), grid->gridPosition());
    bool burnt = false;
    const Ref<OracleMapGrid> tile = grid->gridData();
    // Looked up when called, not here, so the answer reflects the layer after the challenge has
    // been answered.
    const auto fireLayer = [&] {
        const Ref<BaseSceneLogic> layer = curLayerData ? curLayerData->logicScene : nullptr;
        return layer && layer->specialEffectType() == OracleEnum::SpecialEffectType::Fire;
    };
    const eOracleGridType type = tile ? tile->type : eOracleGridType::None;
    const int kind = static_cast<int>(type);
    // A tile on the way, or one already passed, is simply walked over, whatever its type. Passing
    // `isEnd` as the stop flag keeps the walk action running between tiles and ends it on the last
    // one. Only this branch can burn the team.
    if (!isEnd || (tile && tile->state == eOracleGridState::Pass)) {
        co_await PlayerMove(grid->gridPosition(), isEnd);
        co_await logic->BeginChallengeGrid(pos, false);
        burnt = fireLayer();
    } else if (kind < 1 || kind > 8) {
        co_await PlayerMove(grid->gridPosition(), true);
        co_await logic->BeginChallengeGrid(pos, false);
        if (self->curLayer3D)
            self->curLayer3D->RefreshGridOpenState();
    } else {
        // The handlers' own results are dropped; a window closed on the way is caught by the check
        // after the switch.
        switch (type) {
        case eOracleGridType::Monster:
        case eOracleGridType::StartMonster:
        case eOracleGridType::Boss:
            co_await PlayerMoveToMonster(grid);
            break;
        case eOracleGridType::Box:
            co_await PlayerMoveToBox(grid);
            break;
        case eOracleGridType::TreasureDoor:
            co_await PlayerMoveToTreasureDoor(grid);
            break;
        case eOracleGridType::Item:
            co_await PlayerMoveToItem(grid);
            break;
        case eOracleGridType::MysticalPerson:
            co_await PlayerMoveToMysticalPerson(grid);
            break;
        case eOracleGridType::RedTreasureDoor:
            co_await PlayerMoveToRedTreasureDoor(grid);
            break;
        default:
            break;
        }
    }
    if (self->IsDestroyed())
        co_return false;
    // No burn means the step is complete, and only the fire mark of the last tile is brought up to
    // date.
    if (!burnt) {
        RefreshLastGridFireSpecialEffectState();
        co_return true;
    }
    PlayAllHerosHpChangeAni();
    CreatePlayerBottomEffect(BurnEffect);
    // `burnt` is true only if fireLayer() found the layer and its logic, and nothing has been
    // awaited since, so both pointers still hold.
    const Ref<Oracle_specialEffect_item> fire = curLayerData->logicScene->SpecialEffectTable();
    ShowPlayerFloatTip(ClientText(FireText, fire ? fire->value1 : 0));
    if (!logic->isChallengeOver) {
        RefreshLastGridFireSpecialEffectState();
        co_return true;
    }
    if (roleSimple)
        co_await roleSimple->PlayActionOnceAsync("dead");
    if (self->IsDestroyed())
        co_return false;
    // Without a revival the run is over: its closing window is opened and the walk ends.
    if (!logic->isRevive) {
        co_await UIMgr::singleton()->OpenAsync(OracleChallengeOverName);
        co_return false;
    }
    // The flag is cleared at once, so one revival isn't taken for another at the next death.
    logic->isRevive = false;
    co_await TimeMgr::singleton()->TimeAsync(1);
    if (self->IsDestroyed())
        co_return false;
    // The revived HP enters the run after the death has been played and before the heads animate,
    // so the recovery is seen as a separate change.
    if (const Ref<FightDataTemp> run = Run())
        run->heroProsPercent = logic->heroProsPercentTemp;
    RefreshSkillItem();
    PlayAllHerosHpChangeAni();
    CreatePlayerBottomEffect(RevivedEffect);
    if (roleSimple)
        co_await roleSimple->PlayActionOnceAsync("stand");
    co_return false;
}

// The walk stops playerDisMonster short of the tile's centre, 0.7 by default, so the avatar
// doesn't stand inside the figure. The place is saved last, after the walk, so it is the spot in
// front of the enemy.
Task<bool> OracleMainUI::FaceEnemy(Ref<OracleGrid3D> grid) {
    const Ref<OracleMainUI> self(this);
    co_await PlayerMoveToOffsetPoint(grid->gridPosition(), playerDisMonster);
    co_await FoundEnemy();
    if (self->IsDestroyed())
        co_return false;
    if (roleSimple)
        SaveAvatarPlace(*GetPlayerLogic<IOracleLogic>(), *roleSimple->node());
    co_return true;
}

Task<> OracleMainUI::StepOntoGrid(Ref<OracleGrid3D> grid) {
    const Ref<OracleMainUI> self(this);
    co_await PlayerMove(grid->gridPosition(), true);
    if (self->curLayer3D)
        self->curLayer3D->RefreshGridOpenState();
}

// Faces the monster and opens the team preview for the fight. Unlike a box or an item, the tile
// isn't challenged or entered here; PlayerContinueMoveToMonster plays the monster's death and
// enters the tile.
Task<bool> OracleMainUI::PlayerMoveToMonster(Ref<OracleGrid3D> grid) {
    if (!co_await FaceEnemy(grid))
        co_return true;
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<OracleMapGrid> tile = grid->gridData();
    const Ref<MonsterData> monster = tile ? tile->MonsterData() : nullptr;
    team::HeroProValues monsters;
    if (monster)
        if (auto pros = GetMonsterPros(*monster, tile->type))
            monsters = std::move(*pros);
    // A tile without monster data still opens the preview, with stage 0 and no monster values.
    const auto preview = New<OraclePreviewLogic>(Values::Get().teamMapType, monster ? monster->stageID : 0, true,
                                                 std::move(monsters), false);
    preview->myPros = logic->GetTeamProps();
    preview->isMystical = false;
    // Ties the preview to its tile, so the fight can be matched to a position on the board.
    preview->challengeGridPos = grid->pos;
    if (const Ref<team::IBattlePreviewView> view = GetPlayerLogic<team::ITeamLogic>()->OpenBattlePreview(preview))
        view->HideReturnBtn();
    co_return true;
}

// Plays what follows a won fight in a fixed order: the monster's death, the star, the gained items
// and last the step onto the tile. Each part waits for the one before, and a destroyed window ends
// the sequence.
Task<bool> OracleMainUI::PlayerContinueMoveToMonster(Ref<OracleGrid3D> grid) {
    const Ref<OracleMainUI> self(this);
    const Ref<OracleMapGrid> tile = grid->gridData();
    // Read before the first wait, so a change to the tile during the death animation can't cost
    // the star its flight.
    const bool star = tile && tile->HasStar();
    co_await grid->PlayMonsterDead();
    if (self->IsDestroyed())
        co_return true;
    if (star)
        co_await PlayFlyStarAni(grid->pos);
    if (self->IsDestroyed())
        co_return true;
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    co_await PlaySkillItemAni(grid->pos, logic->addSkillItemDic);
    if (self->IsDestroyed())
        co_return true;
    co_await StepOntoGrid(grid);
    co_return true;
}

// Only faces the person and opens the window with the tile's data. The tile is entered when
// MysticalLeave or MysticalLeaveTemporarily runs.
Task<bool> OracleMainUI::PlayerMoveToMysticalPerson(Ref<OracleGrid3D> grid) {
    if (!co_await FaceEnemy(grid))
        co_return true;
    const auto data = New<OracleMysticalPersonWindowData>();
    data->oracleMapGrid = grid->gridData();
    co_await UIMgr::singleton()->OpenAsync(MysticalPersonName, data);
    co_return true;
}

// Stops playerDisBox short of the box, 1.0 by default, and challenges the tile before opening it,
// so the answer is in by the time the lid moves.
Task<bool> OracleMainUI::PlayerMoveToBox(Ref<OracleGrid3D> grid) {
    const Ref<OracleMainUI> self(this);
    co_await PlayerMoveToOffsetPoint(grid->gridPosition(), playerDisBox);
    co_await GetPlayerLogic<IOracleLogic>()->BeginChallengeGrid(grid->pos, false);
    if (self->IsDestroyed())
        co_return true;
    // OpenBox supplies the position and the items, and the callback returns the flight's task. It
    // captures `self`, which keeps the window's object alive for as long as the callback is held.
    co_await grid->OpenBox([self](int pos, Dict<int, int> items) { return self->PlaySkillItemAni(pos, items); });
    if (self->IsDestroyed())
        co_return true;
    co_await StepOntoGrid(grid);
    co_return true;
}

Task<bool> OracleMainUI::PlayerMoveToItem(Ref<OracleGrid3D> grid) {
    const Ref<OracleMainUI> self(this);
    co_await PlayerMoveToOffsetPoint(grid->gridPosition(), playerDisBox);
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    co_await logic->BeginChallengeGrid(grid->pos, false);
    if (self->IsDestroyed())
        co_return true;
    // The item leaves the tile before its icon grows there, so it isn't seen twice.
    // addSkillItemDic is read after the challenge, whose gain it is to show.
    grid->DestoryItem();
    co_await PlaySkillItemAni(grid->pos, logic->addSkillItemDic);
    if (self->IsDestroyed())
        co_return true;
    co_await StepOntoGrid(grid);
    co_return true;
}

// A door has nothing to stop in front of, so the avatar walks onto the tile first and the
// challenge follows; the tiles around open after the answer.
Task<bool> OracleMainUI::PlayerMoveToTreasureDoor(Ref<OracleGrid3D> grid) {
    const Ref<OracleMainUI> self(this);
    co_await PlayerMove(grid->gridPosition(), true);
    co_await GetPlayerLogic<IOracleLogic>()->BeginChallengeGrid(grid->pos, false);
    if (!self->IsDestroyed() && self->curLayer3D)
        self->curLayer3D->RefreshGridOpenState();
    co_return true;
}

Task<bool> OracleMainUI::PlayerMoveToRedTreasureDoor(Ref<OracleGrid3D> grid) {
    co_return co_await PlayerMoveToTreasureDoor(std::move(grid));
}

// Ends the meeting with a person for good: the HUD or board is refreshed according to the person's
// type, the figure is removed and the avatar enters the tile. The run's curPos must be the
// person's tile; without it, or without that tile on the layer, nothing happens.
Task<> OracleMainUI::MysticalLeave(bool isCurseLeave, MysticalPersonType type) {
    const Ref<OracleMainUI> self(this);
    const Ref<FightDataTemp> run = Run();
    Ref<OracleGrid3D> grid;
    if (!run || !run->curPos || !curLayer3D || !curLayer3D->TryGetOracleGrid3D(run->curPos->pos, grid))
        co_return;
    switch (type) {
    case MysticalPersonType::Cacodemon:
        // Started without waiting, so the second for which the curse is shown doesn't delay the
        // walk.
        if (isCurseLeave)
            ShowMysticalPersonCacodemonStatus();
        else
            RefreshSkillItem();
        break;
    case MysticalPersonType::Merchant:
    case MysticalPersonType::Shop:
        RefreshSkillItem();
        break;
    case MysticalPersonType::Diviner:
        // All tiles are redrawn for this type, not just those around the avatar.
        curLayer3D->RefreshAllGrids();
        break;
    default:
        break;
    }
    grid->DestoryMonster();
    co_await PlayerMove(grid->gridPosition(), true);
    if (!self->IsDestroyed() && self->curLayer3D)
        self->curLayer3D->RefreshGridOpenState();
}

// Walks to the tile in the run's curPos but, unlike MysticalLeave, removes no figure and opens no
// tiles.
Task<> OracleMainUI::MysticalLeaveTemporarily() {
    const Ref<FightDataTemp> run = Run();
    Ref<OracleGrid3D> grid;
    if (!run || !run->curPos || !curLayer3D || !curLayer3D->TryGetOracleGrid3D(run->curPos->pos, grid))
        co_return;
    if (roleSimple)
        LookAt(roleSimple->node()->position(), grid->gridPosition());
    co_await PlayerMove(grid->gridPosition(), true);
}

// Returns the seconds the walk took, after it has ended: a distance of 7 at the default speed of
// 3.5 gives 2. Without an avatar, or with less than 0.001 to go, it returns 0 at once and the
// avatar's action stays as it was.
Task<float> OracleMainUI::PlayerMove(Vector3 toPos, bool isStop) {
    if (!roleSimple)
        co_return 0.0f;
    const float d = Distance(toPos, roleSimple->node()->position());
    if (d < 0.001f)
        co_return 0.0f;
    const float t = d / playerRunSpeed;
    co_await PlayerMoveAsyn(toPos, isStop);
    co_return t;
}

Task<> OracleMainUI::PlayerMoveAsyn(Vector3 toPos, bool isStop) {
    const Ref<OracleMainUI> self(this);
    // Held separately from roleSimple, so the action after the wait is set on the avatar that
    // walked, even if the member has changed since.
    const Ref<stage::RoleSimple> avatar = roleSimple;
    if (!avatar)
        co_return;
    const Vector3 from = avatar->node()->position();
    const float t = Distance(toPos, from) / playerRunSpeed;
    avatar->SetAction("walk", true);
    UITween::Move(avatar->node(), from, toPos, t)->SetEase(Ease::Linear);
    co_await TimeMgr::singleton()->TimeAsync(t);
    // Without a stop the walk action goes on, so the next step of the path continues it without a
    // pause in between.
    if (isStop && !avatar->IsDestroyed())
        avatar->SetAction("stand", true);
}

// Stops `offsetDis` before the target on the straight line to it. From x = 0 to x = 2 with an
// offset of 0.7 the avatar halts at 1.3; starting nearer than the offset, say at 1.5, it moves
// back to 1.3.
Task<> OracleMainUI::PlayerMoveToOffsetPoint(Vector3 toPos, float offsetDis) {
    if (!roleSimple)
        co_return;
    const Vector3 from = roleSimple->node()->position();
    const Vector3 u = (toPos - from).Normalized();
    co_await PlayerMove(toPos - u * offsetDis, true);
}

void OracleMainUI::LookAt(Vector3 from, Vector3 to) {
    // Two points this close give no usable direction, so the avatar keeps its facing.
    if (!roleSimple || Distance(from, to) < 0.00001f)
        return;
    const Vector3 u = (to - from).Normalized();
    const Ref<Node> avatar = roleSimple->node();
    // Aims one unit beyond the target on the same line, so the point looked at never falls on the
    // target itself.
    avatar->LookAt(to + u, avatar->parent() ? avatar->parent()->up() : Vector3::Up);
    const Vector3 angles = avatar->localAngles();
    // Only the turn around the vertical axis is kept, so the avatar stays upright. The model is
    // turned by 90 degrees against the node's look direction: a yaw of 120 becomes 30 when
    // playerAdjustAngle is 0.
    avatar->SetLocalAngles({0, angles.y - 90 + playerAdjustAngle, 0});
}

// Takes about 1.5 seconds: the sign over the head, the sound half a second later, then one more
// second. The result is true even if the window was destroyed, so FaceEnemy checks that for
// itself.
Task<bool> OracleMainUI::FoundEnemy() {
    const Ref<OracleMainUI> self(this);
    CreatePlayerHead3DEffect(EnemyFoundEffect);
    co_await TimeMgr::singleton()->TimeAsync(0.5);
    if (self->IsDestroyed())
        co_return true;
    if (foundEnemyAudio)
        foundEnemyAudio->Play();
    co_await TimeMgr::singleton()->TimeAsync(1);
    co_return true;
}

// While the oracle guide is in progress its object is hidden as long as the block is shown, and
// comes back when the block is lifted.
void OracleMainUI::ShowPlayerMoveBlock(bool show) {
    SetActive(playerMoveBlock, show);
    const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
    if (guideObj && guides && guides->GetGuideStatus(Values::Get().OracleGuide) == guide::GuideEnum::Status::Doing)
        guideObj->SetActive(!show);
}

} // namespace game::oracle
