/*
 * Runs the guild-boss window: the boss models in their slots, today's best member, the damage bar
 * and the way into a battle. CreateImp picks the player's record first, because the scene, the bar
 * and the clicks all read bossData. Opened after a battle (IsJump), the window first shows the
 * state before that battle and then moves on to the state after it. Models and player info arrive
 * through tasks that may outlast the window, so resumed code checks IsDestroyed before using its
 * fields. Two dictionaries keyed by boss type hold each slot and its pending model.
 */
#include "social/guild/ui/boss/UnionPersonBattleBossUI.h"

#include "battle/stage/api/DisplayModels.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/tween/Tween.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "social/guild/Tables.h"
#include "social/guild/UnionPersonBattleViewLogic.h"
#include "social/guild/Values.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "social/guild/ui/boss/BossWidgets.h"
#include "tables/TableMgr.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "ui/core/Countdown.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/touch/RayEventMgr.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

// These ids are not interchangeable: RulesMessage goes to the help button and ComingTip to
// ShowTip, while the other four are looked up through ClientText.
constexpr int TitleText = 9743;
constexpr int RulesMessage = 4252;
constexpr int ComingTip = 4253;
constexpr int FoughtTodayText = 9738;
constexpr int DamageRewardsTitle = 9747;
constexpr int StarRewardsTitle = 9749;
constexpr const char* RulesSection = "UI/Union/UnionBattle/UnionRegularChildRootUI";

std::string Million(double value) {
    return MillionText::GetMillionValue(static_cast<int64_t>(value));
}

} // namespace

void UnionPersonBattleBossUI::Describe(Class<UnionPersonBattleBossUI>& c) {
    c.Base<View>();
    c.Field<&UnionPersonBattleBossUI::topMoneyRoot>();
    c.Field<&UnionPersonBattleBossUI::sceneRoot>();
    c.Field<&UnionPersonBattleBossUI::scenUI>();
    c.Field<&UnionPersonBattleBossUI::TodayStarRoot>();
    c.Field<&UnionPersonBattleBossUI::NoTodayStarObj>();
    c.Field<&UnionPersonBattleBossUI::todayStarHeadRoot>();
    c.Field<&UnionPersonBattleBossUI::todayStarName>();
    c.Field<&UnionPersonBattleBossUI::DamageTxt>();
    c.Field<&UnionPersonBattleBossUI::XiangQIng>();
    c.Field<&UnionPersonBattleBossUI::SumDamageTxt>();
    c.Field<&UnionPersonBattleBossUI::SumDamageSlider>();
    c.Field<&UnionPersonBattleBossUI::levelProcess>();
    c.Field<&UnionPersonBattleBossUI::mask>();
    c.Field<&UnionPersonBattleBossUI::NowLevelRewardObj>();
    c.Field<&UnionPersonBattleBossUI::NowLevelRewardRoot>();
    c.Field<&UnionPersonBattleBossUI::unionTeamBtn>();
    c.Field<&UnionPersonBattleBossUI::unionRankingBtn>();
    c.Field<&UnionPersonBattleBossUI::sliderSpeed>();
    c.Method<&UnionPersonBattleBossUI::EditTeam>();
    c.Method<&UnionPersonBattleBossUI::ShowTodayStar>();
    c.Method<&UnionPersonBattleBossUI::ShowRanking>();
    c.Method<&UnionPersonBattleBossUI::UnionTeamBattle>();
    c.Method<&UnionPersonBattleBossUI::ShowNowLevelReward>();
    c.Method<&UnionPersonBattleBossUI::HideNowLevelReward>();
}

void UnionPersonBattleBossUI::CreateImp() {
    for (const Ref<AButton>& button : {unionTeamBtn, unionRankingBtn})
        if (button)
            button->SetShowEnable(false);
    SetActive(mask, false);
    HideNowLevelReward();

    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    uiData = Data<UnionPersonBattleUIData>();
    // uiData is read without a null check from here on, so an empty object takes the place of
    // missing data.
    if (!uiData)
        uiData = New<UnionPersonBattleUIData>();
    if (uiData->IsJump) {
        bossData = uiData->afterBattleBoss;
    } else {
        // Outside the after-battle case the record comes from the player's own entry in the guild.
        // Without a guild or an entry the window closes before anything is loaded.
        const Ref<UnionMember> member =
            logic->selfUnion ? logic->selfUnion->GetUnionMember(Player::Me()->guid()) : nullptr;
        if (!member) {
            Close();
            return;
        }
        bossData = member->PersonBattleData;
    }
    if (topMoneyRoot)
        if (const Ref<money::ITopMoneyTitle> title = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
                resources(), topMoneyRoot, ClientText(TitleText), Bind(this, [this] { Close(); })))
            title->RegisterRegularHelpBtn(RulesMessage, [weak = Weak<UnionPersonBattleBossUI>(this)] {
                // The callback holds the window weakly, so it does not keep it alive; once the
                // window is gone, the help gets an empty list.
                const Ref<UnionPersonBattleBossUI> self = weak.Lock();
                return self ? self->CreateRegularRoot() : List<Ref<Node>>();
            });
    LoadScene();
    RefreshTodayStar();
    RefreshSlider();
}

