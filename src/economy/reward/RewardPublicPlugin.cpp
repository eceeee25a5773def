/*
 * Holds the rule handlers of the reward types and answers questions about rewards through them.
 * Combining, checking and naming all look up the handler by the reward's main type, and each has a
 * fallback when there is none. Rewards can also be fetched by the id of their table row. The
 * handlers live in the singleton, so they must be registered while it exists.
 */
#include "economy/reward/api/RewardPublicPlugin.h"

#include "economy/reward/Tables.h"
#include "framework/log/MyLog.h"

namespace game::reward {

RewardPublicPlugin::RewardPublicPlugin() {
    // RewardSet asks through this hook whether a reward may be combined. The handler is looked up
    // at each call, so modules can register after this constructor; a type without one is not
    // combined.
    RewardSet::canCombine = [](const Reward& reward) {
        const Ref<IRewardPublicPlugin> rules = GetRewardPublic(reward.mainType);
        return rules && rules->CheckRewardCombined(reward);
    };
}

void RewardPublicPlugin::ClearSingleton() {
    RewardSet::canCombine = nullptr;
    Singleton::ClearSingleton();
}

Task<> RewardPublicPlugin::ReadyResources() {
    // Rows of the reward table translate their slot types through this table while they are built.
    WillLoadPublic<rewardEnumTranslateTable>("RewardEnumTranslate");
    WillLoadPublic<RewardTable>("reward");
    WillLoadLocalized<RewardsTable>("reward_s");
    return {};
}

void RewardPublicPlugin::RegisterRewardPublic(eRewardType type, Ref<IRewardPublicPlugin> rewardPublic) {
    singleton()->rewardPublicDic.Set(type, std::move(rewardPublic));
}

Ref<IRewardPublicPlugin> RewardPublicPlugin::GetRewardPublic(eRewardType type) {
    // A record may still be decoding when the plugin goes.
    const Ref<RewardPublicPlugin> plugin = singleton();
    return plugin ? plugin->rewardPublicDic.Get(type) : nullptr;
}

// Returns true for a reward that passes. A main type without a handler fails and reports an error.
bool RewardPublicPlugin::CheckRewardInvalid(const Reward& reward, const Action<const std::string&>& onError) {
    const Ref<IRewardPublicPlugin> rules = GetRewardPublic(reward.mainType);
    if (!rules) {
        Invoke(onError, Format("CheckRewardInvalid: rewardType = {0} 找不到对应的处理模块", reward.mainType));
        return false;
    }
    bool valid = true;
    // The callback refers to locals, so the handler has to call it before it returns. If it calls
    // more than once, the last verdict counts; if it doesn't call, the reward passes.
    rules->CheckRewardVaild(reward, [&](bool isValid, const std::string& errormsg) {
        if (!isValid)
            Invoke(onError, errormsg);
        valid = isValid;
    });
    return valid;
}

std::string RewardPublicPlugin::GetRewardName(const Reward& re) {
    const Ref<IRewardPublicPlugin> rules = GetRewardPublic(re.mainType);
    return rules ? rules->GetRewardName(re) : std::string();
}

Ref<RewardSet> RewardPublicPlugin::GetRewardsByID(int rewardID) {
    Ref<RewardSet> list;
    GetRewardsByID(rewardID, list);
    return list;
}

bool RewardPublicPlugin::GetRewardsByID(int rewardID, Ref<RewardSet>& list) {
    // Any set passed in is replaced, so `list` is never null afterwards. Copying into a new set
    // keeps callers from changing the table row.
    list = New<RewardSet>();
    if (const Ref<reward_ITEM> row = RewardTable::Find(rewardID)) {
        list->AddRewardSet(row->rewards);
        return true;
    }
    // A negative id, such as -1, quietly gives an empty set and false; 0 or more without a row is
    // logged as well.
    if (rewardID >= 0)
        MyLog::LogError("RewardPublicPlugin-GetRewardsByID:RewardTable-GetItemByID {0} is null", rewardID);
    return false;
}

Ref<IRewardSTemplate> RewardPublicPlugin::GetRewardSTemplate(int id) {
    return RewardsTable::Find(id);
}

} // namespace game::reward
