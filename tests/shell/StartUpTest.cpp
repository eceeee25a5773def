/*
 * Starts, restarts and quits the client and checks what that leaves in the data folder, the log
 * and the process. A typical test first writes a configuration, personal file, content file or
 * version index, then calls Restart, and last reads the log and the state of GameMain. That order
 * matters, since the start is what reads these files. A relogin puts another GameMain in place, so
 * a test that needs the former one takes a Ref beforehand. Further tests hook plugins, windows and
 * pool jobs into the teardown, and the last one runs the whole program through RunClient.
 */
#include "app/Client.h"
#include "base/Excerpt.h"
#include "base/File.h"
#include "base/Text.h"
#include "economy/backpack/api/Windows.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "framework/DozivApp.h"
#include "framework/threads/TaskMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "resources/index/AssetBundleDatas.h"
#include "resources/index/AssetIndex.h"
#include "shell/main/GameMain.h"
#include "shell/plugins/FeaturePlugin.h"
#include "tests/framework/support/LogLines.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class StartUpTest : public GameTest {
protected:
    /// Ships this text as the configuration, or none.
    void ShipConfig(std::optional<std::string> text) {
        Device::Current().contentFolder = data;
        // The file of the previous case goes first, so that passing no text really leaves no
        // configuration.
        File::Remove(data + "/StreamingAssets/Config.txt");
        if (text)
            File::WriteText(data + "/StreamingAssets/Config.txt", *text);
    }

    // Takes the first start or a relogin, whichever fits, so that a loop over cases can call it
    // from its first round on.
    void Restart() { GameMain::singleton() ? Relogin() : StartClient(); }

    // Fixed when the fixture is built: a later SetDataFolder moves the device but not these two
    // paths.
    const std::string data = Device::Current().dataFolder();
    const std::string personalPath = data + "/PersonalData.txt";
};

std::string LogFiles(const std::string& dataFolder) {
    std::string text;
    for (const std::string& name : Directory::Files(dataFolder + "/log"))
        text += File::ReadText(dataFolder + "/log/" + name);
    return text;
}