void UnionPersonBattleBossUI::LoadScene() {
    const std::string& path = Values::Get().UnionPersonBattleSceneMap;
    // A missing sceneRoot and a failed load end alike: an error line and no monsters, while
    // CreateImp still goes on to the star and the bar.
    const Ref<Node> scene = sceneRoot ? resources()->AddGameInstanceAsSubObject(path, sceneRoot) : nullptr;
    if (!scene) {
        MyLog::LogError("scene is null:" + path);
        return;
    }
    // This reaches only the nodes present now; the models load later and get their layer in
    // ListenToClicks.
    scene->SetLayerOfSubtree(sceneRoot->layer());
    if (scenUI)
        LoadMonsters();
}

void UnionPersonBattleBossUI::LoadMonsters() {
    const Ref<UnionMonster_Table> monsters = UnionMonster_Table::singleton();
    if (!monsters)
        return;
    const List<Ref<UnionBossTip>>& slots = scenUI->MonstersRoot;
    // Types and slots are paired by index and the shorter list ends the loop, so five types with
    // three slots fill three.
    for (int i = 0; i < monsters->typeList.Count() && i < slots.Count(); ++i) {
        const int type = monsters->typeList[i];
        const Ref<UnionBossTip>& tip = slots[i];
        int level = bossData ? bossData->GetBossLevel(type) : 1;
        const Ref<UnionPersonBattleBossData> fought = uiData->IsJump ? uiData->oriBattleBoss : nullptr;
        const bool justFought = fought && fought->type == type;
        // The boss just fought starts from its old record. Fought at level 4 and now at level 5,
        // it first appears as the level 4 model with the old damage, until ChangeMonster brings in
        // the level 5 one.
        if (justFought)
            level = fought->BossLevel;
        if (tip)
            tip->InitData(justFought ? fought : bossData ? bossData->GetBossDataByBossType(type) : nullptr);
        // The tip is already filled at this point, so a type without a monster row keeps its text
        // and only lacks a model.
        const Ref<UnionMonster_ITEM> row = monsters->GetItem(type, level);
        if (!row) {
            MyLog::LogError("UnionMonster item is null.type:{0},level:{1}", type, level);
            continue;
        }
        if (!tip)
            continue;
        const Ref<Node> slot = tip->ModelRoot();
        // Slot and task are filed before ChangeMonster or ListenToClicks starts, since both look
        // the slot up by type. The load is stored without being awaited, so the loop does not wait
        // for one boss before starting the next.
        TypeModelRootDic.Set(type, slot);
        TypeModelDic.Set(type, stage::LoadDisplayModelAsync(row->monster_model, slot, Vector3::Zero, Vector3::Zero));
        if (justFought) {
            // The old model gets no click listener, because ChangeMonster adds one to its
            // replacement.
            if (const Ref<UnionMonster_ITEM> after = monsters->GetItem(type, bossData->GetBossLevel(type)))
                ChangeMonster(type, after->monster_model, Bind(this, [this, type] {
                                  // Finds the tip by comparing slot nodes, then fills it with the
                                  // record from after the battle.
                                  if (scenUI && scenUI->MonstersRoot.Count() > 0)
                                      for (const Ref<UnionBossTip>& shown : scenUI->MonstersRoot)
                                          if (shown && TypeModelRootDic.Get(type) == shown->ModelRoot())
                                              shown->InitData(bossData->GetBossDataByBossType(type));
                              }));
        } else {
            ListenToClicks(type, TypeModelDic.Get(type));
        }
    }
}

// Swaps the model in a type's slot. The old load is awaited even if it is still running; otherwise
// the old model could arrive later and stand beside the new one. `over` runs once the new load has
// been started, not when it has finished, and it does not run if the slot is missing or the window
// is destroyed.
Task<> UnionPersonBattleBossUI::ChangeMonster(int type, int modelID, Action<> over) {
    co_await TimeMgr::singleton()->NextFrameAsync();
    co_await TimeMgr::singleton()->NextFrameAsync();
    if (IsDestroyed())
        co_return;
    const Ref<Node> slot = TypeModelRootDic.Get(type);
    if (!slot)
        co_return;
    if (const Task<Ref<stage::RoleSimple>>* pending = TypeModelDic.Find(type))
        if (const Ref<stage::RoleSimple> old = co_await *pending)
            DeleteInstance(old->node());
    if (IsDestroyed())
        co_return;
    const Task<Ref<stage::RoleSimple>> load = stage::LoadDisplayModelAsync(modelID, slot, Vector3::Zero, Vector3::Zero);
    TypeModelDic.Set(type, load);
    ListenToClicks(type, load);
    if (over)
        over();
}

