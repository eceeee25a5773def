/*
 * Holds the action tables as function-local statics, built at the first call, and formats the
 * names of numbered actions. Each InitData must run before its table is read, since until then a
 * lookup finds nothing.
 */
#include "battle/stage/fighters/FightConst.h"

#include "base/Format.h"

namespace game::battle::FightConst {

const List<std::string>& LoadAniList() {
    static const List<std::string> names{
        STAND,          RUN,      DEAD,         DEFENSE,   ATTACK,       RUN_READY, RUN_END,   WALK,
        RUN_READY_BACK, RUN_BACK, RUN_END_BACK, WIN,       WINING,       DIZZINESS, ULT,       ULT_READY,
        HURT1,          HURT2,    BORN_UP,      "assault", CHANGE_READY, CHANGE,    CHANGE_END};
    return names;
}

Dict<std::string, Set<std::string>>& actionMayDoAction() {
    static Dict<std::string, Set<std::string>> table;
    return table;
}

void InitData() {
    Dict<std::string, Set<std::string>>& table = actionMayDoAction();
    // An empty set lets nothing follow, unlike an action without an entry, which anything may
    // follow.
    table.Set(DEAD, {});
    table.Set(INJURY, {INJURY_STAND, WALK});
    table.Set(INJURY_STAND, {WALK});
}

} // namespace game::battle::FightConst

namespace game::stage {

Dict<int, bool>& CharacterConst::baseAction() {
    static Dict<int, bool> actions;
    return actions;
}

void CharacterConst::InitData() {
    for (const int action : {STAND, FIGHTSTAND, RUN, WALK, JUMP, JUMP2, STANDUP, JUMPSTART, JUMPFLY, JUMPEND})
        baseAction().Set(action, true);
}

std::string CharacterConst::GetAction(int modelId, int action) {
    // Three digits are a minimum: model 12 gives anm_12007 for action 7 and anm_121234 for action
    // 1234.
    return Format("anm_{0}{1:D3}", modelId, action);
}

std::string CharacterConst::GetAction2(int modelId, int action) {
    return Format("{0}{1:D5}", modelId, action);
}

bool CharacterConst::GetActionIsBaseAction(int action) {
    // An action that was never entered is no base action.
    const bool* found = baseAction().Find(action);
    return found && *found;
}

} // namespace game::stage
