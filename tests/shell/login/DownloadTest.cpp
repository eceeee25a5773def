/*
 * Takes the login through the install and download of resource versions, up to the game login. A
 * test writes content under the data folder, packs it into "served", lets the service publish
 * that, and then steps the login from box to box. Publishing has to come before the login asks for
 * its version. Beside the plain update, the tests cover failed and declined downloads, signed
 * code, packaged bundles, a full disk and the progress display.
 */
#include "base/File.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "net/streams/CRC.h"
#include "resources/_ResourceMgr.h"
#include "resources/download/BundleFiles.h"
#include "resources/download/LZMA_Coder.h"
#include "shell/login/start/GameDownload.h"
#include "tests/paths/Paths.h"
#include "tests/resources/download/SignedCode.h"
#include "tests/shell/login/LoginTest.h"
#include "tools/pack/Packer.h"

namespace game {
namespace {

class LoginDownloadTest : public LoginTest {
protected:
    /// A version in which the privacy notice is another.
    Ref<AssetBundleDatas> Publish(const std::string& version, const std::string& previous = {}) {
        // The label carries the version as its text, so each version differs in content and the
        // privacy window tells which one was loaded.
        const std::string file = "/UI/Login/PrivacyAgreement.xml";
        File::WriteText(data + "/content" + file,
                        R"(<Node><Canvas/><PrivacyAgreement/><Label id="content" inset="0" text=")" + version +
                            R"("/></Node>)");
        const Ref<AssetBundleDatas> index = tool::Pack({data + "/content", data + "/served", version, previous});
        service->Publish(data + "/served", version);
        return index;
    }

