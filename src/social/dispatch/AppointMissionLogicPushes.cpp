/*
 * Turns server verdicts into tips, applies finished missions and level changes to the held state,
 * schedules device notices for running missions and keeps the guide bubble up to date. State is
 * changed first and the windows are redrawn from it afterwards. The bubble is worked out afresh
 * from the system's open state, the held missions and the resets left. curShowGuideBubbleState
 * keeps the last result, so that showGuideBubbleAct runs on a change and not on every refresh.
 */
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyTemplates.h"
#include "framework/time/TimeMgr.h"
#include "records/money/IMoney.h"
#include "shell/push/IPushClientLogic.h"
#include "shell/push/PushMgrClient.h"
#include "shell/push/Tables.h"
#include "social/dispatch/AppointMissionLogic.h"
#include "social/dispatch/Values.h"
#include "social/dispatch/ui/AppointMissionUI.h"
#include "social/guide/api/GuideManager.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::dispatch {
namespace {

using Verdict = MissionVerifyError;

constexpr int DispatchSystem = 10;
constexpr int BubbleText = 92;
constexpr int MissionOverNotice = 1;

/// The tip of each verdict that has one.
constexpr std::pair<Verdict, int> VerdictTips[] = {
    {Verdict::DayResetTimesHasLimitError, 30},
    {Verdict::ResetMissionError, 32},
    {Verdict::MissionNotExist, 34},
    {Verdict::TimeTooShortError, 35},
    {Verdict::HeroBattleNotEnoughError, 36},
    {Verdict::HeroNumNotEnoughError, 38},
    {Verdict::HeroSpecialHeroError, 39},
    {Verdict::GiveUpSuc, 41},
};

} // namespace

// A verdict in the table shows its tip, so HeroNumNotEnoughError shows tip 38. MaxCountError and
// Succeed pass silently, and whatever remains is logged, which is where a verdict newly added to
// the enumeration would turn up.
void AppointMissionLogic::VerifyCallBack(MissionVerifyError error) {
    for (const auto& [verdict, tip] : VerdictTips)
        if (verdict == error)
            return ShowTip(tip);
    if (error == Verdict::MaxCountError || error == Verdict::Succeed)
        return;
    LogError("VerifyCallBack not find error={0}", EnumName(error));
}

void AppointMissionLogic::NotifyMissionFinished(const Ref<FinishMissionData>& finished) {
    if (finished) {
        FinishMission(finished->guid, finished->addMission, finished->leftCount);
        RefreshMissionList();
    }
    // Outside the condition, so the bubble is brought up to date even when the notice carries no
    // data.
    RefreshGuideBubble();
}

// The three values are stored whether or not the list window is open. They are set before
// UpdateQuestLevel, which receives no arguments.
void AppointMissionLogic::NotifyMissionLevel(int lv, int exp, int useLv) {
    questLvID = lv;
    questLvExp = exp;
    questUseLvID = useLv;
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        if (const Ref<AppointMissionUI> list = ui->FindView<AppointMissionUI>())
            list->UpdateQuestLevel();
}

void AppointMissionLogic::RegisterPushMessage() {
    const Ref<push::IPushClientLogic> texts = pushClientLogic.Lock();
    const Ref<push::PushMgrClient> device = push::PushMgrClient::singleton();
    for (const auto& [guid, mission] : data) {
        if (mission->state() != State::ON)
            continue;
        // The seconds left serve as the notice's delay: a mission with 120 seconds to go is
        // registered 120 seconds ahead. At 0 or less the mission is already ready and gets no
        // notice.
        const int delay = LeftSeconds(*mission);
        const Ref<push::push_s_ITEM> text = texts ? texts->GetPushMessage_s(MissionOverNotice) : nullptr;
        if (delay <= 0 || !text || !device)
            continue;
        const Guid notice = device->AddPushMessage(text->title, text->des, delay);
        Log("推送日志 : 添加委派推送，id:{0}，nowTime:{1}, pushTimetime:{2}", notice,
            TimeMgr::singleton()->totalSecond(), delay);
    }
}

bool AppointMissionLogic::IsShowGuideBubble() const {
    const Ref<system_open::ISystemOpenClinetLogic> systems = systemOpenClinetLogic.Lock();
    if (!systems || !systems->GetOpenState(DispatchSystem))
        return false;
    // With no missions held, the bubble depends on the resets: it shows while at least one is
    // left.
    if (data.Count() == 0) {
        const Ref<money::IMoneyLogic> money = moneyLogic.Lock();
        const Ref<money::IMoneyDBData> resets =
            money ? money->GetMoneyDBData(money::Currency::AppointMissionResetNum) : nullptr;
        return resets && resets->I_count() > 0;
    }
    // One mission in any state but NoStarted hides the bubble, so four offered missions and one
    // running give false.
    for (const auto& [guid, mission] : data)
        if (mission->state() != State::NoStarted)
            return false;
    return true;
}

void AppointMissionLogic::RefreshGuideBubble() {
    const bool show = IsShowGuideBubble();
    // Done on every call, before the comparison below, so the guide manager is told again even
    // when the result has not changed.
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton()) {
        if (show)
            guides->AddGuideBubble(guide::GuideEnum::BubbleType::AppointMission, Values::Get().AppointMissionBubble,
                                   ClientText(BubbleText), guide::GuideEnum::Direct::Right);
        else
            guides->RemoveGuideBubble(guide::GuideEnum::BubbleType::AppointMission);
    }
    if (show == curShowGuideBubbleState)
        return;
    // Stored before the callback runs, so a callback that refreshes the bubble again stops at the
    // comparison above instead of being called in a loop.
    curShowGuideBubbleState = show;
    if (showGuideBubbleAct)
        showGuideBubbleAct(show);
}

} // namespace game::dispatch
