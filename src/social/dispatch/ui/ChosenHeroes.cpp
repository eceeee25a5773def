/*
 * Undoes a mission's choice of heroes by giving them back to the logic's free list.
 */
#include "social/dispatch/ui/ChosenHeroes.h"

#include "shell/player/Player.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"

namespace game::dispatch {

void ReturnChosenHeroes(AppointMissionItemData& mission) {
    if (const Ref<IAppointMissionClientLogic> logic = FindPlayerLogic<IAppointMissionClientLogic>())
        for (const Ref<hero::IHero>& hero : mission.optionheroLst)
            if (!logic->allHeros.Contains(hero))
                logic->allHeros.Add(hero);
    // Stands outside the test for the logic, so the choice is emptied without it too.
    mission.optionheroLst.Clear();
}

} // namespace game::dispatch
