/*
 * Gives reward tests a game that is already entered, with one handler object registered for two
 * reward types. The fixture registers that object both with the public plugin and with the
 * player's reward logic, so either route reaches the same handlers and the same count of shows.
 * Small helpers build rewards and sets, and turn a set into one line of text to compare.
 */
#pragma once

#include "economy/reward/Tables.h"
#include "economy/reward/api/IRewardGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "records/reward/Remote.h"
#include "tests/shell/support/GameTest.h"
#include "ui/core/Instances.h"
#include "ui/windows/View.h"

namespace game::reward {

// Main types that no feature owns.
constexpr eRewardType Coins{70};  // merge
constexpr eRewardType Cards{71};  // do not, go by rising id, and have a show
constexpr eRewardType Unseen{72}; // have no handlers

inline Reward Of(eRewardType type, int id, int count = 1) {
    return {.mainType = type, .id = id, .count = count};
}

inline Ref<RewardSet> SetOf(List<Reward> rewards) {
    const auto set = New<RewardSet>();
    set->rewards = std::move(rewards);
    return set;
}

/// "70,0,1,5 71,0,2,1"
inline std::string Listed(const Ref<RewardSet>& set) {
    std::string text;
    for (const Reward& reward : *set)
        text += (text.empty() ? "" : " ") + reward.ToString();
    return text;
}

class TestHandlers final : public Object, public IRewardPublicPlugin, public IRewardPublicClient {
public:
    bool CheckRewardCombined(const Reward& re) const override { return re.mainType == Coins; }
    // The callback runs for id 0 alone; a reward with another id gets no call, so silence stands
    // for acceptance.
    void CheckRewardVaild(const Reward& re, const Verdict& callback) const override {
        if (re.id == 0)
            callback(false, "no id");
    }
    // The sign of the difference gives the order: id 3 against id 5 gives -2, so 3 comes first.
    int Compare(const Reward& x, const Reward& y) const override { return x.id - y.id; }
    std::string GetRewardName(const Reward& re) const override { return "thing"; }

    Ref<ICountableGrid> CreateReward(const Reward& reward, const Ref<Node>& root, bool, bool) override {
        const auto cell = CreateWidget<ICountableGrid>("UI/Reward/RewardGrid", root);
        cell->GetTransform()->SetName("cell");
        cell->SetCountText(ToText(reward.count));
        return cell;
    }
    std::optional<SimpleRewardData> GetSimpleRewardData(const Reward& reward) override {
        return reward.mainType == Coins ? std::optional(SimpleRewardData{"gold", "Box", reward.count}) : std::nullopt;
    }
    Ref<Node> RewardShow(const Reward& reward, const Ref<Node>& root, Action<> click,
                         const Ref<ResourceSet>& resource) override {
        // Other types leave before the count, so shows rises just for cards that are built.
        if (reward.mainType != Cards)
            return nullptr;
        ++shows;
        const Ref<Node> card = resource->AddGameInstanceAsSubObject("UI/Skin/Button", root);
        card->SetName("card");
        card->Get<Button>()->onClick.Add(this, click);
        return card;
    }

    int shows = 0;
};

class RewardTest : public GameTest {
protected:
    // The handlers member, though declared last, is built before this body runs, so it can be
    // registered here.
    RewardTest() {
        EnterGame();
        for (const eRewardType type : {Coins, Cards}) {
            RewardPublicPlugin::RegisterRewardPublic(type, handlers);
            logic()->RegisterRewardPublic(type, handlers);
        }
    }

    static Ref<IRewardLogic> logic() { return GetPlayerLogic<IRewardLogic>(); }

    const Ref<TestHandlers> handlers = New<TestHandlers>();
};

using Texts = std::vector<std::string>;

} // namespace game::reward
