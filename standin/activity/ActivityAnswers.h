#pragma once

// The activities that the server runs. Each state follows the clock: before its start an activity is Unavailable, then
// Processing until its end, End until it closes, and Close after. A selection sends the full list with both states as
// they stand; after it, every state that the clock moves is pushed as it moves, and the player's states stay. A rebate
// of a group is staged from its table at each listing.

#include "base/Dict.h"
#include "records/activity/ActivityData.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

class ActivityAnswers final : public Answers {
public:
    explicit ActivityAnswers(GameServer& server);

    /// What `doziv-standin` runs, timed from `start`. Tests start without, since its pictures would pop up over what
    /// they work on.
    static List<Ref<activity::BaseActivity>> Samples(DateTime start);
    /// The permanent draw activities of the single and the choosing banners ("getCard" rows 1 and 3), without rounds.
    static List<Ref<activity::BaseActivity>> PermanentDraws();
    static activity::ActivityState StateAt(const activity::BaseActivity& activity, DateTime now);

    /// The number that the activity's data names: a rebate's group, an event mission's track. None for other data.
    static std::optional<int> GroupOf(const activity::BaseActivity& activity);

    void PushOnSelection() override;

    List<Ref<activity::BaseActivity>> activities;

private:
    void PushStateChanges();
    /// A rebate's stages, from its table.
    void Stage(const Ref<activity::BaseActivity>& activity);

    bool selected = false;
    Dict<Guid, activity::ActivityState> told;
};

} // namespace game::standin