// For /proc/self/fd the count includes the descriptor that reads the folder itself. It is there in
// each count, so comparing two of them still holds.
int CountOf(const char* folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST_F(StartUpTest, AFirstStartEndsWithFullProgressAndAPersonalFile) {
    Preferences::Current().Clear();
    const TaskSource<> download;
    // Holds the start at its download until SetResult below; before that no progress at all may be
    // reported.
    login->download = download.task();
    StepSeconds(1);
    Settle();
    EXPECT_TRUE(login->progress.IsEmpty()) << "loading waits for the download";
    download.SetResult();
    StartClient();

    const std::vector<float> seen(login->progress.begin(), login->progress.end());
    // Ten values at least, so that the first four and the last six checked below do not overlap
    // and neither span reaches past the end.
    ASSERT_GT(seen.size(), 9u);
    EXPECT_THAT(std::span(seen).first(4), testing::ElementsAre(0, 0.05f, 0.1f, 0.2f));
    EXPECT_THAT(std::span(seen).last(6), testing::ElementsAre(testing::FloatEq(0.8f), 0.85f, 0.9f, 0.95f, 1, 1));
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_EQ(File::ReadText(personalPath),
              R"({"mVersion":"","mServerId":-1,"BigVersionName":"alpha","dllBundlePath":"",)"
              R"("serverDownloadUrl":"http://127.0.0.1/httpserver/","mCodeVersion":"","mCodeExeVersion":""})");
    EXPECT_TRUE(GameMain::singleton()->soundOpen);
    EXPECT_THAT(LogFiles(data), AllOf(HasSubstr(R"("orderStoreKey":"***")"), Not(HasSubstr("sample-store-key"))));
    Screenshot("start");
}

TEST_F(StartUpTest, ABadConfigurationIsReportedAndKeepsTheDefaults) {
    // Missing, empty, an array, null, and an object cut off inside a string. The last one carries
    // a resId of 4 and a key: resId must still be 0, so nothing of a half-read file is applied,
    // and "hush" must not reach the log.
    const std::optional<std::string> texts[] = {std::nullopt, "", "[1]", "null", R"({"resId":4,"orderStoreKey":"hush)"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.value_or("missing"));
        ShipConfig(text);
        Restart();
        EXPECT_THAT(log.TakeWarnings(), AllOf(Contains(HasSubstr("Config.txt is not used")),
                                              Contains(HasSubstr(R"(the language "zh_ch" is not installed)"))));
        EXPECT_EQ(GameConfig::Current().resId, 0);
        EXPECT_EQ(GameConfig::Current().language, "en"); // the sample content lacks the default language
        EXPECT_FALSE(log.Saw("hush"));
    }
    EnterGame();
    StepToHome();
    EXPECT_TRUE(IsShown("MainUI/More"));
}

TEST_F(StartUpTest, TheConfiguredLanguageIsKeptWhereItIsInstalled) {
    ShipConfig("{}");
    // One table under the language's folder is enough for it to count as installed. The English
    // texts serve as its contents.
    Assets::Get().AddFile("Table/zh_ch/string.txt", File::ReadText(ContentDir() + "/Table/en/string.txt"));
    Restart();
    EXPECT_EQ(GameConfig::Current().language, "zh_ch");
    EXPECT_FALSE(log.Saw("is not installed"));
    log.TakeErrors(); // of the rest of its tables
}

TEST_F(StartUpTest, ADamagedFileIsNamedAndItsBytesAreNotCopiedIntoTheLog) {
    std::string garbage;
    // Where i is a multiple of 64 the byte is 0, 64, 128 or 192, and elsewhere it is odd, so no
    // line feed (10) occurs and the garbage stays one line.
    for (int i = 0; i < 100'000; ++i)
        garbage += static_cast<char>(i * 7919 % 256 | (i % 64 == 0 ? 0 : 1)); // no tab
    const std::string hero = File::ReadText(ContentDir() + "/Table/hero.txt");
    // The first two lines with their line feeds: for "a\nb\nc" the finds give 1 and 3, and four
    // characters are kept.
    const std::string titles = hero.substr(0, hero.find('\n', hero.find('\n') + 1) + 1);
    const int columns = static_cast<int>(std::ranges::count(SplitLines(titles).First(), '\t'));
    const struct {
        std::string file, text, named;
    } cases[] = {
        {"Table/hero.txt", titles + garbage + "\n", "Table/hero"},                              // cells short
        {"Table/hero.txt", titles + garbage + std::string(columns, '\t') + "\n", "Table/hero"}, // the id
        {"Table/hero.txt", titles + "1\t" + garbage + std::string(columns - 1, '\t') + "\n", "Table/hero"}, // a number
        {"Public/NetType.bytes", "{\"" + garbage, "Public/NetType.bytes"},
        // none shipped; the line is the loader's own, which names no file
        {"Table/ProtoData.txt", std::string("\xFF\xFF\0\0\0\0", 6) + garbage, "BaseTableMgr LoadProtoData e="},
    };
    for (const auto& [file, text, named] : cases) {
        SCOPED_TRACE(file);
        Assets::Get().AddFile(file, text);
        Restart();
        const std::vector<std::string> errors = log.TakeErrors();
        EXPECT_THAT(errors, Contains(HasSubstr(named)));
        for (const std::string& line : errors) {
            // The garbage is 100,000 bytes long, so a line below 1000 can hold no more than an
            // excerpt of it.
            EXPECT_LT(line.size(), 1000u);
            // Bytes of 128 and more pass this test whether char is signed or not; whether they
            // form proper characters is for IsValidUtf8 to say.
            EXPECT_TRUE(IsValidUtf8(line) && std::ranges::none_of(line, [](char c) { return c > 0 && c < ' '; }));
        }
        // Puts the shipped text back, so that the next case meets damage in its own file only.
        if (File::Exists(ContentDir() + "/" + file))
            Assets::Get().AddFile(file, File::ReadText(ContentDir() + "/" + file));
    }
    File::WriteText(data + "/WebResource/WebResource.json", "{\"resources\":" + garbage);
    Restart();
    // The pictures' record is told by the configuration's own line, which names no file.
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(AllOf(HasSubstr("config:error:"), testing::SizeIs(testing::Lt(1000)))));
}

TEST_F(StartUpTest, ABadPersonalFileStartsOver) {
    for (const char* text : {"", "{\"mVersion\":", "\xFF\xFE", "null", "[]"}) {
        File::WriteText(personalPath, text);
        // Left over from an earlier installation as it were: starting over must delete it along
        // with resetting the personal file.
        File::WriteText(data + "/code", "stale");
        Restart();
        EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("PersonalData.txt is not used")));
        EXPECT_THAT(File::ReadText(personalPath), HasSubstr(R"("mServerId":-1)"));
        EXPECT_FALSE(File::Exists(data + "/code"));
    }
    // In JSON \b is the escape for a backspace, and the raw string passes it on unchanged; the
    // control character is dropped in reading, which leaves "ab". The file is valid but has no
    // mServerId, so that reads as 0, not as the -1 of a fresh file.
    File::WriteText(personalPath, R"({"dllBundlePath":"a\b"})");
    Restart();
    EXPECT_EQ(GameMain::personalData().dllBundlePath, "ab");
    EXPECT_EQ(GameMain::personalData().mServerId, 0);
}