// `load` is taken by value, so the coroutine keeps its own handle even when the dictionary entry
// is replaced. A load that yields no model ends quietly, without a listener.
Task<> UnionPersonBattleBossUI::ListenToClicks(int type, Task<Ref<stage::RoleSimple>> load) {
    const Ref<stage::RoleSimple> model = co_await load;
    if (!model || IsDestroyed())
        co_return;
    if (const Ref<Node> slot = TypeModelRootDic.Get(type))
        model->node()->SetLayerOfSubtree(slot->layer());
    model->AddController();
    if (const Ref<RayEventMgr> rays = RayEventMgr::singleton())
        rays->AddEventListener(model->node(), RayEventType::Click, Bind(this, [this, type] { ClickModel(type); }),
                               false, false);
}

// The guild can be lost while the window is open, so selfUnion is checked on every click. The
// boss's current level selects the monster row and with it the stage to fight; without a record
// that is the level 1 row.
void UnionPersonBattleBossUI::ClickModel(int type) {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    if (!logic->selfUnion) {
        Close();
        return;
    }
    const int level = bossData ? bossData->GetBossLevel(type) : 1;
    const Ref<UnionMonster_Table> monsters = UnionMonster_Table::singleton();
    const Ref<UnionMonster_ITEM> row = monsters ? monsters->GetItem(type, level) : nullptr;
    if (!row) {
        MyLog::LogError("UnionMonster item is null,type:{0},level:{1}", type, level);
        return;
    }
    const Ref<team::ITeamLogic> teams = GetPlayerLogic<team::ITeamLogic>();
    const auto preview = New<UnionPersonBattleViewLogic>(team::TeamMapType::UnionPersonBattle, row->stage_id, false,
                                                         team::HeroProValues(), true);
    // Captures only the type and fetches the logic when the fight starts, so the action does not
    // depend on this window.
    preview->starFightAction = [type] { GetPlayerLogic<IUnionClientLogic>()->C_StartFight(type); };
    previewLogic = preview;
    const Ref<team::IBattlePreviewView> view = teams->OpenBattlePreview(preview);
    if (!view)
        return;
    // This record is read from the guild, not from bossData. The note only adds text to the
    // preview; the start action set above stays in place.
    const Ref<UnionPersonBattleBossData> own = logic->selfUnion->GetBossData(Player::Me()->guid(), type);
    if (own && own->isChallenge)
        view->ShowFightEdditonTxt(ClientText(FoughtTodayText));
}

void UnionPersonBattleBossUI::EditTeam() {
    GetPlayerLogic<team::ITeamLogic>()->OpenTeamEdit(team::TeamMapType::UnionPersonBattle);
}

void UnionPersonBattleBossUI::ShowTodayStar() {
    UIMgr::singleton()->OpenAsync(UnionStarOfKillTipUIName);
}

void UnionPersonBattleBossUI::ShowRanking() {
    ShowTip(ComingTip);
}

void UnionPersonBattleBossUI::UnionTeamBattle() {
    ShowTip(ComingTip);
}

void UnionPersonBattleBossUI::ShowNowLevelReward() {
    SetActive(NowLevelRewardObj, true);
    const Ref<UnionDamageReward_Table> rewards = UnionDamageReward_Table::singleton();
    if (!rewards)
        return;
    // nowShowLevel remembers the level last built, so showing the same level again reuses the
    // grids that HideNowLevelReward merely hid. It is set before the row is looked up, so a level
    // without a row leaves the root empty until the level changes.
    const int level = bossData ? rewards->GetLevelByDamage(bossData->GetSumDamage()) : 1;
    if (level == nowShowLevel)
        return;
    nowShowLevel = level;
    if (!NowLevelRewardRoot)
        return;
    DestroySubTrans(NowLevelRewardRoot, false);
    const Ref<UnionDamageReward_ITEM> row = rewards->GetItemByLevel(level);
    if (row)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(
            reward::RewardPublicPlugin::GetRewardsByID(row->personal_reward_id), NowLevelRewardRoot, true);
}

void UnionPersonBattleBossUI::HideNowLevelReward() {
    SetActive(NowLevelRewardObj, false);
}

std::string UnionPersonBattleBossUI::CreateTimeStr(int value) {
    return Countdown::TwoDigits(value);
}

