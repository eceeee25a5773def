/*
 * Keeps the spending totals and claimed steps of the rebate activities and answers the page and
 * the badges from them. Load registers the page, the badge conditions and the hook that marks each
 * activity's entry. Pushed totals arrive through SyncActConsume, claims go out through
 * TrtGetReward, and both end up in publicData. RebateReady combines that data with the activities'
 * own step lists, so a badge condition is worked out afresh whenever it is asked for.
 */
#include "economy/consume_rebate/ConumeRewardClientLogic.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/consume_rebate/Tables.h"
#include "records/consume_rebate/Remote.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointParent.h"

#include <charconv>

namespace game::consume_rebate {

using activity::ActivityEnum;
using activity::ActivityState;

namespace {

/// Used when the kind has no "Activity" row, whose panel comes first.
constexpr const char* PagePath = "UI/ConsumeReward/ComsumeRewardUI";

} // namespace

std::optional<int> GroupOf(const activity::IActivity& activity) {
    const std::string data = activity.act_data().str();
    int value = 0;
    const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), value);
    // The whole text has to be the number: "12" gives 12, while "12a", an empty text or a value
    // too large for int gives nullopt.
    if (data.empty() || error != std::errc() || end != data.data() + data.size())
        return std::nullopt;
    return value;
}

void ConumeRewardClientLogic::Load() {
    const auto activities = GetPlayerLogic<activity::IActivityClientLogic>();
    activities->RegisterActivity(ActivityEnum::ConsumeRebate, New<ComplexChild>(PagePath));
    const Ref<RedPointManager> points = RedPointManager::singion();
    if (points) {
        points->AddRedData(PointType::ConsumeRebate, this, [this] { return CanGetRebat(); });
        // One condition per group in the table. RegActivityRed later sets the same group as the ID
        // of an entry's badge, so the two have to agree.
        if (const Ref<ConsumeRebat_table> rows = ConsumeRebat_table::singleton())
            for (const int group : rows->GetGroups())
                points->AddRedChildData(PointType::ConsumeRebate, group, false, this,
                                        [this, group] { return CanGetRebat(group); });
    }
    activities->RegisterActivityRedPoint(ActivityEnum::ConsumeRebate,
                                         [](const Ref<Node>& entry, const Ref<activity::IActivity>& act) {
                                             // Looks the logic up when called instead of capturing
                                             // it, and does nothing if there is none by then.
                                             if (const Ref<ConumeRewardClientLogic> self = singleton())
                                                 self->RegActivityRed(entry, act);
                                         });
    if (points)
        points->AddConnectEvent(PointType::ActivityBtn, PointType::ConsumeRebate);
}

void ConumeRewardClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&ConumeRewardClientLogic::SyncActConsume>(IConumeRewardClient::SyncActConsume);
}

void ConumeRewardClientLogic::SyncActConsume(Guid actId, int diaNum) {
    publicData->SetConsumeSum(actId, diaNum);
}

void ConumeRewardClientLogic::TrtGetReward(Guid actGuid, const Ref<DBConsumeRewardItem>& stage) {
    if (!stage)
        return;
    // Copied out so that the reply does not depend on the stage object; the captured Ref keeps
    // this logic alive until then.
    const int orderid = stage->orderid;
    SendR(IConumeRewardServer::GetConsumeReward, actGuid, orderid)
        .SetCallback([self = Ref(this), actGuid, orderid](bool answered, bool granted) {
            // No answer and a refusal are treated alike: nothing is recorded, and the step stays
            // open to another claim.
            if (!answered || !granted)
                return;
            // Recorded before the event is raised, because the rows ask ConsumeRebateIsGetReward
            // while they redraw.
            self->AddConsumeReward(actGuid, orderid);
            self->RefreshConsumeReward();
        });
}

bool ConumeRewardClientLogic::ConsumeRebateIsGetReward(Guid actid, int orderId) const {
    const List<int>* claimed = publicData->consumeRewardGetList.Find(actid);
    return claimed && claimed->Contains(orderId);
}

int ConumeRewardClientLogic::GetConsumeProcess(Guid actid) const {
    const int* sum = publicData->consumeRewardSum.Find(actid);
    return sum ? *sum : 0;
}

void ConumeRewardClientLogic::AddConsumeReward(Guid actid, int orderid) {
    // The first claim of an activity creates its list. A repeated step does no harm to the lookup,
    // which just asks whether the list contains it.
    publicData->consumeRewardGetList.GetOrAdd(actid).Add(orderid);
}

bool ConumeRewardClientLogic::HasPayShopRebatReady() const {
    return RebateReady(std::nullopt);
}

bool ConumeRewardClientLogic::HasPayShopRebatReady(int group) const {
    return RebateReady(group);
}

bool ConumeRewardClientLogic::RebateReady(std::optional<int> group) const {
    const auto activities = GetPlayerLogic<activity::IActivityPublicLogic>();
    for (const Ref<activity::BaseActivity>& entry :
         activities->GetActivitiesByType(ActivityEnum::ConsumeRebate, true)) {
        const Ref<ConumeRewardActivity> rebate = As<ConumeRewardActivity>(entry);
        if (!rebate || rebate->IsState(ActivityState::Close))
            continue;
        // Skips an activity when both groups are known and differ. Asked for group 2, it passes
        // over an activity of group 3 but looks at one of group 2 or one whose data is no number;
        // without a group it looks at them all.
        if (const std::optional<int> own = GroupOf(*rebate); group && own && *own != *group)
            continue;
        const int total = GetConsumeProcess(rebate->guid);
        // One step is enough. Reaching the amount exactly counts: a step of 100 is ready at a
        // total of 100.
        for (const Ref<DBConsumeRewardItem>& stage : rebate->rebateList)
            if (stage && !ConsumeRebateIsGetReward(rebate->guid, stage->orderid) && stage->num <= total)
                return true;
    }
    return false;
}

void ConumeRewardClientLogic::RegActivityRed(const Ref<Node>& entry, const Ref<activity::IActivity>& activity) {
    if (!entry || !activity)
        return;
    const Ref<RedPointParentID> anchor = entry->Add<RedPointParentID>();
    anchor->SetPointType(PointType::ConsumeRebate);
    // Without a group no ID is set, and the badge goes by its type alone.
    if (const std::optional<int> group = GroupOf(*activity))
        anchor->SetID(*group);
}

} // namespace game::consume_rebate
