#include "standin/explore/ExploreAnswers.h"

#include "base/Text.h"
#include "modes/explore/api/IExploreClientLogic.h"
#include "records/explore/Remote.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"

#include <algorithm>
#include <cstdlib>

namespace game::standin {
namespace {

using namespace explore;

constexpr int StartGroup = 3;
constexpr int MoreCount = 5;
constexpr int SpecialEvery = 3;
/// The reward row of the special result.
constexpr int SpecialReward = 3703;

} // namespace

ExploreAnswers::ExploreAnswers(GameServer& server) : Answers(server), db(Save<ExplorePublicDatas>(ExploreLogicId)) {
    // The groups before the newest are filled, as the storehouse opens a group once the one before is.
    db->curGroup = StartGroup;
    Dict<int, Ref<StoreHouseGroupData>> changed;
    for (int group = 1; group < StartGroup; ++group)
        while (!Filled(group))
            Find(group, changed);
    Find(StartGroup, changed);
    gate.On(IExploreServer::Explore, [this](int chapter, ExploreTypeEnum type) { return Explore(chapter, type); });
}

void ExploreAnswers::OnNewCharacter(DateTime) {
    db->curGroup = 1;
    db->groupData.Clear();
    results = 0;
}

bool ExploreAnswers::Filled(int group) const {
    const Ref<StoreHouseGroupData> data = db->groupData.Get(group);
    const SampleTable& items = server.Table("storehouse");
    for (const int id : items.ids())
        if (items.Int(id, "group") == group && !(data && data->Items.Get(id)))
            return false;
    return true;
}

void ExploreAnswers::Find(int group, Dict<int, Ref<StoreHouseGroupData>>& changed) {
    Ref<StoreHouseGroupData> data = db->groupData.Get(group);
    if (!data) {
        data = New<StoreHouseGroupData>();
        data->group = group;
        db->groupData.Set(group, data);
    }
    const SampleTable& items = server.Table("storehouse");
    for (const int id : items.ids())
        if (items.Int(id, "group") == group && !data->Items.Get(id)) {
            data->Items.Set(id, true);
            break;
        }
    changed.Set(group, data);
}

Ref<ExploreResultData> ExploreAnswers::Explore(int chapter, ExploreTypeEnum type) {
    const auto result = New<ExploreResultData>();
    const SampleTable& chapters = server.Table("explore");
    const int times = type == ExploreTypeEnum::More ? MoreCount : 1;
    if (std::exchange(refuseNext, false) || !chapters.HasRow(chapter) ||
        !server.Get<SystemOpenAnswers>()->IsUnlocked(chapters.Int(chapter, "systemOpenID")))
        return result;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    List<int> shown;
    for (const std::string& piece : Split(chapters.Text(chapter, "rewardShow"), '#'))
        if (const int id = std::atoi(piece.c_str()); id > 0)
            shown.Add(id);
    // The results show every cell of their rows, and a cell below nothing would show a taking that the books pass
    // over: such an exploration is refused before it is paid, as goods of such a row are, and so is one whose rewards
    // would not be booked whole, or that names a row that the reward table lacks, which would pay nothing. Each row is
    // read once.
    List<Reward> normal;
    for (const int id : shown) {
        const std::optional<List<Reward>> row = rewards->PaidRewardsOf(id);
        if (!row)
            return result;
        normal.AddRange(*row);
    }
    bool special = false;
    for (int i = 1; i <= times; ++i)
        special = special || (results + i) % SpecialEvery == 0;
    const std::optional<List<Reward>> specials =
        special ? rewards->PaidRewardsOf(SpecialReward) : std::optional<List<Reward>>(List<Reward>());
    if (!specials)
        return result;
    List<Reward> weighed;
    for (int i = 1; i <= times; ++i) {
        weighed.AddRange(normal);
        if ((results + i) % SpecialEvery == 0)
            weighed.AddRange(*specials);
    }
    if (!rewards->FitsPaid(weighed))
        return result;
    // Read checked: a currency of no number would read as the currency 0.
    const std::optional<int> money = chapters.Number(chapter, "moneyType");
    if (!money || !server.Get<MoneyAnswers>()->Spend(static_cast<MoneyAnswers::Currency>(*money), times))
        return result;
    result->isScucess = true;
    List<Reward> granted;
    for (int i = 0; i < times; ++i) {
        const auto set = New<RewardSetInfo>();
        rewards->Combine(*set->normalReward, normal);
        if (++results % SpecialEvery == 0)
            rewards->Combine(*set->specialRewards, *specials);
        granted.AddRange(set->normalReward->rewards);
        granted.AddRange(set->specialRewards->rewards);
        result->Rewards.Add(set);
        Find(db->curGroup, result->shgDatas);
        if (Filled(db->curGroup) && server.Table("storehousegroup").HasRow(db->curGroup + 1))
            ++db->curGroup;
    }
    rewards->Book(granted);
    result->newestGroup = db->curGroup;
    return result;
}

} // namespace game::standin
