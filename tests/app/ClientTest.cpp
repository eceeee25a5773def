#include "app/Client.h"
#include "base/File.h"
#include "engine/render/Picture.h"
#include "tests/support/Expect.h"

#include <sys/resource.h>

#include <csignal>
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
    int Play(const std::string& script) {
        File::WriteText(folder + "/script", script);
        return Run({"--headless", "--content", folder, "--data-dir", folder + "/data", "--size", "320x200", "--play",
                    folder + "/script"});
    }

    LogWatch log;
    const std::string folder = Directory::CreateTemporary();
    std::string output;
    std::string errors;
};

TEST_F(ClientTest, ExplainsItselfAndRefusesInOneLine) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("--login-url URL"), HasSubstr("tap NODE"),
                                       HasSubstr("wait that lasts 40 seconds")));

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
    ASSERT_EQ(Play("tap switch\nwait lamp\nshot " + folder + "/shots/a.png\nquit"), 0) << errors;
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
    EXPECT_EQ(Play("wait switch\nshot /dev/null/a.png\nquit"), 1);
    EXPECT_THAT(errors, HasSubstr("line 2"));
}

// In good order, and as a failure while a play still has a line to play: a play cut short has not shown its end.
TEST_F(ClientTest, ASignalEndsItInGoodOrder) {
    const std::string marker = folder + "/marker.png"; // the signal comes once it is there
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"shot " + marker + "\nwait lamp\nquit", "SIGTERM ended the play at line 2 (wait lamp)"},
        {"tap switch\nwait lamp\nshot " + marker, ""}, // its last line played, the game is left running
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
    ASSERT_EQ(Play("shot " + folder + "/shots/whole.png\nquit"), 0) << errors;
    ASSERT_GT(File::Size(folder + "/shots/whole.png"), 512); // what the client writes besides is less
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{256, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const int code = Play("shot " + folder + "/shots/a.png\nquit");
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(code, 1);
    EXPECT_THAT(errors, HasSubstr("line 1 (shot"));
    EXPECT_EQ(Directory::Files(folder + "/shots"), List<std::string>{"whole.png"});
}

} // namespace
} // namespace game