TEST_F(StartUpTest, DamagedPreferencesAreReportedAndTheRestAreRead) {
    const std::string folder = data + "/other";
    Device::Current().SetDataFolder(folder);
    Preferences::Current().SetInt("videoPlay", 1);
    StartClient();
    GameMain::singleton()->SetVoiceOpen(false);
    // Exactly representable as a float, so the value read back can be compared for equality. It
    // also shows that a volume above 1 is kept as it is.
    GameMain::singleton()->soundVolume = 1.5f;
    GameMain::singleton()->SaveSoundVolume();
    // Adds a line that is not valid UTF-8 behind the good ones. The personal file is spared, since
    // damage there is another test's subject.
    for (const std::string& name : Directory::Files(folder))
        if (name != "PersonalData.txt")
            File::AppendText(folder + "/" + name, "\xFF damaged\n");
    Device::Current().SetDataFolder(folder);

    Relogin();
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("damaged lines")));
    EXPECT_FALSE(GameMain::singleton()->voiceOpen);
    EXPECT_EQ(GameMain::singleton()->soundVolume, 1.5f);
    // The device now points to the folder inside this one, so the outer folder is removed here.
    Directory::Remove(data);
}

TEST_F(StartUpTest, AnInstalledVersionIsUsedOnlyIfItsListAllowsIt) {
    const auto list = [](List<AssetBundleVersion> versions) {
        const auto made = New<AssetBundleDatas>();
        made->allVersions = versions;
        return made->ToXml();
    };
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {list({{"1.0.0.0"}, {"2"}}), ""},           {list({{"2"}, {"1.0.0.0"}}), "CurResVersion too lower"},
        {list({{"2"}}), "CurResVersion too lower"}, {"<broken", "Use resources can't read"},
        {std::nullopt, "Use resources not find"},
    };
    const std::string listPath = data + "/alpha/Android/2/AllFileList.xml";
    for (const auto& [text, error] : cases) {
        File::WriteText(personalPath, R"({"mVersion":"2","BigVersionName":"alpha"})");
        // Both branches must have the same type, hence the cast to void. Without the removal the
        // list of the previous case would still be found.
        text ? File::WriteText(listPath, *text) : void(File::Remove(listPath));
        Restart();
        EXPECT_EQ(GameMain::personalData().mVersion, error.empty() ? "2" : "") << error;
        if (!error.empty())
            log.ExpectError(error);
    }
}

TEST_F(StartUpTest, AnotherLineOfVersionsIsClearedAndStartsAgain) {
    // The running client belongs to "alpha", so a personal file of "beta" makes the start clear
    // the installed files and begin again. The log must outlast that, as the last check shows.
    File::WriteText(personalPath, R"({"BigVersionName":"beta"})");
    File::WriteText(data + "/alpha/Android/old", "x");
    StartClient();
    EXPECT_TRUE(log.Saw("gamemain load login scene"));
    EXPECT_FALSE(File::Exists(data + "/alpha/Android/old"));
    EXPECT_EQ(GameMain::personalData().BigVersionName, "alpha");
    EXPECT_THAT(LogFiles(data), HasSubstr(R"(txtPersonal:{"BigVersionName":"beta"})")) << "the first start's log stays";
}

struct Film : View {
    // The opener passes the action to run at the film's end; the test keeps it and calls it in
    // place of a real ending.
    void CreateImp(const Value& val) override { onEnd = val.Get<Action<>>(); }
    Action<> onEnd;
};

