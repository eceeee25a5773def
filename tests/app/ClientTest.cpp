#include "app/Client.h"
#include "base/File.h"
#include "engine/render/Picture.h"
#include "tests/support/Expect.h"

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

TEST_F(ClientTest, ASignalEndsItInGoodOrder) {
    const std::jthread sender([this](const std::stop_token& stop) {
        while (!stop.stop_requested() && !Directory::Exists(folder + "/data"))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!stop.stop_requested())
            kill(getpid(), SIGTERM);
    });
    EXPECT_EQ(Play(""), 0) << errors;
}

} // namespace
} // namespace game
