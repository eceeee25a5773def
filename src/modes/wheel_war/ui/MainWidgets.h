#pragma once

// The widgets that the main and the challenge windows share: a slot of the chosen pool, one star reward of the day,
// and the rules page with the ranking rewards of the two tiers.

#include "ui/core/UIItemWidget.h"

namespace game::hero {
class IHero;
}

namespace game::wheel_war {

struct clrankStarRewardItem;

/// One place of the chosen pool; empty at first.
class WheelWarSelectHeroHeadItem final : public UIItemWidget {
public:
    static void Describe(Class<WheelWarSelectHeroHeadItem>& c);

    void InsertHero(const Ref<hero::IHero>& hero);
    /// The remove button.
    void RemoveHero();
    bool HasHero() const { return hasHero; }

    Action<const Ref<hero::IHero>&> removeAction;

private:
    void OnCreate() override;

    Ref<Node> bg;
    Ref<Node> heroRoot;
    Ref<Node> removeBtn;
    bool hasHero = false;
    Ref<hero::IHero> hero;
};

/// A star reward of the day: its icons while it waits, the received mark once the server granted it.
class WheelWarTodayRewardItem final : public UIItemWidget {
public:
    static void Describe(Class<WheelWarTodayRewardItem>& c);

    void SetData(const Ref<clrankStarRewardItem>& rewardItem, bool fetched);

private:
    Ref<Node> rewardRoot;
    Ref<Image> fetchSign;
    Ref<Label> starCountTxt;
};

/// One tier's block of the rules page.
class WheelWarRegularChildRootUI final : public UIItemWidget {
public:
    static void Describe(Class<WheelWarRegularChildRootUI>& c);

    void Init(int rankId, const std::string& titlestr, const std::string& intro);

private:
    Ref<Label> title;
    Ref<Label> timeRegular;
    Ref<Node> rewardItemRoot;
    Ref<Label> rankingTitle;
};

/// One band of places of a block, with its rewards.
class WheelWarRegularRewardItemUI final : public UIItemWidget {
public:
    static void Describe(Class<WheelWarRegularRewardItemUI>& c);

    void InitMsg(const std::string& ranking, int rewardID);

private:
    Ref<Label> rankingTxt;
    Ref<Node> rewardsRoot;
    float gridWidth = 64;
};

/// Today's star rewards of the tier under `root`, the first `fetchedCount` as received. False when the tier has none.
bool ShowTodayRewards(UIItemWidget& owner, const Ref<Node>& root, int tierId, int fetchedCount);
/// The two blocks of the rules page, made in `owner`'s resources.
List<Ref<Node>> CreateRegularRoot(UIItemWidget& owner);

} // namespace game::wheel_war