struct FilmPlugin : FeaturePlugin {
    Task<> Create() override {
        RegisterClasses<Film>();
        Assets::Get().AddFile("UI/Film.xml", "<Node><Canvas/><Film/></Node>");
        RegUI(UIConfig("OpUI", "UI/Film"));
        return {};
    }
};

TEST_F(StartUpTest, TheOpeningVideoHoldsUpTheFirstStartOnly) {
    Preferences::Current().Remove("videoPlay");
    AddPlugin<FilmPlugin>();
    // StartClient would not do here, as the start cannot finish before the film ends. UIMgr does
    // not exist in the earliest frames, so it is checked first.
    StepUntil([] { return UIMgr::singleton() && IsOpen("OpUI"); });
    bool ended = false;
    GameMain::singleton()->OnInitEnd.Add(login, [&] { ended = true; });
    StepSeconds(1);
    EXPECT_FALSE(ended);
    At<Film>("Film")->onEnd();
    StepUntil([&] { return ended; });

    Relogin();
    EXPECT_FALSE(IsOpen("OpUI"));
}

struct FailingPlugin : Object, IPlugin {
    // Not a coroutine, as it has no co_await or co_return, so the error leaves the call itself
    // instead of arriving through the returned task.
    Task<> Create() override { throw Error("boom"); }
};

TEST_F(StartUpTest, TheLoginTakesOverAfterAFailedPlugin) {
    AddPlugin<FailingPlugin>();
    StartClient();
    log.ExpectError("create error");
    log.ExpectError("InitEndImp :");
}

Task<> WaitForEver(Ref<Object>) {
    // Never given a result, so the coroutine stays suspended and its frame keeps the object passed
    // in alive. The object goes only if the teardown destroys the frame, which is what the leak
    // check relies on.
    const TaskSource<> never;
    co_await never.task();
}

TEST_F(StartUpTest, TwentyReloginsLeaveNoObjectThreadOrFile) {
    gate.recordCalls = false;
    const auto round = [&] {
        EnterGame();
        WaitForEver(New<Object>());
        Relogin();
    };
    const auto threadsBesideThePool = [] {
        // The pool's workers are taken off, because their number varies with the load and would
        // blur the comparison.
        return CountOf("/proc/self/task") - GameMain::singleton()->taskMgr->workerCount();
    };
    // A first round before the counts are taken, so that whatever is made once and kept does not
    // pass for a leak of the twenty that follow.
    round();
    const LeakCheck objects;
    const int threads = threadsBesideThePool();
    const int files = CountOf("/proc/self/fd");
    for (int i = 0; i < 20; ++i)
        round();
    EXPECT_LE(threadsBesideThePool(), threads);
    EXPECT_LE(CountOf("/proc/self/fd"), files);
    GameMain::singleton()->taskMgr->Stop(true); // how far the pool has grown depends on the machine's load
    EXPECT_EQ(objects.Report(), "");
}

/// What the workers and the main thread did, in order.
struct Sequence {
    void Add(std::string step) {
        // Workers and the main thread both add steps, so the list is touched only under the lock.
        const std::lock_guard lock(mutex);
        steps.push_back(std::move(step));
    }
    std::vector<std::string> Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(steps, {});
    }

    std::mutex mutex;
    std::vector<std::string> steps;
};

// Lets the plugin, which the test does not build itself, reach the test's local Sequence. Null
// while no test is listening.
Sequence* s_sequence = nullptr;

struct DestroyWatch : Object, IPlugin {
    Task<> Destroy() override {
        if (s_sequence) // also at the end of the test
            s_sequence->Add("plugins destroyed");
        return {};
    }
};

