#include "base/File.h"
#include "base/Format.h"
#include "base/Json.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "resources/download/LZMA_Coder.h"
#include "shell/main/GameMain.h"
#include "shell/main/Launch.h"
#include "shell/patches/HotfixConfig.h"
#include "shell/patches/HotfixMgr.h"
#include "shell/patches/PatchComponents.h"
#include "shell/patches/PatchRuntime.h"
#include "tests/shell/support/GameTest.h"
#include "tools/pack/Packer.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace game {
namespace {

using testing::ElementsAre;

/// Writes down the code that it is given.
struct Recorder final : PatchRuntime {
    struct Scripts final : ScriptEnvironment {
        void DoString(const std::string& code, const std::string&) override {
            if (code.starts_with("require '"))
                if (const auto source = loader(code.substr(9, code.size() - 10)))
                    runtime->LoadMethodPatch(*source);
        }
        Ref<Recorder> runtime;
        ModuleLoader loader;
    };

    void LoadMethodPatch(ByteView patch) override { ran.emplace_back(AsText(patch)); }
    void RunModule(ByteView module, const std::string&, const std::string&) override { LoadMethodPatch(module); }
    Ref<ScriptEnvironment> OpenScripts(ModuleLoader loader) override {
        const auto scripts = New<Scripts>();
        scripts->runtime = this;
        scripts->loader = std::move(loader);
        return scripts;
    }

    std::vector<std::string> ran;
};

class PatchTest : public GameTest {
protected:
    PatchTest() {
        Bytes der(i2d_PUBKEY(key.get(), nullptr));
        uint8_t* position = der.data();
        i2d_PUBKEY(key.get(), &position);
        Launch::Get().onConfig.Add(
            login, [text = ToBase64(der)](Config& config) { config.patchPublicKey = config.codePublicKey = text; });
    }

