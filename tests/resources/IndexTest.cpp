/*
 * Checks that building an index from records with huge numbers of repeated names, missing
 * dependencies or cycles logs a bounded number of lines for each kind of fault, then one line with
 * the number left out. The tests fill records, build, and read the log back from a real file,
 * which lets them bound its size as well as its lines. Successive builds within a test append to
 * the same file, so later results include the earlier lines.
 */
#include "base/File.h"
#include "base/Text.h"
#include "framework/log/FileLog.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "resources/index/AssetIndex.h"
#include "tests/framework/support/LogLines.h"
#include "tests/resources/support/ResourceTest.h"

namespace game {
namespace {

/// Index builds that a crafted version index floods with faults, logged into a real file.
class IndexLog : public ResourceTest {
protected:
    IndexLog() {
        // The tests compare whole lines, which a time in them would make different on each run.
        file->out_time = false;
        MyLog::SetDefaultLog(file);
    }
    ~IndexLog() override {
        // The default log is withdrawn before the file is disposed, so that nothing logged later
        // reaches a closed file, and the folder goes last, once the file has let go of it.
        MyLog::SetDefaultLog(nullptr);
        file->Dispose();
        Directory::Remove(folder);
    }

    Ref<AssetBundleData> Add(int id, const std::string& name) {
        const auto record = index->bundles.Add(New<AssetBundleData>());
        record->id = id;
        record->name = name;
        record->download = true;
        return record;
    }
    /// Builds the index as `starts` starts of the game do, and gives the lines that they logged, repeats unfolded.
    List<std::string> Build(int starts = 1) {
        for (int i = 0; i < starts; ++i)
            assets.Build(*index);
        // What is still buffered would be missing from the text read next.
        file->Flush();
        const List<std::string> lines = LogLines(File::ReadText(path));
        return lines.GetRange(1, lines.Count() - 1); // after "start log"
    }
    static int CountStarting(const List<std::string>& lines, std::string_view head) {
        return lines.FindAll([&](const std::string& line) { return line.starts_with(head); }).Count();
    }

