#pragma once

// Rewards do not know what a currency, an item or a hero is. The feature that owns a main type supplies two handlers:
//
//     // its plugin's ReadyResources, since the rows of the reward table merge by these rules
//     RewardPublicPlugin::RegisterRewardPublic(eRewardType::Hero, New<HeroReward>());
//     // its logic's Load
//     GetPlayerLogic<IRewardLogic>()->RegisterRewardPublic(eRewardType::Hero, this);
//
// A type without rules never merges, and one without a display gets no cell.

#include "base/Callback.h"
#include "economy/reward/api/ICountableGrid.h"
#include "records/reward/Reward.h"

#include <optional>

namespace game {
class Image;
class ResourceSet;
} // namespace game

namespace game::reward {

/// The rules of one main type.
class IRewardPublicPlugin {
public:
    using Verdict = Action<bool /*isValid*/, const std::string& /*errormsg*/>;

    virtual ~IRewardPublicPlugin() = default;

    /// Whether an equal reward in a set may absorb this one. Also asked on the threads that decode records and build
    /// rows, so it may read tables and nothing else.
    virtual bool CheckRewardCombined(const Reward& re) const = 0;
    /// Calls back before it returns. A reward about which it says nothing is valid.
    virtual void CheckRewardVaild(const Reward& re, const Verdict& callback) const = 0;
    /// The comparer of two rewards of the same sub type: negative when `x` goes first.
    virtual int Compare(const Reward& x, const Reward& y) const { return 0; }
    virtual std::string GetRewardName(const Reward& re) const = 0;
};

/// What a plain icon cell shows.
struct SimpleRewardData {
    std::string img;
    std::string iconset; // the folder under UI/Dynamic/
    int count = 0;
};

using CustomRewardMaker = std::function<Ref<Node>(const Reward& reward, const Ref<Node>& root)>;

/// How one main type is drawn. Whatever the type lacks is null.
class IRewardPublicClient {
public:
    virtual ~IRewardPublicClient() = default;

    /// The large presentation that interrupts the pop-up, such as the card of a new hero. It loads through `resource`,
    /// and calls `click` when the player dismisses it.
    virtual Ref<Node> RewardShow(const Reward& reward, const Ref<Node>& root, Action<> click,
                                 const Ref<ResourceSet>& resource) {
        return nullptr;
    }
    /// `showDetail` asks for the detailed tip on a tap.
    virtual Ref<ICountableGrid> CreateReward(const Reward& reward, const Ref<Node>& root, bool showNum,
                                             bool showDetail) = 0;
    virtual std::optional<SimpleRewardData> GetSimpleRewardData(const Reward& reward) { return std::nullopt; }
    /// Builds the reward's object with the caller's own maker.
    virtual Ref<Node> CreateCustomReward(const Reward& reward, const Ref<Node>& root,
                                         const CustomRewardMaker& createAction) {
        return nullptr;
    }
    virtual void LoadImg(const Reward& reward, const Ref<Image>& img) {}
};

} // namespace game::reward
