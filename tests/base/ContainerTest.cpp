#include "base/Dict.h"
#include "base/Set.h"
#include "tests/support/Expect.h"

#include <map>
#include <random>

namespace game {
namespace {

TEST(Containers, MisuseIsACatchableError) {
    List<int> list{1, 2};
    Dict<int, int> dict{{1, 1}, {2, 2}};
    Set<int> set{1, 2};
    EXPECT_ERROR(list[2], Index);
    EXPECT_ERROR(list[-1], Index);
    EXPECT_ERROR(list.Insert(3, 0), Index);
    EXPECT_ERROR(list.RemoveRange(1, 2), Index);
    EXPECT_ERROR(List<int>().Last(), Index);
    EXPECT_ERROR(dict[3], MissingKey);
    EXPECT_ERROR(dict.Add(1, 5), DuplicateKey);
    EXPECT_ERROR(for (int value : list) list.Add(value), Changed);
    EXPECT_ERROR(for (int value : list) list = {value}, Changed);
    EXPECT_ERROR(for (auto [key, value] : dict) dict.Remove(key), Changed);
    EXPECT_ERROR(for (int value : set) set.Add(value + 10), Changed);
}

TEST(Dict, ANewKeyTakesThePlaceFreedLast) {
    Dict<char, int> dict{{'a', 0}, {'b', 0}, {'c', 0}, {'d', 0}};
    dict.Remove('a');
    dict.Remove('c');
    for (const char key : {'x', 'y', 'z', 'b'})
        dict.Set(key, 1);
    EXPECT_THAT(dict.Keys(), testing::ElementsAre('y', 'b', 'x', 'd', 'z'));
}

TEST(Dict, AgreesWithAMapUnderRandomChanges) {
    std::mt19937 random(1);
    Dict<int, int> dict;
    std::map<int, int> expected;
    for (int step = 0; step < 20000; ++step) {
        const int key = static_cast<int>(random() % 500) * 1024;
        if (step % 100 == 0)
            dict.Reserve(step / 4);
        if (random() % 3 == 0) {
            ASSERT_EQ(dict.Remove(key), expected.erase(key) == 1);
        } else {
            dict.Set(key, step);
            expected[key] = step;
        }
    }
    EXPECT_EQ((std::map<int, int>(dict.begin(), dict.end())), expected);
}

TEST(List, SortIsStableAndSurvivesAnyComparison) {
    List<int> list{31, 12, 30, 11, 25};
    list.Sort([](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(list, testing::ElementsAre(12, 11, 25, 31, 30));

    std::mt19937 random(1);
    list.Sort([&](int, int) { return random() % 2 == 0; });
    EXPECT_EQ(list.RemoveAll([](int value) { return value % 2 == 0; }), 2);
    EXPECT_THAT(list, testing::UnorderedElementsAre(11, 25, 31));
}

} // namespace
} // namespace game
