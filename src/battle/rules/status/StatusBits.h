#pragma once

/// The low bits of a fighter's status word. The upper ones are StateType.
namespace game::battle::FightConst {

constexpr int S_DEAD = 1;
constexpr int S_NOSKILL = 2; // set while the fighter's model is changed
constexpr int S_AGAIN_ATTACK = 4;

} // namespace game::battle::FightConst
