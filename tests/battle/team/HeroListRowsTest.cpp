// The hero list of every team editor that the modes open through the team logic: its rows shown at opening whole
// inside the list, the cards of the heroes in battle, raised, too, and where hit points are shown, each card's bar
// clear of its name. The dungeon's room and boss editors have theirs in
// the dungeon's tests.

#include "tests/battle/team/HeroListRows.h"
#include "base/Format.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/editor/TeamEditorUI.h"
#include "records/battle/ProType.h"
#include "records/tower/Remote.h"
#include "tests/battle/team/TeamTest.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::team {
namespace {

struct Editor {
    const char* mode;
    TeamMapType team;
    /// The tower and the rift show each hero's hit points left.
    bool withHitPoints = false;
    /// The wheel war offers only the heroes of its run.
    bool fromAPool = false;
};

class HeroListRowsTest : public TeamTest, public testing::WithParamInterface<Editor> {
protected:
    void OpenEditor(const Editor& editor) {
        const Ref<ITeamLogic> teams = GetPlayerLogic<ITeamLogic>();
        // The tower's team is the server's own, empty until the check that the tower's window makes before it shows
        // fills it; its editor opens only from there.
        if (editor.team == TeamMapType::BabelMain) {
            ASSERT_TRUE(Await<bool>(Player::Me()->SendR(tower::IBabelServer::CheckBableTeam)));
            StepUntil(
                [&] { return teams->GetTeam(editor.team)->HeroIDArr().Exists([](Guid g) { return g != Guid{}; }); });
        }
        HeroProValues pros;
        if (editor.withHitPoints)
            for (const Ref<hero::IHero>& hero : heroes()->GetMyHeros())
                pros.Set(hero->guid(), {{battle::ProType::HP_Current, 40}, {battle::ProType::HP_Max, 100}});
        if (editor.fromAPool)
            Await(teams->OpenTeamEditor(editor.team, heroes()->GetMyHeros(), pros, {}));
        else if (editor.withHitPoints)
            ASSERT_TRUE(teams->OpenTeamEdit(editor.team, pros));
        else
            ASSERT_TRUE(teams->OpenTeamEdit(editor.team));
        StepUntil([] { return IsOpen(TeamEditorName); });
        Settle();
    }
};

TEST_P(HeroListRowsTest, TheRowsShownAtOpeningStandWholeInsideTheList) {
    EnterGame();
    OpenEditor(GetParam());
    const Ref<TeamEditorUI> editor = UIMgr::singleton()->FindView<TeamEditorUI>();
    ASSERT_TRUE(editor && editor->heroBackPack);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        // Past the cards' tween in.
        StepSeconds(0.5);
        const HeroListRows shown = ShownRowsOf(*editor->heroBackPack);
        EXPECT_EQ(shown.rows, 3) << "three rows at once, the third whole too";
        EXPECT_GE(shown.raised, 1) << "a hero of the team, in battle";
        EXPECT_THAT(shown.outside, testing::IsEmpty());
        if (GetParam().withHitPoints)
            EXPECT_EQ(shown.bars, shown.cards) << "every card shows its hit points";
        EXPECT_THAT(shown.overlapping, testing::IsEmpty());
        if (GetParam().team == TeamMapType::MainLine || GetParam().withHitPoints)
            Screenshot(Format("TeamEditorList-{0}-{1}", GetParam().mode, size.x));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HeroListRowsTest,
    testing::Values(Editor{"MainLine", TeamMapType::MainLine}, Editor{"Arena", TeamMapType::ArenaMain},
                    Editor{"ArenaDefence", TeamMapType::ArenaDefense},
                    Editor{"TrialField", TeamMapType::ShiLianZhanChang}, Editor{"Tower", TeamMapType::BabelMain, true},
                    Editor{"Rift", TeamMapType::ShiKongLieXi, true},
                    Editor{"ActivityStage", TeamMapType::ActivityStage},
                    Editor{"WheelWar", TeamMapType::WheelWar, false, true},
                    Editor{"GuildBoss", TeamMapType::UnionPersonBattle}, Editor{"Board", TeamMapType::NewOracle}),
    [](const auto& info) { return std::string(info.param.mode); });

} // namespace
} // namespace game::team
