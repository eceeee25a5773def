/*
 * Pins down behaviour of the collections that callers can come to rely on: the order in which
 * equal items leave a queue, what a change during iteration does, and when pooled objects are
 * reused. The pool tests also run threads against each other.
 */
#include "base/List.h"
#include "framework/collections/BlockPool.h"
#include "framework/collections/FreeLinkedList.h"
#include "framework/collections/PriorityQueue.h"
#include "tests/support/Expect.h"

#include <thread>

namespace game {
namespace {

using testing::ElementsAre;

template <class Range>
std::vector<int> Values(const Range& range) {
    std::vector<int> values;
    for (const int value : range)
        values.push_back(value);
    return values;
}

TEST(PriorityQueue, KeepsItsLayoutAndGrowsFromNothing) {
    PriorityQueue<int> queue(0);
    for (const int value : {4, 3, 1, 2})
        queue.Push(value);
    EXPECT_THAT(Values(queue), ElementsAre(4, 3, 1, 2));
    // The loop notices the change only when it moves on, so its first pass has already pushed a
    // second 4.
    EXPECT_ERROR(for (const int value : queue) queue.Push(value), InvalidOperation);
    EXPECT_THAT((std::array{queue.Pop(), queue.Pop(), queue.Pop(), queue.Pop(), queue.Pop()}),
                ElementsAre(4, 4, 3, 2, 1));
    EXPECT_ERROR(queue.Pop(), InvalidOperation);
}

TEST(PriorityQueue, EqualItemsComeOutInTheOrderOfTheLayout) {
    // Only the tens count, so 10, 11, 12 and 13 are equal.
    const auto byTens = [](int x, int y) { return x / 10 - y / 10; };
    PriorityQueue<int, decltype(byTens)> queue(4, byTens);
    for (const int value : {10, 11, 12, 20, 13})
        queue.Push(value);
    std::vector<int> order;
    while (queue.Count() > 0)
        order.push_back(queue.Pop());
    // The heap is 20, 10, 12, 11, 13 after the pushes. Each Pop moves the last item to the root,
    // where equal ones stay: 13, then 11, then 12.
    EXPECT_THAT(order, ElementsAre(20, 13, 11, 12, 10));
}

TEST(FreeLinkedList, SharesNodesAndRefusesForeignOnes) {
    FreeLinkedListNodePool<int> pool;
    FreeLinkedList<int> first(pool), second(pool);
    first.AddLast(1);
    auto* node = first.AddLast(2);
    first.AddLast(3);
    EXPECT_ERROR(second.Remove(node), InvalidOperation);
    EXPECT_ERROR(for (const int value : first) value == 2 ? first.Remove(node) : void(), Changed);
    // The removed node went back to the shared pool, and the other list takes it from there.
    EXPECT_EQ(second.AddLast(9), node);
    EXPECT_THAT(Values(first), ElementsAre(1, 3));
    EXPECT_THAT(Values(second), ElementsAre(9));
}

TEST(Pool, HoldsUpToItsLimitAndClearsNothing) {
    // Arrays of two, of which one is kept: the second Push is dropped, so the second Pop makes a
    // new, zeroed array.
    ArrayPool<int> pool(2, 1);
    pool.Push({1, 2});
    pool.Push({3, 4});
    EXPECT_THAT(pool.Pop(), ElementsAre(1, 2));
    EXPECT_THAT(pool.Pop(), ElementsAre(0, 0));
}

TEST(Pool, NeverHandsOneItemToTwoThreads) {
    Pool<std::shared_ptr<int>> pool(0, [] { return std::make_shared<int>(); });
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([&] {
            for (int i = 0; i < 5000; ++i) {
                auto item = pool.Pop();
                // An item rests at 0, so a count of 2 would mean that two threads hold it.
                ASSERT_EQ(++*item, 1);
                --*item;
                pool.Push(std::move(item));
            }
        });
}

TEST(BlockPool, ObjectsCrossThreadsInWholeBlocks) {
    struct Item : Object {
        bool used = false;
    };
    using Items = BlockPool<Item>;
    Items::singleton().Set(4, 10);
    // Joins the pushing thread before another one pops, so the result does not depend on timing.
    const auto anotherThreadGetsUsedAfter = [](int pushes) {
        std::jthread([pushes] {
            for (int i = 0; i < pushes; ++i) {
                const auto item = New<Item>();
                item->used = true;
                Items::Push(item);
            }
        }).join();
        bool used = false;
        std::jthread([&] { used = Items::defautPool().Pop()->used; }).join();
        return used;
    };
    EXPECT_FALSE(anotherThreadGetsUsedAfter(4));
    // Four items fill a block, but only the fifth Push hands it over to other threads.
    EXPECT_TRUE(anotherThreadGetsUsedAfter(5));
}

} // namespace
} // namespace game
