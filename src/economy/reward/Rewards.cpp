/*
 * Makes, orders and checks single rewards. The type numbers written in tables are turned into a
 * main type and a subtype by the translation table, and questions that depend on the type go to
 * the handler of the main type.
 */
#include "economy/reward/api/Rewards.h"

#include "economy/reward/Tables.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"

namespace game::reward {

// An unknown type is logged but still gives a reward: it keeps the default main type and subtype
// and takes the id, count, quality and effect passed in.
Reward MakeByResource(int rewardTemplateid, int id, int count, int quality, NullableString effect) {
    const std::optional<Reward> kind = rewardEnumTranslateTable::singleton()->TranslateRewardType(rewardTemplateid);
    if (!kind)
        MyLog::LogError("Reward-MakeByResource-{0} is invalid", rewardTemplateid);
    Reward reward = kind.value_or(Reward());
    reward.id = id;
    reward.count = count;
    reward.quality = quality;
    reward.effect = std::move(effect);
    return reward;
}

// Unlike MakeByResource, this may be called while there is no translation table; it then returns
// nothing.
std::optional<Reward> TranslateRewardType(int rewardTemplateid) {
    const Ref<rewardEnumTranslateTable> table = rewardEnumTranslateTable::singleton();
    return table ? table->TranslateRewardType(rewardTemplateid) : std::nullopt;
}

int CompareTo(const Reward& a, const Reward& b) {
    if (a.mainType != b.mainType)
        return static_cast<int>(b.mainType) - static_cast<int>(a.mainType);
    if (a.subType != b.subType)
        return b.subType - a.subType;
    // Both main types are equal here, so one handler can compare the two. Without it they count as
    // equal.
    const Ref<IRewardPublicPlugin> rules = RewardPublicPlugin::GetRewardPublic(a.mainType);
    return rules ? rules->Compare(a, b) : 0;
}

void Sort(RewardSet& set) {
    set.rewards.Sort(CompareTo);
}

void CheckResource(const Reward& reward, AssertContont& assertContont, const std::string& title) {
    std::string error;
    // Must run before the message is built, because the callback fills `error`.
    const bool valid = RewardPublicPlugin::CheckRewardInvalid(reward, [&](const std::string& text) { error = text; });
    assertContont.True(valid, title + ":" + error);
}

void CheckResource(int templateType, int id, AssertContont& assertContont, const std::string& title) {
    const std::optional<Reward> kind = rewardEnumTranslateTable::singleton()->TranslateRewardType(templateType);
    assertContont.True(kind.has_value(), Format("{0}: 无法转换合适的类型，templateType:{1}", title, templateType));
    // The check goes on after a failed translation, with a default reward that has just its id
    // set, so a second failure may be recorded for the same entry.
    Reward reward = kind.value_or(Reward());
    reward.id = id;
    CheckResource(reward, assertContont, title);
}

} // namespace game::reward
