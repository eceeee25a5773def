#include "standin/activity/ActivityAnswers.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "framework/time/Clock.h"
#include "records/activity/Remote.h"
#include "records/activity/WelfareSetImage.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/consume_rebate/ConumeRewardData.h"
#include "records/pay_shop/PayShopData.h"
#include "records/seven_day_mission/Activities.h"
#include "records/summon/GetCardTenActivity.h"
#include "standin/reward/RewardAnswers.h"

namespace game::standin {
namespace {

using namespace activity;

constexpr int BackPackSwitch = 16;
constexpr int MoonTrialSwitch = 2901;

Ref<WebResource> Packaged(std::string path) {
    return WebResource::MakePackageResouce(std::move(path));
}

/// A card among the client's own templates: an event's picture with its name.
Ref<WebResource> Card(const std::string& name) {
    const Ref<WebResource> card = WebResource::MakePackageResouce("UI/Activity/Pictures/" + name);
    card->isPrefab = true;
    return card;
}

/// A picture on the download host.
Ref<WebResource> Served(std::string path) {
    const Ref<WebResource> picture = WebResource::MakePackageResouce("web/" + std::move(path));
    picture->version = "1";
    return picture;
}

template <class T = BaseActivity>
Ref<T> Make(int number, ActivityEnum type, std::string chapter, DateTime start, DateTime end, DateTime close) {
    const auto event = New<T>();
    event->guid = Guid::Parse(Format("00000003-0000-4000-8000-{0:D12}", number));
    event->type = type;
    event->chapterName = std::move(chapter);
    event->isShowInActivity = !event->chapterName.empty();
    event->startTime = start;
    event->endTime = end;
    event->closeTime = close;
    event->systemSwitchID = -1;
    event->JumpType = ActivityJumpEnum::NoJump;
    return event;
}

void Link(BaseActivity& event, std::string address) {
    event.JumpType = ActivityJumpEnum::Url;
    event.JumpUrl = std::move(address);
}

} // namespace

ActivityAnswers::ActivityAnswers(GameServer& server) : Answers(server) {
    gate.onPoll.Add(this, [this] { PushStateChanges(); });
}

List<Ref<BaseActivity>> ActivityAnswers::PermanentDraws() {
    List<Ref<BaseActivity>> draws;
    for (const auto& [number, row] : {std::pair{22, 1}, std::pair{23, 3}}) {
        const auto draw = Make<summon::GetCardTenActivity>(number, ActivityEnum::GetCardTen, "", DateTime::MinValue,
                                                           DateTime::MaxValue, DateTime::MaxValue);
        draw->templateID = row;
        draw->isForver = true;
        draws.Add(draw);
    }
    return draws;
}

List<Ref<BaseActivity>> ActivityAnswers::Samples(DateTime start) {
    const DateTime yesterday = start.AddDays(-1), inAWeek = start.AddDays(6), closing = start.AddDays(7);

    const auto harvest = Make(1, ActivityEnum::JumpMenuPage, "Harvest Festival", yesterday, inAWeek, closing);
    harvest->JumpType = ActivityJumpEnum::JumpToFunc;
    harvest->systemSwitchID = BackPackSwitch;
    harvest->isShowScrollImage = true;
    harvest->scrollImageUrl = Packaged("Activity/HarvestBanner");
    harvest->isShowBigImage = true;
    harvest->bigImageUrl = Packaged("Activity/HarvestBig");
    harvest->bgImageUrl = Card("HarvestCard");

    const auto market = Make(2, ActivityEnum::JumpMenuPage, "Harvest Festival", yesterday, inAWeek, closing);
    Link(*market, "https://example.org/harvest");
    market->bgImageUrl = Card("MarketCard");

    const auto tide = Make(3, ActivityEnum::ActivityStage, "Tide Week", yesterday, inAWeek, closing);
    Link(*tide, "https://example.org/tide");
    tide->isShowScrollImage = true;
    tide->scrollImageUrl = Served("Activity/TideBanner.svg");
    tide->isShowBigImage = true;
    tide->bigImageUrl = Served("Activity/TideBig.svg");
    tide->bgImageUrl = Card("TideCard");

    const auto lanterns = Make(4, ActivityEnum::JumpMenuPage, "Lantern Night", start.AddSeconds(60),
                               start.AddSeconds(120), start.AddSeconds(180));
    Link(*lanterns, "https://example.org/lanterns");
    lanterns->isShowScrollImage = true;
    lanterns->scrollImageUrl = Packaged("Activity/LanternBanner");
    lanterns->bgImageUrl = Card("LanternCard");

    const auto pictures = Make<WelfareSetImageActivity>(5, ActivityEnum::WelfareSetImage, "", yesterday,
                                                        start.AddDays(30), start.AddDays(31));
    const auto fund = pictures->menus.Add(New<WelfareSetImageUnit>());
    fund->welfareType = ActivityEnum::GrowFund;
    fund->webImage = Packaged("Activity/FundTab");

    // The welfare pages that run all year.
    const auto signIn = Make(6, ActivityEnum::SignMonth, "", yesterday, start.AddDays(365), start.AddDays(366));
    const auto levelGifts = Make(7, ActivityEnum::LevelGift, "", yesterday, start.AddDays(365), start.AddDays(366));

    // The seven-day pages, an event login track of group 3, and an event calendar of "acticitytask" row 12 that began
    // at 09:05 a week ago and ends at 21:30 in three days.
    const auto sevenDays =
        Make(8, ActivityEnum::SevenDateMission, "", yesterday, start.AddDays(365), start.AddDays(366));
    const auto sevenLogins =
        Make(9, ActivityEnum::SevenDateLogin, "", yesterday, start.AddDays(365), start.AddDays(366));
    const auto eventLogins =
        Make<seven_day_mission::ActivityLogin>(10, ActivityEnum::ActivityLogin, "", yesterday, inAWeek, closing);
    eventLogins->groupId = 3;
    const DateTime weekAgo = start.date().AddDays(-7), inThreeDays = start.date().AddDays(3);
    const auto eventMissions = Make<seven_day_mission::ActivityMission>(
        11, ActivityEnum::ActivityMission, "", weekAgo.AddHours(9).AddMinutes(5),
        inThreeDays.AddHours(21).AddMinutes(30), inThreeDays.AddDays(1));
    eventMissions->data = "12";
    eventMissions->displayId = 10;

    // The offers of a new character, which decides their days itself.
    const auto discount =
        Make(12, ActivityEnum::SevenDateDiscount, "", yesterday, start.AddDays(365), start.AddDays(366));
    const auto growthFund = Make(13, ActivityEnum::GrowFund, "", yesterday, start.AddDays(365), start.AddDays(366));

    // A week's rebate on diamonds spent and one on diamonds topped up, both of group 1: their stages are their tables'
    // rows of that group, which the server puts in at each listing (Stage).
    const auto rebate =
        Make<consume_rebate::ConumeRewardActivity>(14, ActivityEnum::ConsumeRebate, "", yesterday, inAWeek, closing);
    rebate->data = "1";
    const auto topUp = Make<pay_shop::PayRebateActivity>(19, ActivityEnum::PayRebate, "", yesterday, inAWeek, closing);
    topUp->data = "1";

    // The chapter of event stages that the "Moon Trial" opens.
    const auto moon = Make<activity_stage::ActivityStageActivity>(15, ActivityEnum::ActivityStage, "Moon Trial",
                                                                  yesterday, inAWeek, closing);
    moon->activityStageID = 1;
    moon->bgImageUrl = Card("MoonCard");
    moon->JumpType = ActivityJumpEnum::JumpToFunc;
    moon->systemSwitchID = MoonTrialSwitch;

    // The ranking by battle value, for a week, in a chapter of its own (the last tab of the event window).
    const auto powerRanking = Make(16, ActivityEnum::BattleValueRanking, "Rankings", yesterday, inAWeek, closing);

    // A week of the risk missions of group 23.
    const auto risks = Make(17, ActivityEnum::RiskMission, "", yesterday, inAWeek, closing);
    risks->data = "23";

    // A week of eight rounds on the ten-draw banner ("getCard" row 2): the first at the full price with a crate of
    // gold, then cheaper by the round, each but the last with its bonus. Each bonus is a reward row of one reward, the
    // one icon and count that the rounds window shows of it.
    const auto tenDraws =
        Make<summon::GetCardTenActivity>(18, ActivityEnum::GetCardTen, "", yesterday, inAWeek, closing);
    tenDraws->templateID = 2;
    for (const auto& [cutOff, rewardID] :
         {std::pair{-1, 41}, std::pair{90, 42}, std::pair{90, 43}, std::pair{80, 44}, std::pair{80, 45},
          std::pair{70, 46}, std::pair{60, 47}, std::pair{50, -1}}) {
        const auto round = tenDraws->roundUnitList.Add(New<summon::GetCardTenRoundUnit>());
        round->roundIndex = tenDraws->roundUnitList.Count();
        round->cutOff = cutOff;
        round->rewardID = rewardID;
    }

    // The week's other two event mission tracks: a list ("acticitytask" row 13), and a paid list (row 14) whose pack is
    // sold by the gift shop.
    const auto eventList =
        Make<seven_day_mission::ActivityMission>(20, ActivityEnum::ActivityMission, "", yesterday, inAWeek, closing);
    eventList->data = "13";
    eventList->displayId = eventMissions->displayId;
    const auto paidList =
        Make<seven_day_mission::ActivityMission>(21, ActivityEnum::ActivityMission, "", yesterday, inAWeek, closing);
    paidList->data = "14";
    paidList->displayId = eventMissions->displayId;

    List<Ref<BaseActivity>> samples{harvest,    market,    tide,        lanterns,     pictures,      signIn,
                                    levelGifts, sevenDays, sevenLogins, eventLogins,  eventMissions, rebate,
                                    growthFund, discount,  moon,        powerRanking, risks,         tenDraws,
                                    topUp,      eventList, paidList};
    for (const Ref<BaseActivity>& draw : PermanentDraws())
        samples.Add(draw);
    return samples;
}

ActivityState ActivityAnswers::StateAt(const BaseActivity& activity, DateTime now) {
    if (now < activity.startTime)
        return ActivityState::Unavailable;
    if (now < activity.endTime)
        return ActivityState::Processing;
    return now < activity.closeTime ? ActivityState::End : ActivityState::Close;
}

void ActivityAnswers::PushOnSelection() {
    const DateTime now = Clock::Current().LocalNow();
    const auto list = New<AllActivityData>();
    told.Clear();
    for (const Ref<BaseActivity>& activity : activities) {
        Stage(activity);
        activity->state = StateAt(*activity, now);
        told.Set(activity->guid, activity->state);
        const auto entry = New<ActivityData>();
        entry->curActivity = activity;
        entry->dbPlayerData = New<DBPlayerBaseActData>();
        entry->dbPlayerData->guid = activity->guid;
        entry->dbPlayerData->state = activity->state;
        list->allActivityData.Set(activity->guid, entry);
    }
    gate.Push(IActivityClient::SetActivityList, list);
    selected = true;
}

std::optional<int> ActivityAnswers::GroupOf(const BaseActivity& activity) {
    int group = 0;
    if (!TryParseInt(activity.data.str(), group))
        return std::nullopt;
    return group;
}

// The tables of the rebates give the server each stage: a row of the activity's group, in the table's order, is a
// stage whose id is the row's (the key of its title), whose `num` is the row's threshold ("consume_stage" of a rebate
// on spending, "pay_stage" of one on topping up) and whose rewards are the set of the row's "reward_id". The client
// reads only a row's group and title, so these columns are the server's to read. A rebate whose data names no group
// keeps the stages it was defined with.
void ActivityAnswers::Stage(const Ref<BaseActivity>& activity) {
    const std::optional<int> group = GroupOf(*activity);
    if (!group)
        return;
    const auto stages = [&]<class StageItem>(List<Ref<StageItem>>& into, const std::string& table,
                                             const std::string& threshold) {
        const SampleTable& rows = server.Table(table);
        const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
        into.Clear();
        for (const int id : rows.ids()) {
            if (rows.Int(id, "group") != *group)
                continue;
            const auto stage = into.Add(New<StageItem>());
            stage->orderid = id;
            stage->num = rows.Int(id, threshold);
            // A stage reached is a grant: a cell that no table can book is left out with a line, and the stage gives
            // the rest.
            for (const Reward& reward : rewards->RewardsAtTurn(rows.Int(id, "reward_id")))
                stage->rewardList->Add(reward);
        }
    };
    if (const auto spending = As<consume_rebate::ConumeRewardActivity>(activity))
        stages(spending->rebateList, "ConsumptionRebate", "consume_stage");
    else if (const auto topUp = As<pay_shop::PayRebateActivity>(activity))
        stages(topUp->rebateList, "AccumulatesPay", "pay_stage");
}

void ActivityAnswers::PushStateChanges() {
    if (!selected)
        return;
    const DateTime now = Clock::Current().LocalNow();
    for (const Ref<BaseActivity>& activity : activities) {
        const ActivityState state = StateAt(*activity, now);
        if (const ActivityState* known = told.Find(activity->guid); known && *known == state)
            continue;
        told.Set(activity->guid, state);
        activity->state = state;
        gate.Push(IActivityClient::ActivityStateChange, activity);
    }
}

} // namespace game::standin
