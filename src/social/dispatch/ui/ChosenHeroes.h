#pragma once

namespace game::dispatch {

class AppointMissionItemData;

/// Puts the heroes chosen for the mission in the selection panel back among the free ones, those that a fresh answer
/// has not put back already, and empties the choice. Runs as the panel hides, which also happens at a relogin's
/// teardown, when the player has gone: then only the choice is emptied.
void ReturnChosenHeroes(AppointMissionItemData& mission);

} // namespace game::dispatch
