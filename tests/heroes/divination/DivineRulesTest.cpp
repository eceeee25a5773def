#include "heroes/divination/api/DivineRules.h"
#include "heroes/hero/api/ItemTables.h"
#include "records/divination/Remote.h"
#include "shell/player/Player.h"
#include "standin/divination/DivineAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>

namespace game::divination {
namespace {

using hero::PieceRewardData;

// The sample's brackets: 1-2 fragments at weight 70, 3-5 at 25, 8-10 at 5.
const List<PieceRewardData> Sample{{1, 2, 70}, {3, 5, 25}, {8, 10, 5}};
constexpr GuaranteedBrackets SampleEvery{.second = 3, .third = 5};

// Over many draws each bracket comes about as often as its weight says, and every count lies within its bracket's
// bounds, each bound reached. The draws that are no guaranteed ones go by the weights alone: of 20000 such draws a
// bracket of share p comes within four standard deviations, sqrt(20000 p (1 - p)), of 20000 p.
TEST(DivineRulesTest, BracketsComeByTheirWeightsAndCountsWithinTheirBounds) {
    const BaseRandom::Seeded seeded(11);
    constexpr int Draws = 20000;
    std::array<int, 3> brackets{};
    std::array<std::set<int>, 3> counts;
    for (int i = 0; i < Draws; ++i) {
        const DivineDraw draw = DrawPieces(Sample, 1, {});
        ++brackets.at(draw.bracket);
        counts.at(draw.bracket).insert(draw.count);
    }
    for (int b = 0; b < 3; ++b) {
        const double p = Sample[b].weight / 100.0;
        EXPECT_NEAR(brackets[b], Draws * p, 4 * std::sqrt(Draws * p * (1 - p))) << "bracket " << b;
    }
    EXPECT_THAT(counts[0], testing::ElementsAre(1, 2));
    EXPECT_THAT(counts[1], testing::ElementsAre(3, 4, 5));
    EXPECT_THAT(counts[2], testing::ElementsAre(8, 9, 10));
}

// The draws for the second and the third reward are counted over the hero's draws: every third takes the second
// bracket, every fifth the third, the fifteenth the third; a count of 0 or less guarantees nothing, and a guaranteed
// bracket that the row lacks is drawn by the weights.
TEST(DivineRulesTest, EverySoManyDrawsTakeTheGuaranteedBracket) {
    const List<PieceRewardData> firstOnly{{1, 1, 100}, {5, 5, 0}, {9, 9, 0}};
    struct Case {
        int number;
        GuaranteedBrackets every;
        int bracket;
    };
    for (const Case& c : {Case{1, SampleEvery, 0}, Case{3, SampleEvery, 1}, Case{5, SampleEvery, 2},
                          Case{6, SampleEvery, 1}, Case{15, SampleEvery, 2}, Case{14, SampleEvery, 0},
                          Case{3, {.second = 0, .third = -5}, 0}, Case{0, SampleEvery, 0}}) {
        const BaseRandom::Seeded seeded(c.number);
        EXPECT_EQ(DrawBracket(firstOnly, c.number, c.every), c.bracket) << c.number;
    }
    EXPECT_EQ(DrawBracket({{1, 1, 100}}, 5, SampleEvery), 0) << "a row of one bracket";
}

// A guarantee is a floor: a draw that the weights put above its guaranteed bracket keeps what it rolled, so that a
// third draw (not a fifth) may still reach the top bracket.
TEST(DivineRulesTest, AGuaranteedDrawKeepsABetterRoll) {
    const List<PieceRewardData> topOnly{{1, 1, 0}, {5, 5, 0}, {9, 9, 100}};
    for (const int number : {1, 3, 5, 6})
        EXPECT_EQ(DrawBracket(topOnly, number, SampleEvery), 2) << number;
    const List<PieceRewardData> middleOnly{{1, 1, 0}, {5, 5, 100}, {9, 9, 0}};
    EXPECT_EQ(DrawBracket(middleOnly, 3, SampleEvery), 1);
    EXPECT_EQ(DrawBracket(middleOnly, 5, SampleEvery), 2) << "raised to the fifth draw's bracket";
    // Of the sample's brackets, third draws reach the top one about as often as its weight, 5 in 100.
    const BaseRandom::Seeded seeded(3);
    int top = 0;
    for (int i = 0; i < 2000; ++i)
        top += DrawBracket(Sample, 3, SampleEvery) == 2 ? 1 : 0;
    EXPECT_NEAR(top, 100, 40);
}

// Rows that the tables may hold: no weight at all takes the first bracket, a weight below 0 counts as none, bounds the
// wrong way round are read the right way, and a count below 0 gives nothing; a row without brackets gives nothing.
TEST(DivineRulesTest, OddRowsStillDrawWithinBounds) {
    const BaseRandom::Seeded seeded(5);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(DrawBracket({{1, 2, 0}, {3, 4, 0}, {5, 6, 0}}, 1, {}), 0);
        EXPECT_EQ(DrawBracket({{1, 2, -50}, {3, 4, 10}, {5, 6, 0}}, 1, {}), 1);
        const int swapped = DrawCount({7, 4, 1});
        EXPECT_TRUE(swapped >= 4 && swapped <= 7) << swapped;
        const int negative = DrawCount({-3, -1, 1});
        EXPECT_EQ(negative, 0);
    }
    EXPECT_EQ(DrawPieces({}, 1, SampleEvery).count, 0);
}

// A draw is seeded, so a run of draws comes out alike on every run; the stand-in's draws go by the rule from its seed.
TEST(DivineRulesTest, SeededDrawsRepeat) {
    const auto run = [] {
        const BaseRandom::Seeded seeded(42);
        List<int> counts;
        for (int i = 1; i <= 30; ++i)
            counts.Add(DrawPieces(Sample, i, SampleEvery).count);
        return counts;
    };
    EXPECT_EQ(run(), run());
}

class DivineDrawTest : public GameTest {};

// The stand-in gives what the rule draws from its seed, with the hero's draws counted over the days: Brann's third
// draw takes the second bracket, and after the refresh gives the draws back, his fifth the third.
TEST_F(DivineDrawTest, TheServersDrawsAreTheRulesFromItsSeedCountedOverDays) {
    const Ref<standin::DivineAnswers> answers = server.Get<standin::DivineAnswers>();
    EnterGame();
    Ledger ledger(*this);
    List<int> expected;
    const BaseRandom::Seeded drawing(0);
    for (int number = 1; number <= 5; ++number) {
        if (number == 4) {
            answers->left.Clear();
            answers->PushOnSelection();
            Settle();
        }
        const uint64_t seed = answers->seed;
        const Ref<PieceData> piece = Await(Player::Me()->SendR(IDivineServer::DivineForHero, 1001).task());
        ASSERT_TRUE(piece) << number;
        {
            const BaseRandom::Seeded seeded(seed);
            const DivineDraw draw = DrawPieces(Sample, number, SampleEvery);
            EXPECT_EQ(piece->count, draw.count) << number;
            if (number == 3)
                EXPECT_EQ(draw.bracket, 1);
            if (number == 5)
                EXPECT_EQ(draw.bracket, 2);
        }
        expected.Add(piece->count);
    }
    EXPECT_EQ(answers->drawn.Get(1001, 0), 5);
    int fragments = 0;
    for (const int count : expected)
        fragments += count;
    Settle();
    ledger.ExpectChanged({{"Item_Fragment 1001", fragments}, {"SystemYB", -(100 + 150 + 200 + 100 + 150)}});
    ledger.ExpectSameAfterRelogin();
}

} // namespace
} // namespace game::divination
