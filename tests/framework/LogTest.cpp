/*
 * Checks logging from a single entry up to the folder that keeps the files of several runs. Most
 * cases write through a FileLog, directly or by way of the static MyLog calls, into a temporary
 * folder and then compare the text of the file. They cover when buffered text reaches the file,
 * how repeats are folded into a count, how the size bounds stop a log or clear old files, and
 * where an entry goes when sinks, a default log or neither is set. The cases at the end check how
 * LogQuote shortens long texts.
 */
#include "base/File.h"
#include "base/Text.h"
#include "framework/log/FileLog.h"
#include "framework/log/LogFolder.h"
#include "framework/log/LogQuote.h"
#include "framework/log/Logger.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/LogLines.h"
#include "tests/framework/support/Trace.h"

#include <filesystem>
#include <thread>

namespace game {
namespace {

struct LogTest : FrameworkTest {
    // The default log, the sinks and the creator are static and would reach into the next test, so
    // they are let go here. The folder goes last, when none of them still holds a log that writes
    // into it.
    ~LogTest() override {
        Logger::Stop();
        Logger::SetLogCreater(nullptr);
        MyLog::SetDefaultLog(nullptr);
        MyLog::SetSinks(nullptr, nullptr, nullptr);
        Directory::Remove(folder);
    }

    /// A log without prefixes as the default one.
    Ref<FileLog> Install() {
        const auto file = New<FileLog>(path, false);
        // Set after the constructor has written its first line, so that line keeps its time;
        // AfterFirstLine cuts it off.
        file->out_time = false;
        MyLog::SetDefaultLog(file);
        return file;
    }
    std::string AfterFirstLine() const {
        MyLog::DefaultLog()->Flush();
        const std::string text = File::ReadText(path);
        // Without a line end find gives npos, and npos + 1 wraps to 0: the whole text comes back.
        return text.substr(text.find('\n') + 1);
    }

