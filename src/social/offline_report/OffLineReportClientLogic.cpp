/*
 * Holds the pushed offline report until the hub can show it, and delays the level-up display until
 * the backpack icon closes. The push only stores the data; BecomeTop, called when the main scene
 * reaches the top, does the opening. That handler stays registered until the window has opened, so
 * a turn lost to a guide is tried again.
 */
#include "social/offline_report/OffLineReportClientLogic.h"

#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/rift/api/IShiKongLieXiLogic.h"
#include "records/offline_report/Remote.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"
#include "social/guide/api/GuideManager.h"
#include "social/offline_report/api/Windows.h"
#include "social/offline_report/ui/OffLineReportUI.h"
#include "ui/windows/UIMgr.h"

namespace game::offline_report {
namespace {

constexpr int ParallelOrder = 3;

} // namespace

void OffLineReportClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&OffLineReportClientLogic::InitOffLineReport>(IOffLineReportClient::InitOffLineReport);
}

void OffLineReportClientLogic::Load() {
    diXiaChengLogic = FindPlayerLogic<dungeon::IDiXiaChengLogic>();
    appointMissionClientLogic = FindPlayerLogic<dispatch::IAppointMissionClientLogic>();
    rewardLogic = FindPlayerLogic<reward::IRewardLogic>();
    // Held in a strong reference for the whole method, because it is needed again below to hook
    // the level-up event.
    const Ref<profile::IPlayerUserLogic> user = FindPlayerLogic<profile::IPlayerUserLogic>();
    playerUserLogic = user;
    shiKongLieXiLogic = FindPlayerLogic<rift::IShiKongLieXiLogic>();

    if (!diXiaChengLogic.Lock())
        MyLog::LogError("OffLineReportClientLogic-Start-diXiaChengLogic is null");
    // A missing logic is only logged and loading goes on, so users of these weak references must
    // be ready for null.
    if (!appointMissionClientLogic.Lock())
        MyLog::LogError("OffLineReportClientLogic-Start-appointMissionClientLogic is null");
    if (!rewardLogic.Lock())
        MyLog::LogError("OffLineReportClientLogic-Start-rewardLogic is null");
    if (!user)
        MyLog::LogError("OffLineReportClientLogic-Start-playerUserLogic is null");
    else
        user->onLevelUpEvent.Add<&OffLineReportClientLogic::PlayerLevelUp>(this);
    if (!shiKongLieXiLogic.Lock())
        MyLog::LogError("OffLineReportClientLogic-Start-shiKongLieXiLogic is null");

    UIMgr::singleton()->AddViewTopEvent<&OffLineReportClientLogic::BecomeTop>(UIMgr::MainSceneName, this);
}

void OffLineReportClientLogic::InitOffLineReport(const Ref<OffLineReportData>& data) {
    // Means that a report has arrived, not that its window is on screen. Nothing in this class
    // clears it again.
    isOpen = true;
    // A further push before the window opens replaces the report, so the newest one is shown.
    offLineReportData = data;
}

void OffLineReportClientLogic::BecomeTop() {
    if (!isOpen)
        return;
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    if (guides && guides->GetGuideNoUIStatus() == guide::GuideEnum::Status::Doing)
        return;
    OpenOffLineReportUI(offLineReportData);
}

void OffLineReportClientLogic::OpenOffLineReportUI(const Ref<OffLineReportData>& data) {
    const auto windowData = New<OffLineReportUIData>();
    windowData->uidata = data;
    UIMgr::singleton()->OpenAsyncParallel(
        OffLineReportUIName, windowData, ParallelOrder,
        [weak = Weak<OffLineReportClientLogic>(this)](const Ref<View>&) {
            // Shown once: later reports are kept, and never shown.
            if (const Ref<OffLineReportClientLogic> self = weak.Lock())
                UIMgr::singleton()->RemoveViewTopEvent<&OffLineReportClientLogic::BecomeTop>(UIMgr::MainSceneName,
                                                                                             self.get());
        });
}

// Only the newest level is kept: going from 10 to 11 and then to 12 before the icon closes leads
// to a single display, for 12.
void OffLineReportClientLogic::PlayerLevelUp(int curLevel, int oldLevel) {
    playerIsLevelUp = true;
    playerLevel = curLevel;
}

void OffLineReportClientLogic::ShowBackPackIcon() {
    OnShowBackPackIcon.Raise();
}

void OffLineReportClientLogic::CloseBackPackIcon() {
    // Listeners hear of the closing first, whether or not a level-up is waiting.
    OnCloseBackPackIcon.Raise();
    if (!playerIsLevelUp)
        return;
    if (const Ref<profile::IPlayerUserLogic> user = playerUserLogic.Lock())
        user->ShowPlayerLevelUp(playerLevel);
    // Cleared even if the profile logic has gone, so a later closing does not bring up an old
    // level.
    playerIsLevelUp = false;
}

} // namespace game::offline_report
