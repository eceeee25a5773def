#pragma once

// The battle's windows, and what the replay asks of the HUD and the result windows. The windows themselves come from
// another feature; until they are registered the lookups give null and the replay skips those steps.

#include "base/List.h"
#include "base/Ref.h"

namespace game {
class RewardSet;
class RewardGroupSet;
} // namespace game

namespace game::drop {
class DropNetData;
struct DropData;
} // namespace game::drop

namespace game::battle {
class PlaceFightData;
}

namespace game::stage {
class Role;
}

namespace game::replay {

constexpr const char* BattleUIName = "BattleUI";
constexpr const char* BuffGridTipName = "BuffGridTip";
constexpr const char* SkillGridTipName = "SkillGridTip";
constexpr const char* BattleVictoryUIName = "BattleVictoryUI";
constexpr const char* BattleDefeatUIName = "BattleDefeatUI";
constexpr const char* BattleStaticsUIName = "BattleStaticsUI";
constexpr const char* BattleRuleUIName = "BattleRuleUI";
constexpr const char* BuffGridsUIName = "BuffGridsUI";

/// The battle HUD as the replay drives it.
class IBattleUI {
public:
    virtual ~IBattleUI() = default;

    /// The opening animation.
    virtual void StartUI() = 0;
    virtual void ShowRound(int round) = 0;
    virtual void ShowWave(int now, int max) = 0;
    /// A camp's actions of the half-round are done.
    virtual void RoundAttackOver(int camp) = 0;
    /// Mode 1: the fighter was removed; 0: it moves up.
    virtual void FlyHead(const Ref<stage::Role>& role, int camp, int fromSlot, int toSlot, int mode) = 0;
    /// A caption of a hero fighter, by client text id.
    virtual void ShowRoleTipItem(const Ref<stage::Role>& role, int textId) = 0;
    virtual void SetVisible(bool visible) = 0;
    /// The player used the skip button.
    virtual bool jumpFight() const = 0;
};

class IBattleVictoryUI {
public:
    virtual ~IBattleVictoryUI() = default;

    virtual void SetData(const Ref<battle::PlaceFightData>& data, const Ref<drop::DropData>& drop) = 0;
    virtual void SetData(const Ref<battle::PlaceFightData>& data, const Ref<RewardSet>& reward) = 0;
    virtual void SetData(const Ref<battle::PlaceFightData>& data, const Ref<RewardGroupSet>& reward) = 0;
    /// `rewardIDs` may be empty.
    virtual void SetData(const Ref<battle::PlaceFightData>& data, const Ref<drop::DropNetData>& drop,
                         const List<int>& rewardIDs) = 0;
};

class IBattleStaticsUI {
public:
    virtual ~IBattleStaticsUI() = default;

    virtual void SetData(const Ref<battle::PlaceFightData>& data) = 0;
};

} // namespace game::replay
