#pragma once

#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/weapons/WeaponLogic.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/weapon/WeaponAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <string>

namespace game::weapon {

/// A is hero 1001 with R in hole 0; B is 1002 (level 30) with R3 and R4 at weapon level 9.
class WeaponTest : public GameTest {
protected:
    static constexpr int A = 1001;
    static constexpr int B = 1002;

    static Ref<WeaponLogic> logic() { return WeaponLogic::singleton(); }
    Ref<standin::WeaponAnswers> answers() { return server.Get<standin::WeaponAnswers>(); }
    Guid Hero(int id) { return answers()->HeroGuid(id); }
    Ref<hero::IHero> HeroOf(int id) { return FindPlayerLogicOfMe<hero::IHeroLogic>()->GetHero(Hero(id)); }
    Ref<HeroWeapon> WeaponOf(int id) { return logic()->GetWeapon(Hero(id)); }
    /// A at level 1, as the rules' examples have it.
    void LowerA() { server.Get<standin::HeroAnswers>()->Find(A)->dbhero->level = 1; }

    template <class T>
    Ref<T> FindPlayerLogicOfMe() {
        return Player::Me()->FindPlayerLogic<T>();
    }
};

} // namespace game::weapon
