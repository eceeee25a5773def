#pragma once

// The words the replay drives fighters with. Each action name is also the name of a model's clip; `LoadAniList` is the
// clips every fighter model loads ahead, and `actionMayDoAction` which actions may follow which (filled by InitData;
// an action it does not list may be followed by any).

#include "base/Dict.h"
#include "base/List.h"
#include "base/Set.h"
#include "battle/rules/status/StatusBits.h"

#include <string>

namespace game::battle::FightConst {

inline constexpr const char* STAND = "stand";
inline constexpr const char* RUN_READY = "run_ready";
inline constexpr const char* RUN = "run";
inline constexpr const char* RUN_END = "run_end";
inline constexpr const char* DEAD = "dead";
inline constexpr const char* INJURY = "injury";
inline constexpr const char* INJURY_STAND = "injury_stand";
inline constexpr const char* HURT1 = "hurt1";
inline constexpr const char* HURT2 = "hurt2";
inline constexpr const char* ATTACK = "attack";
inline constexpr const char* DEFENSE = "defense";
inline constexpr const char* WALK = "walk";
inline constexpr const char* RUN_READY_BACK = "run_ready_back";
inline constexpr const char* RUN_BACK = "run_back";
inline constexpr const char* RUN_END_BACK = "run_end_back";
inline constexpr const char* WIN = "win";
inline constexpr const char* WINING = "wining";
inline constexpr const char* SLEEP = "sleep";
inline constexpr const char* DIZZINESS = "dizziness";
inline constexpr const char* FALL_DOWN = "fall_down";
inline constexpr const char* FALL = "fall";
inline constexpr const char* FALL_UP = "fall_up";
inline constexpr const char* ULT = "ult";
inline constexpr const char* ULT_READY = "ult_ready";
inline constexpr const char* CHANGE_READY = "change_ready";
inline constexpr const char* CHANGE = "change";
inline constexpr const char* CHANGE_END = "change_end";
inline constexpr const char* BORN_DOWN = "born_down";
inline constexpr const char* BORN_UP = "born_up";
inline constexpr const char* DODGE = "dodge";

/// The bind-node name that stands for the fighter's own place.
inline constexpr const char* B_GROUND = "B_GROUND";
inline constexpr float GroundY = 0.2f;
inline constexpr int CatchMaxFrame = 30;

/// Keys of a fight under the player's control.
enum class OperationKey { Stop = 1, Move = 2, Skill1 = 3, Skill2 = 4, Skill3 = 5, Skill4 = 6 };

const List<std::string>& LoadAniList();
/// Empty until InitData.
Dict<std::string, Set<std::string>>& actionMayDoAction();
void InitData();

} // namespace game::battle::FightConst

namespace game::stage {

/// The numbered actions and the names of the baked frames of crowd figures.
struct CharacterConst {
    static constexpr int STAND = 0, WALK = 1, RUN = 2, JUMP = 3, UPHURT = 4, DOWNHURT = 5, HFLY = 6, HDOWN = 7,
                         DEAD = 8, JUMP2 = 9, FIGHTSTAND = 10, STANDUP = 11, JUMPSTART = 12, JUMPFLY = 13, JUMPEND = 14;
    static constexpr int M_T_BARREL = 0, M_T_NORMAL = 1, M_T_BOSS = 2;
    static constexpr float JUMPUPSPEED = -8.7f, JUMPDOWNSPEED = -8.8f, JUMPDOWNADDSPEED = -20;

    /// Empty until InitData.
    static Dict<int, bool>& baseAction();
    static void InitData();
    /// "anm_" + model + action in at least three digits.
    static std::string GetAction(int modelId, int action);
    /// model + action in at least five digits.
    static std::string GetAction2(int modelId, int action);
    static bool GetActionIsHFly(int action) { return action == UPHURT || action == DOWNHURT || action == HFLY; }
    static bool GetActionIsMartialAction(int action) { return action > 1000; }
    static bool GetActionIsBaseAction(int action);
};

} // namespace game::stage
