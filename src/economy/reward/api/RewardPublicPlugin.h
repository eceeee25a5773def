#pragma once

// What can be asked about rewards without a player: the rules of each main type, and the rows of the reward tables.
// It is ready from the first plugin's ReadyResources on; the rows are there once the tables have loaded.

#include "base/Dict.h"
#include "economy/reward/api/RewardHandlers.h"
#include "framework/Singleton.h"
#include "records/reward/RewardSet.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game::reward {

/// The texts of a row of the reward table.
class IRewardSTemplate {
public:
    virtual ~IRewardSTemplate() = default;
    virtual const std::string& I_name() const = 0;
    virtual const std::string& I_desc() const = 0;
    virtual const std::string& I_tips() const = 0;
};

class RewardPublicPlugin : public Singleton<RewardPublicPlugin, FeaturePlugin> {
public:
    /// Replaces an earlier handler. Other threads read the handlers without a lock, so register in ReadyResources.
    static void RegisterRewardPublic(eRewardType type, Ref<IRewardPublicPlugin> rewardPublic);
    /// Null for a type without rules.
    static Ref<IRewardPublicPlugin> GetRewardPublic(eRewardType type);

    /// Despite its name, true for a valid reward. For any other, `onError` gets the reason.
    static bool CheckRewardInvalid(const Reward& reward, const Action<const std::string&>& onError = {});
    /// Empty for a type without rules.
    static std::string GetRewardName(const Reward& re);

    /// A copy of the rewards of a row. Without the row the set is empty, and that is logged unless the id is negative.
    static Ref<RewardSet> GetRewardsByID(int rewardID);
    /// The same, and tells whether there is such a row.
    static bool GetRewardsByID(int rewardID, Ref<RewardSet>& list);
    /// Null without a row.
    static Ref<IRewardSTemplate> GetRewardSTemplate(int id);

    Task<> ReadyResources() override;
    void ClearSingleton() override;

protected:
    RewardPublicPlugin();

private:
    Dict<eRewardType, Ref<IRewardPublicPlugin>> rewardPublicDic;
};

} // namespace game::reward
