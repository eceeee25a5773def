/*
 * Queues reward pop-ups so that they appear one after another. Pushes from the server and local
 * calls land in two dictionaries keyed by display type, where rewards of the same kind merge while
 * they wait. ScheduleCheck puts the check off to the next frame, which lets everything that
 * arrives in one frame gather first. CheckCachedReward then starts the wait for the old window to
 * go, and the next entry is opened. It has to be called again when a pop-up ends, since this is
 * what brings up the next one or announces that all have closed.
 */
#include "economy/reward/RewardClientLogic.h"

#include "economy/reward/Tables.h"
#include "economy/reward/api/Windows.h"
#include "framework/time/TimeMgr.h"
#include "records/reward/Remote.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::reward {

namespace {

constexpr double PollSeconds = 0.033;

/// Also while it is closing.
bool HasWindow() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    return ui && ui->Find(RewardUIName);
}

// Needs a dictionary that is not empty. The pair is copied out, so `data` outlives the removal of
// its entry.
template <class Data>
Ref<Data> TakeFirst(Dict<eRewardDisplayType, Ref<Data>>& pending) {
    const auto [kind, data] = *pending.begin();
    pending.Remove(kind);
    return data;
}

} // namespace

void RewardClientLogic::BindPushes(PushTable& pushes) {
    using ShowPlain = void (RewardClientLogic::*)(Ref<RewardData>);
    // ShowRewardList is overloaded, so the member pointer type picks the version that takes the
    // pushed record.
    pushes.On<ShowPlain{&RewardClientLogic::ShowRewardList}>(IRewardClient::ShowRewardList);
    pushes.On<&RewardClientLogic::ShowRewardListGroup>(IRewardClient::ShowRewardListGroup);
}

void RewardClientLogic::ShowRewardList(Ref<RewardData> reward) {
    // An empty reward gives at most a tip with the title of its kind and is not queued. Entries in
    // `cachedReward` therefore have a set to merge into.
    if (!reward->rewards || reward->rewards->Count() == 0) {
        if (const auto display = RewardsDisplayTable::singleton()->GetRewardDisplay(reward->rewardEnum))
            ShowTip(ClientText(display->title, ""));
        return;
    }
    if (const Ref<RewardData> pending = cachedReward.Get(reward->rewardEnum))
        pending->rewards->AddRewardSet(reward->rewards);
    else
        cachedReward.Add(reward->rewardEnum, reward);
    ScheduleCheck();
}

void RewardClientLogic::ShowRewardList(const Ref<RewardSet>& rewards, eRewardDisplayType kind) {
    const auto data = New<RewardData>();
    data->rewardEnum = kind;
    // Later rewards of this kind are merged into the queued set, so the caller's own set must not
    // be the one that is queued.
    data->rewards = New<RewardSet>();
    data->rewards->AddRewardSet(rewards);
    ShowRewardList(data);
}

void RewardClientLogic::ShowRewardListGroup(Ref<RewardGroupData> reward) {
    if (const Ref<RewardGroupData> pending = cachedRewardGroup.Get(reward->rewardEnum))
        pending->CombineGroup(*reward);
    else
        cachedRewardGroup.Add(reward->rewardEnum, reward);
    ScheduleCheck();
}

void RewardClientLogic::ScheduleCheck() {
    const Ref<TimeMgr> time = TimeMgr::singleton();
    // The flag is set even while a pop-up shows, but no frame is booked then: the waiting task or
    // the end of that pop-up takes up the queue. Without a TimeMgr the flag stays as it was, so a
    // later call can still book the check.
    if (!time || std::exchange(frameRewardGet, true) || IsShowing())
        return;
    // The end of the last pop-up may get in first. Checking again would then announce that all have closed.
    time->NextFrame(Bind(this, [this] {
        if (frameRewardGet)
            CheckCachedReward();
    }));
}

bool RewardClientLogic::IsShowing() const {
    return awaitsWindow || HasWindow();
}

void RewardClientLogic::CheckCachedReward() {
    frameRewardGet = false;
    if (cachedReward.IsEmpty() && cachedRewardGroup.IsEmpty())
        onAllRewardShowCloseEvent.Raise();
    else if (!awaitsWindow) // a second waiter would open its pop-up into the window of the first, unseen
        CheckRewardImpl();
}

Task<> RewardClientLogic::CheckRewardImpl() {
    awaitsWindow = true;
    for (bool found = HasWindow(); found;) {
        // The window is looked up before the pause, so one more pause follows the lookup that no
        // longer finds it. With no window at the start there is no pause at all.
        found = HasWindow();
        co_await TimeMgr::singleton()->TimeAsync(PollSeconds);
    }
    // Clearing `frameRewardGet` also cancels a check still booked for the next frame. Entries left
    // in the queue wait for the end of the pop-up opened here.
    awaitsWindow = frameRewardGet = false;
    if (const Ref<UIMgr> ui = UIMgr::singleton(); ui && !IsDestroyed())
        ui->Open(RewardUIName, TakeNext());
}

// Needs an entry in at least one queue, which CheckCachedReward has tested; with a single waiter
// nothing else takes it meanwhile. A plain reward is wrapped as the Default group, so the window
// gets one type of data for both queues.
Ref<RewardGroupData> RewardClientLogic::TakeNext() {
    if (cachedReward.IsEmpty())
        return TakeFirst(cachedRewardGroup);
    const Ref<RewardData> plain = TakeFirst(cachedReward);
    const auto next = New<RewardGroupData>();
    next->rewardEnum = plain->rewardEnum;
    next->rewards->AddRewardSet(eRewardGroupType::Default, plain);
    return next;
}

} // namespace game::reward
