#include "standin/trial_field/TrialFieldAnswers.h"
#include "modes/trial_field/TrialFieldLogic.h"
#include "records/trial_field/Remote.h"
#include "shell/player/Player.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::trial_field {
namespace {

// The browser offers only the chapters that the rules open, so the request goes to the stand-in directly. A refused
// fight is answered without success and changes no count; a fought one takes one of the chapter's challenges.

struct Fighting {
    const char* name;
    int chapter;
    bool fought = false;
};

class TrialFieldAnswersTest : public GameTest, public testing::WithParamInterface<Fighting> {};

TEST_P(TrialFieldAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Fighting& c = GetParam();
    server.player->baseInfo->level = 3;
    const Ref<standin::TrialFieldAnswers> answers = server.Get<standin::TrialFieldAnswers>();
    EnterGame();
    Ledger ledger(*this);
    const Ref<TrialFieldFightData> answer =
        Await<Ref<TrialFieldFightData>>(Player::Me()->SendR(ITrialFieldServer::StartFight, c.chapter));
    EXPECT_EQ(answer && answer->isScucess, c.fought);
    const Ref<TrialFieldChapterChallengeData> used = answers->used.Get(c.chapter);
    if (c.fought)
        EXPECT_EQ(used ? used->ChallengeNumber : 0, 1);
    else
        ledger.ExpectChanged();
}

// Chapters 1 to 3 have been won, and chapter 3's three challenges used; each chapter opens after the one before it.
// Chapter 10 opens at once, in a section for level 5.
INSTANTIATE_TEST_SUITE_P(Requests, TrialFieldAnswersTest,
                         testing::Values(Fighting{"BeforeTheChapterBeforeItIsWon", 5},
                                         Fighting{"WithNoChallengesLeft", 3},
                                         Fighting{"InASectionAboveThePlayersLevel", 10}, Fighting{"Fought", 4, true}),
                         [](const testing::TestParamInfo<Fighting>& info) { return std::string(info.param.name); });

// The trial field's refresh row falls at midnight, which gives every chapter its challenges back, on both ends.
class TrialFieldDayTest : public GameTest {
protected:
    TrialFieldDayTest() : GameTest(DateTime(2024, 3, 13, 23, 50)) {}

    bool Fight(int chapter) {
        const Ref<TrialFieldFightData> answer =
            Await<Ref<TrialFieldFightData>>(Player::Me()->SendR(ITrialFieldServer::StartFight, chapter));
        return answer && answer->isScucess;
    }
    static int UsedOnTheClient(int chapter) {
        const Ref<TrialFieldChapterChallengeData> used = TrialFieldLogic::singleton()->GetChallengeNumberData(chapter);
        return used ? used->ChallengeNumber : 0;
    }
};

TEST_F(TrialFieldDayTest, MidnightGivesEveryChapterItsChallengesBack) {
    server.player->baseInfo->level = 3;
    EnterGame();
    EXPECT_EQ(UsedOnTheClient(3), 3);
    EXPECT_FALSE(Fight(3)) << "its three challenges are used";
    SetClock(DateTime(2024, 3, 14, 0, 1));
    Settle();
    Step();
    EXPECT_EQ(UsedOnTheClient(3), 0);
    EXPECT_TRUE(server.Get<standin::TrialFieldAnswers>()->used.IsEmpty());
    EXPECT_TRUE(Fight(3));
    Settle();
    EXPECT_EQ(UsedOnTheClient(3), 1);
    Ledger(*this).ExpectSameAfterRelogin();
}

} // namespace
} // namespace game::trial_field
