/*
 * Exercises List, Dict and Set through their public calls: which misuse raises which error, in
 * what order a Dict lists its keys, and how entries survive growth, copying and failures. The Dict
 * tests build a small dictionary, change it and compare Keys() with a hand-traced order, or run a
 * second container beside it as the reference. Share and its static countdown serve the lifetime
 * test, which counts living values through a shared_ptr. The random sequences use a fixed seed, so
 * each run repeats the same steps.
 */
#include "base/Dict.h"
#include "base/Set.h"
#include "tests/support/Expect.h"

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace game {
namespace {

TEST(Containers, MisuseIsACatchableError) {
    List<int> list{1, 2};
    Dict<int, int> dict{{1, 1}, {2, 2}};
    Set<int> set{1, 2};
    // With two elements the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_ERROR(list[2], Index);
    EXPECT_ERROR(list[-1], Index);
    EXPECT_ERROR(list.Insert(3, 0), Index);
    // Starts at a valid index but asks for two elements where just one is left, so the whole range
    // has to be checked, not its start alone.
    EXPECT_ERROR(list.RemoveRange(1, 2), Index);
    EXPECT_ERROR(List<int>().Last(), Index);
    EXPECT_ERROR(dict[3], MissingKey);
    EXPECT_ERROR(dict.Add(1, 5), DuplicateKey);
    // The loop itself must notice the change: the body alters the container while its iterators
    // are in use, whether by adding, assigning or removing.
    EXPECT_ERROR(for (int value : list) list.Add(value), Changed);
    EXPECT_ERROR(for (int value : list) list = {value}, Changed);
    EXPECT_ERROR(for (auto [key, value] : dict) dict.Remove(key), Changed);
    EXPECT_ERROR(for (int value : set) set.Add(value + 10), Changed);
}

TEST(Dict, ANewKeyTakesThePlaceFreedLast) {
    Dict<char, int> dict{{'a', 0}, {'b', 0}, {'c', 0}, {'d', 0}};
    // Removing 'a' and then 'c' frees places 0 and 2. The last freed is taken first: 'x' goes to
    // 2, 'y' to 0, and 'z', with no free place left, goes to the end. 'b' is already there, so Set
    // changes its value and not its place.
    dict.Remove('a');
    dict.Remove('c');
    for (const char key : {'x', 'y', 'z', 'b'})
        dict.Set(key, 1);
    EXPECT_THAT(dict.Keys(), testing::ElementsAre('y', 'b', 'x', 'd', 'z'));
}

TEST(Dict, ManyAddedAtOnceTakeFreedPlacesAndStopAtARepeatedKey) {
    struct Entry {
        int key;
        double value;
    };
    const Entry entries[] = {{1, 1.5}, {2, 2.5}, {1, 9}, {3, 3.5}};
    Dict<int, double> dict{{7, 0}, {8, 0}};
    // Frees place 0, which key 1 then takes. Key 2 goes after 8, the second 1 overwrites 1.5 with
    // 9 in place, and 3 follows 2.
    dict.Remove(7);

    // The entries are read straight from the structs: a stride, the offset of the value, and a
    // count. No offset is given for the key, which is the first member of Entry.
    dict.AddMany(entries, sizeof(Entry), offsetof(Entry, value), 4, true);
    EXPECT_THAT(dict.Keys(), testing::ElementsAre(1, 8, 2, 3));
    EXPECT_EQ(dict[1], 9);

    Dict<int, double> refused;
    // The third entry repeats key 1 and stops the call. What was added before it stays, so 1 and 2
    // remain, 3 is not reached, and 1 keeps its first value. The Add that follows shows the
    // dictionary still works.
    EXPECT_ERROR(refused.AddMany(entries, sizeof(Entry), offsetof(Entry, value), 4, false), DuplicateKey);
    EXPECT_EQ(refused.Count(), 2);
    refused.Add(4, 4.5);
    EXPECT_THAT(refused.Keys(), testing::ElementsAre(1, 2, 4));
    EXPECT_EQ(refused[1], 1.5);

    Dict<int, double> fresh;
    fresh.AddMany(entries, sizeof(Entry), offsetof(Entry, value), 4, true);
    EXPECT_THAT(fresh.Keys(), testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(fresh[1], 9);
}

TEST(Dict, ManyAddedAtOnceAreFoundAndKeepTheirOrderAcrossGrowth) {
    struct Entry {
        int key;
        double value;
    };
    std::vector<Entry> entries;
    // 37 and 300 share no factor, so the 300 keys are distinct and arrive out of order: i = 1
    // gives 37 * 64 = 2368. A repeat would make AddMany refuse, since it is called without
    // replacing.
    for (int i = 0; i < 300; ++i)
        entries.push_back({(i * 37 % 300) * 64, i + 0.5});
    Dict<int, double> dict;
    Dict<int, double> oneByOne;
    // Six batches of 50 make the dictionary grow between and during calls; oneByOne gets the same
    // entries by single adds and sets the expected order.
    for (size_t start = 0; start < entries.size(); start += 50) {
        dict.AddMany(&entries[start], sizeof(Entry), offsetof(Entry, value), 50, false);
        for (size_t i = start; i < start + 50; ++i)
            oneByOne.Add(entries[i].key, entries[i].value);
    }
    EXPECT_EQ(dict.Keys(), oneByOne.Keys());
    for (const Entry& entry : entries)
        ASSERT_EQ(dict.Get(entry.key, -1), entry.value);
    // The keys are multiples of 64, so 1 was not added.
    EXPECT_FALSE(dict.ContainsKey(1));
}

TEST(Dict, ManyAddedAtOnceInRisingOrderAreFoundAndARepeatStillStops) {
    struct Entry {
        int key;
        double value;
    };
    std::vector<int> rising;
    for (int key = 1; key <= 40; ++key)
        rising.push_back(key * key);
    // Keys in before get the value -1 and keys in added get key + 0.5, so a value tells which step
    // wrote it. In the refused case {5} with {1, 5, 7}, key 1 lands after 5, the repeated 5 stops
    // the call, and 7 is not reached.
    const struct {
        const char* what;
        std::vector<int> before;
        std::vector<int> added;
        bool replace;
        std::vector<int> keys; // after, in order
        bool refused;
    } cases[] = {
        {"into an empty dictionary", {}, rising, false, rising, false},
        {"a repeat at the end", {}, {1, 2, 3, 3}, false, {1, 2, 3}, true},
        {"a repeat of a key already there", {5}, {1, 5, 7}, false, {5, 1}, true},
        {"a key already there replaced", {5}, {1, 5, 7}, true, {5, 1, 7}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dict<int, double> dict;
        for (const int key : c.before)
            dict.Add(key, -1);
        std::vector<Entry> entries;
        for (const int key : c.added)
            entries.push_back({key, key + 0.5});
        auto add = [&] {
            dict.AddMany(entries.data(), sizeof(Entry), offsetof(Entry, value), static_cast<int>(entries.size()),
                         c.replace);
        };
        if (c.refused)
            EXPECT_ERROR(add(), DuplicateKey);
        else
            add();
        const List<int> keys = dict.Keys();
        EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), c.keys);
        // A key holds its added value when replacing is on or when it was not there before. In the
        // refused case with 5 there already, 5 keeps -1 while 1 holds 1.5.
        for (const int key : c.keys)
            EXPECT_EQ(dict.Get(key), c.replace || !std::count(c.before.begin(), c.before.end(), key) ? key + 0.5 : -1)
                << key;
        EXPECT_FALSE(dict.ContainsKey(6)) << "a key between those added";
    }
}

TEST(Dict, AgreesWithAMapUnderRandomChanges) {
    std::mt19937 random(1);
    Dict<int, int> dict;
    std::map<int, int> expected;
    for (int step = 0; step < 20000; ++step) {
        // Just 500 possible keys, so that removals and overwrites often hit a key that exists; all
        // are multiples of 1024.
        const int key = static_cast<int>(random() % 500) * 1024;
        // Asks for a new capacity every 100 steps, from 0 up to 4975, so requests both below and
        // above the current count are mixed in with the changes.
        if (step % 100 == 0)
            dict.Reserve(step / 4);
        if (random() % 3 == 0) {
            ASSERT_EQ(dict.Remove(key), expected.erase(key) == 1);
        } else {
            dict.Set(key, step);
            expected[key] = step;
        }
    }
    // A Dict keeps its own order, so its entries are copied into a sorted map before the
    // comparison.
    EXPECT_EQ((std::map<int, int>(dict.begin(), dict.end())), expected);
}

/// Holds a share of a token, so that the token's count tells how many live; a copy may be set to fail.
struct Share {
    explicit Share(std::shared_ptr<int> token) : token(std::move(token)) {}
    // With the countdown at 20, twenty copies succeed and the next one throws, leaving it at -1,
    // which means no failure. It must therefore be set again before each expected failure.
    // Declaring this constructor also means there is no implicit move, so passing a Share on
    // copies it.
    Share(const Share& other) : token(other.token) {
        if (copiesBeforeFailure >= 0 && copiesBeforeFailure-- == 0)
            throw std::runtime_error("copy failed");
    }
    Share& operator=(const Share&) = default;

    std::shared_ptr<int> token;
    static inline int copiesBeforeFailure = -1;
};

TEST(Dict, EveryEntryLivesOnceThroughGrowthCopiesFailuresAndClear) {
    const auto token = std::make_shared<int>();
    // Leaves out the reference held by the local token itself.
    auto live = [&] { return token.use_count() - 1; };
    using Shares = Dict<std::string, Share>;
    Shares dict;
    for (int i = 0; i < 40; ++i)
        dict.Add("key" + std::to_string(i), Share(token));
    dict.Remove("key3");
    EXPECT_EQ(live(), 39);

    Shares copy = dict;
    copy.Add("new", Share(token));
    // The copy has taken over the free place of "key3" as well, so the new key appears at index 3.
    // The count is then 39 + 39 + 1 = 79.
    EXPECT_EQ(copy.Keys()[3], "new");
    EXPECT_EQ(live(), 79);

    // Growing copies these entries, since their keys cannot be moved; a failing copy leaves both as they were.
    Share::copiesBeforeFailure = 20;
    EXPECT_THROW(copy.Reserve(100), std::runtime_error);
    Share::copiesBeforeFailure = 20;
    EXPECT_THROW(Shares{dict}, std::runtime_error);
    Share::copiesBeforeFailure = -1;
    EXPECT_EQ(live(), 79);
    EXPECT_EQ(copy.Count(), 40);
    EXPECT_EQ(copy.Keys(), Shares(copy).Keys());

    dict.Clear();
    EXPECT_EQ(live(), 40);
    // After Clear the order starts afresh: "b" comes before "a" because it was added first, and no
    // place freed earlier has a say.
    dict.Set("b", Share(token));
    dict.Set("a", Share(token));
    EXPECT_THAT(dict.Keys(), testing::ElementsAre("b", "a"));
    copy = {};
    dict = {};
    EXPECT_EQ(live(), 0);
}

TEST(List, SortIsStableAndSurvivesAnyComparison) {
    List<int> list{31, 12, 30, 11, 25};
    // Compares the tens alone, so 12 and 11 are equal, as are 31 and 30, and each pair must keep
    // its order from the input.
    list.Sort([](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(list, testing::ElementsAre(12, 11, 25, 31, 30));

    std::mt19937 random(1);
    // Answers at random and so contradicts itself. No order can be expected after it, just that no
    // element is lost or doubled: 12 and 30 are removed as even, and 11, 25 and 31 are left.
    list.Sort([&](int, int) { return random() % 2 == 0; });
    EXPECT_EQ(list.RemoveAll([](int value) { return value % 2 == 0; }), 2);
    EXPECT_THAT(list, testing::UnorderedElementsAre(11, 25, 31));
}

} // namespace
} // namespace game
