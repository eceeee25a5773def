#pragma once

#include "shell/player/PlayerLogicPublic.h"
#include "social/game_wrapper/api/IGameWrapperPublicLogic.h"

namespace game::game_wrapper {

/// The part of the wrapper that only reads the player's state: cross-feature conditions and the display-model rule.
/// It keeps nothing; every answer asks the features concerned, and a feature that is missing answers no.
class GameWrapperLogicPublic : public PlayerLogicPublic, public IGameWrapperPublicLogic {
public:
    using IGameWrapperPublicLogic::ConditionMatch;
    bool ConditionMatch(eGameCondition condition, int value, int value1) const override;
    bool ConditionMatch(eGameCondition condition, const List<Value>& objs) const override;

    SetDisplayResult CanbeSetAsDisplay(int heroid) const override;

protected:
    /// Answers the heroes' question whether a hero stands in a team, when the teams are there to say, and the board
    /// mode's two questions about the main line.
    void Load() override;
    /// Takes the board mode's questions back; the heroes' question ends with the player.
    /// Whether the hero stands in one of the normal teams; no without the teams.
    bool IsHeroInNormalTeam(int heroID) const;
    /// Whether a main-line on-hook stage lies behind the player; no without the main line.
    bool IsMainLineStageOver(int onhookID) const;
    /// The battle stage of a main-line on-hook stage, or -1; the main line's tables answer without a player.
    int MainLineStageId(int onhookID) const;

private:
    bool IsHeroCollected(int heroId) const;
    bool IsHeroFullStar(int heroId) const;
    bool IsActivityStarted(int value, int value1) const;
    SetDisplayResult DisplayRuleOfOwned(int heroid) const;
};

} // namespace game::game_wrapper
