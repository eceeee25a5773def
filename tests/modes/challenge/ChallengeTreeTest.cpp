/*
 * Checks the tree of fight type, piece, section and chapter that the challenge browser keeps, and
 * the lock and finish rules read from it. Training stands for a type with registered nodes and
 * Oracle for one without, unless a test registers some itself. Lookups take an id for each level,
 * with -1 for a level not given, and hand back both a flag and a node, which have to be read
 * separately. The last tests cover the talk lists kept for each type.
 */
#include "modes/challenge/ChallengeCommonLogic.h"
#include "modes/challenge/Values.h"
#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"
#include "records/profile/Remote.h"
#include "standin/profile/ProfileAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game::challenge {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
constexpr auto Oracle = eChallengeCommonFightType::Oracle;
constexpr auto Training = eChallengeCommonFightType::Training;

class ChallengeTreeTest : public GameTest {
protected:
    static Ref<ChallengeCommonPublicPlugin> Browser() { return ChallengeCommonPublicPlugin::singleton(); }
    // Drops the lookup's flag and returns just the node, which is null when the ids lead to none.
    static Ref<ChallengeCommonTemplate> Node(eChallengeCommonFightType type, int piece, int section, int chapter) {
        Ref<ChallengeCommonTemplate> found;
        Browser()->GetChallengeCommomTemplate(type, piece, section, chapter, found);
        return found;
    }
};

TEST_F(ChallengeTreeTest, NodesKeepTheOrderOfTheirFirstRegistrationWhateverTheirIds) {
    EnterGame();
    // Chapter 12 is registered twice but gives one child, and it stays ahead of 10. The index
    // counts positions from one, so 12 has index 1 and 10 has index 2.
    for (const int chapter : {12, 10, 12})
        Browser()->RegisterTemplates(Oracle, 1, 3, chapter);
    const Ref<ChallengeCommonTemplate> section = Node(Oracle, 1, 3, -1);
    ASSERT_TRUE(section);
    ASSERT_EQ(section->Children().Count(), 2);
    EXPECT_EQ(section->Children()[0]->id, 12);
    EXPECT_EQ(section->Children()[0]->IndexStartByOne(), 1);
    EXPECT_EQ(section->Children()[1]->id, 10);
    EXPECT_EQ(section->Children()[1]->IndexStartByOne(), 2);
    EXPECT_EQ(section->Children()[1]->tab, eChallengeTab::Chapter);
}

TEST_F(ChallengeTreeTest, FindsTheDeepestNodeThatTheIdsName) {
    EnterGame();
    Ref<ChallengeCommonTemplate> found;
    // The flag is false although a node comes back: with no ids the lookup ends at the root of the
    // type, whose id is the type's own value.
    EXPECT_FALSE(Browser()->GetChallengeCommomTemplate(Training, -1, -1, -1, found));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->tab, eChallengeTab::FightStage);
    EXPECT_EQ(found->id, static_cast<int>(Training));

    EXPECT_TRUE(Browser()->GetChallengeCommomTemplate(Training, 1, -1, -1, found));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->tab, eChallengeTab::Piece);
    // A chapter below a section that is not given lies below no node.
    EXPECT_TRUE(Browser()->GetChallengeCommomTemplate(Training, 1, -1, 3, found));
    // Here the flag is true and the node null, and the piece left in the variable by the previous
    // lookup is cleared. Callers must therefore test the node itself.
    EXPECT_FALSE(found);
}

TEST_F(ChallengeTreeTest, ATypeThatRegisteredNothingIsOpenUnfinishedAndItsLookupsSaySo) {
    EnterGame();
    const Ref<ChallengeCommonLogic> logic = ChallengeCommonLogic::singleton();
    // Built by hand, as the tree has no Oracle node to look up.
    const auto chapter = New<ChallengeCommonTemplate>(eChallengeTab::Chapter, 1, 0);
    EXPECT_FALSE(logic->IsLock(Oracle, chapter));
    EXPECT_FALSE(logic->IsFinished(Oracle, chapter));
    EXPECT_FALSE(Browser()->GetChapterTemplate(Oracle, 1));
    // The line ends in the calls that led to the lookup.
    const std::vector<std::string> errors = log.TakeErrors();
    // Exactly one error is expected, so the lock and finish questions above must log none for an
    // unregistered type.
    ASSERT_THAT(errors, ElementsAre(HasSubstr(" GetChapterTemplate No Register:Oracle.stack:")));
    // Skips the seven characters of the marker; more than one line break in the rest means that
    // several calls were recorded.
    const std::string stack = errors[0].substr(errors[0].find(".stack:") + 7);
    EXPECT_GT(std::count(stack.begin(), stack.end(), '\n'), 1) << stack;
}

TEST_F(ChallengeTreeTest, ASuperPlayerSeesEveryNodeOpenAndNoChapterFinished) {
    EnterGame();
    const Ref<ChallengeCommonLogic> logic = ChallengeCommonLogic::singleton();
    const Ref<ChallengeCommonTemplate> secondPiece = Node(Training, 2, -1, -1);
    const Ref<ChallengeCommonTemplate> done = Node(Training, 1, 1, 1);
    ASSERT_TRUE(secondPiece && done);
    // Both answers are pinned before the flag changes, so that the opposite answers below can only
    // come from the super player's profile.
    EXPECT_TRUE(logic->IsLock(Training, secondPiece));
    EXPECT_TRUE(logic->IsFinished(Training, done));

    const auto profile = server.Get<standin::ProfileAnswers>();
    profile->saved->superPlayer = true;
    // Changing the saved profile alone does not tell the client; the push delivers it and Settle
    // lets it be handled before the same nodes are asked again.
    gate.Push(profile::IPlayerUserClient::SetInitData, profile->saved);
    Settle();
    EXPECT_FALSE(logic->IsLock(Training, secondPiece));
    EXPECT_FALSE(logic->IsLock(Training, Node(Training, 1, 5, -1)));
    EXPECT_FALSE(logic->IsFinished(Training, done));
}

TEST_F(ChallengeTreeTest, ReadsTheTalkListsOfEachType) {
    EnterGame();
    EXPECT_THAT(*Values::Get().GetNormal_Talks(Training), ElementsAre(4701, 4702, 4703));
    EXPECT_THAT(*Values::Get().GetNormal_Talks(Oracle), ElementsAre(4791, 4792, 4793));
    // A type without a list gives null, not an empty list, so the result needs a check before it
    // is dereferenced.
    EXPECT_FALSE(Values::Get().GetNormal_Talks(eChallengeCommonFightType::Max));
}

TEST_F(ChallengeTreeTest, AnEmptyTalkListStillGivesOneEntryThatReadsAsNothing) {
    // The row is replaced before the game is entered; it is the one that Oracle's talks are read
    // from.
    SetTable("value", SampleWith("value", {{2801, {{"value", ""}}}}));
    EnterGame();
    // The list has a count of one, so its length does not tell that there is no talk; the entry 0
    // does.
    EXPECT_THAT(*Values::Get().GetNormal_Talks(Oracle), ElementsAre(0));
}

} // namespace
} // namespace game::challenge