TEST_F(StartUpTest, AReloginLetsTheRunningJobEndBeforeTheFeaturesGoAndRunsNoQueuedOne) {
    Sequence sequence;
    s_sequence = &sequence;
    AddPlugin<DestroyWatch>();
    StartClient();
    const Ref<TaskMgr> pool = GameMain::singleton()->taskMgr;
    std::atomic<int> running = 0;
    const int workers = pool->workerCount();
    // Each running job lasts until its worker is told to end, so that no worker is free for the queued job before
    // the clear, however long the clear takes to reach the pool. A clear that never tells them shows as that job run.
    for (int i = 0; i < workers; ++i)
        pool->AddTask([&](IWorker& worker) {
            ++running;
            for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                 !worker.willExit && std::chrono::steady_clock::now() < end;)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sequence.Add("job ended");
        });
    pool->AddTask([&](IWorker&) { sequence.Add("queued job ran"); });
    // Waits until each worker is inside a job; an idle one could otherwise pick up the queued job
    // before the relogin is even asked for.
    while (running < workers)
        std::this_thread::yield();

    GameMain::singleton()->ReLogin(false);
    engine.RunFrame(); // the clear, with no wait for the workers beforehand
    // With two workers: "job ended", "job ended", "plugins destroyed". A queued job that ran, or
    // plugins destroyed too early, would change the list.
    std::vector<std::string> expected(workers, "job ended");
    expected.push_back("plugins destroyed");
    EXPECT_EQ(sequence.Take(), expected);
    StartClient();
    // Must happen before the local Sequence goes out of scope, since the plugins are destroyed
    // once more after the test.
    s_sequence = nullptr;
}

TEST_F(StartUpTest, AReloginRunsOnceAndSurvivesAFailingHandler) {
    StartClient();
    const Ref<GameMain> old = GameMain::singleton();
    int asked = 0;
    old->reloginEvent.Add(login, [&] { ++asked; });
    old->OnClear.Add(login, [] { throw Error("boom"); });
    // Two requests before the next frame count as one relogin, so the handler above is asked once.
    // The call only notes the request; the teardown comes later.
    old->ReLogin(true);
    old->ReLogin(false);
    EXPECT_TRUE(DozivApp::singleton()) << "nothing goes inside the call";
    Relogin();
    log.ExpectError("boom");
    EXPECT_EQ(asked, 1);
    // The reference is still held, but reads as false once its object has been destroyed.
    EXPECT_FALSE(old);
    EXPECT_EQ(Node::FindInScene("GameMain"), GameMain::singleton()->node());
}

TEST_F(StartUpTest, AReloginMayComeInAnyFrameOfStartUp) {
    for (int frames = 0; frames < 25; ++frames) {
        // After a relogin some frames may pass without a GameMain. The count of frames starts when
        // it appears, so the relogin falls 0 to 24 frames into a start.
        while (!GameMain::singleton())
            engine.RunFrame();
        for (int i = 0; i < frames; ++i)
            engine.RunFrame();
        GameMain::singleton()->ReLogin(false);
        engine.RunFrame();
    }
    EnterGame();
}

/// Counts the steps that went on after the window closed.
Task<> GoOnWhenClosed(Ref<View> window, std::shared_ptr<int> wentOn) {
    const TaskSource<> closed;
    // The handler holds its own copy of the source, and completing that copy resumes the wait
    // below, so both share one state.
    window->OnClose.Add(window, [closed](const Ref<View>&) { closed.TrySetResult(); });
    co_await closed.task();
    ++*wentOn;
}

// The teardown closes every window; a step that waited for one of them is ended with the game, not carried on.
TEST_F(StartUpTest, AStepWaitingOnAWindowEndsUnresumedWhenTheGameIsTakenDownUnderIt) {
    // Shared with the coroutines, whose frames may outlast the line that started them.
    const auto wentOn = std::make_shared<int>(0);
    EnterGame();
    GoOnWhenClosed(Open(backpack::BackPackUIName), wentOn);
    Relogin();
    EXPECT_EQ(*wentOn, 0);

    EnterGame();
    const Ref<View> window = Open(backpack::BackPackUIName);
    GoOnWhenClosed(window, wentOn);
    window->Close();
    // No frame runs between Close and this check, so the waiting step is resumed within Close
    // itself.
    EXPECT_EQ(*wentOn, 1) << "a window closed in play carries the step on";
    GoOnWhenClosed(Open(backpack::BackPackUIName), wentOn);
    engine.Quit();
    engine.RunFrame();
    EXPECT_EQ(*wentOn, 1);
}

TEST_F(StartUpTest, OldLogsGo) {
    // The test's day is 10 March 2024, as the new log's name shows. The log of two days before
    // goes, yesterday's stays, and a file whose name has no date is left alone.
    for (const char* name : {"20240308_1.txt", "20240309_1.txt", "Download.txt"})
        File::WriteText(data + "/log/" + name, "");
    StartClient();
    EXPECT_THAT(Directory::Files(data + "/log"),
                testing::ElementsAre("20240309_1.txt", "20240310_120000.txt", "Download.txt"));
}

