#include "standin/reward/RewardAnswers.h"

#include "base/Excerpt.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "economy/reward/api/RewardCombining.h"
#include "records/reward/Remote.h"
#include "standin/backpack/BackPackAnswers.h"

#include <algorithm>

namespace game::standin {
namespace {

/// Digits, a sign before them at most, and spaces around.
bool IsWholeNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    const size_t digits = !trimmed.empty() && (trimmed[0] == '-' || trimmed[0] == '+') ? 1 : 0;
    return trimmed.size() > digits &&
           std::all_of(trimmed.begin() + static_cast<std::ptrdiff_t>(digits), trimmed.end(), IsDigit);
}

} // namespace

bool RewardAnswers::Knows(const Reward& reward) const {
    const auto* knows = knowers.Find(reward.mainType);
    return !knows || !*knows || (*knows)(reward);
}

bool RewardAnswers::Fits(const List<Reward>& rewards) const {
    if (rewards.Exists([this](const Reward& reward) { return reward.count > 0 && !Knows(reward); }))
        return false;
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
        // A count below 0 stays a cell of its own, and takes nothing from an equal one: merged, it would pay that one
        // less, unseen by a refusal of cells below 0.
        if (reward.count < 0 || !Combines(reward)) {
            into.Add(reward);
            continue;
        }
        // A cell's count is 32 bits on the wire, and the client adds without a check: equal cells are filled up to the
        // bound in turn, and what is left over goes in a cell of its own, so that the cells add up to what was booked.
        // A reward of none merges into the first equal cell, which it leaves as it was, as the client's set does.
        bool merged = false;
        int64_t rest = reward.count;
        for (Reward& cell : into.rewards) {
            if (cell != reward || cell.count < 0)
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

List<Reward> RewardAnswers::RowOf(int rewardId, bool granted) const {
    const SampleTable& table = server.Table("reward");
    if (!table.HasRow(rewardId)) {
        if (granted && rewardId > 0)
            console::Error(Format("reward {0}: the table has no such row; nothing of it is paid", rewardId));
        return {};
    }
    List<Reward> rewards;
    for (int n = 1; table.HasColumn(Format("r{0}", n)); ++n) {
        const auto cell = [&](const char* column) { return table.Int(rewardId, Format(column, n)); };
        const int type = cell("r{0}");
        if (type < 0)
            continue;
        const auto leaveOut = [&](const std::string& why) {
            console::Error(Format("reward {0} r{1}: {2}; the reward is left out", rewardId, n, why));
        };
        if (granted && !KnowsType(type)) {
            leaveOut(Format("no reward type {0}", type));
            continue;
        }
        // The count as its cell holds it: one that an int cannot carry would read as 0, and give nothing unawares.
        const std::string& countText = table.Text(rewardId, Format("r{0}_p2", n));
        int count = 0;
        if (!IsBlank(countText) && !TryParseInt(countText, count)) {
            const std::string why = Format("count {0} is {1}", Excerpt(countText, 40),
                                           IsWholeNumber(countText) ? "past an int" : "no number");
            if (!granted)
                throw Error(Format("reward {0} r{1}: {2}", rewardId, n, why));
            leaveOut(why);
            continue;
        }
        Reward reward = MakeReward(type, cell("r{0}_p1"), count);
        reward.quality = cell("r{0}_p3");
        reward.effect = table.Text(rewardId, Format("r{0}_p4", n));
        if (granted && count < 0) {
            leaveOut(Format("count {0} is below 0", count));
            continue;
        }
        if (granted && count > 0 && !Knows(reward)) {
            leaveOut(Format("type {0} names id {1}, which the tables lack", type, reward.id));
            continue;
        }
        rewards.Add(std::move(reward));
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
