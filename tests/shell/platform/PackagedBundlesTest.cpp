#include "base/File.h"
#include "engine/device/Device.h"
#include "net/streams/CRC.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/PersonalFile.h"
#include "shell/main/GameMain.h"
#include "shell/patches/NativeMgr.h"
#include "tests/shell/support/GameTest.h"
#include "tools/pack/Packer.h"

#include <thread>

namespace game {
namespace {

using testing::ElementsAre;

class PackagedBundlesTest : public GameTest {
protected:
    PackagedBundlesTest() {
        StartClient();
        Device::Current().contentFolder = Device::Current().dataFolder() + "/package";
        package = Device::Current().shippedFolder() + "/";
        installed = _ResourceMgr::singleton()->ProductBundlePathByVersion("1.0.10");
        GameMain::personalData().mVersion = "1.0.9";
        list->curVersion = "1.0.10";
    }

    /// Its content is its name.
    Ref<AssetBundleData> Package(const std::string& name, bool packed) {
        const Ref<AssetBundleData> bundle = list->bundles.Add(New<AssetBundleData>());
        bundle->name = name;
        bundle->ver = list->curVersion;
        bundle->extension = ".abdat";
        bundle->nativeRes = true;
        bundle->needCompress = packed;
        bundle->crc = CRC::ComputeCrc(AsBytes(name)).crc();
        File::WriteBytes(package + "native/" + name + bundle->Extension(),
                         packed ? tool::CompressLzma(AsBytes(name)) : ToBytes(name));
        return bundle;
    }

    /// As the download screen does it. Gives the number of bundles that were installed.
    int Install(const std::string& listText) {
        File::WriteText(package + "AllFileList.xml", listText);
        const Ref<GameMain> main = GameMain::singleton();
        const auto installer = New<NativeMgr>();
        int ends = 0;
        installer->OnEnd.Add(login, [&] { ++ends; });
        installer->OnloadLocalConfigEnd.Add(login, [&](auto& version, auto& index, auto& bundles) {
            main->StartRoutine(installer->StartUncompressLocalBundles(version, index, bundles));
            main->StartRoutine(installer->WaitUncompressLocal(version, index, {}));
        });
        main->StartRoutine(installer->LoadConfig());
        StepUntil([&] {
            if (installer->hasTaskWorking())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return ends > 0;
        });
        Step(3);
        EXPECT_EQ(ends, 1);
        return installer->fileSize();
    }

    const Ref<AssetBundleDatas> list = New<AssetBundleDatas>();
    std::string package;
    std::string installed;
};

TEST_F(PackagedBundlesTest, InstallsWhatIsMissingAndThenDeletesItsSources) {
    Package("ui/packed", true);
    Package("stale", false);
    Package("done", false);
    Package("downloaded", false)->nativeRes = false;
    File::WriteText(installed + "stale.abdat", "STALE");
    File::WriteText(installed + "done.abdat", "done");
    File::WriteText(installed + "leftover.part", "");

    EXPECT_EQ(Install(list->ToXml()), 2);
    EXPECT_THAT(Directory::FilesRecursive(installed), ElementsAre("done.abdat", "stale.abdat", "ui/packed.abdat"));
    EXPECT_EQ(File::ReadText(installed + "ui/packed.abdat"), "ui/packed");
    EXPECT_EQ(File::ReadText(installed + "stale.abdat"), "stale");
    EXPECT_THAT(Directory::FilesRecursive(package), ElementsAre("native/done.abdat", "native/downloaded.abdat"));
}

TEST_F(PackagedBundlesTest, AFailureEndsTheWaitAndLeavesThePackage) {
    Package("wrong", false)->crc ^= 1;
    Package("missing", true);
    Package("cut", true);
    Package("good", true);
    File::Remove(package + "native/missing.zip");
    File::WriteText(package + "native/cut.zip", "]");

    EXPECT_EQ(Install(list->ToXml()), 1);
    for (const char* error : {"download crc error!", "missing.zip", "cut.zip"})
        log.ExpectError(error);
    EXPECT_THAT(Directory::FilesRecursive(installed), ElementsAre("good.abdat"));
    EXPECT_EQ(Directory::FilesRecursive(package).Count(), 4);
}

TEST_F(PackagedBundlesTest, AListThatIsOldDamagedOrLeadsOutInstallsNothing) {
    Package("good", false);
    list->curVersion = "1.0.9";
    EXPECT_EQ(Install(list->ToXml()), 0);

    list->curVersion = "2/../..";
    for (const std::string& text : {std::string("<broken"), list->ToXml()}) {
        EXPECT_EQ(Install(text), 0);
        log.ExpectError("read local config error");
    }
    EXPECT_EQ(Directory::FilesRecursive(package).Count(), 2);
}

TEST(VersionOrderTest, NumbersCompareAsNumbersAndAnythingElseAsText) {
    for (const auto& [newer, older] :
         {std::pair("1.0.10", "1.0.9"), {"1.0.0.1", "1.0"}, {"0", ""}, {"1.9b", "1.10b"}}) {
        EXPECT_TRUE(IsNewerVersion(newer, older)) << newer;
        EXPECT_FALSE(IsNewerVersion(older, newer)) << newer;
    }
}

} // namespace
} // namespace game
