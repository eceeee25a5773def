/*
 * Checks a ranking capped at three entries through the events it raises, and an order-statistic
 * tree against a plain sorted array. The fixture's handlers write events as short words into one
 * trace, so an expected text fixes both which events come and in what order. Taking the trace also
 * empties it, so a test takes it between steps. A smaller sort key ranks higher, and equal sort
 * keys are ordered by the object's key.
 */
#include "shell/helpers/ranking/RankingTemplate.h"
#include "tests/framework/support/Trace.h"
#include "tests/support/Expect.h"

#include <random>

namespace game {
namespace {

struct RankingTest : testing::Test {
    RankingTest() {
        ranking->onAdd.Add(trace.owner, [this](char key, auto&&...) { trace.Add(Format("+{0}", key)); });
        ranking->onRemove.Add(trace.owner, [this](char key, auto&&...) { trace.Add(Format("-{0}", key)); });
        ranking->onChangeKey.Add(trace.owner, [this](char key, int, const std::string&, int oldPos, const Value&) {
            trace.Add(Format("{0}from{1}", key, oldPos));
        });
        ranking->onMinAttrChange.Add(trace.owner,
                                     [this](const auto& key) { trace.Add(Format("last={0}", key.objKey)); });
    }

    // The stored text keeps the rank it was put with, such as "a10", so a listing shows which
    // object an entry still holds.
    bool Put(char key, int rank) { return ranking->AddOrUpdate(key, rank, Format("{0}{1}", key, rank)); }

    static std::string Listed(const auto& view) {
        Trace names;
        for (const std::string& name : view)
            names.Add(name);
        return names.Take();
    }

    LogWatch log;
    Trace trace;
    Ref<RankingTemplate<char, int, std::string>> ranking = New<RankingTemplate<char, int, std::string>>(3);
};

TEST_F(RankingTest, AFullRankingAdmitsOnlyWhatBeatsItsLast) {
    Put('b', 20), Put('c', 30), Put('a', 10);
    EXPECT_EQ(trace.Take(), "+b last=b +c last=c +a");
    // The ranking is full with c at 30 last. d at 30 ties with c and loses by key; d at 20 pushes
    // c out, and then c at 20 ties with d, wins by key and pushes d out.
    EXPECT_FALSE(Put('d', 30));
    EXPECT_TRUE(Put('d', 20));
    EXPECT_TRUE(Put('c', 20));
    EXPECT_EQ(trace.Take(), "+d -c last=d +c -d last=c");
    EXPECT_EQ(Listed(ranking->ranking()), "a10 b20 c20");

    ranking->SetMaxCount(0);
    ranking->Clear();
    // With a cap of 0 the entry is added and cut at once, yet the call still reports true.
    EXPECT_TRUE(Put('z', 1));
    EXPECT_EQ(trace.Take(), "-c -b -a +z -z");
}

TEST_F(RankingTest, ChangesReportTheOldPositionAndAnEqualKeyKeepsTheOldObject) {
    Put('a', 10), Put('b', 20), Put('c', 30);
    trace.Take();
    ranking->AddOrUpdate('a', 10, "ignored");
    ranking->UpdateSortKey('x', 1);
    Put('c', 5);
    // a moves from position 1 to the last place, and "last=a" comes before "afrom1"; for c, which
    // left the last place, the change came first. Only the sort key moves: the object is still
    // "a10".
    ranking->UpdateSortKey('a', 40);
    EXPECT_EQ(trace.Take(), "cfrom2 last=b last=a afrom1");
    EXPECT_EQ(Listed(ranking->ranking()), "c5 b20 a10");

    ranking->Remove('a');
    EXPECT_EQ(ranking->lowestPosKey()->objKey, 'a');
    ranking->Remove('a');
    log.ExpectError("guidToKey:2.mRanking:2,count error");
}

TEST_F(RankingTest, AFailureWhileCuttingIsContained) {
    Put('a', 10), Put('b', 20), Put('c', 30);
    ranking->onRemove.Add(trace.owner, Boom);
    // The entry cut is c. The handler that throws neither brings it back nor makes the call fail;
    // the failure is logged.
    EXPECT_TRUE(Put('d', 5));
    log.ExpectError("UpdateFull ");
    EXPECT_EQ(Listed(ranking->ranking()), "d5 a10 b20");
}

TEST_F(RankingTest, ViewsReadThrough) {
    Put('a', 10), Put('c', 20);
    const auto view = ranking->GetViewBetween(20, 20);
    // Put after the view was made, b still shows up in it, because the view reads the ranking
    // instead of a copy.
    Put('b', 20);
    EXPECT_EQ(Listed(view), "b20 c20");
    EXPECT_EQ(view.GetByIndex(1), "c20");
    EXPECT_EQ(ranking->LowerBoundIndex(15), 1);
    EXPECT_ERROR(view.GetByIndex(2), Index);
    EXPECT_ERROR(ranking->GetViewBetween(2, 1), Argument);
    EXPECT_ERROR(for (const auto& name : view) ranking->Remove(name[0]), Changed);
}

TEST(OrderStatisticTree, AgreesWithASortedArrayAsItGrowsAndShrinks) {
    OrderStatisticTree<int> tree;
    std::vector<int> model;
    std::minstd_rand random;
    // The tree grows to about 4000 values, holds its size, then shrinks by about 0.9 a step, so
    // the last phase also works on an empty or nearly empty tree.
    for (const unsigned insertPercent : {90, 50, 5}) {
        for (int step = 0; step < 5000; ++step) {
            const bool byValue = random() % 2 == 0;
            if (random() % 100 < insertPercent) {
                // Some 4500 insertions drawn from 2000 values force duplicates, for which both
                // sides must agree on the first equal position.
                const int value = static_cast<int>(random() % 2000);
                const auto before = [&](int other) { return other < value; };
                const auto at = std::ranges::lower_bound(model, value) - model.begin();
                if (byValue) {
                    ASSERT_EQ(tree.InsertWhere(before, value), at);
                } else {
                    ASSERT_EQ(tree.CountWhile(before), at);
                    tree.Insert(static_cast<int>(at), value);
                }
                model.insert(model.begin() + at, value);
            } else if (!model.empty()) {
                const auto at = static_cast<std::ptrdiff_t>(random() % model.size());
                ASSERT_EQ(tree[static_cast<int>(at)], model[at]);
                const int value = model[at];
                const auto first = std::ranges::lower_bound(model, value) - model.begin();
                if (byValue)
                    ASSERT_EQ(tree.RemoveWhere([&](int other) { return other < value; }), first);
                else
                    tree.RemoveAt(static_cast<int>(first));
                model.erase(model.begin() + first);
            }
            if (!model.empty())
                ASSERT_EQ(tree.Last(), model.back());
        }
        ASSERT_EQ(tree.Count(), static_cast<int>(model.size()));
    }
    // A predicate that holds for all values points past the end, which must raise an error and
    // leave the count alone.
    EXPECT_ERROR(tree.RemoveWhere([](int) { return true; }), Index);
    EXPECT_EQ(tree.Count(), static_cast<int>(model.size()));
}

} // namespace
} // namespace game
