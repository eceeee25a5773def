#include "app/Client.h"
#include "base/File.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/render/Picture.h"
#include "tests/support/Expect.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

namespace game {
namespace {

using testing::HasSubstr;

class ClientTest : public testing::Test {
protected:
    ClientTest() {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        File::WriteText(folder + "/Scenes/Login.xml", R"(<Node><Canvas/>
            <Image name='switch' anchors='fill' color='#00f'><Toggle onMark='#lamp'/></Image>
            <Image id='lamp' rect='0 0 400 400' color='#f00' active='false'/>
        </Node>)");
    }
    ~ClientTest() override { Directory::Remove(folder); }

    int Run(std::vector<std::string> arguments) {
        std::ostringstream out, err;
        const int code = RunClient(arguments, out, err);
        output = out.str();
        errors = err.str();
        return code;
    }
    /// Its shots go to `shots`.
    int Play(const std::string& script, const std::string& shotFolder = {}) {
        File::WriteText(folder + "/script", script);
        return Run({"--headless", "--content", folder, "--data-dir", folder + "/data", "--size", "320x200", "--shots",
                    shotFolder.empty() ? shots : shotFolder, "--play", folder + "/script"});
    }

    LogWatch log;
    const std::string folder = Directory::CreateTemporary();
    const std::string shots = folder + "/shots";
    std::string output;
    std::string errors;
};

TEST_F(ClientTest, ExplainsItselfAndRefusesInOneLine) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("--login-url URL"), HasSubstr("tap NODE"),
                                       HasSubstr("wait that has lasted 40 seconds and 2400 frames")));

    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--content", "/no/such/folder"}, "/no/such/folder"},
        {{"--content", folder, "--size", "800"}, "WxH"},
        {{"--content", folder, "--play", "/no/such/file"}, "/no/such/file"},
        {{"--content", folder, "--headless", "--data-dir", "/dev/null/data"}, "/dev/null/data"},
        {{"--content", folder}, "--headless"},
    };
    for (const auto& [arguments, named] : cases) {
        EXPECT_NE(Run(arguments), 0) << named;
        EXPECT_THAT(errors, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

TEST_F(ClientTest, PlaysAScriptAndTakesItsScreenshot) {
    ASSERT_EQ(Play("tap switch\nwait lamp\nshot a.png\nquit"), 0) << errors;
    const Picture shot = DecodePicture(File::ReadBytes(folder + "/shots/a.png"));
    EXPECT_EQ(shot.width, 320);
    EXPECT_EQ(shot.At(160, 100), Color::Red);
}

// A shot named without a folder never lands in the folder the client was started from.
TEST_F(ClientTest, PutsAShotWithoutAFolderUnderTheDataOrTheGivenFolder) {
    const std::string script = "shot b.png\nquit";
    File::WriteText(folder + "/script", script);
    const std::vector<std::string> common = {"--headless", "--content",       folder, "--size", "320x200",
                                             "--play",     folder + "/script"};
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--data-dir", folder + "/data"}, folder + "/data/shots/b.png"},
        {{"--data-dir", folder + "/data", "--shots", folder + "/given"}, folder + "/given/b.png"},
    };
    for (const auto& [where, expected] : cases) {
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(), where.begin(), where.end());
        ASSERT_EQ(Run(arguments), 0) << errors;
        EXPECT_TRUE(File::Exists(expected)) << expected;
    }
    EXPECT_FALSE(File::Exists("b.png"));
}

TEST_F(ClientTest, AFailedScriptNamesItsLine) {
    EXPECT_EQ(Play("wait switch\nshot a.png\nquit", folder + "/script/shots"), 1); // a file is in the folder's way
    EXPECT_THAT(errors, HasSubstr("line 2"));
}

// In good order, and as a failure while a play still has a line to play: a play cut short has not shown its end.
TEST_F(ClientTest, ASignalEndsItInGoodOrder) {
    const std::string marker = shots + "/marker.png"; // the signal comes once it is there
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"shot marker.png\nwait lamp\nquit", "SIGTERM ended the play at line 2 (wait lamp)"},
        {"tap switch\nwait lamp\nshot marker.png", ""}, // its last line played, the game is left running
    };
    for (const auto& [script, named] : cases) {
        const std::string awaited = script.empty() ? folder + "/data" : marker;
        const std::jthread sender([&](const std::stop_token& stop) {
            while (!stop.stop_requested() && !File::Exists(awaited) && !Directory::Exists(awaited))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!stop.stop_requested())
                kill(getpid(), SIGTERM);
        });
        const int code =
            script.empty() ? Run({"--headless", "--content", folder, "--data-dir", folder + "/data"}) : Play(script);
        EXPECT_EQ(code, named.empty() ? 0 : 1) << script << ": " << errors;
        if (!named.empty())
            EXPECT_THAT(errors, HasSubstr(named));
        File::Remove(marker);
    }
}