TEST_F(StartUpTest, ACraftedIndexWritesItsFirstFaultsAtEachStart) {
    // Installed version indexes that list one name 1.7 million times, and 2.5 million missing dependencies: each
    // start wrote a line for each.
    const auto crafted = [](std::string_view element, std::string_view item, int count) {
        std::string xml = "<AssetBundleDatas><allVersions><AssetBundleVersion><version>1.0.0.0</version>"
                          "</AssetBundleVersion><AssetBundleVersion><version>2</version></AssetBundleVersion>"
                          "</allVersions><bundles><AssetBundleData><id>1</id><name>flood</name>"
                          "<download>true</download><" +
                          std::string(element) + ">";
        // Reserves the whole text at once, with 100 bytes to spare for the closing tags, so that
        // millions of appends do not keep moving it.
        xml.reserve(xml.size() + item.size() * count + 100);
        for (int i = 0; i < count; ++i)
            xml += item;
        return xml + "</" + std::string(element) + "></AssetBundleData></bundles></AssetBundleDatas>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {crafted("Assets", "<string>x</string>", 1'700'000), "asset add error!"},
        {crafted("depends", "<int>9</int>", 2'500'000), "depend error!"},
    };
    for (const auto& [xml, line] : cases) {
        SCOPED_TRACE(line);
        // 1.7 million items of 18 bytes make 30.6 million and 2.5 million of 12 make 30 million,
        // both below the 33,554,432 allowed here.
        EXPECT_LE(xml.size(), size_t{32} << 20);
        File::WriteText(data + "/alpha/Android/2/AllFileList.xml", xml);
        for (int start = 0; start < 2; ++start) {
            File::WriteText(personalPath, R"({"mVersion":"2","BigVersionName":"alpha"})");
            // Without this the lines of the first start would be counted again in the second.
            Directory::Remove(data + "/log");
            Restart();
            ASSERT_EQ(GameMain::personalData().mVersion, "2");
            const std::string text = LogFiles(data);
            EXPECT_LT(text.size(), size_t{200'000});
            const List<std::string> lines = LogLines(text);
            EXPECT_EQ(lines.FindAll([&](const auto& each) { return game::Contains(each, line); }).Count(),
                      MaxIndexLinesOfAKind + 1);
            if (line.starts_with("depend"))
                log.ExpectError(line);
        }
    }
}

/// The program itself, with its own engine and clock.
TEST(QuitTest, EveryWayOutRunsTheExitStepsAndSaves) {
    // Zero stands for no signal, as SIGINT and SIGTERM have numbers above it.
    constexpr int CloseWindow = 0;
    for (const int way : {CloseWindow, SIGINT, SIGTERM}) {
        SCOPED_TRACE(way);
        const std::string data = Directory::CreateTemporary();
        const Ref<Object> owner = New<Object>();
        bool hooked = false;
        const console::Listener hook([&](Severity, std::string_view line) {
            // The flag is set only by a line that matches, and from then on each further line
            // returns here, so the handler is added once.
            if (!line.starts_with("GAME Plugins:") || std::exchange(hooked, true))
                return;
            Engine::Current().onAnimate.Add(owner, [way, asked = false]() mutable {
                if (!GameMain::singleton()->soundOpen || std::exchange(asked, true))
                    return;
                // Written just before the way out is taken, so its presence on disk afterwards
                // shows that leaving saved it.
                Preferences::Current().SetInt("unsaved", 1);
                way == CloseWindow ? Engine::Current().Quit() : void(std::raise(way));
            });
        });
        std::ostringstream output;
        EXPECT_EQ(RunClient({"--headless", "--content", ContentDir(), "--data-dir", data}, output, output), 0);
        EXPECT_THAT(LogFiles(data), AllOf(HasSubstr("will exit"), HasSubstr("end exit"), HasSubstr("end Destroy"),
                                          Not(HasSubstr("]error:"))));
        std::string saved;
        // Reads all files of the folder, so the check does not depend on which of them holds the
        // preferences.
        for (const std::string& name : Directory::Files(data))
            saved += File::ReadText(data + "/" + name);
        EXPECT_THAT(saved, HasSubstr("unsaved"));
        Directory::Remove(data);
    }
}

} // namespace
} // namespace game
