#include "base/File.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "shell/login/start/GameDownload.h"
#include "tests/shell/login/LoginTest.h"
#include "tools/pack/Packer.h"

namespace game {
namespace {

class LoginDownloadTest : public LoginTest {
protected:
    /// A version in which the privacy notice is another.
    void Publish(const std::string& version, const std::string& previous = {}) {
        const std::string file = "/UI/Login/PrivacyAgreement.xml";
        File::WriteText(data + "/content" + file,
                        R"(<Node><Canvas/><PrivacyAgreement/><Label id="content" inset="0" text=")" + version +
                            R"("/></Node>)");
        tool::Pack({data + "/content", data + "/served", version, previous});
        service->Publish(data + "/served", version);
    }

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
    std::vector<std::string> reports;
    for (const std::string& target : http.Requests("api/GetVersion/")) {
        const auto report = FromJson<Ref<GameToGetVersion>>(AsText(FromBase64(Replace(target, "api/GetVersion/", ""))));
        reports.push_back(Format("{0} {1}", report->getType, report->resVersion));
    }
    EXPECT_THAT(reports, testing::UnorderedElementsAre("1 ", "2 1.0.0.1", "1 1.0.0.1", "2 1.0.0.2"));

    GameMain::personalData().mCodeVersion = "1.0.0.2";
    PersonalFile::singleton()->SavePersonalFile();
    AnswerAlways("api/GetVersion_V1/", R"({"result":4})");
    SignIn();
    EXPECT_EQ(TextOf("textVersion"), "v1.0.0.1000");
    EXPECT_FALSE(Contains(File::ReadText(data + "/PersonalData.txt"), "1.0.0.2"));
}

TEST_F(LoginDownloadTest, AFailedDownloadStartsAgainAndADeclinedOneQuits) {
    Publish("1.0.0.1");
    File::WriteText(data + "/alpha/Android/1.0.0.1/AllFileList.xml/in the way", "");
    StepToBox(28);
    Tap("MessageBox/OK");
    StepToBox(7);
    log.ExpectError("download end error!");
    Directory::Remove(data + "/alpha");
    EXPECT_TRUE(TapRestarts("MessageBox/OK"));
    StepToBox(28);
    Tap("MessageBox/Cancel");
    Step(2);
    EXPECT_TRUE(engine.hasQuit());
}

TEST_F(LoginDownloadTest, TheBarNeverMovesBack) {
    AnswerAlways("api/GetVersion_V1/", "null");
    StepTo(LoginState::CheckDownloading);
    Plugin()->SetLoginState(LoginState::Uncompressing);
    const Ref<GameDownload> widget = At<GameDownload>("downLoad");
    widget->ShowProgress(true);
    widget->ShowSpeed(true);
    widget->SetSpeed(1536);
    widget->SetProgress(1234, 5000);
    widget->SetProgress(1000, 5000);
    EXPECT_THAT(TextsOf("downLoad"), testing::ElementsAre("Updating 24.7%", "1.21K/4.88K", "1.50K/S"));
    Screenshot("download");
}

} // namespace
} // namespace game
