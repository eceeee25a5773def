#pragma once

#include "battle/team/TeamLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "standin/team/TeamAnswers.h"
#include "tests/shell/support/GameTest.h"

namespace game::team {

/// The client in the game, with the stand-in's teams: team 0 holds 1001 (front only, slot 0) before 1006 (back only,
/// slot 3), 1002 in slot 1 and 1007 in slot 7; team 1 holds 1005 and 1009. MainLine, ArenaMain and the trial field
/// play with team 0.
class TeamTest : public GameTest {
protected:
    static Ref<TeamLogic> logic() { return TeamLogic::singleton(); }
    static Ref<hero::IHeroLogic> heroes() { return GetPlayerLogic<hero::IHeroLogic>(); }
    Ref<standin::TeamAnswers> answers() { return server.Get<standin::TeamAnswers>(); }

    /// The GUID of the owned hero of a template.
    static Guid Owned(int heroID) {
        const Ref<hero::IHero> hero = heroes()->FindHeroByResID(heroID);
        return hero ? hero->guid() : Guid{};
    }
    /// Nine slots holding the given templates; 0 for an empty slot.
    static List<Guid> Slots(std::initializer_list<int> heroIDs) {
        List<Guid> slots;
        for (const int id : heroIDs)
            slots.Add(id ? Owned(id) : Guid{});
        while (slots.Count() < 9)
            slots.Add(Guid{});
        return slots;
    }
};

} // namespace game::team