// Makes the two reward sections of the rules, damage first and star second. The intro is the
// refresh time as hour:minute:second; without the table or its row it stays empty and the sections
// are made all the same.
List<Ref<Node>> UnionPersonBattleBossUI::CreateRegularRoot() {
    std::string intro;
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (const Ref<Refresh_TableItem> row =
            tables->_Refresh_Table ? tables->_Refresh_Table->GetItemByID(Values::Get().UnionPersonBattleBossRefreshID)
                                   : nullptr)
        intro = CreateTimeStr(row->hour) + ":" + CreateTimeStr(row->minute) + ":" + CreateTimeStr(row->second);
    List<Ref<Node>> sections;
    using Type = UnionRegularChildRoot::RewardsType;
    for (const auto& [type, titleText] :
         {std::pair{Type::DamageReward, DamageRewardsTitle}, std::pair{Type::TodayStarReward, StarRewardsTitle}}) {
        const Ref<Node> made = resources()->AddGameInstance(RulesSection);
        if (made) {
            Ref<UnionRegularChildRoot> section = made->Get<UnionRegularChildRoot>();
            if (!section)
                section = made->Add<UnionRegularChildRoot>();
            section->Init(type, ClientText(titleText), intro);
        }
        // A section that could not be created is added as null, so the list has two entries either
        // way.
        sections.Add(made);
    }
    return sections;
}

// The star and no-star parts are switched before the player info is requested; head, name and
// damage are filled only once it has arrived, and stay as they are if none comes.
Task<> UnionPersonBattleBossUI::RefreshTodayStar() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    if (!logic->selfUnion)
        co_return;
    const Ref<UnionMember> star = logic->selfUnion->GetMaxDamageMember();
    SetActive(XiangQIng, star != nullptr);
    SetActive(TodayStarRoot, star != nullptr);
    SetActive(NoTodayStarObj, star == nullptr);
    if (!star)
        co_return;
    // Taken before the wait, so the figure fits the choice of star even if the records change
    // while the info is fetched.
    const double total = star->PersonBattleData ? star->PersonBattleData->GetSumDamage() : 0;
    const std::optional<PlayerInfoState> state = co_await logic->GetPlayerInfo(star->plyNetID);
    if (IsDestroyed() || !state || !state->info)
        co_return;
    if (todayStarHeadRoot) {
        // Clears an earlier head first, so that repeated refreshes do not stack them.
        DestroySubTrans(todayStarHeadRoot, true);
        profile::PlayerUserClientPlugin::CreatePlayerUserUI(todayStarHeadRoot, state->info,
                                                            profile::PlayerUserUIFlag_All);
    }
    SetText(todayStarName, state->info->name.str());
    SetText(DamageTxt, Million(total));
}

// After a battle the bar starts from the old total, otherwise from the current one. With neither a
// battle nor a record, bar and text are left untouched.
void UnionPersonBattleBossUI::RefreshSlider() {
    if (uiData->IsJump)
        SetDamageSlider(uiData->oriSumDamage, true);
    else if (bossData)
        SetDamageSlider(bossData->GetSumDamage(), false);
}

Task<> UnionPersonBattleBossUI::SetDamageSlider(double damage, bool isjump) {
    const auto bar = New<DamageBar>(SumDamageSlider, levelProcess);
    if (!bar->Show(damage))
        co_return;
    if (!isjump) {
        SetText(SumDamageTxt, Million(damage));
        co_return;
    }
    // After a battle bossData holds the new record, so its sum is where the bar ends; without one
    // the end equals the start.
    const double after = bossData ? bossData->GetSumDamage() : damage;
    co_await TimeMgr::singleton()->NextFrameAsync();
    if (IsDestroyed())
        co_return;
    SetActive(mask, true);
    const Ref<UnionPersonBattleUIData> data = uiData;
    bar->RunTo(after, sliderSpeed, Bind(this, [this, data] {
                   // The mask comes off before the early return, so a battle that brought no level
                   // rewards clears it too.
                   SetActive(mask, false);
                   if (data->LevelRewrads.IsEmpty())
                       return;
                   const Ref<UnionDamageReward_Table> rewards = UnionDamageReward_Table::singleton();
                   const auto merged = New<RewardSet>();
                   // All listed levels go into one set and so into one popup: levels 3 and 4 show
                   // the personal rewards of both rows together. A level without a row adds
                   // nothing.
                   for (const int level : data->LevelRewrads)
                       if (const Ref<UnionDamageReward_ITEM> row = rewards ? rewards->GetItemByLevel(level) : nullptr)
                           merged->AddRewardSet(reward::RewardPublicPlugin::GetRewardsByID(row->personal_reward_id));
                   const auto pop = New<RewardData>();
                   pop->rewards = merged;
                   pop->rewardEnum = eRewardDisplayType::Common;
                   GetPlayerLogic<reward::IRewardLogic>()->ShowRewardList(pop);
               }));
    // Set as soon as the run has been started, so the text shows the final total while the bar is
    // still moving.
    SetText(SumDamageTxt, Million(after));
}

} // namespace game::guild
