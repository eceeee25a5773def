#pragma once

// The operations of Reward and RewardSet that need a table or the rules of a type, and so cannot be members of the
// records.

#include "records/reward/RewardSet.h"

#include <optional>
#include <string>

namespace game {
class AssertContont;
}

namespace game::reward {

/// The reward that the cells of a table describe. `rewardTemplateid` is a "TargetType" of RewardEnumTranslate; an
/// unknown one is logged and gives main and sub type 0.
Reward MakeByResource(int rewardTemplateid, int id, int count, int quality = 0, NullableString effect = {});

/// The main and sub type of a "TargetType" of RewardEnumTranslate; nothing, silently, for an unknown one.
std::optional<Reward> TranslateRewardType(int rewardTemplateid);

/// Negative when `a` goes first: by falling main type, then by falling sub type, then as the type's rules say.
int CompareTo(const Reward& a, const Reward& b);
void Sort(RewardSet& set);

// For the checks of a table that names rewards.
void CheckResource(const Reward& reward, AssertContont& assertContont, const std::string& title);
void CheckResource(int templateType, int id, AssertContont& assertContont, const std::string& title);

} // namespace game::reward
