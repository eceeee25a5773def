#include "base/File.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Texture.h"
#include "engine/templates/Template.h"
#include "tests/engine/support/EngineTest.h"

#include <zip.h>

namespace game {
namespace {

class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        assets.AddLoader(".png", [](const AssetFile&) { return New<Texture>(8, 4); });
    }
    ~AssetsTest() override { Directory::Remove(folder); }

    std::string Pack(const std::string& name, const Dict<std::string, std::string>& files) const {
        const std::string path = Path::Combine(folder, name);
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
        for (const auto& [file, content] : files)
            zip_file_add(archive, file.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_close(archive);
        return path;
    }

    Assets& assets = Assets::Get();
    const std::string folder = Directory::CreateTemporary();
};

TEST_F(AssetsTest, BuiltInFilesAreFoundInAnyCaseWithoutExtension) {
    File::WriteText(folder + "/UI/Hero.PNG", "");
    File::WriteText(folder + "/UI/Hero.xml", "<Node/>");
    File::WriteText(folder + "/Data/Skills.xml", "<skills/>");
    assets.AddFolder(folder);

    EXPECT_EQ(assets.Load<Sprite>("ui/hero")->texture, assets.Load<Texture>("UI/HERO"));
    EXPECT_EQ(As<Template>(assets.Load("ui/hero"))->Instantiate()->name(), "Hero");
    EXPECT_EQ(assets.Load<BytesAsset>("data/skills")->text(), "<skills/>");
    EXPECT_FALSE(assets.Load("UI/Hero.xml"));
    EXPECT_FALSE(assets.Load("Data/../UI/Hero"));
}

TEST_F(AssetsTest, ASynchronousLoadMayOvertakeAnAsynchronousOne) {
    assets.AddFile("Notes.txt", "hello");
    const Ref<AssetRequest> request = assets.LoadAsync("notes");
    const Ref<AssetRequest> missing = assets.LoadAsync("nothing");
    const Ref<Asset> now = assets.Load("Notes");
    EXPECT_FALSE(request->done());
    Step();
    EXPECT_EQ(request->asset, now);
    EXPECT_TRUE(missing->done() && !missing->asset);
}

TEST_F(AssetsTest, UnloadingSparesWhatIsHeld) {
    assets.AddFile("a.txt", "");
    assets.AddFile("b.txt", "");
    const Ref<Asset> held = assets.Load("a");
    const Weak<Asset> loose = assets.Load("b");
    EXPECT_TRUE(loose);
    assets.UnloadUnused();
    Step();
    EXPECT_FALSE(loose);
    EXPECT_EQ(assets.Load("a"), held);
}

TEST_F(AssetsTest, ABundleDrawsOnOtherBundlesAndOnTheBuiltInContent) {
    assets.AddFile("UI/Frame.xml", "<Node name='old frame'/>");
    assets.AddFile("UI/Star.xml", "<Node/>");
    const Ref<Bundle> shared = Bundle::Open(Pack("shared", {{"UI/Frame.xml", "<Node name='frame'/>"}}));
    const Ref<BundleRequest> request = Bundle::OpenAsync(
        Pack("cards", {{"UI/Card.xml", "<Node><Use template='UI/Frame'/><Use template='UI/Star'/></Node>"},
                       {"Maps/Cave.xml", "<Node/>"}}));
    Step();
    const Ref<Template> card = request->bundle->Load<Template>("card.xml");
    EXPECT_EQ(request->bundle->Load("ui/card"), card);
    EXPECT_TRUE(assets.FindScene("Cave"));

    const Ref<AssetRequest> tooLate = request->bundle->LoadAsync("cave.xml");
    request->bundle->Close();
    Step();
    EXPECT_FALSE(tooLate->asset || assets.FindScene("Cave"));
    const Ref<Node> instance = card->Instantiate();
    EXPECT_TRUE(instance->Find("frame") && instance->Find("Star"));
}

TEST_F(AssetsTest, ADamagedBundleNeverGivesWrongData) {
    const std::string content = std::string(200, 'x') + "the end";
    const std::string path = Pack("good", {{"a.txt", content}});
    const Bytes good = File::ReadBytes(path);
    for (size_t at = 0; at < good.size(); ++at) {
        Bytes flipped = good;
        flipped[at] ^= 0x55;
        for (const Bytes& damaged : {flipped, Bytes(good.begin(), good.begin() + at)}) {
            File::WriteBytes(path, damaged);
            const Ref<Bundle> bundle = Bundle::Open(path);
            const bool listed = bundle && bundle->Contains("a");
            const Ref<BytesAsset> asset = listed ? bundle->Load<BytesAsset>("a") : nullptr;
            EXPECT_TRUE(!asset || asset->text() == content) << at;
            EXPECT_EQ(log.TakeErrors().size(), !bundle || (listed && !asset) ? 1u : 0u) << at;
        }
    }
}

} // namespace
} // namespace game
