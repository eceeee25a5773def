/*
 * Fills the offline report window and runs its claim. CreateImp hands the window's data to
 * SetData, which builds the main-line, dungeon, mission and rift sections, the rift one possibly
 * later, once its description has arrived. FetchReward sends the claim first; PlayAni then clones
 * the reward icons and Test flies them to targets on the main screen. Two timers can end the
 * flight, one estimated from the tweens and one started by the last tween's end callback. The flag
 * flightEnded tells DestroyImp whether the main screen still has to be given its buttons back.
 */
#include "social/offline_report/ui/OffLineReportUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/GridLayout.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/rift/api/IShiKongLieXiLogic.h"
#include "records/offline_report/Remote.h"
#include "shell/player/Player.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"
#include "social/guide/api/GuideManager.h"
#include "social/offline_report/api/IOffLineReportClientLogic.h"
#include "social/offline_report/api/Windows.h"
#include "ui/core/Countdown.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/tweens/nodes/PlaceTweens.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>

namespace game::offline_report {
namespace {

using System = OffLineReprotSystem;

// Takes one argument, the gold or experience total as shortened by MillionText.
constexpr int TotalText = 322;
// Takes two arguments in this order: the grade, then the number of missions.
constexpr int GradeCountText = 4341;
constexpr int Day = 86400;
constexpr float FadeTime = 0.4f;
// Wait between the end callback of the item or gold tween and the closing of the window.
constexpr double OverDelay = 1.1;
// Number of gold icons, and again of experience icons, that fly when the main line brought no
// items to set the number by.
constexpr int IconsWithoutItems = 5;
constexpr const char* RoomItemPath = "UI/OffLineReport/OffLine_fuben_item";
constexpr const char* GradeItemPath = "UI/OffLineReport/OffLine_weipai_item";

/// The entries of a system; a key without a list counts as none.
const List<Ref<StateReward>>* EntriesOf(const OffLineReportData& data, System system) {
    return data.AllRewards.Find(system);
}

// Joins the rewards of all entries into one new set. The result is never null: a missing list
// gives an empty set, and null entries or entries without a reward are skipped, so callers can
// read it unchecked.
Ref<RewardSet> Merged(const List<Ref<StateReward>>* entries) {
    const auto merged = New<RewardSet>();
    if (entries)
        for (const Ref<StateReward>& entry : *entries)
            if (entry && entry->reward)
                merged->AddRewardSet(entry->reward);
    return merged;
}

} // namespace

void OffLineFubenItem::Describe(Class<OffLineFubenItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OffLineFubenItem::title>();
    c.Field<&OffLineFubenItem::finishedState>();
    c.Field<&OffLineFubenItem::doingState>();
}

// Shows one of the two state nodes and hides the other. An id without a stage is logged, and the
// row then keeps the look it was created with.
void OffLineFubenItem::SetData(int id, bool isFinished) {
    const auto stage = GetPlayerLogic<dungeon::IDiXiaChengLogic>()->FindStage(id);
    if (!stage)
        return MyLog::LogError(Format("stageItem is null;stageID:{0}", id));
    SetActive(finishedState, isFinished);
    SetActive(doingState, !isFinished);
    SetText(title, stage->Stage);
}

void OffLineWeipaiItem::Describe(Class<OffLineWeipaiItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OffLineWeipaiItem::countTxt>();
}

void OffLineWeipaiItem::SetData(const std::string& qualityType, int count) {
    SetText(countTxt, ClientText(GradeCountText, qualityType, count));
}

void MainUIToOfflineReport::Describe(Class<MainUIToOfflineReport>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MainUIToOfflineReport::goldIconFlyObj>();
    c.Field<&MainUIToOfflineReport::expIconFlyObj>();
    c.Field<&MainUIToOfflineReport::BeiBaoBtnFlyObj>();
}

void OffLineReportUI::Describe(Class<OffLineReportUI>& c) {
    c.Base<View>();
    c.Field<&OffLineReportUI::time>();
    c.Field<&OffLineReportUI::validTimeMore1DayGo>();
    c.Field<&OffLineReportUI::timeDay>();
    c.Field<&OffLineReportUI::timeHour>();
    c.Field<&OffLineReportUI::goldCountTxt>();
    c.Field<&OffLineReportUI::expCountTxt>();
    c.Field<&OffLineReportUI::mainLineRewardRoot>();
    c.Field<&OffLineReportUI::noHaveReward>();
    c.Field<&OffLineReportUI::offLineFuBenRoot>();
    c.Field<&OffLineReportUI::fuBenNoHaveGo>();
    c.Field<&OffLineReportUI::diXiaChengRewardRoot>();
    c.Field<&OffLineReportUI::offLineWeiPaiRoot>();
    c.Field<&OffLineReportUI::weiPaiNoHaveGo>();
    c.Field<&OffLineReportUI::weiPaiHaveGo>();
    c.Field<&OffLineReportUI::appointMissionRewardRoot>();
    c.Field<&OffLineReportUI::shikongliexiDesc>();
    c.Field<&OffLineReportUI::shikongliexiRewardRoot>();
    c.Field<&OffLineReportUI::shikongliexiNoHaveRewardTxt>();
    c.Field<&OffLineReportUI::goldIconObj>();
    c.Field<&OffLineReportUI::expIconObj>();
    c.Field<&OffLineReportUI::cg>();
    c.Field<&OffLineReportUI::aniObjRoot_gold>();
    c.Field<&OffLineReportUI::aniObjRoot_exp>();
    c.Field<&OffLineReportUI::aniObjRoot_btn>();
    c.Field<&OffLineReportUI::sound>();
    c.Field<&OffLineReportUI::soundStart>();
    c.Field<&OffLineReportUI::scaleTween>();
    c.Field<&OffLineReportUI::content>();
    // Nothing in the class calls these two private handlers, so this registration is what makes
    // them reachable from outside it.
    c.Method<&OffLineReportUI::OnClickCloseBtn>();
    c.Method<&OffLineReportUI::FetchReward>();
}

// Without data, or with data that holds no report, SetData is skipped and the window keeps the
// content of its layout.
void OffLineReportUI::CreateImp() {
    if (const Ref<OffLineReportUIData> data = Data<OffLineReportUIData>(); data && data->uidata)
        SetData(data->uidata);
}

// Fills every section from the report and from the live dungeon, mission and rift logic. Room and
// grade rows are added without removing earlier ones, so this is meant to run once per window; a
// second call would repeat them. The report itself must not be null, as it is read unchecked.
void OffLineReportUI::SetData(const Ref<OffLineReportData>& data) {
    const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();

    // Puts the list back at its origin when the scale tween ends. The callback holds the node
    // weakly, so it neither keeps it alive nor touches it after it is gone.
    if (scaleTween && content)
        scaleTween->endCallback = [weak = Weak<Node>(content)](const Ref<UINodeBaseTween>&) {
            if (const Ref<Node> list = weak.Lock())
                list->SetAnchoredPosition({0, 0});
        };

    const int seconds = ToInt(data->time);
    // Whole days, then the whole hours left over. For 100000 seconds that is 1 day, and the
    // remaining 13600 seconds give 3 hours; the minutes are dropped. Below 86400 seconds the
    // single clock label is used instead.
    const int days = seconds / Day, hours = seconds % Day / 3600;
    SetActive(validTimeMore1DayGo, days >= 1);
    SetActive(time, days < 1);
    if (days < 1)
        SetText(time, Countdown::ClockText(seconds));
    else {
        SetText(timeDay, days);
        SetText(timeHour, hours);
    }

    int gold = 0, exp = 0;
    const auto shown = New<RewardSet>();
    const Ref<RewardSet> mainLine = Merged(EntriesOf(*data, System::MainLine));
    // Money and PlayerProperty rewards become two totals, and the rest go to the grid. Money of
    // 500 and 200, a PlayerProperty of 30 and one item give gold 700, exp 30 and just the item in
    // the grid.
    for (const Reward& reward : mainLine->rewards) {
        if (reward.mainType == eRewardType::Money)
            gold += static_cast<int>(reward.count);
        else if (reward.mainType == eRewardType::PlayerProperty)
            exp += static_cast<int>(reward.count);
        else
            shown->AddReward(reward);
    }
    SetText(goldCountTxt, ClientText(TotalText, MillionText::GetMillionValue(gold)));
    SetText(expCountTxt, ClientText(TotalText, MillionText::GetMillionValue(exp)));
    if (shown->Count() > 0)
        rewards->CreateRewardGrids(shown, mainLineRewardRoot, true);
    // Gold and experience do not count here: a report that earned only those still shows the "no
    // reward" node.
    SetActive(noHaveReward, shown->Count() == 0);

    // The rooms come from the dungeon logic as it stands now, while the dungeon rewards below come
    // from the report, so either can be present without the other.
    const List<dungeon::IDiXiaChengLogic::ReportData> rooms =
        GetPlayerLogic<dungeon::IDiXiaChengLogic>()->GetOfflineReport();
    for (const auto& room : rooms)
        if (const Ref<Node> made = AddGameInstance(RoomItemPath, offLineFuBenRoot))
            if (const Ref<OffLineFubenItem> item = made->Get<OffLineFubenItem>())
                item->SetData(room.resID, room.isComplete);
    SetActive(fuBenNoHaveGo, rooms.IsEmpty());
    if (data->AllRewards.ContainsKey(System::DiXiaCheng))
        rewards->CreateRewardGrids(Merged(EntriesOf(*data, System::DiXiaCheng)), diXiaChengRewardRoot, true);

    // The missions ready now, counted by grade in the order the grades first come.
    List<Ref<dispatch::AppointMissionItemData>> over, doing;
    GetPlayerLogic<dispatch::IAppointMissionClientLogic>()->GetAllAppointMissionQuest(over, doing);
    // The list keeps the order in which grades first appear and the dictionary keeps the counts.
    // Missions graded R, S, R give a row for R with 2, then a row for S with 1.
    List<std::string> grades;
    Dict<std::string, int> counts;
    for (const Ref<dispatch::AppointMissionItemData>& mission : over) {
        const std::string grade = mission->AppointMissionLevel();
        if (!counts.ContainsKey(grade))
            grades.Add(grade);
        // Relies on GetOrAdd starting a new grade at 0. The ContainsKey test has to come before
        // it, since afterwards the key is present.
        ++counts.GetOrAdd(grade);
    }
    for (const std::string& grade : grades)
        if (const Ref<Node> made = AddGameInstance(GradeItemPath, offLineWeiPaiRoot))
            if (const Ref<OffLineWeipaiItem> item = made->Get<OffLineWeipaiItem>())
                item->SetData(grade, counts.Get(grade));
    SetActive(weiPaiNoHaveGo, over.IsEmpty());
    SetActive(weiPaiHaveGo, !over.IsEmpty());
    // Unlike the two sections above, each entry gets its own CreateRewardGrids call instead of
    // being merged first.
    if (const List<Ref<StateReward>>* entries = EntriesOf(*data, System::AppointMission))
        for (const Ref<StateReward>& entry : *entries)
            if (entry && entry->reward)
                rewards->CreateRewardGrids(entry->reward, appointMissionRewardRoot, true);

    // With a description label the rift rewards wait for its text; without one there is nothing to
    // wait for and they are shown directly.
    if (shikongliexiDesc)
        ShowRift(data);
    else
        ShowRiftRewards(data);
}

// Takes the report by value because the coroutine outlives the caller's reference: its own Ref
// keeps the data alive across the wait.
Task<> OffLineReportUI::ShowRift(Ref<OffLineReportData> data) {
    const std::string text = co_await GetPlayerLogic<rift::IShiKongLieXiLogic>()->GetOfflineDesc();
    // The window may have been destroyed while the text was on its way, so its nodes must not be
    // touched before this check.
    if (hasDestroy())
        co_return;
    SetText(shikongliexiDesc, text);
    ShowRiftRewards(data);
}

void OffLineReportUI::ShowRiftRewards(const Ref<OffLineReportData>& data) {
    // A report without the rift key leaves the "no reward" text as the layout has it. That text is
    // switched on just when the key is there with a null or empty list.
    if (!data->AllRewards.ContainsKey(System::ShiKongLieXi))
        return;
    const List<Ref<StateReward>>* entries = EntriesOf(*data, System::ShiKongLieXi);
    SetActive(shikongliexiNoHaveRewardTxt, !entries || entries->IsEmpty());
    if (entries) {
        const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
        for (const Ref<StateReward>& entry : *entries)
            if (entry && entry->reward)
                rewards->CreateRewardGrids(entry->reward, shikongliexiRewardRoot, true);
    }
}

void OffLineReportUI::OnUpdate() {
    // A guide step takes the screen: the report goes unclaimed.
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    // Checked on each update; hasClose keeps a window that is already closing from being closed
    // again.
    if (guides && guides->GetGuideNoUIStatus() == guide::GuideEnum::Status::Doing && !hasClose())
        Close();
}

// Closes without sending the claim.
void OffLineReportUI::OnClickCloseBtn() {
    UIMgr::singleton()->Close(OffLineReportUIName);
}

// Claims once per window: isFetch is set before anything is sent and is not cleared again, so
// repeated clicks do nothing. The request goes out before the animation, so closing the window
// mid-flight does not hold the claim back.
void OffLineReportUI::FetchReward() {
    if (isFetch)
        return;
    isFetch = true;
    Player::Me()->SendR(IOffLineReportServer::FetchOfflineReportRewards);
    PlayAni();
}

// Clones each child of a reward grid into the item tween's node and returns the number of clones.
// The originals stay where they are. A missing root or item tween gives 0.
int OffLineReportUI::CopyForFlight(const Ref<Node>& root) {
    if (!root || !aniObjRoot_btn)
        return 0;
    // Each clone is first placed under the grid's own node. With the layout switched off, these
    // extra children cannot push the originals out of position.
    if (const Ref<GridLayout> grid = root->Get<GridLayout>())
        grid->SetEnabled(false);
    int copies = 0;
    // Walks a copy of the child list, because Clone adds to the real one during the loop and
    // SetParent takes away from it again.
    for (const Ref<Node>& child : List<Ref<Node>>(root->children())) {
        const Ref<Node> copy = child->Clone(root);
        // Keep::World holds the clone at its place on screen, so the flight starts where the
        // reward was shown.
        copy->SetParent(aniObjRoot_btn->node(), Keep::World);
        ++copies;
    }
    return copies;
}

// Prepares the flight: finds the targets on the main screen, fades the window, makes the copies
// and hands over to Test. If the main screen or its target widget is not found, it logs and stops
// before anything is faded or copied, and no closing timer is started.
void OffLineReportUI::PlayAni() {
    const Ref<View> hub = UIMgr::singleton()->FindView<View>(UIMgr::MainSceneName);
    if (!hub)
        return MyLog::LogError("can not find MainScene UI");
    const Ref<MainUIToOfflineReport> targets = hub->node()->GetBelow<MainUIToOfflineReport>();
    if (!targets)
        return MyLog::LogError("can not find MainUIToOfflineReport  on mainUI");
    if (cg)
        UITween::FadeOut(cg->node(), FadeTime);

    const int mainLine = CopyForFlight(mainLineRewardRoot);
    // The main-line count is kept apart because it also sets the number of gold and experience
    // icons below.
    const int copied = mainLine + CopyForFlight(diXiaChengRewardRoot) + CopyForFlight(appointMissionRewardRoot);
    // From here on DestroyImp has to restore the main screen, so the flag drops before
    // ShowBackPackIcon changes it.
    flightEnded = false;
    if (copied > 0)
        GetPlayerLogic<IOffLineReportClientLogic>()->ShowBackPackIcon();
    // Two icons of each kind per main-line item: 3 items give 6 gold and 6 experience icons, while
    // no items give 5 of each. Dungeon and mission rewards do not change the number.
    const int icons = mainLine == 0 ? IconsWithoutItems : 2 * mainLine;
    for (const auto& [icon, root] : {std::pair{goldIconObj, aniObjRoot_gold}, {expIconObj, aniObjRoot_exp}})
        if (icon && root)
            for (int i = 0; i < icons; ++i) {
                const Ref<Node> copy = icon->Clone(icon->parent());
                // The clone is switched on explicitly, so it is visible even if the template icon
                // is not.
                copy->SetActive(true);
                copy->SetParent(root->node(), Keep::World);
            }
    Test(targets);
}

// Starts the tweens that have children to move and sets up how the flight ends. Targets and end
// callbacks are assigned before RunTween, so the tween has them from its start.
void OffLineReportUI::Test(const Ref<MainUIToOfflineReport>& cpt) {
    const auto count = [](const Ref<UINodeChildsMoveTween>& tween) {
        return tween ? tween->node()->children().Count() : 0;
    };
    // Held weakly, since a tween's callback may come after the window has gone.
    const auto over = [weak = Weak<OffLineReportUI>(this)](const Ref<UINodeBaseTween>&) {
        if (const Ref<OffLineReportUI> window = weak.Lock())
            window->Over();
    };
    // Collects the longest m_time among the tweens that run; those without children do not count.
    float t = 0;
    if (count(aniObjRoot_exp) > 0) {
        aniObjRoot_exp->m_target = cpt->expIconFlyObj;
        t = std::max(0.0f, aniObjRoot_exp->m_time);
        aniObjRoot_exp->RunTween();
    }
    if (count(aniObjRoot_gold) > 0) {
        aniObjRoot_gold->m_target = cpt->goldIconFlyObj;
        t = std::max(t, aniObjRoot_gold->m_time);
        // Just one tween reports the end: the item tween if it has children, otherwise gold. When
        // experience flies alone, the timer below closes the window.
        if (count(aniObjRoot_btn) == 0)
            aniObjRoot_gold->endCallback = over;
        aniObjRoot_gold->RunTween();
        aniObjRoot_gold->AddOneEndCallBack([weak = Weak<SoundAudio>(sound)](const Ref<Node>&) {
            if (const Ref<SoundAudio> landing = weak.Lock())
                landing->Play();
        });
        aniObjRoot_gold->AddOneStartCallBack([weak = Weak<SoundAudio>(soundStart)](const Ref<Node>&) {
            if (const Ref<SoundAudio> start = weak.Lock())
                start->Play();
        });
    }
    if (count(aniObjRoot_btn) > 0) {
        t = std::max(t, aniObjRoot_btn->m_time);
        aniObjRoot_btn->m_target = cpt->BeiBaoBtnFlyObj;
        aniObjRoot_btn->endCallback = over;
        aniObjRoot_btn->RunTween();
    }
    // Allows the longest m_time once per child of the fullest tween: with times of 0.5 and 6, 6
    // and 3 children the delay is 0.5 * 6 = 3. With nothing to fly it is 0.
    const int most = std::max({count(aniObjRoot_gold), count(aniObjRoot_exp), count(aniObjRoot_btn)});
    if (timeHandle)
        timeHandle->Cancle();
    timeHandle = TimeMgr::singleton()->AddOnceEvent(t * most, [weak = Weak<OffLineReportUI>(this)] {
        const Ref<OffLineReportUI> window = weak.Lock();
        if (!window)
            return;
        // Both fields are settled before Close, so that DestroyImp neither cancels a timer that
        // has already fired nor calls CloseBackPackIcon again.
        window->timeHandle = nullptr;
        window->flightEnded = true;
        GetPlayerLogic<IOffLineReportClientLogic>()->CloseBackPackIcon();
        UIMgr::singleton()->Close(OffLineReportUIName);
    });
}

// Closes the window a little after the last tween reports its end. If this comes before the
// estimated timer, destroying the window cancels that one.
void OffLineReportUI::Over() {
    TimeMgr::singleton()->AddOnceEvent(OverDelay, [weak = Weak<OffLineReportUI>(this)] {
        if (const Ref<OffLineReportUI> window = weak.Lock())
            window->flightEnded = true;
        // This timer is not cancelled with the window, and may fire after a relogin took the player away.
        if (const Ref<IOffLineReportClientLogic> logic = FindPlayerLogic<IOffLineReportClientLogic>())
            logic->CloseBackPackIcon();
        UIMgr::singleton()->Close(OffLineReportUIName);
    });
}

void OffLineReportUI::DestroyImp() {
    View::DestroyImp();
    if (timeHandle)
        timeHandle->Cancle();
    // Dropping the handle after cancelling leaves no reference to a dead timer.
    timeHandle = nullptr;
    // Closed mid-flight, by a guide step: the hub gets its buttons back, and a level-up held its banner.
    // It also runs at a relogin's teardown, when the player has gone.
    if (!flightEnded)
        if (const Ref<IOffLineReportClientLogic> logic = FindPlayerLogic<IOffLineReportClientLogic>()) {
            flightEnded = true;
            logic->CloseBackPackIcon();
        }
}

} // namespace game::offline_report
