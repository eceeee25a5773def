#include "base/File.h"
#include "base/Text.h"
#include "framework/log/FileLog.h"
#include "framework/log/LogQuote.h"
#include "framework/log/Logger.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/Trace.h"

#include <thread>

namespace game {
namespace {

struct LogTest : FrameworkTest {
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
        file->out_time = false;
        MyLog::SetDefaultLog(file);
        return file;
    }
    std::string AfterFirstLine() const {
        MyLog::DefaultLog()->Flush();
        const std::string text = File::ReadText(path);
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

TEST_F(LogTest, AnEntryGoesToItsSinkOrTheDefaultLogOrTheConsole) {
    MyLog::LogError("early {0}", 1);
    log.ExpectError("early 1");

    Trace trace;
    Install();
    MyLog::SetSinks(nullptr, nullptr, [&](std::string_view text) { trace.Add(text); });
    MyLog::Log("{0}");
    MyLog::LogError("sunk");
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
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i)
                MyLog::Log("line");
        });
    Frame();
    threads.clear();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(
        SplitLines(AfterFirstLine()).FindAll([](const auto& line) { return line.ends_with("]log:line"); }).Count(),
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
        outer.Dispose();
        outer.Dispose();
        EXPECT_FALSE(file->console());
    }
    EXPECT_TRUE(file->console());
}

TEST_F(LogTest, AScopeThatReachesItsThresholdIsLoggedOnce) {
    Install();
    for (const double seconds : {0.049, 0.05}) {
        const TestSpeed scope("load");
        clock.Advance(seconds);
    }
    {
        TestSpeed scope = TestSpeed::Begin("parse");
        clock.Advance(2);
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