// Not left running until somebody ends it, when nothing ends it in good order.
TEST_F(ClientTest, APlayWithNothingToPlayFailsAtOnce) {
    const std::jthread patience([](const std::stop_token& stop) {
        for (int waited = 0; waited < 2000 && !stop.stop_requested(); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!stop.stop_requested())
            kill(getpid(), SIGTERM);
    });
    EXPECT_EQ(Play("# only a comment\n\n   \n"), 1);
    EXPECT_THAT(errors, HasSubstr("there is nothing to play"));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

// As on a full disk, where the shot's file could not be written whole.
TEST_F(ClientTest, AShotThatCannotBeWrittenWholeFailsThePlay) {
    ASSERT_EQ(Play("shot whole.png\nquit"), 0) << errors;
    ASSERT_GT(File::Size(shots + "/whole.png"), 512); // what the client writes besides is less
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{256, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const int code = Play("shot a.png\nquit");
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(code, 1);
    EXPECT_THAT(errors, HasSubstr("line 1 (shot"));
    EXPECT_EQ(Directory::Files(shots), List<std::string>{"whole.png"});
}

// A file that anyone may write saves nothing outside the shots folder, and replaces there nothing but a file. All that
// is in the way here is the test's own.
TEST_F(ClientTest, AShotOutsideItsFolderOrOverWhatIsNoFileFailsItsLineAndChangesNothing) {
    File::WriteText(folder + "/mine.png", "mine");
    Directory::Create(shots + "/folder.png");
    const std::string cases[] = {folder + "/mine.png", "../mine.png", "folder.png", "sub/a.png"};
    for (const std::string& name : cases) {
        EXPECT_EQ(Play("wait switch\nshot " + name + "\nquit"), 1) << name;
        EXPECT_THAT(errors, HasSubstr("line 2 (shot " + name + ")"));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
    EXPECT_EQ(File::ReadText(folder + "/mine.png"), "mine");
    EXPECT_EQ(Directory::Files(folder), (List<std::string>{"mine.png", "script"}));
    EXPECT_TRUE(Directory::Files(shots).IsEmpty());
    EXPECT_EQ(Directory::Folders(shots), List<std::string>{"folder.png"});
}

// The longest name that the rule lets through is one that the shot's file can be written under.
TEST_F(ClientTest, AShotOfTheLongestNameIsSavedAndOneByteMoreFailsItsLine) {
    const std::string longest(ScriptPlayer::ShotNameBytes, 'x');
    ASSERT_EQ(Play("shot " + longest + "\nquit"), 0) << errors;
    EXPECT_EQ(Directory::Files(shots), List<std::string>{longest});
    EXPECT_EQ(Play("shot " + longest + "y\nquit"), 1);
    EXPECT_THAT(errors, HasSubstr("not a plain file name of at most"));
    EXPECT_EQ(Directory::Files(shots), List<std::string>{longest});
}

// Counted, never copied: the client fails at once, before it has grown.
TEST_F(ClientTest, AFileOfTooManyStepsOrBytesFailsAtOnceAndSmall) {
    const std::jthread patience([](const std::stop_token& stop) {
        for (int waited = 0; waited < 2000 && !stop.stop_requested(); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!stop.stop_requested())
            kill(getpid(), SIGTERM);
    });
    std::string nested;
    for (int depth = 0; depth < 40; ++depth)
        nested = "repeat 2\n" + nested + "end\n";
    nested.insert(nested.find("end"), "sleep 0\n");
    const std::pair<std::string, std::string> cases[] = {
        {"repeat 2147483647\nsleep 0\nend\n", "line 1 (repeat 2147483647): the file would play more than 100000 steps"},
        {nested, "line 24 (repeat 2): the file would play more than 100000 steps"},
    };
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (const auto& [script, error] : cases) {
        EXPECT_EQ(Play(script), 1);
        EXPECT_THAT(errors, HasSubstr(error));
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 << 10) << "kilobytes";

    // Its size is checked before it is read: one byte past the bound, and sparse.
    File::WriteText(folder + "/script", "quit\n");
    std::filesystem::resize_file(folder + "/script", ScriptPlayer::FileBytesLimit + 1);
    EXPECT_EQ(Run({"--headless", "--content", folder, "--data-dir", folder + "/data", "--play", folder + "/script"}),
              1);
    EXPECT_THAT(errors, HasSubstr("a file to play has at most 16777216 bytes"));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

} // namespace
} // namespace game
