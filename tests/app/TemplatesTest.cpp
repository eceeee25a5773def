#include "app/Game.h"
#include "engine/Setup.h"
#include "engine/templates/Template.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

namespace game {
namespace {

using TemplatesTest = EngineTest;

// A class, field, handler or asset that no longer exists is an error line, which names the file and the line.
TEST_F(TemplatesTest, EveryOneLoadsAndInstantiates) {
    RegisterEngine();
    RegisterGame();
    Assets::Get().AddFolder(ContentDir());
    // The copies stay dormant, since a scene or a manager would start a game of its own.
    const Ref<Node> shelf = Node::Create("Shelf");
    shelf->SetActive(false);

    for (const std::string& file : Assets::Get().Files()) {
        if (!file.ends_with(".xml"))
            continue;
        const Ref<Asset> asset = Assets::Get().Load(file.substr(0, file.rfind('.')));
        EXPECT_TRUE(asset) << file;
        if (const Ref<Template> loaded = As<Template>(asset))
            EXPECT_TRUE(loaded->Instantiate(shelf)) << file;
    }
    EXPECT_GT(shelf->childCount(), 0);
}

using UITemplatesTest = GameTest;

// A window or widget is created before anybody gives it its data, and may be destroyed without ever getting any.
TEST_F(UITemplatesTest, EveryOneWakesAndEndsWithoutItsData) {
    EnterGame();
    const Ref<Node> hub = UIMgr::singleton()->Find(UIMgr::MainSceneName)->view()->node();
    int woken = 0;
    for (const std::string& file : Assets::Get().Files()) {
        if (!file.starts_with("UI/") || !file.ends_with(".xml"))
            continue;
        if (const Ref<Template> loaded = As<Template>(Assets::Get().Load(file.substr(0, file.rfind('.'))))) {
            loaded->Instantiate(hub)->DestroyNow();
            ++woken;
        }
    }
    Step(2);
    EXPECT_GT(woken, 0);
}

} // namespace
} // namespace game