    const std::string folder = Directory::CreateTemporary();
    const std::string path = folder + "/log/run.txt";
};

TEST_F(LogTest, EntriesCarryTimeFrameAndLevelAndErrorsFlush) {
    const auto file = New<FileLog>(path, false);
    Frame(0.007);
    file->LogWarning("careful");
    EXPECT_EQ(File::ReadText(path), "");
    file->LogError("{broken}");
    // 7 ms are written as .7, without leading zeros, and [1] is the frame. Braces in a text
    // without arguments stay as they are.
    const std::string expected = "03/10/2024 12:00:00.0[0]log:start log\n"
                                 "03/10/2024 12:00:00.7[1]warning:careful\n"
                                 "03/10/2024 12:00:00.7[1]error:{broken}\n";
    EXPECT_EQ(File::ReadText(path), expected);

    file->Dispose();
    file->onLog().Add(file, Boom);
    file->LogError("ignored");
    New<FileLog>(path, true);
    EXPECT_EQ(File::ReadText(path), expected + "03/10/2024 12:00:00.7[1]log:start log\n");
}

TEST_F(LogTest, AFileThatCannotBeOpenedGetsASibling) {
    Directory::Create(path);
    New<FileLog>(path, false);
    EXPECT_TRUE(File::Exists(path + "20240310 12_00_00.log"));
}

TEST_F(LogTest, ASlowEntryIsMarked) {
    struct SlowClock : Clock {
        // Each reading moves the clock on by step, so two readings in a row lie exactly 500 or 501
        // ms apart: the first is not marked, the second is.
        TimeSpan Elapsed() const override { return now += TimeSpan::FromMilliseconds(step); }
        mutable TimeSpan now;
        int step = 500;
    } slow;
    const Clock::Scope scope(slow);
    Install()->Log("a");
    slow.step = 501;
    MyLog::Log("b");
    EXPECT_EQ(AfterFirstLine(), "log:a\nlog:b\n:flush logs use time:501\n");
}

TEST_F(LogTest, ARunsFileStopsWithOneLastEntryJustPastItsBound) {
    // A new file and one appended to that already holds most of the bound: both end just within it.
    const std::string lines[] = {"a" + std::string(999, 'x'), "b" + std::string(999, 'x')};
    for (const int64_t held : {int64_t{0}, RunLogBytes - 5000}) {
        SCOPED_TRACE(held);
        File::WriteText(path, std::string(held, 'o'));
        const auto file = New<FileLog>(path, held > 0);
        int seen = 0;
        file->onLog().Add(file, [&](eLogLevel, std::string_view) { ++seen; });
        // An entry takes more than 1000 bytes, so this many surely pass the bound: 16787 from an
        // empty file, 15 with 5000 bytes left.
        const int64_t entries = (RunLogBytes - held) / 1000 + 10;
        // Two lines in turn, since a repeated entry would only be counted and the file would not
        // grow.
        for (int64_t i = 0; i < entries; ++i)
            file->LogError(lines[i % 2]);
        EXPECT_EQ(seen, entries);
        file->Dispose();

        const int64_t size = File::Size(path);
        EXPECT_LE(size, RunLogBytes);
        // One entry with its prefix takes about 1030 bytes. The first that would reach into the
        // stop entry's room is left out, so no more than that stays unused ahead of it.
        EXPECT_GT(size, RunLogBytes - FileLog::StopEntryRoom - 1100);
        const std::string text = File::ReadText(path);
        const std::string lastLine = text.substr(text.rfind('\n', text.size() - 2) + 1);
        EXPECT_THAT(lastLine, testing::EndsWith("]warning:the log stops here: the file of this run has reached its "
                                                "bound of 16777216 bytes\n"));
        EXPECT_EQ(text.substr(text.size() - lastLine.size() - 2, 2), "x\n"); // the entry before it is whole
    }
}

TEST_F(LogTest, AFileAlreadyFullTakesNothingMore) {
    File::WriteText(path, std::string(4096, 'o'));
    // With no byte left under the bound of 4096, neither the start line nor a stop entry is
    // written.
    const auto file = New<FileLog>(path, true, 4096);
    file->LogError("more");
    file->Dispose();
    EXPECT_EQ(File::Size(path), 4096);
}

TEST_F(LogTest, ARepeatedEntryIsCountedOnTheNextLine) {
    // The run of an entry ends at another entry, another level with the same text among them, and at Flush and
    // Dispose. The echo and the observers still get each entry.
    const auto file = Install();
    int seen = 0;
    file->onLog().Add(file, [&](eLogLevel, std::string_view) { ++seen; });
    file->SetConsole(true);
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i)
        file->LogError("same");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "error:same\nerror:same\nerror:same\n");
    file->SetConsole(false);
    file->LogWarning("same");
    for (const char* text : {"a", "b", "a", "a"})
        file->Log(text);
    const std::string flushed = "error:same\n"
                                "log:the line above came 2 times more\n"
                                "warning:same\n"
                                "log:a\n"
                                "log:b\n"
                                "log:a\n"
                                "log:the line above came 1 times more\n";
    EXPECT_EQ(AfterFirstLine(), flushed); // which flushes
    file->Log("a");
    file->Log("a");
    file->Dispose();
    file->Log("a");
    // 3 errors, 1 warning, then 4 and 2 plain entries; the one after Dispose reaches nobody.
    EXPECT_EQ(seen, 10);
    EXPECT_EQ(AfterFirstLine(), flushed + "log:a\nlog:the line above came 1 times more\n");
    // The start line and the ten entries. The file itself has 10 lines, but a count line stands
    // for the entries it counts.
    EXPECT_EQ(LogLines(File::ReadText(path)).Count(), 11);
}