    // Copied when the fixture is built, so a later change of the device's folders, as in the test
    // of packaged bundles, does not move it.
    const std::string data = Device::Current().dataFolder();
};

TEST_F(LoginDownloadTest, ANewVersionIsDownloadedAndUsedByTheNextLogin) {
    const struct {
        const char *version, *previous;
        int box;
    } updates[] = {{"1.0.0.1", "", 28}, {"1.0.0.2", "1.0.0.1", 6}};
    for (const auto& [version, previous, box] : updates) {
        Publish(version, previous);
        Restart();
        StepToBox(box);
        Screenshot("offer");
        Tap("MessageBox/OK");
        StepTo(LoginState::GameLogin);
        EXPECT_EQ(TextOf("textVersion"), "v1.0.0." + Replace(version, ".", ""));
        Tap("Privacy");
        EXPECT_EQ(TextOf("PrivacyAgreement"), version);
    }
    // A report is base64 of JSON in the request's path. Type 1 names the version held before an
    // update, empty on the first start, and type 2 the one reached by it. The comparison leaves
    // the order of the requests open.
    std::vector<std::string> reports;
    for (const std::string& target : http.Requests("api/GetVersion/")) {
        const auto report = FromJson<Ref<GameToGetVersion>>(AsText(FromBase64(Replace(target, "api/GetVersion/", ""))));
        reports.push_back(Format("{0} {1}", report->getType, report->resVersion));
    }
    EXPECT_THAT(reports, testing::UnorderedElementsAre("1 ", "2 1.0.0.1", "1 1.0.0.1", "2 1.0.0.2"));

    // The code version is saved to the file before the sign-in, so that its absence from the file
    // afterwards shows that the login dropped it on result 4.
    GameMain::personalData().mCodeVersion = "1.0.0.2";
    PersonalFile::singleton()->SavePersonalFile();
    AnswerAlways("api/GetVersion_V1/", R"({"result":4})");
    SignIn();
    EXPECT_EQ(TextOf("textVersion"), "v1.0.0.1000");
    EXPECT_FALSE(Contains(File::ReadText(data + "/PersonalData.txt"), "1.0.0.2"));
}

TEST_F(LoginDownloadTest, TheSampleContentCanBePackedAndPlayedAsADownload) {
    for (const std::string& file : Directory::FilesRecursive(ContentDir()))
        File::WriteBytes(data + "/content/" + file, File::ReadBytes(ContentDir() + "/" + file));
    // Written after the copy, which would otherwise put the sample's scene over the node that the
    // test looks for at the end.
    File::WriteText(data + "/content/Scenes/MainScene.xml", R"(<Node><Node name="Downloaded"/></Node>)");
    tool::Pack({data + "/content", data + "/served", "1.0.0.1"});
    service->Publish(data + "/served", "1.0.0.1");
    accounts->GiveCharacter(Account);
    StepToBox(28);
    Tap("MessageBox/OK");
    StepTo(LoginState::GameLogin);
    EXPECT_EQ(GameMain::personalData().mVersion, "1.0.0.1");
    Tap("obj_enter");
    StepToHome();
    EXPECT_TRUE(Node::FindInScene("Downloaded", Search::All));
}

TEST_F(LoginDownloadTest, AFailedDownloadStartsAgainAndADeclinedOneQuits) {
    Publish("1.0.0.1");
    // Writing a file below AllFileList.xml makes a folder of that name, so the download cannot
    // write its list to that path.
    File::WriteText(data + "/alpha/Android/1.0.0.1/AllFileList.xml/in the way", "");
    StepToBox(28);
    Tap("MessageBox/OK");
    StepToBox(7);
    log.ExpectError("download end error!");
    // With the obstacle gone, the restarted login offers the whole download again, in box 28, as
    // nothing was installed.
    Directory::Remove(data + "/alpha");
    EXPECT_TRUE(TapRestarts("MessageBox/OK"));
    StepToBox(28);
    Tap("MessageBox/Cancel");
    Step(2);
    EXPECT_TRUE(engine.hasQuit());
}

TEST_F(LoginDownloadTest, NewCodeAsksForARestartInPlaceOfTheRelogin) {
    const std::string key = ToBase64(DeliverSignedCode(*Publish("1.0.0.1"), data + "/served"));
    // The key is known only once the signed code has been delivered. The hook runs later, so it
    // holds its own copy of the text.
    Launch::Get().onConfig.Add(service, [key](Config& config) { config.codePublicKey = key; });
    StepToBox(28);
    Tap("MessageBox/OK");
    StepToBox(50);
    EXPECT_FALSE(TapRestarts("MessageBox/OK"));
    log.ExpectError("reboot_app"); // which takes a native host
}

TEST_F(LoginDownloadTest, PackagedBundlesAreInstalledBeforeTheVersionCheck) {
    // Set before shippedFolder is read, so that the package is laid out under the test's data and
    // not in the sample content.
    Device::Current().contentFolder = data + "/package";
    const std::string package = Device::Current().shippedFolder();
    File::WriteText(package + "/Config.txt", File::ReadText(ContentDir() + "/StreamingAssets/Config.txt"));
    const auto list = New<AssetBundleDatas>();
    const auto bundle = list->bundles.Add(New<AssetBundleData>());
    list->curVersion = bundle->ver = "1.0.0.1";
    bundle->name = "art";
    bundle->extension = ".abdat";
    bundle->nativeRes = bundle->needCompress = true;
    // The checksum is that of the plain bytes, although the file written next holds them
    // compressed.
    bundle->crc = CRC::ComputeCrc(AsBytes("pictures")).crc();
    File::WriteBytes(package + "/native/art" + bundle->Extension(), tool::CompressLzma(AsBytes("pictures")));
    File::WriteText(package + "/AllFileList.xml", list->ToXml());

    // The installer's workers take real time, so on a busy machine several states can pass within one frame.
    StepUntil([] { return Plugin() != nullptr; });
    // The listener below has to be in place before the install starts; had the login got further,
    // it could miss the state it waits for.
    ASSERT_LT(State(), LoginState::Uncompressing);
    bool shownWhileInstalling = false;
    std::string installedAtCheck;
    Plugin()->OnLoginStateChange.Add(service, [&](LoginState state, const Value&) {
        if (state != LoginState::CheckDownloading)
            return;
        // Both values are taken inside the state change. Read after the login has moved on, they
        // would not show whether the install had ended before the check.
        shownWhileInstalling = static_cast<bool>(At<GameDownload>("downLoad"));
        installedAtCheck =
            File::ReadText(_ResourceMgr::singleton()->ProductBundlePathByVersion("1.0.0.1") + "art.abdat");
    });
    StepTo(LoginState::GameLogin);
    EXPECT_TRUE(shownWhileInstalling);
    EXPECT_EQ(installedAtCheck, "pictures");
    EXPECT_TRUE(IsShown("obj_enter"));
}

TEST_F(LoginDownloadTest, ADiskTooFullForABundleSaysSoOnTheStartFaceAndNothingIsFetchedUntilItFits) {
    const Ref<AssetBundleDatas> index = Publish("1.0.0.1");
    // The space needed counts a bundle as unpacked: a compressed one by the size that its LZMA
    // data states, another by the size of its file.
    int64_t largest = 0;
    for (const Ref<AssetBundleData>& record : index->bundles) {
        const Bytes body =
            File::ReadBytes(Format("{0}/served/{1}/{2}{3}", data, record->ver, record->name, record->Extension()));
        largest = std::max(largest, record->needCompress ? static_cast<int64_t>(LZMA_Coder::StatedSize(body))
                                                         : std::ssize(body));
    }
    // Ten bytes beside the reserve.
    std::atomic<int64_t> free = BundleFiles::DiskReserve + 10;
    // Atomic, as the query can run on the download's worker while the test reads the count and
    // changes the free space.
    std::atomic<int> looked = 0;
    BundleFiles::SetFreeSpaceQuery([&](const std::string&) { return ++looked, free.load(); });
    // Declared after the two values that the query refers to, so it is destroyed before them and
    // takes the query away first.
    const struct Restore {
        ~Restore() { BundleFiles::SetFreeSpaceQuery({}); }
    } restore;

    StepToBox(28);
    Tap("MessageBox/OK");
    // Ten bytes are free beyond the reserve, so a largest bundle of 500 bytes would be short by
    // 490.
    const std::string shortage = Format("Not enough free storage for the update: {0}B more is needed.", largest - 10);
    // The worker writes its error line after the refusal that the face shows, so the test waits for both.
    StepUntil([&] {
        return IsShown("txt_gameStartMsg") && TextOf("txt_gameStartMsg") == shortage && log.Saw("the file needs");
    });
    log.ExpectError("the file needs");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("storage-short-{0}", size.x));
    }
    const int asked = http.Requests("1.0.0.1/").Count();
    const int lookedThen = looked;
    // Three more looks at the free space show that the client went on trying, so the unchanged
    // count of requests below means that it held back.
    StepUntil([&] { return looked >= lookedThen + 3; });
    EXPECT_EQ(http.Requests("1.0.0.1/").Count(), asked) << "fetched while it could not fit";
    EXPECT_TRUE(IsShown("txt_gameStartMsg"));

    // The cast comes before the shift, as 1 << 40 does not fit a 32-bit int.
    free = int64_t{1} << 40;
    StepUntil([&] { return !IsShown("txt_gameStartMsg"); });
    StepTo(LoginState::GameLogin);
    EXPECT_EQ(GameMain::personalData().mVersion, "1.0.0.1");
}

TEST_F(LoginDownloadTest, TheBarNeverMovesBack) {
    AnswerAlways("api/GetVersion_V1/", "null");
    StepTo(LoginState::CheckDownloading);
    // The state is set directly and the widget is then fed by hand, so the figures below are
    // exact.
    Plugin()->SetLoginState(LoginState::Uncompressing);
    const Ref<GameDownload> widget = At<GameDownload>("downLoad");
    widget->ShowProgress(true);
    widget->ShowSpeed(true);
    widget->SetSpeed(1536);
    widget->SetProgress(1234, 5000);
    widget->SetProgress(1000, 5000);
    // 1234 of 5000 is 24.68%, and 1234 / 1024 gives 1.21K. Had the second call counted, the bar
    // would read 20.0%. The speed of 1536 is 1.50K.
    EXPECT_THAT(TextsOf("downLoad"), testing::ElementsAre("Updating 24.7%", "1.21K/4.88K", "1.50K/S"));
    Screenshot("download");
}

} // namespace
} // namespace game
