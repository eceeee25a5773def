#include "standin/seven_day_mission/SevenDateMissionAnswers.h"

#include "economy/seven_day_mission/api/ValueRows.h"
#include "economy/shop/api/ShopRules.h"
#include "framework/time/CalendarDays.h"
#include "framework/time/Clock.h"
#include "records/seven_day_mission/Activities.h"
#include "records/seven_day_mission/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"

namespace game::standin {

using namespace seven_day_mission;

namespace {

constexpr Guid SevenDateMissionLogicId{"C16C6886-7F10-4D88-B38A-D4695D79E97E"};
constexpr int CalendarTrack = 1;
constexpr int SevenGroup = 1;
constexpr int FifteenGroup = 2;

DateTime Today() {
    return Clock::Current().LocalNow().date();
}

void Record(LoginRewardItem& track, int length, DateTime date) {
    // A day at or before the last one recorded has been counted: a login while the clock is set back counts none.
    if (track.loginList.Count() >= length ||
        (!track.loginList.IsEmpty() && track.loginList.Last()->loginDateTime >= date))
        return;
    const auto day = New<LoginItemData>();
    day->loginDateTime = date;
    track.loginList.Add(day);
}

} // namespace

SevenDateMissionAnswers::SevenDateMissionAnswers(GameServer& server)
    : Answers(server), db(Save<SevenDateMissionPublicDatas>(SevenDateMissionLogicId)) {
    // Mission 101, of day 1 and condition 1 (three battles won), which the missions' stand-in counts done.
    db->getMissionRewardDic.Set(1, List<int>{1});
    db->sumPoint = 100;
    const auto yesterday = New<LoginItemData>();
    yesterday->loginDateTime = Today().AddDays(-1);
    yesterday->isGetReward = true;
    db->sevenDayLoginReward->loginList.Add(yesterday);
    db->sevenDayLoginReward->lastFetchDateTime = Today().AddDays(-1);

    gate.On(ISevenDateMissionServer::GetTaskReward, [this](int day, int taskId) { return ClaimTask(day, taskId); });
    gate.On(ISevenDateMissionServer::GetIntegralReward, [this](int id) { return ClaimPoints(id); });
    gate.On(ISevenDateMissionServer::GetLoginReward, [this](int id) {
        const SampleTable& days = this->server.Table("sevendays");
        if (!days.HasRow(id))
            return false;
        const int group = days.Int(id, "group");
        if (group == SevenGroup)
            return ClaimLogin(*db->sevenDayLoginReward, group, id);
        return group == FifteenGroup && ClaimLogin(*db->fiftenDayLoginReward, group, id);
    });
    gate.On(ISevenDateMissionServer::GetLoginActivityReward, [this](Guid act, int id) {
        const Ref<LoginRewardItem> track = db->allActivity.Get(act);
        const SampleTable& days = this->server.Table("sevendays");
        return track && days.HasRow(id) && ClaimLogin(*track, days.Int(id, "group"), id);
    });
    gate.On(ISevenDateMissionServer::GetActivityTaskReward,
            [this](Guid act, int growId) { return ClaimEventTask(act, growId); });
    gate.On(ISevenDateMissionServer::GetActivityIntegralReward,
            [this](Guid act, int id) { return ClaimEventPoints(act, id); });
    if (const Ref<ShopAnswers> shops = server.Get<ShopAnswers>()) {
        shops->onBought.Add(this, [this](const Ref<shop::ShopItem>& item, int) { Bought(item); });
        // The top rewards that a pack owes are given with the goods of the purchase, so both are weighed together
        // before it is paid for, as goods are: a purchase whose owed rewards and goods could not be booked whole
        // together is refused with the tip that says so, and one of whose owed rewards is below 0, or of a reward row
        // that the table lacks, with none. The shop weighs the goods alone itself; the owed rewards are paid once,
        // whatever the count.
        const SampleTable& tracks = server.Table("acticitytask");
        for (const int track : tracks.ids())
            if (tracks.Int(track, "charge") == 1 && tracks.Int(track, "shopId") >= 1)
                shops->Restrict(tracks.Int(track, "shopId"), [this](const shop::ShopItem& item, int count) {
                    std::optional<List<Reward>> paid = TopRewardsOwed(PackEvents(item));
                    if (!paid)
                        return ShopAnswers::RefusedUntold;
                    if (paid->IsEmpty())
                        return 0;
                    // Owed rewards below nothing are the row's fault, refused with no tip as the goods' own are.
                    if (RewardAnswers::TellsBelowNothing(*paid))
                        return ShopAnswers::RefusedUntold;
                    // The goods unweighed, so that what they and the owed rewards are refused for is told once.
                    const Ref<ShopAnswers> shop = this->server.Get<ShopAnswers>();
                    if (const std::optional<List<Reward>> goods = RewardAnswers::Times(shop->GoodsOf(item), count))
                        paid->AddRange(*goods);
                    return this->server.Get<RewardAnswers>()->FitsPaid(*paid) ? 0 : shop::CannotHoldTip;
                });
    }
}

void SevenDateMissionAnswers::PushOnSelection() {
    RecordLogin(Today());
}

void SevenDateMissionAnswers::OnNewDay(DateTime today) {
    RecordLogin(today.date());
}

void SevenDateMissionAnswers::OnNewCharacter(DateTime) {
    db->getMissionRewardDic.Clear();
    db->sumPoint = 0;
    db->getPointRewardList.Clear();
    db->sevenDayLoginReward = New<LoginRewardItem>();
    db->fiftenDayLoginReward = New<LoginRewardItem>();
    db->allActivity.Clear();
    db->allActivityMission.Clear();
}

List<int> SevenDateMissionAnswers::GroupRows(int group) {
    const SampleTable& days = server.Table("sevendays");
    List<int> ids;
    for (const int id : days.ids())
        if (days.Int(id, "group") == group)
            ids.Add(id);
    ids.Sort();
    return ids;
}

void SevenDateMissionAnswers::RecordLogin(DateTime today) {
    LoginRewardItem& seven = *db->sevenDayLoginReward;
    const int sevenLength = GroupRows(SevenGroup).Count();
    const bool sevenWasFull = seven.loginList.Count() >= sevenLength;
    const bool fifteenStarted = sevenWasFull && today > seven.loginList.Last()->loginDateTime;
    // The client adds the pushed day to each of its tracks by itself: a day at or before the last one recorded, on a
    // clock set back, would add a day that was never counted.
    const std::optional<DateTime> last = LastLogin();
    Record(seven, sevenLength, today);
    if (fifteenStarted)
        Record(*db->fiftenDayLoginReward, GroupRows(FifteenGroup).Count(), today);
    if (!last || today > *last)
        gate.Push(ISevenDateMissionClient::SendSevenLoginData, today);

    const Ref<ActivityAnswers> activities = server.Get<ActivityAnswers>();
    if (!activities)
        return;
    for (const Ref<activity::BaseActivity>& act : activities->activities) {
        const Ref<ActivityLogin> login = As<ActivityLogin>(act);
        if (!login || ActivityAnswers::StateAt(*login, Clock::Current().LocalNow()) == activity::ActivityState::Close)
            continue;
        Ref<LoginRewardItem>& track = db->allActivity.GetOrAdd(login->guid);
        if (!track)
            track = New<LoginRewardItem>();
        Record(*track, GroupRows(login->groupId).Count(), today);
        gate.Push(ISevenDateMissionClient::AddActiveData, login->guid, track);
    }
}

std::optional<DateTime> SevenDateMissionAnswers::LastLogin() const {
    std::optional<DateTime> last;
    const auto take = [&](const Ref<LoginRewardItem>& track) {
        if (track && !track->loginList.IsEmpty() && (!last || track->loginList.Last()->loginDateTime > *last))
            last = track->loginList.Last()->loginDateTime;
    };
    take(db->sevenDayLoginReward);
    take(db->fiftenDayLoginReward);
    for (const auto& [guid, track] : db->allActivity)
        take(track);
    return last;
}

bool SevenDateMissionAnswers::ClaimLogin(LoginRewardItem& track, int group, int id) {
    const int index = GroupRows(group).IndexOf(id);
    if (index < 0 || index >= track.loginList.Count() || track.loginList[index]->isGetReward)
        return false;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(server.Table("sevendays").Int(id, "reward"));
    if (!rewards->Fits(given))
        return false;
    track.loginList[index]->isGetReward = true;
    track.lastFetchDateTime = Today();
    rewards->Grant(given);
    return true;
}

Ref<activity::BaseActivity> SevenDateMissionAnswers::OpenEvent(Guid act) const {
    const Ref<ActivityAnswers> activities = server.Get<ActivityAnswers>();
    const Ref<activity::BaseActivity> event =
        activities ? activities->activities.Find([&](const Ref<activity::BaseActivity>& entry) {
            return entry->guid == act && entry->type == activity::ActivityEnum::ActivityMission;
        })
                   : nullptr;
    return event && ActivityAnswers::StateAt(*event, Clock::Current().LocalNow()) != activity::ActivityState::Close
               ? event
               : nullptr;
}

bool SevenDateMissionAnswers::Finished(int condition) const {
    return server.Get<StatisticsAnswers>()->Finished(condition);
}

int SevenDateMissionAnswers::CalendarDay() const {
    return DayNumber(server.player->baseInfo->createTime, Clock::Current().LocalNow());
}

bool SevenDateMissionAnswers::ClaimTask(int day, int taskId) {
    // A day reached, while the calendar is open, and a mission whose condition is met.
    if (day > CalendarDay() ||
        CalendarDay() > server.Value(seven_day_mission::rows::Mission_Total_Days,
                                     seven_day_mission::rows::Mission_Total_DaysOtherwise) ||
        !Finished(taskId))
        return false;
    if (const List<int>* claimed = db->getMissionRewardDic.Find(day); claimed && claimed->Contains(taskId))
        return false;
    const SampleTable& grows = server.Table("Grow");
    const int group = server.Table("acticitytask").Int(CalendarTrack, "group");
    for (const int id : grows.ids()) {
        if (grows.Int(id, "type") != group || grows.Int(id, "Days") != day || grows.Int(id, "task1") != taskId)
            continue;
        const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
        const List<Reward> given = rewards->RewardsAtTurn(grows.Int(id, "reward1"));
        if (!rewards->Fits(given))
            return false;
        db->getMissionRewardDic.GetOrAdd(day).Add(taskId);
        db->sumPoint += grows.Int(id, "integral1");
        rewards->Grant(given);
        return true;
    }
    return false;
}

bool SevenDateMissionAnswers::ClaimPoints(int id) {
    const SampleTable& counts = server.Table("Grow_count");
    if (!counts.HasRow(id) || db->getPointRewardList.Contains(id) || db->sumPoint < counts.Int(id, "active_count"))
        return false;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(counts.Int(id, "reward"));
    if (!rewards->Fits(given))
        return false;
    db->getPointRewardList.Add(id);
    rewards->Grant(given);
    return true;
}

std::optional<int> SevenDateMissionAnswers::TrackOf(const activity::BaseActivity& event) const {
    const std::optional<int> track = ActivityAnswers::GroupOf(event);
    return track && server.Table("acticitytask").HasRow(*track) ? track : std::nullopt;
}

// A paid track's missions pay their "topreward" beside their own reward once the track's pack is bought. A mission
// claimed before that has its own reward only, and its top reward is paid when the pack is bought, with those of every
// mission claimed before it: the pack buys the paid rewards of the whole track, so that nothing rides on the order of
// the two.
bool SevenDateMissionAnswers::ClaimEventTask(Guid act, int growId) {
    // A mission of the event's own track, of an event that has not closed, on a day of the event reached (a list has
    // no days), whose condition is met.
    const SampleTable& grows = server.Table("Grow");
    const SampleTable& tracks = server.Table("acticitytask");
    const Ref<activity::BaseActivity> event = OpenEvent(act);
    const std::optional<int> track = event ? TrackOf(*event) : std::nullopt;
    if (!track || !grows.HasRow(growId) || grows.Int(growId, "type") != tracks.Int(*track, "group") ||
        !Finished(grows.Int(growId, "task1")))
        return false;
    if (const int day = grows.Int(growId, "Days");
        day >= 1 && DayNumber(event->startTime, Clock::Current().LocalNow()) < day)
        return false;
    const Ref<ActivityMissionItem> entry = Progress(act);
    if (entry->gotRewardGrowIds.Contains(growId))
        return false;
    // A claim is a grant, the pack having been paid before: a cell that no table can book is left out with a line.
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    List<Reward> granted = rewards->RewardsAtTurn(grows.Int(growId, "reward1"));
    if (entry->isCharge)
        granted.AddRange(rewards->RewardsAtTurn(grows.Int(growId, "topreward")));
    // The top reward is weighed with the mission's own: both are booked whole, or the claim is refused.
    if (!rewards->Fits(granted))
        return false;
    entry->gotRewardGrowIds.Add(growId);
    entry->sumPoint += grows.Int(growId, "integral1");
    rewards->Grant(granted);
    return true;
}

bool SevenDateMissionAnswers::ClaimEventPoints(Guid act, int id) {
    const SampleTable& counts = server.Table("Grow_count");
    const Ref<ActivityMissionItem> entry = db->allActivityMission.Get(act);
    const Ref<activity::BaseActivity> event = OpenEvent(act);
    const std::optional<int> track = event ? TrackOf(*event) : std::nullopt;
    if (!entry || !track || !counts.HasRow(id) ||
        counts.Int(id, "type") != server.Table("acticitytask").Int(*track, "Grow_count") ||
        entry->getPointRewardList.Contains(id) || entry->sumPoint < counts.Int(id, "active_count"))
        return false;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(counts.Int(id, "reward"));
    if (!rewards->Fits(given))
        return false;
    entry->getPointRewardList.Add(id);
    rewards->Grant(given);
    return true;
}

Ref<ActivityMissionItem> SevenDateMissionAnswers::Progress(Guid act) {
    Ref<ActivityMissionItem>& entry = db->allActivityMission.GetOrAdd(act);
    if (!entry)
        entry = New<ActivityMissionItem>();
    return entry;
}

// The first goods of a paid track's shop are its pack. A purchase of them buys the pack of every event on such a
// track that has not closed, once; the record keeps it as the event's `isCharge`.
List<Guid> SevenDateMissionAnswers::PackEvents(const shop::ShopItem& item) const {
    const Ref<ActivityAnswers> activities = server.Get<ActivityAnswers>();
    const Ref<ShopAnswers> shops = server.Get<ShopAnswers>();
    List<Guid> events;
    if (!activities || !shops)
        return events;
    const SampleTable& tracks = server.Table("acticitytask");
    for (const Ref<activity::BaseActivity>& act : activities->activities) {
        const std::optional<int> track =
            act->type == activity::ActivityEnum::ActivityMission && OpenEvent(act->guid) ? TrackOf(*act) : std::nullopt;
        if (!track || tracks.Int(*track, "charge") != 1 || tracks.Int(*track, "shopId") < 1)
            continue;
        const Ref<shop::ShopData> shop = shops->Shop(tracks.Int(*track, "shopId"));
        if (!shop || shop->shopList.IsEmpty() || shop->shopList[0].get() != &item)
            continue;
        if (const Ref<ActivityMissionItem> entry = db->allActivityMission.Get(act->guid); entry && entry->isCharge)
            continue;
        events.Add(act->guid);
    }
    return events;
}

// The top rewards of the missions claimed before the pack, which the pack pays.
std::optional<List<Reward>> SevenDateMissionAnswers::TopRewardsOwed(const List<Guid>& events) const {
    const SampleTable& grows = server.Table("Grow");
    List<Reward> owed;
    for (const Guid act : events)
        if (const Ref<ActivityMissionItem> entry = db->allActivityMission.Get(act))
            for (const int growId : entry->gotRewardGrowIds) {
                // A mission without a top reward names none by 0.
                const int top = grows.HasRow(growId) ? grows.Int(growId, "topreward") : 0;
                if (top <= 0)
                    continue;
                const std::optional<List<Reward>> row = server.Get<RewardAnswers>()->PaidRewardsOf(top);
                if (!row)
                    return std::nullopt;
                owed.AddRange(*row);
            }
    return owed;
}

void SevenDateMissionAnswers::Bought(const Ref<shop::ShopItem>& item) {
    const List<Guid> events = PackEvents(*item);
    // Weighed, by the shop's rule of the pack, before it was paid for.
    const List<Reward> owed = TopRewardsOwed(events).value_or(List<Reward>());
    for (const Guid act : events)
        Progress(act)->isCharge = true;
    if (!owed.IsEmpty())
        server.Get<RewardAnswers>()->Grant(owed);
}

} // namespace game::standin
