#include "app/Game.h"
#include "engine/Setup.h"
#include "engine/templates/Template.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/paths/Paths.h"

namespace game {
namespace {

using TemplatesTest = EngineTest;

// A class, field, handler or asset that no longer exists is an error line, which names the file and the line.
TEST_F(TemplatesTest, EveryOneLoadsAndInstantiates) {
    RegisterEngine();
    RegisterGame();
    Assets::Get().AddFolder(ContentDir());
    // The copies stay dormant: what their components do once they run needs a game around them.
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

} // namespace
} // namespace game
