/*
 * Checks two ranking helpers on small data: a holder that runs one of two callbacks for a
 * versioned reply, and a lookup with labels over ordered place bands. The callbacks add words to a
 * trace, so what ran, and in which order, is compared as one string.
 */
#include "shell/helpers/ranking/VersionedRanking.h"
#include "shell/helpers/ranking/PlaceBands.h"
#include "tests/framework/support/Trace.h"
#include "tests/support/Expect.h"

namespace game {
namespace {

struct VersionedRankingTest : testing::Test {
    void Reply(uint64_t version, bool isChange) {
        held.Take(
            version, isChange, [this] { trace.Add("whole"); }, [this] { trace.Add("changes"); }, "ranking is null");
    }

    LogWatch log;
    Trace trace;
    VersionedRanking held;
};

TEST_F(VersionedRankingTest, ChangesApplyOnlyToAHeldListButEveryReplyMovesTheVersion) {
    EXPECT_EQ(held.Version, 0u);
    Reply(3, true);
    log.ExpectError("ranking is null");
    EXPECT_EQ(held.Version, 3u);
    EXPECT_FALSE(held.HoldsList());

    // The trace is read for the first time below, so it also shows that change 3 ran no callback:
    // 7 gives "whole", and 9 then finds a list to change.
    Reply(7, false);
    Reply(9, true);
    EXPECT_EQ(trace.Take(), "whole changes");
    EXPECT_EQ(held.Version, 9u);
    EXPECT_TRUE(held.HoldsList());
}

struct Band : Object {
    explicit Band(int mini) : mini(mini) {}
    int mini;
};

TEST(PlaceBandsTest, APlaceFallsIntoTheFirstBandThatEndsAtOrAfterItAndBeyondTheLastIntoTheLast) {
    std::map<int, Ref<Band>> bands;
    for (int mini : {1, 3, 10})
        bands[mini] = New<Band>(mini);
    const std::vector<std::pair<int, int>> cases{{-4, 1}, {0, 1}, {1, 1}, {2, 3}, {3, 3}, {4, 10}, {10, 10}, {11, 10}};
    for (auto [place, mini] : cases)
        EXPECT_EQ(FindBandByPlace(bands, place)->mini, mini) << place;

    LogWatch log;
    EXPECT_FALSE(FindBandByPlace(std::map<int, Ref<Band>>{}, 5));
    log.ExpectError("not find place :5");
}

TEST(PlaceBandsTest, ABandThatSpansPlacesIsLabelledAsARange) {
    std::vector<std::string> labels;
    std::optional<int> previous;
    // A band starts one place after the previous one ends. After 1, band 2 holds a single place
    // and reads "2"; after 2, band 5 starts at 3 and reads "3-5".
    for (int mini : {1, 2, 5, 10, 50}) {
        labels.push_back(BandLabel(previous, mini));
        previous = mini;
    }
    EXPECT_THAT(labels, testing::ElementsAre("1", "2", "3-5", "6-10", "11-50"));
}

} // namespace
} // namespace game