    std::string Sign(std::string_view code) {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> signer(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        Bytes signature(64);
        size_t length = signature.size();
        EVP_DigestSignInit(signer.get(), nullptr, nullptr, nullptr, key.get());
        EVP_DigestSign(signer.get(), signature.data(), &length, AsBytes(code).data(), code.size());
        return std::string(AsText(signature));
    }

    void AddCode(const std::string& path, std::string_view code, std::string_view signedCode) {
        Assets::Get().AddFile(path + ".bytes", code);
        Assets::Get().AddFile(path + ".sig.bytes", Sign(signedCode));
    }

    static void Configure(const std::vector<std::pair<std::string, int>>& patches) {
        const auto config = New<HotfixConfig>();
        for (const auto& [name, flags] : patches)
            config->AddHotfix("module" + ToText(config->dicHotfixAssemblys.Count()), name, flags);
        Assets::Get().AddFile("Config/HotfixConfig.txt", ToJson(config));
    }

    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                  &EVP_PKEY_free};
    const Ref<Recorder> runtime = New<Recorder>();
};

TEST_F(PatchTest, StartUpAppliesTheSignedMethodPatchesInOrder) {
    PatchRuntime::Use(runtime);
    AddCode("hotfix/b.patch", "B", "B");
    AddCode("hotfix/a.patch", "A", "A");
    AddCode("hotfix/forged.patch", "evil", "good");
    Assets::Get().AddFile("hotfix/unsigned.patch.bytes", "evil");
    Configure({{"b", 6}, {"forged", 4}, {"missing", 4}, {"unsigned", 4}, {"b", 2}, {"a", 4}, {"b", 4}});
    StartClient();
    EXPECT_THAT(runtime->ran, ElementsAre("B", "A", "B"));
    log.ExpectError("hotfix/forged.patch");
    log.ExpectError("hotfix/unsigned.patch");

    config().patchPublicKey = "";
    HotfixMgr::singleton()->LoadHotfix();
    EXPECT_EQ(runtime->ran.size(), 3u);
    log.ExpectError("patch signature error!");
}

TEST_F(PatchTest, ADownloadedPatchReplacesThePackagedOne) {
    PatchRuntime::Use(runtime);
    AddCode("hotfix/a.patch", "old", "old");
    Configure({{"a", 4}});
    const std::string data = Device::Current().dataFolder();
    const std::string installed = data + "/alpha/Android/2/";
    File::WriteText(data + "/content/hotfix/a.patch.bytes", "new");
    File::WriteText(data + "/content/hotfix/a.patch.sig.bytes", Sign("new"));
    const Ref<AssetBundleDatas> index = tool::Pack({data + "/content", data + "/served", "2"});
    File::WriteText(installed + AssetBundleDatas::cAllFileListName, index->ToXml());
    File::WriteBytes(installed + "hotfix" + AssetBundleDatas::cBundleExtension,
                     LZMA_Coder().DecompressFileLZMA(File::ReadBytes(data + "/served/2/hotfix.zip")));
    File::WriteText(data + "/PersonalData.txt", R"({"mVersion":"2"})");
    StartClient();
    EXPECT_THAT(runtime->ran, ElementsAre("new"));
}

TEST_F(PatchTest, TheDesktopRefusesAPatchAndStartsWithoutIt) {
    AddCode("hotfix/a.patch", "A", "A");
    Configure({{"a", 4}});
    StartClient();
    EXPECT_TRUE(log.Saw("not supported"));
    log.ExpectError("PrepareBundle , propare bundle");
    EXPECT_FALSE(log.Saw("patch a, using"));
}

TEST_F(PatchTest, ScriptsAndModulesNeedASignatureToo) {
    PatchRuntime::Use(runtime);
    AddCode("lua/fix", "script", "script");
    AddCode("lua/forged", "evil", "good");
    AddCode("Hotfix/HotFixBugFixerClient", "module", "module");
    StartClient();

    const auto patches = New<HotfixConfig>();
    patches->AddHotfix("one", "fix", 0);
    patches->AddHotfix("two", "forged", 2);
    patches->AddHotfix("three", "fix", 2);
    Node::Create("scripts")->Add<LuaManager>()->LoadHotFix(patches);
    HotfixMgr::singleton()->LoadInterpretedPatch();
    EXPECT_THAT(runtime->ran, ElementsAre("script", "module"));
    log.ExpectError("lua/forged");
}

TEST_F(PatchTest, TheLoaderIsPointedOnlyAtSignedCode) {
    StartClient();
    const Ref<PersonalFile> personal = PersonalFile::singleton();
    const std::string folder = _ResourceMgr::singleton()->ProductBundlePathByVersion("2") + "native/android/";
    const std::string codeFile = Device::Current().dataFolder() + "/code";
    const std::string metadataFile = Device::Current().dataFolder() + "/metadata";
    File::WriteText(folder + "lib/libgamecore.so", "code");
    File::WriteText(folder + "lib/libgamecore.so.sig", Sign("code"));

    personal->personalData.mCodeVersion = "2";
    personal->ProcessDownloadEnd("2", true);
    EXPECT_EQ(File::ReadText(codeFile), folder + "lib");
    EXPECT_EQ(File::ReadText(metadataFile), folder + "metadata");

    File::Remove(metadataFile);
    Directory::Create(metadataFile); // in the way of the second write
    personal->ProcessDownloadEnd("2", true);
    log.ExpectError("WriteFile");
    EXPECT_FALSE(File::Exists(codeFile));

    Directory::Remove(metadataFile);
    personal->personalData.mCodeVersion = "2";
    personal->ProcessDownloadEnd("2", true);
    File::WriteText(folder + "lib/libgamecore.so", "evil");
    personal->ProcessDownloadEnd("2", true);
    log.ExpectError("code signature error!");
    EXPECT_FALSE(File::Exists(codeFile));
    EXPECT_EQ(personal->personalData.mCodeVersion, "");
}

} // namespace
} // namespace game
