/*
 * Gives currencies their behaviour as rewards: checking, naming, creating and adding them to a
 * set. Validity rests on CheckHaveMoney, so a reward id is good exactly when the money table has
 * its row.
 */
#include "economy/money/MoneyReward.h"

#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/money/api/MoneyRewards.h"
#include "framework/log/MyLog.h"

namespace game::money {
namespace {

/// -1 when the set has none of that currency.
int IndexIn(const RewardSet& rs, Currency t) {
    // The type is compared too, because id alone does not say what kind of reward an entry is.
    return rs.rewards.FindIndex(
        [t](const Reward& entry) { return entry.mainType == eRewardType::Money && entry.id == ToNumber(t); });
}

} // namespace

void MoneyReward::CheckRewardVaild(const Reward& re, const Verdict& callback) const {
    const bool valid = MoneyPublicPlugin::CheckHaveMoney(re.id);
    // The callback runs before this method returns, with an empty text when the id is valid.
    Invoke(callback, valid, valid ? "" : Format("货币，id:{0} 不存在", re.id));
}

std::string MoneyReward::GetRewardName(const Reward& re) const {
    const Ref<IMoneySTemplate> texts = MoneyPublicPlugin::GetMoneySTemplate(Currency{re.id});
    return texts ? texts->I_name() : "";
}

std::optional<Reward> MoneyRewardCreator::TryMake(int id, int count) {
    if (MoneyPublicPlugin::CheckHaveMoney(id))
        return Reward{.mainType = eRewardType::Money, .subType = -1, .id = id, .count = count};
    MyLog::LogError("MoneyReward-Make-{0} is invalid", id);
    return {};
}

void MoneyRewardSetExt::AddMoney(RewardSet& rs, Currency t, int count) {
    // The row is checked first, so value() below cannot fail: TryMake gives nothing only for a
    // missing row. With 50 of a currency in the set, adding 30 leaves one entry of 80.
    if (!MoneyPublicPlugin::CheckHaveMoney(ToNumber(t)))
        MyLog::LogError("MoneyReward-AddMoney-{0} is invalid", t);
    else if (const int index = IndexIn(rs, t); index >= 0)
        rs.rewards[index].count += count;
    else
        rs.AddReward(MoneyRewardCreator::TryMake(ToNumber(t), count).value());
}

void MoneyRewardSetExt::ClearMoney(RewardSet& rs, Currency t) {
    rs.RemoveAt(IndexIn(rs, t));
}

} // namespace game::money
