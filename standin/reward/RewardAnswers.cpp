#include "standin/reward/RewardAnswers.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "economy/reward/api/RewardCombining.h"
#include "records/reward/Remote.h"
#include "standin/backpack/BackPackAnswers.h"

#include <algorithm>

namespace game::standin {

bool RewardAnswers::Fits(const List<Reward>& rewards) const {
    Dict<eRewardType, List<Reward>> byType;
    for (const Reward& reward : rewards)
        if (reward.count >= 0 && weighers.ContainsKey(reward.mainType))
            byType.GetOrAdd(reward.mainType).Add(reward);
    for (const auto& [type, ofType] : byType)
        if (!weighers[type](ofType))
            return false;
    return true;
}

bool RewardAnswers::AnyBelowNothing(const List<Reward>& rewards) {
    return rewards.Exists([](const Reward& reward) { return reward.count < 0; });
}

bool RewardAnswers::AnyUnkept(const List<Reward>& rewards) const {
    return rewards.Exists(
        [this](const Reward& reward) { return reward.count > 0 && !bookkeepers.ContainsKey(reward.mainType); });
}

Ref<RewardSet> RewardAnswers::Grant(const List<Reward>& rewards, eRewardDisplayType kind) {
    const auto shown = New<RewardData>();
    shown->rewards = Book(rewards);
    shown->rewardEnum = kind;
    gate.Push(IRewardClient::ShowRewardList, shown);
    return shown->rewards;
}

Ref<RewardSet> RewardAnswers::Book(const List<Reward>& rewards) {
    const auto booked = New<RewardSet>();
    for (const Reward& reward : rewards) {
        // A count below nothing, from a row of a table, would take what it names: a giving never takes, so it gives
        // nothing and is not shown.
        if (reward.count < 0)
            continue;
        const auto* book = bookkeepers.Find(reward.mainType);
        Combine(*booked, book && *book ? (*book)(reward) : List<Reward>{reward});
    }
    return booked;
}

bool RewardAnswers::Combines(const Reward& reward) const {
    bool unique = false;
    if (reward.mainType == eRewardType::BackPack)
        if (const Ref<BackPackAnswers> bag = server.Get<BackPackAnswers>())
            unique = bag->IsSingle(BackPackAnswers::ItemType{reward.subType}, reward.id);
    return reward::RewardCombines(reward.mainType, unique);
}

void RewardAnswers::Combine(RewardSet& into, const List<Reward>& rewards) const {
    // The rewards may be the set's own list.
    for (const Reward& reward : List(rewards)) {
        if (!Combines(reward)) {
            into.Add(reward);
            continue;
        }
        // A cell's count is 32 bits on the wire, and the client adds without a check: equal cells are filled up to the
        // bound in turn, and what is left over goes in a cell of its own, so that the cells add up to what was booked.
        // A reward of none merges into the first equal cell, which it leaves as it was, as the client's set does.
        bool merged = false;
        int64_t rest = reward.count;
        for (Reward& cell : into.rewards) {
            if (cell != reward)
                continue;
            merged = true;
            if (rest == 0)
                break;
            const int64_t sum = int64_t{cell.count} + rest;
            cell.count = ClampToInt(sum);
            rest = sum - cell.count;
        }
        if (!merged || rest != 0) {
            Reward extra = reward;
            extra.count = static_cast<int>(rest);
            into.Add(std::move(extra));
        }
    }
}

List<Reward> RewardAnswers::Combined(const List<Reward>& rewards) const {
    const auto combined = New<RewardSet>();
    Combine(*combined, rewards);
    return combined->rewards;
}

List<Reward> RewardAnswers::RewardsOf(int rewardId) const {
    return RowOf(rewardId, false);
}

List<Reward> RewardAnswers::RewardsAtTurn(int rewardId) const {
    return RowOf(rewardId, true);
}

List<Reward> RewardAnswers::RowOf(int rewardId, bool leaveOutUnknownTypes) const {
    const SampleTable& table = server.Table("reward");
    List<Reward> rewards;
    for (int n = 1; table.HasRow(rewardId) && table.HasColumn(Format("r{0}", n)); ++n) {
        const auto cell = [&](const char* column) { return table.Int(rewardId, Format(column, n)); };
        if (cell("r{0}") < 0)
            continue;
        if (leaveOutUnknownTypes && !KnowsType(cell("r{0}"))) {
            console::Error(
                Format("reward {0} r{1}: no reward type {2}; the reward is left out", rewardId, n, cell("r{0}")));
            continue;
        }
        Reward& reward = rewards.Add(MakeReward(cell("r{0}"), cell("r{0}_p1"), cell("r{0}_p2")));
        reward.quality = cell("r{0}_p3");
        reward.effect = table.Text(rewardId, Format("r{0}_p4", n));
    }
    return Combined(rewards);
}

bool RewardAnswers::KnowsType(int type) const {
    const SampleTable& types = server.Table("RewardEnumTranslate");
    for (const int row : types.ids())
        if (types.Int(row, "TargetType") == type)
            return true;
    return false;
}

Reward RewardAnswers::MakeReward(int type, int id, int count) const {
    const SampleTable& types = server.Table("RewardEnumTranslate");
    for (const int row : types.ids())
        if (types.Int(row, "TargetType") == type)
            return {eRewardType{types.Int(row, "MainType")}, types.Int(row, "SubType"), id, count};
    throw Error(Format("no reward type {0}", type));
}

std::optional<List<Reward>> RewardAnswers::Times(const List<Reward>& rewards, int times) {
    List<Reward> multiplied;
    for (const Reward& reward : rewards) {
        const int64_t total = int64_t{reward.count} * times;
        if (total != ClampToInt(total))
            return std::nullopt;
        multiplied.Add(reward).count = static_cast<int>(total);
    }
    if (AnyBelowNothing(multiplied))
        return std::nullopt;
    return multiplied;
}

} // namespace game::standin