TEST_F(LogTest, AFloodOfOneEntryTakesTwoLinesAndLaterEntriesStillCome) {
    const auto file = New<FileLog>(path, false);
    file->SetFlushLevel(eLogFlushLevel::eAll);
    int errors = 0;
    file->onLog().Add(file, [&](eLogLevel level, std::string_view) { errors += level == eLogLevel::Error; });
    // Even with eAll the repeats neither write a line nor end the run. The entry "later" ends it:
    // 1 written and 999999 counted make the million.
    for (int i = 0; i < 1'000'000; ++i)
        file->LogError("the same fault, frame after frame");
    file->Log("later");
    EXPECT_EQ(errors, 1'000'000);
    EXPECT_THAT(SplitLines(File::ReadText(path)),
                testing::ElementsAre(
                    testing::EndsWith("]log:start log"), testing::EndsWith("]error:the same fault, frame after frame"),
                    testing::EndsWith("]log:the line above came 999999 times more"), testing::EndsWith("]log:later")));
}

TEST_F(LogTest, TheCountOfRepeatsKeepsToTheBound) {
    // Room for the first line, one entry and the stop entry's room, but not the count: the log stops there instead.
    const int64_t bound =
        std::string_view("03/10/2024 12:00:00.0[0]log:start log\nlog:x\n").size() + FileLog::StopEntryRoom + 20;
    const auto file = New<FileLog>(path, false, bound);
    file->out_time = false;
    file->Log("x");
    file->Log("x");
    // The count line would take 37 bytes, more than the 20 left ahead of the stop entry's room, so
    // the stop entry comes in its place.
    file->Flush();
    EXPECT_EQ(File::ReadText(path), Format("03/10/2024 12:00:00.0[0]log:start log\nlog:x\nwarning:the log stops here: "
                                           "the file of this run has reached its bound of {0} bytes\n",
                                           bound));
}

TEST_F(LogTest, AtStartTheOldestKeptFilesGoUntilTheNewRunsBoundFits) {
    // Today's and yesterday's files together with the new run's bound may take KeptLogBytes; one byte more and the
    // oldest goes. The new run's file counts in its bound, and files named with "Download" stay.
    constexpr int64_t MiB = int64_t{1} << 20;
    const std::string logs = folder + "/log/";
    for (const int64_t over : {0, 1}) {
        SCOPED_TRACE(over);
        Directory::Remove(logs);
        const std::pair<const char*, int64_t> files[] = {
            {"20240308_235959.txt", 1},        {"20240309_000000.txt", 10 * MiB},
            {"20240310_080000.txt", 12 * MiB}, {"20240310_090000.txt", 10 * MiB + over},
            {"20240310_120000.txt", 15 * MiB}, {"Download.txt", 40 * MiB},
        };
        for (const auto& [name, size] : files) {
            File::WriteText(logs + name, "");
            std::filesystem::resize_file(logs + name, static_cast<uintmax_t>(size));
        }
        // The new run's 15 MiB enter as its bound of 16, and Download.txt not at all: 16 + 10 + 12
        // + 10 = 48 MiB just fits. The file of 8 March goes in both rounds, though it has 1 byte,
        // being older than yesterday.
        LogFolder::Clean(logs, Clock::Current().LocalNow(), "20240310_120000.txt");
        EXPECT_EQ(RunLogBytes + 32 * MiB, KeptLogBytes);
        List<std::string> kept = {"20240310_080000.txt", "20240310_090000.txt", "20240310_120000.txt", "Download.txt"};
        if (!over)
            kept.Insert(0, "20240309_000000.txt");
        EXPECT_EQ(Directory::Files(logs), kept);
    }
}

