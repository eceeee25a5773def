#pragma once

#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/reward/Enums.h"

namespace game {

/// One thing that the player gets, pays or may win. A default one is the empty reward. What needs a table or the rules
/// of its type, such as its order, is in economy/reward/api/Rewards.h.
struct Reward {
    static void Describe(Class<Reward>& c);

    eRewardType mainType = eRewardType::Money;
    int subType = 0; // the kind within the main type, such as the type of an item
    int id = 0;      // the template of what is given
    int count = 0;
    eRewardSystem system = eRewardSystem::UnKown;
    Guid rewardGuid; // the very object given; empty when only a template is named
    int quality = 0;
    NullableString effect; // drawn over the reward's cell

    /// Rewards are equal when they give the same thing, whatever their counts.
    bool operator==(const Reward& other) const {
        return mainType == other.mainType && subType == other.subType && id == other.id;
    }
    /// This reward with the other's count added. The two need not be equal.
    Reward operator+(const Reward& other) const {
        Reward sum = *this;
        sum.count += other.count;
        return sum;
    }

    /// Main type, sub type, id and count: "1,3,1001,5".
    std::string ToString() const;
};

} // namespace game
