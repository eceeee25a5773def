/*
 * Builds the two information windows of a dungeon stage out of table rows and the battle logic's
 * monster lists. The stage window shows values, drops and rewards, and has one achievement item
 * made per wave; a click on an item's boss head opens the boss window with that wave's battle
 * stage id. The boss window makes one page per formation, each page splits its formation into
 * three lanes, and each lane fills its slots. Page numbers start at 1 throughout, while the
 * formation list starts at 0. Taking an achievement's reward is the one request sent from here.
 */
#include "modes/dungeon/ui/info/StageInfoUI.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/drop/api/IDropLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/items/MonsterHead.h"
#include "ui/widgets/lists/PageList.h"
#include "ui/windows/UIMgr.h"

namespace game::dungeon {

// The stage's window.

void DiXiaChengLevelMsgUI::Describe(Class<DiXiaChengLevelMsgUI>& c) {
    c.Base<View>();
    c.Field<&DiXiaChengLevelMsgUI::Area>();
    c.Field<&DiXiaChengLevelMsgUI::LevelName>();
    c.Field<&DiXiaChengLevelMsgUI::RequireBattleValueTxt>();
    c.Field<&DiXiaChengLevelMsgUI::AdviceBattleValueTxt>();
    c.Field<&DiXiaChengLevelMsgUI::OffLineRewardRoot>();
    c.Field<&DiXiaChengLevelMsgUI::BossRewardRoot>();
    c.Field<&DiXiaChengLevelMsgUI::achievementUI>();
    c.Field<&DiXiaChengLevelMsgUI::contentSizeFilter>();
    c.Field<&DiXiaChengLevelMsgUI::stageIcon>();
    c.Method<&DiXiaChengLevelMsgUI::OnClickCloseBtn>();
}

void DiXiaChengLevelMsgUI::CreateImp() {}

// `OnStart` reads `stageID`, so the window's argument has to be stored here first; a null argument
// keeps the old id.
void DiXiaChengLevelMsgUI::CreateImp(const Value& val) {
    if (!val.IsNull())
        stageID = val.GetOr<int>();
}

void DiXiaChengLevelMsgUI::OnStart() {
    View::OnStart();
    // Not awaited, so the achievements below don't wait for the one-second delay at its end.
    ShowReward();
    if (achievementUI)
        achievementUI->InitAndShow(stageID);
}

void DiXiaChengLevelMsgUI::Hide() {
    View::Hide();
    node()->SetActive(false);
}

Task<> DiXiaChengLevelMsgUI::ShowReward() {
    // Keeps the window object alive over the delay at the end of this method.
    const Ref<DiXiaChengLevelMsgUI> self(this);
    // The fitter is off while the grids are added and comes back on after the delay below, when it
    // can size the finished content.
    if (contentSizeFilter)
        contentSizeFilter->SetEnabled(false);
    const Ref<offstage_ITEM> row = OffStageTable::Find(stageID);
    const Ref<offstage_s_ITEM> text = OffStage_sTable::Find(stageID);
    if (!row || !text) {
        MyLog::LogError("stageItem is null;stageID:{0}", stageID);
        co_return;
    }
    SetText(LevelName, text->Stage);
    ShowBattleValueMsg(stageID);
    if (stageIcon)
        SetPicture(stageIcon, ScenemapPath + row->Icon);
    if (OffLineRewardRoot) {
        // Clears the grids of an earlier call, which would otherwise stay beside the new ones.
        DestroySubTrans(OffLineRewardRoot, true);
        List<Ref<drop::DropData>> drops;
        const Ref<drop::IDropLogic> dropLogic = GetPlayerLogic<drop::IDropLogic>();
        // The drops of all waves go into one list and are shown together; a wave whose drop id
        // yields no data adds nothing.
        for (const Wellen& wave : row->Wellens)
            if (const Ref<drop::DropData> drop = dropLogic->GetDrop(wave.normal_drop))
                drops.Add(drop);
        dropLogic->AddGropGrids(drops, OffLineRewardRoot, false, Vector2(0, 0));
    }
    if (BossRewardRoot) {
        DestroySubTrans(BossRewardRoot, true);
        const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
        for (int id : row->bossShowRewardList)
            rewards->CreateRootRewardGrid(id, BossRewardRoot);
    }
    co_await TimeMgr::singleton()->TimeAsync(1.0f);
    // The window may have been destroyed during the delay. `self` keeps the object, not its
    // widgets, so this is checked before the fitter is touched.
    if (!self->hasRunDestroyImp() && self->contentSizeFilter)
        self->contentSizeFilter->SetEnabled(true);
}

void DiXiaChengLevelMsgUI::ShowBattleValueMsg(int id) {
    const Ref<offstage_ITEM> row = OffStageTable::Find(id);
    if (!row) {
        MyLog::LogError("DiXiaChengMainUI-ShowStage-offstage 不存在id：{0}", id);
        return;
    }
    // The text row is only tested for existence. Without it both labels keep their old text,
    // although the numbers come from the stage row.
    if (!OffStage_sTable::Find(id)) {
        MyLog::LogError("DiXiaChengMainUI - CreateInstanceZonesBase - offchapter_s 不存在id：{0}", id);
        return;
    }
    SetText(RequireBattleValueTxt, std::to_string(row->MinBattleValue));
    SetText(AdviceBattleValueTxt, std::to_string(row->AdviceBattleValue));
}

// The achievements.

void DiXiaChengAchievementUI::Describe(Class<DiXiaChengAchievementUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&DiXiaChengAchievementUI::achievementsRoot>();
}

void DiXiaChengAchievementUI::InitAndShow(int id) {
    stageID = id;
    RefreshPage();
}

void DiXiaChengAchievementUI::RefreshPage() {
    if (!achievementsRoot)
        return;
    DestroySubTrans(achievementsRoot, true);
    const Ref<offstage_ITEM> row = OffStageTable::Find(stageID);
    if (!row)
        return;
    for (int b = 0; b < row->Wellens.Count(); ++b) {
        const Ref<Node> made = AddGameInstance(ItemPath, achievementsRoot);
        // The wave's index in the stage row is also the boss index under which the achievement is
        // looked up and claimed.
        if (const Ref<AchievementItemUI> item = made ? made->Get<AchievementItemUI>() : nullptr)
            item->Init(stageID, b);
    }
}

void AchievementItemUI::Describe(Class<AchievementItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&AchievementItemUI::headRoot>();
    c.Field<&AchievementItemUI::descText>();
    c.Field<&AchievementItemUI::rewardRoot>();
    c.Field<&AchievementItemUI::alreadyFatchItem>();
    c.Field<&AchievementItemUI::fatchBtnItem>();
    c.Method<&AchievementItemUI::OnClickHeadIcon>();
    c.Method<&AchievementItemUI::OnClickFatchReward>();
}

void AchievementItemUI::OnCreate() {
    UIItemWidget::OnCreate();
    // Neither tag shows until `Init` has given the item its stage and boss, and
    // `RefreshRewardState` can decide between them.
    HideAllTag();
}

void AchievementItemUI::HideAllTag() {
    SetActive(alreadyFatchItem, false);
    SetActive(fatchBtnItem, false);
}

// Fills a fresh item. Reward grids and the head are added without clearing the roots, so a second
// call would double them; `RefreshPage` destroys the old items and makes new ones instead.
void AchievementItemUI::Init(int stage, int boss) {
    stageID = stage;
    bossIndex = boss;
    const Ref<offstage_ITEM> row = OffStageTable::Find(stageID);
    if (!row || !row->Wellens.HasIndex(bossIndex))
        return;
    const Wellen& wave = row->Wellens[bossIndex];
    if (descText)
        SetText(descText, ClientText(wave.achievementDescID, wave.achievementValue));
    if (rewardRoot) {
        const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(wave.achievementRewardID);
        const Ref<reward::IRewardLogic> grids = GetPlayerLogic<reward::IRewardLogic>();
        if (rewards)
            for (const Reward& each : rewards->rewards)
                grids->CreateRewardGrid(each, rewardRoot, true);
    }
    if (headRoot) {
        // Looks through the formations for the wave's boss and makes one head from the first
        // match. The inner `break` leaves only one formation, so `found` is needed to end the
        // outer loop; without it a boss in two formations would get two heads.
        bool found = false;
        for (const List<Ref<replay::BattleMsgData>>& group :
             GetPlayerLogic<replay::IBattleClientLogic>()->GetStageMonsters(wave.stage_id, -1)) {
            for (const Ref<replay::BattleMsgData>& monster : group)
                if (monster && monster->m_tmpid == wave.BossID) {
                    if (const Ref<MonsterHead> head = MonsterHead::CreateMonsterHead(monster->m_tmpid, headRoot))
                        head->SetClickAction(Bind(this, [this] { OnClickHeadIcon(); }));
                    found = true;
                    break;
                }
            if (found)
                break;
        }
    }
    RefreshRewardState();
}

void AchievementItemUI::RefreshRewardState() {
    // Starts from both tags hidden, so a repeated call never leaves the take button beside the
    // taken mark. Without achievement data both stay hidden.
    HideAllTag();
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<AchievementData> data = logic->achievementData;
    if (!data)
        return;
    // Three outcomes: complete and taken shows the mark; complete but not taken shows an enabled
    // button; not complete shows the button disabled.
    if (data->IsComplete(stageID, bossIndex) && data->IsFatchReward(stageID, bossIndex)) {
        SetActive(alreadyFatchItem, true);
        return;
    }
    SetActive(fatchBtnItem, true);
    if (fatchBtnItem)
        fatchBtnItem->SetEnable(data->IsComplete(stageID, bossIndex));
}

void AchievementItemUI::OnClickHeadIcon() {
    const Ref<offstage_ITEM> row = OffStageTable::Find(stageID);
    if (!row || !row->Wellens.HasIndex(bossIndex))
        return;
    // Passes the wave's battle stage id, not the dungeon stage id held in `stageID`; the boss
    // window looks up its monsters by it.
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->Open(DiXiaChengBossInfoUIName, Value(row->Wellens[bossIndex].stage_id));
}

Task<> AchievementItemUI::OnClickFatchReward() {
    const Ref<AchievementItemUI> self(this);
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // Refreshes only after a successful request, and only if the item wasn't destroyed while
    // waiting. `self` keeps the object valid for that test.
    if (co_await logic->C_RequestFatchAchievementReward(stageID, bossIndex) && !self->hasRunDestroyImp())
        self->RefreshRewardState();
}

// The boss's window.

void BossPageButton::Describe(Class<BossPageButton>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BossPageButton::numberTxt>();
    c.Field<&BossPageButton::highLight>();
    c.Method<&BossPageButton::OnClick>();
}

// `page` is the number on the label and also the value handed back on a click, so it counts from
// 1.
void BossPageButton::Init(int page, Action<int> callback) {
    index = page;
    clickCB = std::move(callback);
    SetText(numberTxt, std::to_string(page));
}

void BossPageButton::OnClick() {
    if (clickCB)
        clickCB(index);
}

void BossPageButton::SetSelect(bool select) {
    isSelect = select;
    SetActive(highLight, select);
}

void DiaXiaChengBossInfoUI::Describe(Class<DiaXiaChengBossInfoUI>& c) {
    c.Base<View>();
    c.Field<&DiaXiaChengBossInfoUI::enemyPageList>();
    c.Field<&DiaXiaChengBossInfoUI::layout>();
    c.Field<&DiaXiaChengBossInfoUI::totalBattleValueText>();
    c.Field<&DiaXiaChengBossInfoUI::pageButtonRoot>();
    c.Method<&DiaXiaChengBossInfoUI::OnClickBackGround>();
}

// `stageID` is a battle stage here. Without an argument `hasMonsters` stays false, and
// `RefreshPage` and `RefreshBattleValue` do nothing.
void DiaXiaChengBossInfoUI::CreateImp(const Value& val) {
    if (val.IsNull())
        return;
    stageID = val.GetOr<int>();
    monsters = GetPlayerLogic<replay::IBattleClientLogic>()->GetStageMonsters(stageID, -1);
    hasMonsters = true;
    // Lets the list report page changes, so swiping and the page buttons both end in
    // `RefreshBattleValue`. `DestroyImp` takes the callback off again.
    if (enemyPageList)
        enemyPageList->startChangePageCallback = Bind(this, [this](int page) { RefreshBattleValue(page); });
    RefreshPage();
}

void DiaXiaChengBossInfoUI::DestroyImp() {
    View::DestroyImp();
    // The callback captures this window, so the list must not keep it once the window is torn
    // down.
    if (enemyPageList)
        enemyPageList->startChangePageCallback = nullptr;
}

void DiaXiaChengBossInfoUI::RefreshPage() {
    if (!hasMonsters || !enemyPageList)
        return;
    // Pages hang under the grid if there is one, else under the list itself. `OnChlickPageBtn`
    // makes the same choice when it counts the pages, so the two must stay alike.
    const Ref<Node> pages = layout ? layout->node() : enemyPageList->node();
    for (const Formation& formation : monsters) {
        const Ref<Node> made = AddGameInstance(FormationPath, pages);
        if (const Ref<EnemiesInfoUI> info = made ? made->Get<EnemiesInfoUI>() : nullptr)
            info->InitPvE(formation, nullptr, false);
    }
    // As many columns as formations puts the pages side by side in one row.
    if (layout)
        layout->SetColumns(monsters.Count());
    buttons.Clear();
    if (pageButtonRoot) {
        DestroySubTrans(pageButtonRoot, true);
        const int n = monsters.Count();
        // A single formation needs no page buttons.
        if (n >= 2)
            for (int i = 0; i < n; ++i) {
                const Ref<Node> made = AddGameInstance(ButtonPath, pageButtonRoot);
                const Ref<BossPageButton> button = made ? made->Get<BossPageButton>() : nullptr;
                if (!button)
                    continue;
                // Buttons are made from the last page down to the first: with three formations,
                // child 0 is page 3, child 1 is page 2 and child 2 is page 1. The dictionary is
                // keyed by page number, so lookups don't depend on that order.
                button->Init(n - i, Bind(this, [this](int page) { OnChlickPageBtn(page); }));
                buttons.Set(n - i, button);
            }
    }
    // Shows the total of page 1 and highlights its button. It has to come after the buttons are
    // made, as it finds them in `buttons`.
    RefreshBattleValue(1);
}

// Takes a page number from 1 to the number of formations and ignores others; page 2 sums
// `monsters[1]`. Empty slots add nothing.
void DiaXiaChengBossInfoUI::RefreshBattleValue(int index) {
    if (!hasMonsters || index < 1 || index > monsters.Count())
        return;
    int total = 0;
    for (const Ref<replay::BattleMsgData>& monster : monsters[index - 1])
        if (monster)
            total += monster->m_combatPower;
    SetText(totalBattleValueText, std::to_string(total));
    if (const Ref<BossPageButton>* button = buttons.Find(index)) {
        // The old button is cleared before the new one is set, so choosing the current page again
        // leaves it highlighted.
        if (currentButton)
            currentButton->SetSelect(false);
        (*button)->SetSelect(true);
        currentButton = *button;
    }
}

void DiaXiaChengBossInfoUI::OnChlickPageBtn(int index) {
    if (!enemyPageList)
        return;
    const Ref<Node> pages = layout ? layout->node() : enemyPageList->node();
    // Jumps only to a page that was really created. The total isn't updated here; that is left to
    // the list's page callback.
    if (index >= 1 && index <= pages->children().Count())
        enemyPageList->JumpPage(index);
}

void EnemiesInfoUI::Describe(Class<EnemiesInfoUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&EnemiesInfoUI::monstersTeamItemRoot>();
}

void EnemiesInfoUI::InitPvE(const Formation& formation, const Dict<Guid, Dict<battle::ProType, double>>* monsterProps,
                            bool isShowHp) {
    // A formation has to hold nine places, three rows of three; a shorter one shows nothing.
    if (formation.Count() < 9 || !monstersTeamItemRoot)
        return;
    for (int lane = 0; lane < 3; ++lane) {
        // A lane takes one place from each row: lane 0 gets places 0, 3, 6, lane 1 gets 1, 4, 7
        // and lane 2 gets 2, 5, 8. The lowest index comes first and becomes slot 0, which decides
        // the defence icon.
        const Formation group{formation[lane], formation[lane + 3], formation[lane + 6]};
        const Ref<Node> made = AddGameInstance(GroupPath, monstersTeamItemRoot);
        if (!made) {
            MyLog::LogError("UI/DiXiaCheng/EnemyGroupItemUI is null");
            return;
        }
        const Ref<EnemyGroupUI> item = made->Get<EnemyGroupUI>();
        if (!item) {
            MyLog::LogError("UI/DiXiaCheng/EnemyGroupItemUI not have component: EnemyGroupItemUI");
            return;
        }
        item->Init_PVE(group, isShowHp, monsterProps);
    }
}

void EnemyGroupUI::Describe(Class<EnemyGroupUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&EnemyGroupUI::battleValue>();
    c.Field<&EnemyGroupUI::weiShangZhentxt>();
    c.Field<&EnemyGroupUI::defenserRoles>();
    c.Field<&EnemyGroupUI::DefenserType>();
}

// Removes the first child of each slot, which is enough as long as a slot holds one head.
void EnemyGroupUI::ClearRoot() {
    for (const Ref<Node>& slot : defenserRoles)
        if (slot && !slot->children().IsEmpty())
            slot->children().First()->Destroy();
}

void EnemyGroupUI::Init_PVE(const Formation& group, bool isShowHp,
                            const Dict<Guid, Dict<battle::ProType, double>>* monsterProps) {
    ClearRoot();
    // Slots and group must match in size, as `defenserRoles` is indexed by group position below.
    // On a mismatch the lane stays cleared and its labels are left alone.
    if (defenserRoles.Count() != group.Count())
        return;
    const auto teams = GetPlayerLogic<team::ITeamLogic>();
    int total = 0;
    for (int i = 0; i < group.Count(); ++i) {
        const Ref<replay::BattleMsgData>& monster = group[i];
        if (weiShangZhentxt.HasIndex(i))
            SetActive(weiShangZhentxt[i], !monster);
        if (monster) {
            total += monster->m_combatPower;
            // -1 stands for no known hit points: it is passed on when there is no property table,
            // or the table has no current value for this monster's guid.
            double hp = -1;
            if (monsterProps)
                if (const Dict<battle::ProType, double>* pros = monsterProps->Find(monster->m_guid))
                    if (const double* current = pros->Find(battle::ProType::HP_Current))
                        hp = *current;
            if (defenserRoles[i])
                teams->CreateBattleMonsterData(resources(), defenserRoles[i], monster, isShowHp, hp);
        }
        // Everything below concerns slot 0 alone; its monster decides the lane's defence icon, and
        // an empty slot 0 hides the icon.
        if (i != 0)
            continue;
        if (!monster) {
            HideDefenseType();
            continue;
        }
        // A tie counts as type 1: 30 against 30 gives 1, 30 against 31 gives 2.
        if (const Ref<monster_ITEM> row = MonsterTable::Find(monster->m_tmpid))
            ShowDefenseType(row->def_p_pro >= row->def_m_pro ? 1 : 2);
    }
    SetText(battleValue, std::to_string(total));
}

void EnemyGroupUI::ShowDefenseType(int type) {
    if (!DefenserType)
        return;
    // The parent node is switched, so whatever surrounds the picture shows and hides with it.
    // `HideDefenseType` does the reverse.
    SetActive(DefenserType->node()->parent(), true);
    if (type == 2)
        SetPicture(DefenserType, std::string(UIResourceMgr::HEROPUBLIC_PATH) + "previewar_mofang");
    else if (type == 1)
        SetPicture(DefenserType, std::string(UIResourceMgr::HEROPUBLIC_PATH) + "previewar_wufang");
    else
        MyLog::LogError("heroItem ap_type ,not have the type:{0}", type);
}

void EnemyGroupUI::HideDefenseType() {
    if (DefenserType)
        SetActive(DefenserType->node()->parent(), false);
}

} // namespace game::dungeon
