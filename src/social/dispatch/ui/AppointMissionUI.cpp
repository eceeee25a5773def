/*
 * Shows the player's missions as a list, with the reset currency, the mission count, the dispatch
 * level and the privilege count around it, and swaps the list for the hero-selection panel. The
 * figures are read from the player's logics at each refresh; the window itself keeps the rows, by
 * mission guid. ImpData fills everything once, and later changes come in through OnEvent and the
 * handlers added in OnEnable, which OnDisable removes again. Buttons pass the player's wish on to
 * the logic, which does the asking and sending.
 */
#include "social/dispatch/ui/AppointMissionUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/money/api/MoneyTemplates.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/money/IMoney.h"
#include "records/money/MoneyData.h"
#include "resources/audio/AudioManager.h"
#include "shell/player/Player.h"
#include "social/dispatch/Tables.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"
#include "social/dispatch/api/QuestLevelRules.h"
#include "social/dispatch/api/Windows.h"
#include "social/dispatch/ui/AppointMissionItemUI.h"
#include "social/dispatch/ui/AppointOptionUI.h"
#include "ui/core/Setters.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/animations/UILiHuiAni.h"
#include "ui/widgets/cards/ICardModel.h"
#include "ui/widgets/progress/ASlider.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>

namespace game::dispatch {
namespace {

using money::Currency;

constexpr int ResetsText = 30;
constexpr int MissionCountText = 31;
constexpr int NoMissionsText = 39;
constexpr int TitleText = 40;
// The same number as TitleText, but it goes to the title bar's help button and not through
// ClientText, so the two can change independently.
constexpr int HelpMessage = 40;
constexpr int ResetHintText = 64;
constexpr int NoResetHintText = 65;
constexpr int ResetsLeftText = 66;
constexpr int ResetsHeldText = 90;
constexpr int RebuildSound = 3003;
// OnEvent compares the event's name with this text, so it has to match the sender's spelling
// exactly.
constexpr const char* RefreshTimesEvent = "AppointMission_RefreshTimes";
constexpr const char* MissionItemPath = "UI/AppointMission/AppointMissionItem";
constexpr const char* ModelName = "Weipai";
constexpr const char* MainLineName = "MainLine";
constexpr float PanelFade = 0.5f;

// The stored record of the reset currency. It can be null, and the callers then leave their labels
// as they are.
Ref<money::IMoneyDBData> Resets() {
    return GetPlayerLogic<money::IMoneyLogic>()->GetMoneyDBData(Currency::AppointMissionResetNum);
}

} // namespace

// The handlers for privilege and money changes are not registered here; OnEnable subscribes them.
void AppointMissionUI::Describe(Class<AppointMissionUI>& c) {
    c.Base<View>();
    c.Field<&AppointMissionUI::content>();
    c.Field<&AppointMissionUI::resetGo>();
    c.Field<&AppointMissionUI::missionRoot>();
    c.Field<&AppointMissionUI::appointMissionRoot>();
    c.Field<&AppointMissionUI::times>();
    c.Field<&AppointMissionUI::maxCount>();
    c.Field<&AppointMissionUI::appointOption>();
    c.Field<&AppointMissionUI::missionName>();
    c.Field<&AppointMissionUI::battleLmt>();
    c.Field<&AppointMissionUI::nowbattleLmt>();
    c.Field<&AppointMissionUI::offsetbattleLmt>();
    c.Field<&AppointMissionUI::specialCon>();
    c.Field<&AppointMissionUI::NoMissions>();
    c.Field<&AppointMissionUI::privilegeGo>();
    c.Field<&AppointMissionUI::curPrivilegeNum>();
    c.Field<&AppointMissionUI::maxPrivilegeNum>();
    c.Field<&AppointMissionUI::playerRoot>();
    c.Field<&AppointMissionUI::buyResetNum>();
    c.Field<&AppointMissionUI::missionLv>();
    c.Field<&AppointMissionUI::oneKeyFetchRewardBtn>();
    c.Field<&AppointMissionUI::resetMissionBtn>();
    c.Field<&AppointMissionUI::topMontyUI>();
    c.Field<&AppointMissionUI::aSlider>();
    c.Field<&AppointMissionUI::upLevelBtn>();
    c.Field<&AppointMissionUI::downLevelBtn>();
    c.Method<&AppointMissionUI::ReturnMain>();
    c.Method<&AppointMissionUI::ReturnAppointMission>();
    c.Method<&AppointMissionUI::ReturnAppointOption>();
    c.Method<&AppointMissionUI::JumpMissionItem>();
    c.Method<&AppointMissionUI::AutoGetAllReward>();
    c.Method<&AppointMissionUI::ResetBtnOnClick>();
    c.Method<&AppointMissionUI::BuyResetNum>();
    c.Method<&AppointMissionUI::SendChangeLv>();
    c.Method<&AppointMissionUI::ClickModel>();
    c.Method<&AppointMissionUI::TestClick>();
}

void AppointMissionUI::OnCreate() {
    View::OnCreate();
    DicMissionItemObj.Clear();
    // Taken at creation, so that NotHasSpColor holds the colour the label came with.
    if (specialCon)
        NotHasSpColor = specialCon->color();
    // The bar's own caption, which counts its experience, says "MAX" at the highest level.
    if (aSlider)
        aSlider->SetTargetText(aSlider->node()->GetBelow<Label>(Search::All));
}

// The list and its counts come first. The model is loaded by a task that is not awaited, so the
// level is shown without waiting for it.
void AppointMissionUI::ImpData() {
    RefreshAppointMission();
    const Ref<money::ITopMoneyTitle> title =
        money::AddTitleBar(*this, ClientText(TitleText), Bind<&AppointMissionUI::ReturnMain>(this));
    // The title bar may be missing; the rest of the window is filled all the same.
    if (title) {
        title->ShowMoneys({Currency::GodGridFaithGold, Currency::Gold, Currency::SystemYB});
        title->RegisterRegularHelpBtn(HelpMessage);
    }
    RefreshPrivilegeNum();
    if (playerRoot)
        CreateModel();
    UpdateQuestLevel();
}

Task<> AppointMissionUI::CreateModel() {
    const Ref<ICardModel> model =
        co_await GetPlayerLogic<hero::IHeroLogic>()->CreateCardModelByName(playerRoot, resources(), ModelName);
    // The window may have been destroyed while the model was loading, so this is checked after the
    // wait. The callback holds the window weakly, so that the model, which sits below the window's
    // own node, does not keep it alive.
    if (model && !hasDestroy())
        model->SetClickCallback([weak = Weak<AppointMissionUI>(this)](const Ref<ICardModel>&) {
            if (const Ref<AppointMissionUI> window = weak.Lock())
                window->ClickModel(window->playerRoot);
        });
}

// Brings the reset count, the hint line and the level up to date for one event name and leaves the
// others to the base class. The rows are not rebuilt here.
void AppointMissionUI::OnEvent(const std::string& sevent, const Value& obj) {
    View::OnEvent(sevent, obj);
    if (sevent != RefreshTimesEvent)
        return;
    RefreshResetNums();
    CheckIsResetTip();
    UpdateQuestLevel();
}

// Each handler added here has its removal in OnDisable; a new one needs both, or it would be added
// once more at every showing of the window.
void AppointMissionUI::OnEnable() {
    View::OnEnable();
    GetPlayerLogic<privilege::IPrivilegeClientLogic>()->OnPrivilegeChange.Add<&AppointMissionUI::OnPrivilegeChange>(
        this);
    GetPlayerLogic<IAppointMissionClientLogic>()->RefreshPrivilegeNum.Add<&AppointMissionUI::RefreshPrivilegeNum>(this);
    GetPlayerLogic<money::IMoneyLogic>()->ChangeMoneyAction.Add<&AppointMissionUI::OnMoneyChange>(this);
}

void AppointMissionUI::OnDisable() {
    View::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    const Ref<IAppointMissionClientLogic> logic = FindPlayerLogic<IAppointMissionClientLogic>();
    // With no dispatch logic the player has gone, and there is nothing left to unsubscribe from.
    // The other two logics are still looked up one by one and tested.
    if (!logic)
        return;
    if (const auto privileges = FindPlayerLogic<privilege::IPrivilegeClientLogic>())
        privileges->OnPrivilegeChange.Remove<&AppointMissionUI::OnPrivilegeChange>(this);
    logic->RefreshPrivilegeNum.Remove<&AppointMissionUI::RefreshPrivilegeNum>(this);
    if (const auto money = FindPlayerLogic<money::IMoneyLogic>())
        money->ChangeMoneyAction.Remove<&AppointMissionUI::OnMoneyChange>(this);
}

// Refreshes the counts and rebuilds the rows.
void AppointMissionUI::RefreshAppointMission() {
    const Ref<IAppointMissionClientLogic> logic = GetPlayerLogic<IAppointMissionClientLogic>();
    RefreshResetNums();
    SetText(maxCount, ClientText(MissionCountText, logic->leftCount, logic->maxCount));
    RefreshAppointMissionItem();
    // The line is emptied while missions are left. At 0 left it depends on the resets: with 0 held
    // it reads NoMissionsText, with 1 or more ResetsLeftText. A reset currency without a stored
    // state counts as 0.
    if (logic->leftCount != 0)
        SetText(NoMissions, "");
    else
        SetText(NoMissions, ClientText(logic->GetResetTimes() < 1 ? NoMissionsText : ResetsLeftText));
}

void AppointMissionUI::RefreshResetNums() {
    const Ref<money::IMoneyDBData> resets = Resets();
    if (!resets)
        return;
    SetText(times, ClientText(ResetsText, resets->I_count(), resets->I_addLimit()));
    // Buying is offered at 0 resets, the same limit that BuyResetNum tests before it buys.
    SetActive(buyResetNum, resets->I_count() < 1);
}

// Rebuilds the list from nothing: the nodes are deleted while the dictionary still holds their
// rows, and then it is emptied. A row reference kept from before a rebuild therefore points to a
// deleted row.
void AppointMissionUI::RefreshAppointMissionItem() {
    for (const auto& [guid, row] : DicMissionItemObj)
        DeleteInstance(row->node());
    DicMissionItemObj.Clear();
    CheckIsResetTip();

    // The missions are copied to a list because the logic keeps them by guid, while the window
    // shows them by the position in their quest rows.
    List<Ref<AppointMissionItemData>> missions;
    for (const auto& [guid, mission] : GetPlayerLogic<IAppointMissionClientLogic>()->data)
        missions.Add(mission);
    // A mission whose quest row is missing goes last.
    const auto position = [](const Ref<AppointMissionItemData>& mission) {
        const Ref<quest_ITEM> quest = mission->questItem();
        return quest ? quest->position : INT32_MAX;
    };
    // The comparison is strict, as a sort needs: two missions without a quest row both get
    // INT32_MAX, and neither goes before the other.
    missions.Sort([&](const Ref<AppointMissionItemData>& a, const Ref<AppointMissionItemData>& b) {
        return position(a) < position(b);
    });
    for (const Ref<AppointMissionItemData>& mission : missions) {
        const Ref<AppointMissionItemUI> row = AddWidget<AppointMissionItemUI>(MissionItemPath, missionRoot);
        // Named by place, as the cells of a list are.
        row->node()->SetName(Format("item{0}", DicMissionItemObj.Count()));
        row->InitInfo(this, mission);
        // The row is added after it has been named, so the count serves as its index: the first is
        // item0, the second item1.
        DicMissionItemObj.Add(mission->guid(), row);
    }
    UITween::ListNodeEffect(missionRoot, 0.4f, 0.1f, 0, 0);
    AudioManager::singleton()->PlayAudio(RebuildSound);
    // The two buttons exclude each other: with at least one mission in the list there is fetching,
    // with none there is the reset. A mission need not be ready for the fetch button to show.
    SetActive(oneKeyFetchRewardBtn, !missions.IsEmpty());
    SetActive(resetMissionBtn, missions.IsEmpty());
}

// The content line and the reset count take turns. An empty list shows a hint, chosen by whether
// the currency's I_addLimit is at least 1; otherwise the number of resets held is shown. It also
// undoes the story text that a row's SetSelect puts in the same line.
void AppointMissionUI::CheckIsResetTip() {
    const Ref<money::IMoneyDBData> resets = Resets();
    if (!resets)
        return;
    const bool none = GetPlayerLogic<IAppointMissionClientLogic>()->data.Count() == 0;
    SetActive(content, none);
    SetActive(resetGo, !none);
    if (none)
        SetText(content, ClientText(resets->I_addLimit() >= 1 ? ResetHintText : NoResetHintText));
    else
        SetText(resetGo, ClientText(ResetsHeldText, resets->I_count()));
}

// Shows the level's picture, the experience bar and the change buttons. Without a level row all
// three stay as they were.
void AppointMissionUI::UpdateQuestLevel() {
    const Ref<IAppointMissionClientLogic> logic = GetPlayerLogic<IAppointMissionClientLogic>();
    const Ref<questlv_ITEM> level = logic->GetNowQuestLvItem();
    if (!level)
        return;
    if (missionLv) {
        std::string rank = level->rank;
        // The picture names have a 1 where the rank has a plus: a rank "B+" loads "Img_wpB1".
        std::replace(rank.begin(), rank.end(), '+', '1');
        UIResourceMgr::singleton()->LoadLevelImg(missionLv, "Img_wp" + rank);
    }
    if (aSlider) {
        // The experience gathered belongs to the highest level, so it is shown while that level is
        // in use: 50 of 200, say. With the lower level in use the bar is simply full, 200 of 200.
        // A highest level that asks no experience has nothing to divide by and gets the caption
        // instead.
        if (!IsHighestLevel(level->exp))
            aSlider->SetProgress(logic->questLvID == logic->questUseLvID ? logic->questLvExp : level->exp, level->exp);
        else
            aSlider->SetTargetContent("MAX");
    }
    if (upLevelBtn && downLevelBtn) {
        // At level 1 there is none below to change to, so both buttons are hidden. Above that
        // exactly one shows: with highest level 5, level 5 in use offers the way down and level 4
        // the way up.
        const bool above = logic->questLvID > 1;
        SetActive(downLevelBtn, above && logic->questLvID == logic->questUseLvID);
        SetActive(upLevelBtn, above && logic->questLvID != logic->questUseLvID);
    }
}

// Runs when the window is filled and again through the logic's event of the same name, after a
// dispatch or a recall.
void AppointMissionUI::RefreshPrivilegeNum() {
    if (!privilegeGo)
        return;
    const Ref<privilege::IPrivilegeClientLogic> privileges = GetPlayerLogic<privilege::IPrivilegeClientLogic>();
    if (!privileges->IsHaveDetailPrivilege(privilege::PrivilegeEnum::AppointmentReward)) {
        SetActive(privilegeGo, false);
        return;
    }
    SetActive(privilegeGo, true);
    const auto detail = privileges->GetDetailPrivilegeData(privilege::PrivilegeEnum::AppointmentReward);
    // The block is already visible at this point; without the detail data its two numbers keep
    // their earlier text.
    if (!detail)
        return;
    SetText(curPrivilegeNum, detail->LeftCount);
    SetText(maxPrivilegeNum, detail->SumAddCount);
}

// A window without a selection panel counts as showing the list, so that ReturnMain can still
// close it.
bool AppointMissionUI::ListShown() const {
    return !appointOption || !appointOption->active();
}

// The title bar's way back goes one step at a time: from the selection panel to the list, and from
// the list to the main line.
void AppointMissionUI::ReturnMain() {
    if (!ListShown())
        return ReturnAppointMission();
    // The new marks are cleared on leaving the window, not on the step from the panel back to the
    // list.
    GetPlayerLogic<IAppointMissionClientLogic>()->CloseAllMissionNewSige();
    UIMgr::singleton()->Close(AppointMissionName);
    UIMgr::singleton()->OpenAsync(MainLineName);
}

void AppointMissionUI::ReturnAppointMission() {
    SetActive(appointMissionRoot, true);
    SetActive(appointOption, false);
    if (appointMissionRoot)
        UITween::FadeIn(appointMissionRoot, PanelFade);
    // Puts back the hint or the reset count, which the clicked row had replaced with its mission's
    // story.
    CheckIsResetTip();
}

// Shows the selection panel and hides the list. The panel is not filled here: a row's OnClick does
// that right after this call.
void AppointMissionUI::ReturnAppointOption() {
    SetActive(appointOption, true);
    SetActive(appointMissionRoot, false);
    if (appointOption)
        UITween::FadeIn(appointOption, PanelFade);
}

// Acts as a click on the first row whose quest has this position, so an offered mission opens the
// panel and a started one its tip window. Without a match nothing happens.
void AppointMissionUI::JumpMissionItem(int pos) {
    for (const auto& [guid, row] : DicMissionItemObj) {
        const Ref<quest_ITEM> quest = row->cardData ? row->cardData->questItem() : nullptr;
        if (quest && quest->position == pos)
            return row->OnClick();
    }
}

void AppointMissionUI::AutoGetAllReward() {
    GetPlayerLogic<IAppointMissionClientLogic>()->FetchAll();
}

// The confirmation is asked in the logic, and the task is not awaited.
void AppointMissionUI::ResetBtnOnClick() {
    GetPlayerLogic<IAppointMissionClientLogic>()->ResetMissions();
}

Task<> AppointMissionUI::BuyResetNum() {
    const Ref<IAppointMissionClientLogic> logic = GetPlayerLogic<IAppointMissionClientLogic>();
    // The buy button is hidden from 1 reset on, but its state dates from the last refresh, so the
    // count is tested again at the click.
    if (logic->GetResetTimes() >= 1)
        co_return;
    co_await GetPlayerLogic<money::IMoneyLogic>()->BuyMoney(
        Currency::AppointMissionResetNum, false, [weak = Weak<AppointMissionUI>(this)](bool ok) {
            // The purchase can take longer than the window lives, hence the weak reference. A
            // failed purchase changes nothing on the window.
            const Ref<AppointMissionUI> window = weak.Lock();
            if (!ok || !window)
                return;
            window->RefreshResetNums();
            // The purchase may answer after a relogin took the player away.
            if (const Ref<IAppointMissionClientLogic> logic = FindPlayerLogic<IAppointMissionClientLogic>())
                logic->RefreshGuideBubble();
        });
}

// The level shown does not change here; UpdateQuestLevel redraws it when RefreshTimesEvent
// arrives.
void AppointMissionUI::SendChangeLv(bool up) {
    GetPlayerLogic<IAppointMissionClientLogic>()->SendChangeLv(up);
}

// Looks the model up at each click, so a click before CreateModel has finished plays nothing. The
// node passed in is not read.
void AppointMissionUI::ClickModel(const Ref<Node>& obj) {
    if (!playerRoot)
        return;
    if (const Ref<ICardModel> model = playerRoot->GetBelow<ICardModel>())
        model->PlayLihuiAnim("attack", AniLayer::Base);
}

void AppointMissionUI::TestClick(const std::string& v) {
    MyLog::Log("TestClick:" + v);
}

// Null when the window has no selection panel, so callers must test the result.
Ref<AppointOptionUI> AppointMissionUI::optionUI() const {
    return appointOption ? appointOption->Get<AppointOptionUI>() : nullptr;
}

} // namespace game::dispatch