    const std::string folder = Directory::CreateTemporary();
    const std::string path = folder + "/run.txt";
    const Ref<FileLog> file = New<FileLog>(path, false);
    Ref<AssetBundleDatas> index = New<AssetBundleDatas>();
    AssetIndex assets;
};

TEST_F(IndexLog, ANameListedMillionsOfTimesLogsItsFirstLinesAndHowManyMore) {
    const auto record = Add(7, "flood");
    record->Assets.Reserve(1'700'001);
    // The first "x" is accepted and 1,700,000 are repeats. The second record below adds one more
    // repeat, so 1,700,001 faults less the 50 logged leave 1,699,951.
    for (int i = 0; i <= 1'700'000; ++i)
        record->Assets.Add("x");
    Add(8, "long")->Assets = {std::string(10'000'000, 'y') + ".png", std::string(10'000'000, 'y') + ".png"};

    const List<std::string> lines = Build(2);
    EXPECT_EQ(lines.Count(), 2 * (MaxIndexLinesOfAKind + 1));
    EXPECT_EQ(lines[0], "warning:asset add error!name:x, id:7");
    EXPECT_EQ(lines[MaxIndexLinesOfAKind], "warning:asset add error! 1699951 more were not logged");
    // Two starts write about 30 KB, where each wrote 108 MB.
    EXPECT_LT(File::Size(path), 2 * (MaxIndexLinesOfAKind + 1) * (LogQuoteBytes + 100));
    EXPECT_TRUE(assets.Find("x")->bundle == assets.Find("x")->bundle);
}

TEST_F(IndexLog, TheLineOfHowManyMoreComesJustPastTheBound) {
    const auto record = Add(7, "twice");
    // The bound is 50, so this adds 51 names: one is accepted and 50 are faults, which just fit
    // without a closing line.
    for (int i = 0; i <= MaxIndexLinesOfAKind; ++i)
        record->Assets.Add("x");
    EXPECT_EQ(Build().Count(), MaxIndexLinesOfAKind);
    record->Assets.Add("x");
    const List<std::string> lines = Build();
    // The file now holds 50 lines of the first build and 51 of the second. A build starts afresh:
    // had the first one's "x" been remembered, the remainder would be 2 and not 1.
    EXPECT_EQ(lines.Count(), 2 * MaxIndexLinesOfAKind + 1);
    EXPECT_EQ(lines.Last(), "warning:asset add error! 1 more were not logged");
}

TEST_F(IndexLog, MillionsOfMissingDependenciesAndCyclesLogTheirFirstLinesEach) {
    // The Ref that Add returns ends with this statement, but the index holds the record too, so
    // the reference to its list stays valid.
    auto& missing = Add(1, "a")->depends;
    auto& back = Add(2, std::string(5000, 'b'))->depends;
    for (int i = 0; i < 3'000'000; ++i)
        missing.Add(100 + i % 7);
    for (int i = 0; i < 1'000'000; ++i) {
        missing.Add(2);
        back.Add(1);
    }

    const List<std::string> lines = Build();
    // The missing ids run from 100 to 106, so this one head matches them all.
    EXPECT_EQ(CountStarting(lines, "error:not find a depend error! id:10"), MaxIndexLinesOfAKind);
    EXPECT_EQ(CountStarting(lines, "error:bundle bbbbb"), MaxIndexLinesOfAKind);
    EXPECT_THAT(lines, testing::IsSupersetOf({"error:not find depend error! 2999950 more were not logged",
                                              "error:depend cycle error! 999950 more were not logged"}));
    EXPECT_EQ(lines.Count(), 2 * (MaxIndexLinesOfAKind + 1));
    EXPECT_LT(File::Size(path), 2 * (MaxIndexLinesOfAKind + 1) * (LogQuoteBytes + 100));
}

TEST_F(IndexLog, AMillionDependenciesABundleAreLinkedInOneWalk) {
    // Each of a and b names the other a million times: the walk that looked for a cycle from each link took about
    // 10^12 steps here. A namesake of b that leads back to a closes a cycle too, since open bundles are shared by name.
    auto& a = Add(1, "a")->depends;
    auto& b = Add(2, "b")->depends;
    Add(3, "b")->depends = {1};
    auto& c = Add(4, "c")->depends;
    for (int i = 0; i < 1'000'000; ++i) {
        a.Add(2);
        b.Add(1);
        c.Add(i % 2 == 0 ? 1 : 3);
    }
    // Two bundles share the name b, so each gets an asset named after its id too, such as b2 or
    // b3, by which Find can tell them apart.
    for (const auto& record : index->bundles)
        record->Assets = {Format("{0}{1}.txt", record->name, record->id)};

    const List<std::string> lines = Build();
    EXPECT_EQ(CountStarting(lines, "error:bundle b depend cycle error! id:1"), MaxIndexLinesOfAKind);
    EXPECT_EQ(lines.Count(), MaxIndexLinesOfAKind + 1);
    // The million links from the first b and the one from its namesake make 1,000,001 cycles, of
    // which 50 are logged.
    EXPECT_EQ(lines.Last(), "error:depend cycle error! 999951 more were not logged");

    const auto linksOf = [&](const std::string& key) { return assets.Find(key)->bundle->depends; };
    const List<Ref<AssetBundleItem>> fromA = linksOf("a1");
    EXPECT_EQ(fromA.Count(), 1'000'000);
    EXPECT_FALSE(fromA.Exists([](const auto& depend) { return depend->data->id != 2; }));
    // Only the links that close a cycle are left out: both bundles named b lose theirs to a, while
    // a keeps its million links to b.
    EXPECT_TRUE(linksOf("b2").IsEmpty() && linksOf("b3").IsEmpty());
    EXPECT_EQ(linksOf("c4").Count(), 1'000'000);
}

} // namespace
} // namespace game