TEST_F(LogTest, AnEntryGoesToItsSinkOrTheDefaultLogOrTheConsole) {
    MyLog::LogError("early {0}", 1);
    log.ExpectError("early 1");

    Trace trace;
    Install();
    // Only errors get a sink, and it takes them away from the default log; the levels whose sinks
    // are null still go to the file.
    MyLog::SetSinks(nullptr, nullptr, [&](std::string_view text) { trace.Add(text); });
    MyLog::Log("{0}");
    MyLog::LogError("sunk");
    // Shows up neither in the sink nor in the file, while the next call arrives as a warning.
    MyLog::LogDebugError("silent");
    MyLog::LogDebugErrorReleaseWarning("soft {0}", true);
    EXPECT_EQ(trace.Take(), "sunk");
    EXPECT_EQ(AfterFirstLine(), "log:{0}\nwarning:soft True\n");
}

TEST_F(LogTest, ThreadsShareOneNamedLog) {
    EXPECT_ERROR(Logger::Get("Mylog"), InvalidOperation);
    int made = 0;
    Logger::SetLogCreater([&](const std::string&) { return ++made, New<FileLog>(path, false); });
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([thread] {
            for (int i = 0; i < 100; ++i)
                MyLog::Log(Format("line {0}.{1}", thread, i));
        });
    Frame();
    // Joins the threads; made and the file may be read only after this.
    threads.clear();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(
        SplitLines(AfterFirstLine()).FindAll([](const auto& line) { return Contains(line, "]log:line "); }).Count(),
        400);
}

TEST_F(LogTest, TheEchoIsOffUntilTheLastBlockEnds) {
    const auto file = Install();
    file->BeginUnShowBlock().Dispose();
    EXPECT_FALSE(file->console());

    file->SetConsole(true);
    {
        UnShowLogBlock outer = MyLog::BeginUnShowBlock();
        const UnShowLogBlock inner = MyLog::BeginUnShowBlock();
        // The second Dispose must not count: it would release the hold that inner still has, and
        // the echo would be back too early.
        outer.Dispose();
        outer.Dispose();
        EXPECT_FALSE(file->console());
    }
    EXPECT_TRUE(file->console());
}

TEST_F(LogTest, AScopeThatReachesItsThresholdIsLoggedOnce) {
    Install();
    // 0.05 s is the threshold and already counts; 0.049 leaves no line.
    for (const double seconds : {0.049, 0.05}) {
        const TestSpeed scope("load");
        clock.Advance(seconds);
    }
    {
        TestSpeed scope = TestSpeed::Begin("parse");
        clock.Advance(2);
        // Ends the measurement, so the destructor adds no second line.
        EXPECT_TRUE(scope.EndAndAotuLog("rows"));
    }
    EXPECT_EQ(AfterFirstLine(), "log:test speed load use time:0.05\nlog:test speed parse use time:2,content:rows\n");
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(LogQuoteTest, KeepsTheHeadAndTheTailOfALongTextWithinItsBound) {
    const std::string address = "http://host/" + std::string(5000, 'a') + "/bundle.ab";
    // With a bound of 10, head and tail take 5 bytes each. In "abcd中efghij" the fifth byte would
    // cut 中, so the head stops at 4 and the tail gets the 6 bytes left. An escape counts as
    // written: the control byte takes 4 bytes, which leaves room for j alone.
    const std::pair<std::string, std::string> cases[] = {
        {"http://h/", "http://h/"},
        {std::string(10, 'x'), std::string(10, 'x')},
        {std::string(11, 'x'), "xxxxx...xxxxx (11 bytes)"},
        // A character, or an escape, is never split.
        {"abcd中efghij", "abcd...efghij (13 bytes)"},
        {"abcdefghij中k", "abcde...j中k (14 bytes)"},
        {"abcdefghij\x01", R"(abcde...j\x01 (11 bytes))"},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(LogQuote(text, 10), quoted) << text;

    const std::string quoted = LogQuote(address);
    EXPECT_EQ(quoted.substr(0, 12), "http://host/");
    EXPECT_TRUE(quoted.ends_with("a/bundle.ab (5022 bytes)")) << quoted;
    EXPECT_LE(quoted.size(), LogQuoteBytes + std::string("... (5022 bytes)").size());
}

} // namespace
} // namespace game
