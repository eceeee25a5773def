#pragma once

// The pieces of the guild-boss windows: a boss's tip, the row of boss slots, the damage bar that both the boss window
// and the victory window run, and the sections and rows of the rules' reward list.

#include "base/Callback.h"
#include "records/guild/PersonBattle.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
class Slider;
class Tween;
} // namespace game

namespace game::guild {

/// A boss's level and best damage today, over its slot.
class UnionBossTip final : public UIItemWidget {
public:
    static void Describe(Class<UnionBossTip>& c);

    /// Level 1 and no damage without a record.
    void InitData(const Ref<UnionPersonBattleBossData>& record);
    /// Where the boss's model stands: the layout's scaled anchor, or the slot itself.
    Ref<Node> ModelRoot() const { return modelRoot ? modelRoot : node(); }

private:
    Ref<Node> modelRoot;
    Ref<Node> alreadyBattleSign;
    Ref<Label> damageTxt;
    Ref<Label> levelTxt;
};

/// The slots of the bosses shown, in the order of the boss types.
class UnionBattleSceneUI final : public UIItemWidget {
public:
    static void Describe(Class<UnionBattleSceneUI>& c);

    List<Ref<UnionBossTip>> MonstersRoot;
};

/// The bar of the total damage: how far into its reward level, and the level of all levels.
class DamageBar final : public Object {
public:
    DamageBar(Ref<Slider> bar, Ref<Label> levelProcess) : bar(std::move(bar)), levelProcess(std::move(levelProcess)) {}

    /// Puts the bar at that total; false when the reward table has no row for it.
    bool Show(double damage);
    /// Runs the bar from the total last shown to `to`, at `speed` bar units a second, each unit a level passed.
    Ref<Tween> RunTo(double to, float speed, Action<> complete);

private:
    void SetLevel(int level);

    Ref<Slider> bar;
    Ref<Label> levelProcess;
    int fromLevel = 0;
    float remembered = 0;
};

/// One section of the rules' reward list: damage rewards or the star's rewards, row by row of the reward table.
class UnionRegularChildRoot final : public UIItemWidget {
public:
    static void Describe(Class<UnionRegularChildRoot>& c);

    enum class RewardsType { DamageReward = 1, TodayStarReward = 2 };

    void Init(RewardsType type, std::string titlestr, std::string intro);

private:
    Ref<Label> title;
    Ref<Label> timeRegular;
    Ref<Node> rewardItemRoot;
};

/// A damage amount and the rewards that go with it.
class UnionRegularRewardItemUI final : public UIItemWidget {
public:
    static void Describe(Class<UnionRegularRewardItemUI>& c);

    void InitMsg(int64_t ranking, int rewardID);

private:
    Ref<Label> damageV;
    Ref<Node> rewardsRoot;
    float gridWidth = 80;
};

} // namespace game::guild
