/*
 * Runs the window of one activity chapter, from the stage list to the detail panel and its two
 * buttons. CreateImp finds the activity by the guid in the window's data, and RefreshPageView
 * loads the chapter's rows and builds the page from them. A tap on a list item comes back as an
 * index into the chapter's stage units; ShowBattlePreview stores that index and its unit, and
 * CanPress, ShowConditions and both button handlers work from this stored choice. Closing the
 * panel clears the choice. While enabled, the window listens for challenge and money changes to
 * keep the ticket count current.
 */
#include "economy/activity_stage/ui/ActivityStageUI.h"

#include "base/Format.h"
#include "economy/activity_stage/Tables.h"
#include "economy/activity_stage/api/IActivityStagePublicLogic.h"
#include "economy/activity_stage/api/Windows.h"
#include "economy/activity_stage/ui/ActivityStageItemUI.h"
#include "economy/activity_stage/ui/ShowStar.h"
#include "economy/activity_stage/ui/StarWidgets.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/UIItemWidgetCreator.h"

namespace game::activity_stage {
namespace {

constexpr int EventOverTip = 4602;
constexpr int LevelTooLowTip = 4006;
constexpr int HelpMessage = 4601;
constexpr int TitleText = 4606;
constexpr int TeamConditionHeading = 4648;
constexpr int StarConditionHeading = 4649;
// A unit whose condition has this value lists its star conditions; another value is looked up as
// the id of one team condition text.
constexpr int ShowsStars = -1;
// Shown when the unit's condition has no row in the condition text table.
constexpr const char* NoCondition = "无";
constexpr const char* CardModelPath = "UI/Hero/HeroCardModel";

// A stage without a row gives an empty string, which leaves the caller's label blank.
std::string StageName(int stageId) {
    const Ref<stage_s_ITEM> names = TableMgr::singleton()->_StageS->GetItemByID(stageId);
    return names ? names->name : std::string();
}

} // namespace

void ActivityStageUI::Describe(Class<ActivityStageUI>& c) {
    c.Base<View>();
    c.Field<&ActivityStageUI::stageItemsRoot>();
    c.Field<&ActivityStageUI::topMoneyRoot>();
    c.Field<&ActivityStageUI::playerRoot>();
    c.Field<&ActivityStageUI::PlayerNameText>();
    c.Field<&ActivityStageUI::PlayerDialogText>();
    c.Field<&ActivityStageUI::curCount>();
    c.Field<&ActivityStageUI::maxCount>();
    c.Field<&ActivityStageUI::listViewRoot>();
    c.Field<&ActivityStageUI::battlePreviewRoot>();
    c.Field<&ActivityStageUI::nameText>();
    c.Field<&ActivityStageUI::teamBattleValueText>();
    c.Field<&ActivityStageUI::adviceBttleValueText>();
    c.Field<&ActivityStageUI::limitMsgText>();
    c.Field<&ActivityStageUI::startRoot>();
    c.Field<&ActivityStageUI::rewardRoot>();
    c.Field<&ActivityStageUI::sweepBtnGo>();
    c.Field<&ActivityStageUI::ShowStarRoot>();
    c.Field<&ActivityStageUI::spText>();
    c.Method<&ActivityStageUI::CloseBattlePreview>();
    c.Method<&ActivityStageUI::OnClickBattleBtn>();
    c.Method<&ActivityStageUI::OnClickSweepAwayBtn>();
}

// Without data or a matching activity the page is never filled. config then stays null, and
// ShowBattlePreview and RefreshChallengeTimes return early because of it.
void ActivityStageUI::CreateImp() {
    const Ref<ActivityStageUIData> data = Data<ActivityStageUIData>();
    if (!data)
        return;
    curActivity = GetPlayerLogic<IActivityStageLogic>()->GetActivityByGuid(data->activityStageID);
    if (curActivity)
        RefreshPageView();
    else
        MyLog::LogError("open ActivityStateUI, the activity is not open, activityStageID:{0}", data->activityStageID);
}

// Each listener added here has its counterpart in OnDisable; a new one must be added to both, or
// it would pile up each time the window is shown again.
void ActivityStageUI::OnEnable() {
    View::OnEnable();
    GetPlayerLogic<IActivityStageLogic>()->RefreshChallengeTimesEvent.Add<&ActivityStageUI::RefreshChallengeTimes>(
        this);
    GetPlayerLogic<money::IMoneyLogic>()->ChangeMoneyAction.Add<&ActivityStageUI::OnMoneyChange>(this);
}

void ActivityStageUI::OnDisable() {
    View::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    const Ref<IActivityStageLogic> logic = FindPlayerLogic<IActivityStageLogic>();
    if (!logic)
        return;
    logic->RefreshChallengeTimesEvent.Remove<&ActivityStageUI::RefreshChallengeTimes>(this);
    if (const Ref<money::IMoneyLogic> money = FindPlayerLogic<money::IMoneyLogic>())
        money->ChangeMoneyAction.Remove<&ActivityStageUI::OnMoneyChange>(this);
}

void ActivityStageUI::RefreshPageView() {
    if (!curActivity)
        return;
    // Both rows are found before either member is assigned, so config and configS change together.
    // If one is missing, the page keeps what it showed before.
    const int chapter = curActivity->activityStageID;
    const Ref<activitystage_ITEM> row = activitystage_Table::Find(chapter);
    const Ref<activitystage_s_ITEM> texts = activitystage_s_Table::Find(chapter);
    if (!row || !texts)
        return;
    config = row;
    configS = texts;
    if (stageItemsRoot) {
        // The old items go first, so a second refresh does not double the list.
        DestroySubTrans(stageItemsRoot);
        for (int index = 0; index < config->stageCount(); ++index) {
            const Ref<Node> made = AddGameInstance(ActivityStageItemUI::Path, stageItemsRoot);
            if (made)
                made->SetName(Format("Stage{0}", index));
            // The item hands this index back on a tap, so it must match the order of
            // config->stageUnits.
            if (const Ref<ActivityStageItemUI> item = made ? made->Get<ActivityStageItemUI>() : nullptr)
                item->Init(curActivity, index, Bind<&ActivityStageUI::OnClickActivityStageItemCB>(this));
        }
    }
    SetText(nameText, configS->name);
    const Ref<money::IMoneyLogic> money = GetPlayerLogic<money::IMoneyLogic>();
    if (topMoneyRoot)
        if (const Ref<money::ITopMoneyTitle> title = money->CreateTopMoneyTitle(
                resources(), topMoneyRoot, ClientText(TitleText), Bind<&ActivityStageUI::Return>(this)))
            title->RegisterRegularHelpBtn(HelpMessage, nullptr);
    // The chapter's row names the currency its tickets are kept in, so chapters can use different
    // ones. With no record of that currency the limit shows as 0.
    const money::Currency tickets{config->moneyType};
    SetText(curCount, money->GetMoneyCount(tickets));
    const Ref<money::IMoneyDBData> held = money->GetMoneyDBData(tickets);
    SetText(maxCount, held ? held->I_addLimit() : 0);
    if (playerRoot)
        UIItemWidgetCreator::CreateCardModelByName(playerRoot, resources(), config->girlModel, CardModelPath);
    SetText(PlayerNameText, ClientText(config->girlNameStringID));
    SetText(PlayerDialogText, ClientText(config->talkStringID));
    if (ShowStarRoot) {
        // RefreshDetail activates the star bar and counts its boxes, so the bar can be hidden only
        // after it. A chapter with no awards has a RewardCount of 0 and shows no bar.
        ShowStarRoot->RefreshDetail(*config, chapter, curActivity->guid);
        SetActive(ShowStarRoot->node(), ShowStarRoot->RewardCount > 0);
    }
}

void ActivityStageUI::OnClickActivityStageItemCB(int index) {
    ShowBattlePreview(index);
}

void ActivityStageUI::ShowBattlePreview(int index) {
    // An index outside the chapter's units changes nothing, and the list stays open.
    if (!config || !configS || !config->stageUnits.HasIndex(index))
        return;
    // The index and unit are stored before anything is drawn, because ShowConditions and the sweep
    // check below read them.
    curIndex = index;
    curConfigUnit = config->stageUnits[index];
    SetActive(listViewRoot, false);
    SetActive(battlePreviewRoot, true);
    // The label is emptied first, so a stage with no name row does not keep the name shown before
    // it. The team's battle value below is handled the same way when there is no team.
    SetText(nameText, "");
    if (const std::string name = StageName(curConfigUnit->stageId); !name.empty())
        SetText(nameText, name);
    SetText(teamBattleValueText, "");
    if (const Ref<team::ITeam> team = GetPlayerLogic<IActivityStageLogic>()->GetBattleTeam())
        SetText(teamBattleValueText, team->TeamBattleValue());
    SetText(adviceBttleValueText, curConfigUnit->adviceBattleValue);
    SetText(spText, ClientText(curConfigUnit->condition == ShowsStars ? StarConditionHeading : TeamConditionHeading));
    ShowConditions();
    if (rewardRoot) {
        DestroySubTrans(rewardRoot);
        const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
        for (const int id : curConfigUnit->showRewardList)
            rewards->CreateRootRewardGrid(id, rewardRoot);
    }
    // Greyed, a sweep can still be pressed, and says why it cannot run.
    if (sweepBtnGo)
        UIEffectMgr::singleton()->ShowGray(
            sweepBtnGo, !GetPlayerLogic<IActivityStageLogic>()->IsActivityStageOk(config->ID, curIndex));
}

// Shows one of two layouts and hides the other: star lines under startRoot, or a single text in
// limitMsgText. It needs curConfigUnit to be set.
void ActivityStageUI::ShowConditions() {
    if (curConfigUnit->condition == ShowsStars) {
        SetActive(startRoot, true);
        SetActive(limitMsgText, false);
        if (!startRoot)
            return;
        DestroySubTrans(startRoot);
        const Ref<IActivityStageLogic> logic = GetPlayerLogic<IActivityStageLogic>();
        // At most three slots are read. A slot without a condition is skipped but keeps its
        // number, since the star is looked up by slot: conditions 5, 0, 7 give two lines, with the
        // stars of slots 0 and 2.
        for (int slot = 0; slot < curConfigUnit->starConditions.Count() && slot < 3; ++slot) {
            const int condition = curConfigUnit->starConditions[slot];
            if (condition <= 0)
                continue;
            const Ref<Node> made = AddGameInstance(StarMsg::Path, startRoot);
            const Ref<StarMsg> line = made ? made->Get<StarMsg>() : nullptr;
            if (const Ref<activitystagecondition_s_ITEM> text = activitystagecondition_s_Table::Find(condition);
                line && text)
                line->Init(text->explain, logic->GetActivityStageStar(config->ID, curIndex, slot));
        }
        return;
    }
    if (!limitMsgText)
        return;
    // The fallback goes in first and is replaced only if the condition has a text row.
    SetText(limitMsgText, NoCondition);
    SetActive(limitMsgText, true);
    SetActive(startRoot, false);
    if (const Ref<activitystagecondition_s_ITEM> text = activitystagecondition_s_Table::Find(curConfigUnit->condition))
        SetText(limitMsgText, text->explain);
}

// Clearing the choice makes CanPress refuse until another stage is picked.
void ActivityStageUI::CloseBattlePreview() {
    curConfigUnit = nullptr;
    curIndex = -1;
    SetActive(listViewRoot, true);
    SetActive(battlePreviewRoot, false);
}

// The shared gate of the fight and sweep buttons; the first failed check decides the answer. A
// missing choice is logged, as the buttons should not show then, while an activity that is not
// running or a low level is told to the player by a tip.
bool ActivityStageUI::CanPress() {
    if (curIndex == -1) {
        MyLog::LogError("click battle but not choose the stage, need hide, check UI!");
        return false;
    }
    if (!curConfigUnit) {
        MyLog::LogError("ActivityStageItemUI OnClickBattleBtn error caused the configUnit is null, index:{0}",
                        curIndex);
        return false;
    }
    if (!curActivity || !curActivity->IsState(activity::ActivityState::Processing)) {
        ShowTip(EventOverTip);
        return false;
    }
    // adviceLevel is a firm minimum, and reaching it is enough: with 30 advised, level 30 passes
    // and level 29 gets the tip.
    if (Player::Me()->baseInfo()->level < curConfigUnit->adviceLevel) {
        ShowTip(LevelTooLowTip);
        return false;
    }
    return true;
}

void ActivityStageUI::OnClickBattleBtn() {
    if (CanPress())
        GetPlayerLogic<IActivityStageLogic>()->PrepareBattle(curActivity, curIndex);
}

// IsActivityStageOk only greys the button and is not asked here, so a press on a greyed button
// still reaches FastChallenge.
void ActivityStageUI::OnClickSweepAwayBtn() {
    if (CanPress())
        GetPlayerLogic<IActivityStageLogic>()->FastChallenge(curActivity, curIndex);
}

// Re-reads only the tickets held; the limit keeps the value from the last RefreshPageView.
void ActivityStageUI::RefreshChallengeTimes() {
    if (config)
        SetText(curCount, GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::Currency{config->moneyType}));
}

// The changed item is not looked at: a change in another currency just reads the same ticket count
// again.
void ActivityStageUI::OnMoneyChange(const Ref<money::SC_Money_Item>&) {
    RefreshChallengeTimes();
}

// A coroutine to suit the title's return handler, though it waits for nothing.
Task<> ActivityStageUI::Return() {
    Close();
    co_return;
}

} // namespace game::activity_stage
