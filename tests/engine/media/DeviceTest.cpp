/*
 * Checks what the engine asks of the machine it runs on: a preferences file, the data folder with
 * the installation's id, the opening of addresses and the reading of used memory. The preferences
 * tests work on one store in the current device's data folder and look at the disk too. Taking
 * warnings from `log` empties it, so a count covers what came since the last taking.
 */
#include "engine/device/Device.h"
#include "base/File.h"
#include "base/GuidSource.h"
#include "engine/device/Preferences.h"
#include "tests/engine/support/EngineTest.h"

#include <sys/stat.h>

namespace game {
namespace {

class DeviceTest : public EngineTest {
protected:
    // `folder` has to stay above `path`: members are initialised in the order of their
    // declaration, and `path` is built from it.
    const std::string folder = Device::Current().dataFolder();
    const std::string path = Path::Combine(folder, "store");
};

TEST_F(DeviceTest, PreferencesSurviveInOnePrivateFile) {
    const std::string awkward = "a\tb\n\\n\r英";
    {
        Preferences store(path);
        store.SetInt("int", -7);
        store.SetFloat("float", 0.1f);
        store.SetString(awkward, awkward);
        store.SetString("gone", "");
        store.Save();
        // The file already holds `gone` here, so its absence below shows that a removal reaches
        // the disk without another Save, at the latest when the store is destroyed.
        store.Remove("gone");
    }
    const Preferences store(path);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetString(awkward), awkward);
    // A value read as another type gives the default: a converted 0.1 would be 0, not 3.
    EXPECT_EQ(store.GetInt("float", 3), 3);
    EXPECT_FALSE(store.HasKey("gone"));

    struct stat status{};
    stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(Directory::Files(folder).Count(), 1);
}

TEST_F(DeviceTest, PreferencesOutliveDamageAndAFailedSave) {
    File::WriteText(path, "\n?\ni\tbad\tx\ni\tgood\t1\ns\tcut");
    Preferences store(path);
    EXPECT_EQ(store.GetInt("good"), 1);
    EXPECT_FALSE(store.HasKey("bad") || store.HasKey("cut"));
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("damaged lines")));

    Directory::Remove(folder);
    store.SetInt("new", 2);
    store.Save();
    store.SetInt("other", 3);
    store.Save();
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("cannot write"))) << "once, not per change";
    Directory::Create(folder);
    // Nothing was set since the last failed Save, yet this one must write: values that failed to
    // reach the disk stay pending.
    store.Save();
    EXPECT_EQ(Preferences(path).GetInt("new"), 2);
}

TEST_F(DeviceTest, TheDataFolderFollowsTheEnvironmentAndKeepsTheId) {
    setenv("XDG_DATA_HOME", folder.c_str(), true);
    const auto idOfARun = [] {
        const Ref<Device> device = New<Device>();
        device->SetDataFolder(Device::UserDataFolder("game"));
        return device->UniqueId();
    };
    // The id that the installation keeps is drawn whole from the device, once: the thread's generator, seeded here,
    // asks the device nothing more.
    Guid::NewGuid();
    const int64_t start = GuidSource::DeviceDrawsOnThisThread();
    const std::string first = idOfARun();
    EXPECT_EQ(GuidSource::DeviceDrawsOnThisThread() - start, 4);
    // A new device on the same folder reads the kept id back, so the count stays at four draws.
    EXPECT_EQ(idOfARun(), first);
    EXPECT_EQ(GuidSource::DeviceDrawsOnThisThread() - start, 4);
    EXPECT_NE(idOfARun(), Device::Current().UniqueId());
    EXPECT_TRUE(Directory::Exists(folder + "/game"));
    setenv("XDG_DATA_HOME", "relative", true);
    setenv("HOME", "/home/me", true);
    EXPECT_EQ(Device::UserDataFolder("game"), "/home/me/.local/share/game");
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    Device& device = Device::Current();
    std::vector<std::string> opened;
    device.onOpenAddress.Add(&device, [&](std::string address) { opened.push_back(address); });
    // A new program's download page comes from a server too, so a store's own scheme is refused as well.
    for (const char* address :
         {"HTTPS://a.test/?q=$(x)", "file:///etc/passwd", "FILE:///etc/passwd", " file:x", "some-store://app?id=1",
          "--help", "-x:y", ":x", "/bin/sh", "setup.exe", "http://a\nb", "http://a.test/", ""})
        device.OpenAddress(address);
    // The scheme matches in either case and the address is passed on unchanged, while a line break
    // refuses even http.
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.test/?q=$(x)", "http://a.test/"));

    // A refused address from a server is logged in part, on one line.
    log.TakeWarnings();
    device.OpenAddress("x://\n" + std::string(100'000, 'a'));
    const std::vector<std::string> warnings = log.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_LT(warnings[0].size(), 1000u);
    EXPECT_EQ(warnings[0].find('\n'), std::string::npos);
}

// The resident size is read afresh at each call, from a file that is opened once.
TEST_F(DeviceTest, UsedMemoryFollowsWhatTheProcessHolds) {
    constexpr size_t Touched = 64 << 20;
    const uint64_t before = Device::UsedMemoryBytes();
    EXPECT_GT(before, 0u);
    // Writing every byte makes the pages resident; memory that is only reserved would not show in
    // the reading.
    std::vector<char> held(Touched, 1);
    const uint64_t after = Device::UsedMemoryBytes();
    EXPECT_GE(after, before + Touched / 2) << held[Touched / 2];
}

} // namespace
} // namespace game
