/*
 * Lists the player's past arena battles and shows the result screen of one battle. BattleRecordUI
 * asks the arena logic for records whenever it is enabled and rebuilds its rows when the update
 * event delivers them; each row turns a record to the player's point of view and can start its
 * replay. ArenaFightVictoryUI instead shows currentBattleRecordData by attacker and defender,
 * loads both portraits asynchronously and starts its tweens once the second has arrived.
 */
#include "modes/arena/ui/records/BattleRecordUI.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "framework/time/TimeInfo.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/arena/ui/players/ArenaTeamWidgets.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/ICardModel.h"
#include "ui/windows/UIMgr.h"

#include <cstdlib>

namespace game::arena {
namespace {

constexpr int WinnerText = 444;
constexpr int LoserText = 445;
constexpr const char* RecordRow = "UI/Arena/RecordItemUI";
constexpr const char* ArrowFolder = "UI/Dynamic/Public/";

} // namespace

void BattleRecoordItemUI::Describe(Class<BattleRecoordItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BattleRecoordItemUI::battleType>();
    c.Field<&BattleRecoordItemUI::battleResult>();
    c.Field<&BattleRecoordItemUI::playerHeadRoot>();
    c.Field<&BattleRecoordItemUI::playerNameTxt>();
    c.Field<&BattleRecoordItemUI::rankingChangedTxt>();
    c.Field<&BattleRecoordItemUI::rankingResultType>();
    c.Field<&BattleRecoordItemUI::time>();
    c.Field<&BattleRecoordItemUI::RecordbuttonObJ>();
    c.Field<&BattleRecoordItemUI::noRecordObj>();
    c.Method<&BattleRecoordItemUI::ViewBattle>();
}

// Finds the player's side by guid and shows the other side as the enemy. A side without info
// counts as a default Guid. A null record leaves the row as it was created.
void BattleRecoordItemUI::Init(const Ref<DBBattleRecordSimpleData>& entry) {
    if (!entry) {
        MyLog::LogError("ArenaClient:BattleRecordItemUI-Init-recordSimpleData is null");
        return;
    }
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    recordGuid = entry->guid;
    const Guid me = Player::Me()->guid();
    const Guid attacker = entry->Attacker.info ? entry->Attacker.info->guid : Guid();
    const Guid defender = entry->Defenser.info ? entry->Defenser.info->guid : Guid();
    if (attacker == me) {
        ShowMsg(entry->Defenser, false, entry->isChallengeSuccess, entry->rankingOffset);
        if (playerHeadRoot)
            playerHeadRoot->Init(entry->Defenser, false);
    } else if (defender == me) {
        // isChallengeSuccess is told from the attacker's side, so it is inverted when the player
        // defended: a failed challenge against the player shows as a victory.
        ShowMsg(entry->Attacker, true, !entry->isChallengeSuccess, entry->rankingOffset);
        if (playerHeadRoot)
            playerHeadRoot->Init(entry->Attacker, true);
    } else {
        // Only the enemy's part and the result stay unfilled in this case; the time and the replay
        // button are still set below.
        MyLog::LogError("BattleRecordSimpleData:not contain my Info: attacker:{0};defenser:{1};me:{2}", attacker,
                        defender, me);
    }
    SetText(time, TimeInfo::FromSecond(entry->time).Now.ToString("g"));
    const bool replay = arena->recordMgr->IsHaveRecordVideo(recordGuid);
    SetActive(RecordbuttonObJ, replay);
    SetActive(noRecordObj, !replay);
}

void BattleRecoordItemUI::ShowMsg(const ArenaPlayerData& enemy, bool isEnemyAttacker, bool isVictory,
                                  int rankingOffset) {
    const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
    if (battleType)
        pictures->LoadLanguageImg(battleType, std::string(isEnemyAttacker ? "shou" : "gong"));
    if (battleResult)
        pictures->LoadLanguageImg(battleResult, std::string(isVictory ? "jjc_shnegli" : "jjc_shibai"));
    SetText(playerNameTxt, enemy.info ? enemy.info->name.str() : std::string());
    SetText(rankingChangedTxt, std::abs(rankingOffset));
    SetActive(rankingResultType, rankingOffset != 0);
    // The label carries no sign, so the arrow gives the direction, and it follows the result
    // rather than the sign of the offset: a defeat with offset 12 shows 12 and jjc_down. Offset 0
    // hides the arrow.
    if (rankingOffset != 0 && rankingResultType)
        pictures->LoadImg(rankingResultType, std::string(ArrowFolder) + (isVictory ? "jjc_up" : "jjc_down"));
}

void BattleRecoordItemUI::ViewBattle() {
    GetPlayerLogic<IArenaLogic>()->C_ViewBattleRecord(recordGuid);
}

void BattleRecordUI::Describe(Class<BattleRecordUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BattleRecordUI::RecordItemRoot>();
    c.Field<&BattleRecordUI::noRecordAlert>();
    c.Method<&BattleRecordUI::CloseUI>();
}

void BattleRecordUI::OnEnable() {
    UIItemWidget::OnEnable();
    // Shown until a list with at least one record arrives; an empty answer leaves it on.
    SetActive(noRecordAlert, true);
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    // Subscribed before the request, so that an answer given at once is not missed. OnDisable
    // removes the handler again, which keeps repeated opening from stacking calls.
    arena->UpdateBattleSimpleRecordEvent.Add<&BattleRecordUI::ShowBattleRecord>(this);
    arena->C_GetBattleRecordDatas();
}

void BattleRecordUI::OnDisable() {
    // Also disabled when the player has already gone, at a relogin.
    if (const Ref<IArenaLogic> arena = FindPlayerLogic<IArenaLogic>())
        arena->UpdateBattleSimpleRecordEvent.Remove<&BattleRecordUI::ShowBattleRecord>(this);
    UIItemWidget::OnDisable();
}

void BattleRecordUI::ShowBattleRecord(const List<Ref<DBBattleRecordSimpleData>>& records) {
    if (!RecordItemRoot)
        return;
    // The old rows go first, as every update brings a full list. The loop runs over a copy because
    // deletion can change the node's own child list.
    for (const Ref<Node>& child : List<Ref<Node>>(RecordItemRoot->children()))
        DeleteInstance(child, true);
    // Sorts a copy, newest first, and leaves the event's list alone. A null record counts as time
    // 0, so times 100, null, 300 come out as 300, 100, null.
    List<Ref<DBBattleRecordSimpleData>> newest = records;
    newest.Sort([](const Ref<DBBattleRecordSimpleData>& a, const Ref<DBBattleRecordSimpleData>& b) {
        return (a ? a->time : 0) > (b ? b->time : 0);
    });
    for (const Ref<DBBattleRecordSimpleData>& entry : newest) {
        const Ref<Node> made = AddGameInstance(RecordRow, RecordItemRoot);
        if (!made)
            continue;
        Ref<BattleRecoordItemUI> row = made->Get<BattleRecoordItemUI>();
        if (!row)
            row = made->Add<BattleRecoordItemUI>();
        row->Init(entry);
    }
    if (!records.IsEmpty())
        SetActive(noRecordAlert, false);
}

void ArenaFightVictoryUI::Describe(Class<ArenaFightVictoryUI>& c) {
    c.Base<View>();
    c.Field<&ArenaFightVictoryUI::attackerName>();
    c.Field<&ArenaFightVictoryUI::attackerRanking>();
    c.Field<&ArenaFightVictoryUI::attackerRankingChangedTxt>();
    c.Field<&ArenaFightVictoryUI::defenserName>();
    c.Field<&ArenaFightVictoryUI::defenserRanking>();
    c.Field<&ArenaFightVictoryUI::defenserRankingChangedTxt>();
    c.Field<&ArenaFightVictoryUI::attackerHeroRoot>();
    c.Field<&ArenaFightVictoryUI::defenserHeroRoot>();
    c.Field<&ArenaFightVictoryUI::attacterRankingRoot>();
    c.Field<&ArenaFightVictoryUI::defenserRankingRoot>();
    c.Field<&ArenaFightVictoryUI::WinResult>();
    c.Field<&ArenaFightVictoryUI::LoseResult>();
    c.Field<&ArenaFightVictoryUI::tywwns>();
    c.Method<&ArenaFightVictoryUI::OverSce>();
}

// The layout places of both result nodes are noted before ShowMsg runs, because ShowFightResult
// may swap the nodes and needs the original parents and positions for it.
void ArenaFightVictoryUI::CreateImp() {
    if (WinResult) {
        leftResultParent = WinResult->parent();
        leftResultPos = WinResult->localPosition();
    }
    if (LoseResult) {
        rightResultParent = LoseResult->parent();
        rightResultPos = LoseResult->localPosition();
    }
    ShowMsg();
}

void ArenaFightVictoryUI::ShowMsg() {
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    const Ref<DBBattleRecordSimpleData> record = arena->currentBattleRecordData;
    if (!record) {
        MyLog::LogError("ArenaLogic.singleton.currentBattleRecordData is null");
        return;
    }
    SetText(attackerName, record->Attacker.info ? record->Attacker.info->name.str() : std::string());
    SetText(attackerRanking, record->Attacker.ranking);
    SetText(defenserName, record->Defenser.info ? record->Defenser.info->name.str() : std::string());
    SetText(defenserRanking, record->Defenser.ranking);
    const int n = std::abs(record->rankingOffset);
    const bool won = record->isChallengeSuccess;
    // Both sides get the same amount with opposite texts: for a won challenge with offset -8, the
    // attacker gets text 444 with 8 and the defender text 445 with 8.
    SetText(attackerRankingChangedTxt, ClientText(won ? WinnerText : LoserText, n));
    SetText(defenserRankingChangedTxt, ClientText(won ? LoserText : WinnerText, n));
    ShowFightResult(won);
    // Neither portrait is awaited, so they can finish in either order; LoadLiHuiOver counts the
    // arrivals.
    ShowPortrait(record->Attacker, attackerHeroRoot);
    ShowPortrait(record->Defenser, defenserHeroRoot);
    // Leaves only the ranking block of the player's own side on. If the attacker is someone else
    // or has no info, the player is taken to be the defender.
    const bool mineAttacked = record->Attacker.info && record->Attacker.info->guid == Player::Me()->guid();
    SetActive(mineAttacked ? defenserRankingRoot : attacterRankingRoot, false);
}

void ArenaFightVictoryUI::ShowFightResult(bool isChallengeSuccess) {
    // The layout already fits a won challenge, so nodes move only after a lost one, and only when
    // both exist.
    if (isChallengeSuccess || !WinResult || !LoseResult)
        return;
    // The parent is set before the position, because a local position is relative to the parent.
    WinResult->SetParent(rightResultParent);
    WinResult->SetLocalPosition(rightResultPos);
    LoseResult->SetParent(leftResultParent);
    LoseResult->SetLocalPosition(leftResultPos);
}

// Goes from display_id to the hero row, then to its model row and paintingName, and gives up at
// the first missing link. The parameters are taken by value because the coroutine can outlive the
// caller's references.
Task<> ArenaFightVictoryUI::ShowPortrait(ArenaPlayerData side, Ref<Node> root) {
    const int displayId = side.info ? side.info->display_id : 0;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<hero_ITEM> hero = tables && tables->_Hero ? tables->_Hero->GetItemByID(displayId) : nullptr;
    if (!hero) {
        MyLog::LogError("heroItem is null,id:{0},ply:{1}", displayId, side.info ? side.info->guid : Guid());
        co_return;
    }
    const Ref<model_ITEM> model = tables->_Model ? tables->_Model->GetItemByID(hero->model) : nullptr;
    if (!model || !root)
        co_return;
    co_await UIItemWidgetCreator::CreateCardModelByName(
        root, resources(), model->paintingName, {},
        [self = Ref<ArenaFightVictoryUI>(this)](const Ref<ICardModel>& card) { self->LoadLiHuiOver(card); });
}

void ArenaFightVictoryUI::LoadLiHuiOver(const Ref<ICardModel>& model) {
    if (!model || IsDestroyed())
        return;
    // The first card to arrive, whichever side it belongs to, is kept transparent while the second
    // is still loading, so that it does not stand there alone.
    if (!FirstModel) {
        FirstModel = model;
        FirstModel->ColorTo(Color::Clear);
    }
    // Null cards and those that arrive after destruction have returned above and are not counted.
    // The first card makes the count 1 and stops here; the second makes it 2 and starts the
    // tweens, once only.
    if (++overImgCount != 2)
        return;
    for (const Ref<UINodeBaseTween>& tween : tywwns) {
        if (!tween)
            continue;
        FirstModel->ColorTo(Color::White);
        // Registered before RunTween, so that even a tween that ends at once reports it. The first
        // tween to end clears isTweenPlay, even if others still run.
        tween->AddOneEndCallBack(
            [self = Ref<ArenaFightVictoryUI>(this)](const Ref<Node>&) { self->isTweenPlay = false; });
        tween->RunTween();
    }
}

void ArenaFightVictoryUI::OverSce() {
    // While the tweens play, a call only jumps them to their end and keeps the window open. The
    // flag is cleared here as well, so the next call closes the window and leaves the battle
    // scene.
    if (isTweenPlay) {
        isTweenPlay = false;
        for (const Ref<UINodeBaseTween>& tween : tywwns)
            if (tween)
                tween->QuickEnd();
        return;
    }
    Close();
    GetPlayerLogic<replay::IBattleClientLogic>()->OverBattleScene();
}

} // namespace game::arena
