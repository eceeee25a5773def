/*
 * Takes one short battle through BattleRoundTrip and checks what a game mode sees on the way back
 * to the main scene. The mode is played by two callbacks that write into notes, one for the result
 * and one for the reopening of its window. Each case ends the battle in its own way, and the
 * notes, the trip's state and the handler counts are compared once the main scene has settled.
 */
#include "base/Enum.h"
#include "base/Error.h"
#include "battle/replay/api/BattleRoundTrip.h"
#include "records/reward/RewardSet.h"
#include "tests/battle/replay/ReplayTest.h"

namespace game::replay {
namespace {

using battle::PlaceSceneType;

enum class Way { Ends, IsLeft, SceneFailsToLoad };

struct Case {
    Way way;
    std::vector<std::string> notes; // what the mode sees
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << static_cast<int>(c.way);
}

/// One mode's fight of one empty half-round, through the shared way back, with either timing of the window's return.
class RoundTripTest : public ReplayTest, public testing::WithParamInterface<std::tuple<Case, ReopenAt>> {
protected:
    static const Case& Given() { return std::get<0>(GetParam()); }

    // The callbacks capture the fixture, so they may run only while the test lives. fightOver has
    // to show the result window itself, because CloseResultWindow waits for it.
    RoundTripSteps Steps() {
        RoundTripSteps steps;
        steps.sceneType = PlaceSceneType::JJC;
        steps.fightOver = [this](PlaceSceneType type) {
            notes.push_back("result " + std::string(EnumName(type)));
            battle()->ShowBattleOverUI(battle()->placeFightData(), New<RewardSet>());
        };
        steps.changeScene = [this](Ref<SceneBase> scene) {
            notes.push_back("reopen in " + scene->name());
            return Task<>();
        };
        steps.reopenAt = std::get<1>(GetParam());
        return steps;
    }

    /// Makes the load of the scene after the battle fail at its end, ahead of every other listener.
    void BreakTheNextLoad() {
        // The null check matters: the test raises this event with no scene while the battle still
        // runs.
        battle()->OnBattleOverSceneHandle.Add(breaker, [this](const Ref<SceneBase>& scene) {
            if (scene)
                scene->onLoadEnd.Add(breaker, [] { Throw(ErrorKind::Format, "the main scene is broken"); });
        });
    }

    const Ref<Object> mode = New<Object>();
    const Ref<Object> breaker = New<Object>();
    std::vector<std::string> notes;
};

TEST_P(RoundTripTest, TheModeSeesItsResultAndItsWindowOnceAndNothingListensAfterwards) {
    EnterGame();
    if (Given().way == Way::SceneFailsToLoad)
        BreakTheNextLoad();
    // Counted after the breaker has been added and before the trip enters, so the difference at
    // the end is what the trip left behind.
    const int overHandlers = battle()->BattleOverEvent.Count();
    const int sceneHandlers = battle()->OnBattleOverSceneHandle.Count();
    const auto record = Duel();
    record->sceneType = PlaceSceneType::JJC;
    record->fightDatas.Add(0, {});
    const Ref<BattleRoundTrip> trip = BattleRoundTrip::Enter(battle(), mode.get(), record, Steps());
    StepUntil([] { return field() && field()->record() && field()->doing(); });

    // Another mode's end, and an idle show fight's clearing, are not this fight's.
    battle()->BattleOverEvent.Raise(PlaceSceneType::TTT);
    battle()->OnBattleOverSceneHandle.Raise(nullptr);
    EXPECT_TRUE(notes.empty());

    // Leaving skips the result window, which is why this case expects no result note.
    if (Given().way == Way::IsLeft)
        battle()->OverBattleScene();
    else
        CloseResultWindow(BattleVictoryUIName);
    StepUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::MainScene) && !UIMgr::singleton()->NeedRefresh(); });
    // Time for a second reopening to show itself; the notes would then hold one entry too many.
    StepSeconds(3);
    if (Given().way == Way::SceneFailsToLoad)
        log.ExpectError("the main scene is broken");
    EXPECT_EQ(notes, Given().notes);
    // The trip has to end and let go of both events even when the scene's load throws and the
    // window never reopens.
    EXPECT_TRUE(trip->ended());
    EXPECT_EQ(battle()->BattleOverEvent.Count(), overHandlers);
    EXPECT_EQ(battle()->OnBattleOverSceneHandle.Count(), sceneHandlers);

    // A later fight finds nobody of this one listening.
    notes.clear();
    battle()->BattleOverEvent.Raise(PlaceSceneType::JJC);
    EXPECT_TRUE(notes.empty());
    log.TakeWarnings();
}

// Three ways times two timings make six runs. The expected notes do not depend on the timing.
INSTANTIATE_TEST_SUITE_P(Ways, RoundTripTest,
                         testing::Combine(testing::Values(Case{Way::Ends, {"result JJC", "reopen in MainScene"}},
                                                          Case{Way::IsLeft, {"reopen in MainScene"}},
                                                          Case{Way::SceneFailsToLoad, {"result JJC"}}),
                                          testing::Values(ReopenAt::LoadEnd, ReopenAt::LoadEndTask)));

} // namespace
} // namespace game::replay
