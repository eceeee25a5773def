// The player's battle value: the main line's team, each hero as it fights, with the fetters that its place gives it,
// summed as the client's team sums it.

#include "base/Numeric.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "heroes/hero/api/HeroShares.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/hero/DBHero.h"
#include "records/profile/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/profile/ProfileAnswers.h"
#include "standin/team/TeamAnswers.h"

namespace game::standin {
namespace {

constexpr int Slots = 9;

} // namespace

int64_t ProfileAnswers::TeamBattleValue(const List<Guid>& places) const {
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    if (!heroes || !battles)
        return 0;
    // Each hero as it fights: its attributes, and its own skills.
    List<Ref<hero::DBHeroData>> placed;
    List<hero::HeroPros> pros;
    List<Dict<int, int>> skills;
    for (int slot = 0; slot < Slots; ++slot) {
        const Ref<hero::DBHeroData>* owned =
            slot < places.Count() && places[slot] != Guid{} ? heroes->heroes->allHeroData.Find(places[slot]) : nullptr;
        placed.Add(owned ? *owned : nullptr);
        pros.Add(owned ? battles->Attributes(**owned) : hero::HeroPros{});
        skills.Add(owned ? battles->Skills(**owned) : Dict<int, int>{});
    }

    // The fetter skills of the places behind, at level 1 whatever the hero had.
    const List<List<int>> fetters = battles->FetterSkills(placed);
    for (int slot = 0; slot < Slots; ++slot)
        for (const int skill : fetters[slot])
            skills[slot].Set(skill, 1);

    // The hero's value before its skills, then with them, each cut as the client cuts it.
    int64_t sum = 0;
    for (int slot = 0; slot < Slots; ++slot) {
        if (!placed[slot])
            continue;
        const auto original = static_cast<double>(battle::PlaceFightEnum::GetCombatPower(pros[slot].final, 1));
        sum += SaturateToLong(battle::PlaceFightEnum::CalculatePowerBySkills(original, skills[slot]));
    }
    return sum;
}

int64_t ProfileAnswers::BattleValue() const {
    const Ref<TeamAnswers> teams = server.Get<TeamAnswers>();
    const int* id = teams ? teams->teamMap.Find(static_cast<int>(team::TeamMapType::MainLine)) : nullptr;
    const Ref<team::DBTeam> stored = id ? teams->Find(*id) : nullptr;
    return stored ? TeamBattleValue(stored->TeamHero) : 0;
}

void ProfileAnswers::FollowBattleValue() {
    if (!selectedLogin)
        return;
    const int64_t value = BattleValue();
    const Ref<PlayerInfo>& me = server.player->baseInfo;
    if (value == me->battleValue)
        return;
    me->battleValue = value;
    // A client that has logged in again gets it with its selection.
    if (*selectedLogin == gate.logins())
        gate.Push(profile::IPlayerUserClient::OnBattleValueChange, value);
}

} // namespace game::standin
