#include "base/GuidSource.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/device/Preferences.h"
#include "records/login/LoginData.h"
#include "shell/platform/ILoginPlugin.h"
#include "tests/shell/platform/ChannelTest.h"

namespace game {
namespace {

struct WhiteList final : Object, ILoginPlugin {
    void SetLoginState(LoginState state, const Value&) override { states.push_back(state); }
    std::vector<LoginState> states;
};

class PcChannelTest : public ChannelTest {
protected:
    PcChannelTest() {
        StartClient();
        CountLogins();
    }

    static std::string Account() { return LoginModel()->loginParams.Get("account"); }

    /// The device draws of what follows: the account is the whole of the login, so it is drawn whole from the device,
    /// which the thread's other identities, once its generator is seeded, never ask.
    static int64_t DrawsFromNow() {
        Guid::NewGuid();
        return GuidSource::DeviceDrawsOnThisThread();
    }
    static int64_t DrawsSince(int64_t start) { return GuidSource::DeviceDrawsOnThisThread() - start; }
};

TEST_F(PcChannelTest, MakesUpAnAccountAndKeepsIt) {
    const int64_t start = DrawsFromNow();
    PlatformMgrClient::singleton()->Inti(false);
    const std::string account = Account();
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(account.size(), 36u);
    EXPECT_EQ(DrawsSince(start), 4);
    EXPECT_THAT(LoginModel()->loginParams.Keys(), ElementsAre("account"));
    EXPECT_EQ(Preferences::Current().GetInt("_permission"), 1);
    EXPECT_EQ(PlatformMgrClient::singleton()->GetLocalSaveName("_notice"), account + "_notice");
    EXPECT_FALSE(log.Saw(account));

    Relogin();
    PlatformMgrClient::singleton()->Inti(false);
    EXPECT_EQ(Account(), account);

    LoginModel()->Reset();
    EXPECT_FALSE(LoginModel()->HasAccount());
    EXPECT_FALSE(Preferences::Current().HasKey("account"));
}

TEST_F(PcChannelTest, TheWhiteListAsksAtTheFirstStartAndAtEveryFurtherLogin) {
    const auto plugin = New<WhiteList>();
    plugin->whiteListOn = true;
    PlatformMgrClient::singleton()->SetLoginPlugin(plugin);

    LoginModel()->Login();
    plugin->sdkLoginTask->SetResult("");
    EXPECT_EQ(logins, 0);

    LoginModel()->Login();
    plugin->sdkLoginTask->SetResult("tester");
    EXPECT_EQ(Account(), "tester");
    EXPECT_THAT(plugin->states, ElementsAre(LoginState::AccountCheck, LoginState::AccountCheck, LoginState::SDKLogin));

    LoginModel()->Login();
    EXPECT_EQ(logins, 1);

    LoginModel()->loginData = nullptr; // as in a new run
    LoginModel()->Login();
    EXPECT_EQ(logins, 2);
}

TEST_F(PcChannelTest, TheAccountWindowSwitchesTheAccount) {
    Preferences::Current().SetString("account", "traveller");
    FindSdk<IAccountCenter>()->OpenAccountCenter();
    FindSdk<IAccountCenter>()->OpenAccountCenter();
    Step();
    const Ref<InputField> field = At<InputField>("PCAccountUI");
    EXPECT_EQ(field->text(), "traveller");

    int64_t start = DrawsFromNow();
    Tap("NewAccount");
    EXPECT_EQ(DrawsSince(start), 4);
    Screenshot("PCAccountUI");
    const std::string offered = field->text();
    Tap("Confirm");
    EXPECT_NE(offered, "traveller");
    EXPECT_EQ(Account(), offered);
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(IsOpen("PCAccountUI"));

    LoginModel()->ChangeAccount();
    Step();
    At<InputField>("PCAccountUI")->SetText("  ");
    start = DrawsFromNow();
    Tap("Confirm");
    EXPECT_EQ(DrawsSince(start), 4);
    EXPECT_EQ(Account().size(), 36u);
    EXPECT_NE(Account(), offered);
}

TEST_F(PcChannelTest, SimulatesAProductForEachId) {
    const List<ThirdProduct> products = PayModel()->FetchProducts({"a", "b", "c"}).Result();
    ASSERT_EQ(products.Count(), 3);
    EXPECT_EQ(products[2].productId, "c");
    EXPECT_EQ(products[2].priceAmount, "23.11");
    EXPECT_EQ(products[2].priceCurrencyCode, "PC");
}

} // namespace
} // namespace game
