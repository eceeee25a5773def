#include "base/Format.h"
#include "engine/Setup.h"
#include "engine/assets/Assets.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/DesktopWindow.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Template.h"
#include "tests/paths/Paths.h"
#include "tests/support/Expect.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace game {
namespace {

/// An X server of the test's own, on a free display.
class VirtualDisplay {
public:
    VirtualDisplay() : server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp", "r")) {
        int number = 0;
        if (std::fscanf(server, "%d %d", &process, &number) != 2)
            throw Error("cannot start Xvfb");
        setenv("DISPLAY", Format(":{0}", number).c_str(), true);
        unsetenv("SDL_VIDEODRIVER");
        setenv("ALSOFT_DRIVERS", "null", true);
    }
    ~VirtualDisplay() {
        kill(process, SIGTERM);
        pclose(server);
        unsetenv("DISPLAY");
    }

private:
    FILE* server;
    pid_t process = 0;
};

TEST(WindowTest, ARealMouseAndKeyboardReachTheRightControls) {
    const LogWatch log;
    const VirtualDisplay display;
    DesktopBackend backend("Test", 800, 600); // fills the display; a design pixel is 0.625 of the screen's
    Engine engine(backend);
    RegisterEngine();
    Assets::Get().AddFolder(ContentDir());
    const Ref<Node> window = Template::Parse(R"(<Node><Canvas/>
        <Image name='upper' rect='400 240 180 56' sprite='UI/Skin/Art/ButtonPrimary'><Button/></Image>
        <Image name='lower' rect='400 -240 180 56' sprite='UI/Skin/Art/ButtonPrimary'><Button/></Image>
        <Use template='UI/Skin/InputField' name='field' pos='-320 -160'/>
        <Use template='UI/Skin/InputField' name='other' pos='320 -160'/>
    </Node>)")
                                 ->Instantiate();
    std::string clicked;
    for (const Ref<Button>& button : window->GetAllBelow<Button>())
        button->onClick.Add(button.get(), [&, name = button->node()->name()] { clicked += name; });
    const Ref<InputField> field = window->Find("field")->GetBelow<InputField>();
    const Ref<InputField> other = window->Find("other")->GetBelow<InputField>();

    const auto send = [&](const std::string& command, const std::function<bool()>& arrived) {
        ASSERT_EQ(std::system(("xdotool " + command).c_str()), 0);
        for (const double deadline = backend.Now() + 20; !arrived() && backend.Now() < deadline;) {
            backend.WaitForNextFrame();
            engine.RunFrame();
        }
        EXPECT_TRUE(arrived()) << command;
        engine.RunFrame();
    };
    engine.RunFrame();
    send("mousemove 650 150 click 1", [&] { return clicked == "upper"; });
    send("mousemove 200 400 click 1", [&] { return field->isEditing(); });
    send("type 'Hero 42'", [&] { return field->text() == "Hero 42"; });
    send("key Left BackSpace", [&] { return field->text() == "Hero 2"; });
    send("key Escape", [] { return Input::Current().WasKeyPressed(Key::Back); });
    send("key space", [] { return Input::Current().WasKeyReleased(Key::Space); });
    EXPECT_EQ(other->text(), "") << "only the field that was clicked takes the typing";

    const Color face = backend.Capture().At(650, 450);
    EXPECT_GT(face.r, face.b + 0.3f) << "the button is drawn where it was hit";
}

/// How many raster threads the software renderer runs in this process now, by their names.
int RasterThreads() {
    int threads = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        threads += std::getline(comm, name) && name.starts_with("llvmpipe-");
    }
    return threads;
}

/// The raster threads that a context made in a window of its own brings. Each one names itself once it runs, which
/// on a busy machine can be a while after the context is made: the count is taken again until it is the one expected,
/// for a few seconds at most, and once more a little later.
int RasterThreadsOfAContext(int expected) {
    DesktopWindow window(DesktopWindow::Mode::Offscreen, "", 1, 1);
    window.MakeContext();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (RasterThreads() != expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int threads = RasterThreads();
    window.DropContext();
    return threads;
}

TEST(WindowTest, TheSoftwareRendererDrawsOnTheCallingThreadUnlessTheUserAskedForMore) {
    const char* const outer = std::getenv("LP_NUM_THREADS");
    const std::optional<std::string> saved = outer ? std::optional<std::string>(outer) : std::nullopt;

    setenv("LP_NUM_THREADS", "2", true);
    const int asked = RasterThreadsOfAContext(2);
    if (asked == 0)
        GTEST_SKIP() << "the renderer is not the software one";
    EXPECT_EQ(asked, 2) << "what the user set wins";
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "2");

    // None, or the driver would have read the variable before the window set it.
    unsetenv("LP_NUM_THREADS");
    EXPECT_EQ(RasterThreadsOfAContext(0), 0);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "0");

    if (saved)
        setenv("LP_NUM_THREADS", saved->c_str(), true);
    else
        unsetenv("LP_NUM_THREADS");
}

} // namespace
} // namespace game
