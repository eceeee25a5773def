/*
 * Takes a signed-in account through the gate: verification, creation or selection of a character,
 * and the home screen, with refusals, cut links and news of versions on the way. The tests script
 * the gate: On and Answer set its replies, Push and Notify send to the client, and the link can be
 * stalled or cut. CountOf and CallsOf then tell what the gate received. A reply has to be set
 * before the action that causes its call, and frames have to be stepped before its effect can be
 * checked.
 */
#include "engine/canvas/controls/InputField.h"
#include "engine/device/Device.h"
#include "framework/calendar/RefreshMgr.h"
#include "framework/time/Clock.h"
#include "net/connection/ClientNet.h"
#include "shell/connection/AccountNet.h"
#include "shell/login/LoginNet.h"
#include "tests/shell/login/LoginTest.h"
#include "ui/windows/UIMgr.h"

namespace game {
namespace {

using testing::ElementsAre;

class GateLoginTest : public LoginTest {
protected:
    // For an account without a character: ends at the window that asks for a name, before any
    // creation has been sent.
    void EnterNewServer() {
        SignIn();
        Tap("obj_enter");
        StepUntil([] { return IsShown("SelectUserUI"); });
        Step(2);
    }
    void EnterWithCharacter() {
        // Given before the sign-in, so that entering leads straight to the player and not to the
        // window for a name.
        accounts->GiveCharacter(Account);
        SignIn();
        Tap("obj_enter");
        StepToPlayer();
    }
    // Types and clicks without stepping a frame. The caller chooses what to wait for, and can cut
    // or stall the link in between.
    void Name(const std::string& name) {
        At<InputField>("input_name")->SetText(name);
        Tap("btn_enter");
    }
};

TEST_F(GateLoginTest, ACharacterIsCreatedOnceAndSelectedFromThenOn) {
    EnterNewServer();
    EXPECT_FALSE(At<InputField>("input_name")->text().empty());
    Screenshot("create");
    Name("Mira");
    StepToPlayer();
    EXPECT_EQ(Player::Me()->baseInfo()->name.str(), "Mira");
    EXPECT_EQ(Player::Me()->baseInfo()->display_id, 1001);
    EXPECT_FALSE(IsOpen("SelectUserUI"));
    EXPECT_TRUE(gate.calls[0].call->Is(IGateServer::CheckGameVersion_V1));
    EXPECT_EQ(gate.CountOf(IGateServer::SuccessHandshake), 1);
    // The keys are compared in order as well, so a value that is added or moved in the
    // verification fails here.
    const auto [first, device, values] = gate.CallsOf(IGateServer::Verify)[0];
    EXPECT_TRUE(first && device);
    EXPECT_THAT(values.Keys(), ElementsAre("platID", "account", "login_token", "login_id"));

    // The second entry finds the character made by the first, so the count of creations below
    // stays at 1.
    SignIn();
    Tap("obj_enter");
    StepToPlayer();
    EXPECT_EQ(gate.CountOf(IAccountServer::CreatePlayer), 1);
    EXPECT_TRUE(LoginPlugin::CanAutoLogin());
    LoginNet::ToLogin();
    LoginPlugin::SaveLastLoginPlat();
    EXPECT_FALSE(LoginPlugin::CanAutoLogin());
}

TEST_F(GateLoginTest, ASelectionOfNothingButTheTimeAndThePlayerReachesTheHome) {
    // What a server that keeps no feature's data sends: the first start must still end on the home screen.
    server.player->logicDatas.Clear();
    // Replaces the gate's usual selection by these three messages. The time goes first, as the
    // refreshes wait for it.
    gate.On(IAccountServer::SelectPlayer, [this] {
        gate.Push(IClientNetObject::SysTime, Clock::Current().LocalNow());
        gate.Push(IAccountClient::SelectPlayerStart, server.player);
        gate.Push(IAccountClient::SelectPlayerEnd);
    });
    EnterNewServer();
    EXPECT_FALSE(RefreshMgr::singleton()->lastUpdateTime()) << "the refreshes wait for the server's time";
    Name("Mira");
    StepUntil([] { return IsShown("MainUI/More"); });
    EXPECT_EQ(Player::Me()->baseInfo()->name.str(), "Mira");
    EXPECT_TRUE(RefreshMgr::singleton()->lastUpdateTime());
}

TEST_F(GateLoginTest, ARefusedNameLeavesTheWindowReadyForAnother) {
    EnterNewServer();
    Name("");
    EXPECT_THAT(TextOf("text_error"), testing::HasSubstr("2 to 7"));
    // Both names are stopped by the window itself, with a text or a tip, which is why the gate has
    // counted no creation.
    Name("1234");
    EXPECT_THAT(Tips(), ElementsAre("A name cannot be only digits."));
    EXPECT_EQ(gate.CountOf(IAccountServer::CreatePlayer), 0);

    using enum eCreatePlayerResult;
    // An empty result stands for a null answer, and text 0 for no error text. The cases without a
    // text follow those with one, so they also show that the text of an earlier refusal does not
    // stay.
    const std::pair<std::optional<eCreatePlayerResult>, int> cases[] = {
        {SameName, 439}, {HaveBlack, 440},  {FormatError, 438}, {LengthError, 437},
        {Fail, 0},       {std::nullopt, 0}, {Success, 0}, // without the character
    };
    for (const auto& [result, text] : cases) {
        const auto answer = result ? New<CreatePlayerResult>() : nullptr;
        if (result)
            answer->result = *result;
        gate.Answer(IAccountServer::CreatePlayer, answer);
        Name("Mira");
        StepSeconds(0.5); // past the block after a click
        EXPECT_EQ(IsShown("text_error") ? TextOf("text_error") : "", text ? ClientText(text, 2, 7) : "");
        EXPECT_TRUE(IsOpen("SelectUserUI") && !IsOpen("ConnectingUI"));
    }
    EXPECT_EQ(gate.CountOf(IAccountServer::SelectPlayer), 0);
}

// The stand-in asks a new character's name the rules of a rename and makes no character of a name that they refuse,
// whatever the field let through: the field takes 14 letters, of which a wide one counts two, and a name that the
// field or the window stops is sent past them, by the login's request.
TEST_F(GateLoginTest, ANameOutsideTheRulesMakesNoCharacter) {
    EnterNewServer();
    std::vector<eCreatePlayerResult> answered;
    // Gathers the answers to creation requests apart from the window's texts, so that a refusal by
    // the window alone does not pass for one by the server.
    LoginNet::singleton()->onNameErrorEvent.Add(
        login, [&answered](eCreatePlayerResult result, const std::string&) { answered.push_back(result); });
    // A reference to the server's own record, while the name and the account below are copies, so
    // a refused creation that wrote to the record would show as a difference.
    const PlayerInfo& stored = *server.player->baseInfo;
    const std::string name = stored.name.str(), account = stored.account.str();
    using enum eCreatePlayerResult;
    const struct {
        const char* name;
        eCreatePlayerResult expected;
        int text;
        bool past = false; // the field's limit or the window's check
    } cases[] = {
        {"Abc", LengthError, 437},                                              // 3 wide: one short
        {"Abcdefghijklm\u4e2d", LengthError, 437},                              // 15 wide in the field's 14 letters
        {"\u4e2d\u6587\u4e2d\u6587\u4e2d\u6587\u4e2d\u6587", LengthError, 437}, // 16 wide in 8
        {"Abcdefghijklmno", LengthError, 437, true},                            // 15 letters, past the field
        {"", LengthError, 437, true},
        {"12.345", FormatError, 438, true},
        {"Abcdefghijkl\u4e2d", Success, 0}, // 14 wide: the longest
    };
    for (const auto& [typed, expected, text, past] : cases) {
        SCOPED_TRACE(typed);
        answered.clear();
        // LoginNet sends the name as given, whatever the field made of it. The text is still put
        // in the field, so the window is in the same state as after typing.
        if (past) {
            At<InputField>("input_name")->SetText(typed);
            LoginNet::singleton()->NewPlayer(typed, 1001);
        } else {
            Name(typed);
        }
        // Leaves the loop before the checks of a refusal, so the accepted name has to stay the
        // last case: one behind it would never be sent, and the count at the end would be wrong.
        if (expected == Success)
            break;
        StepSeconds(0.5); // past the block after a click
        EXPECT_THAT(answered, ElementsAre(expected));
        // 2 and 7 are the limits in wide letters, which count two each. That makes 4 to 14 narrow
        // ones, so "Abc" with 3 is refused.
        EXPECT_EQ(IsShown("text_error") ? TextOf("text_error") : "", ClientText(text, 2, 7));
        EXPECT_TRUE(IsOpen("SelectUserUI") && !IsOpen("ConnectingUI"));
        // A name that the field cut is not pictured, as the image would show another text. The
        // file name carries the length in bytes, which differs from case to case: 13 letters and
        // one wide one give 16 in UTF-8.
        if (At<InputField>("input_name")->text() == typed) {
            for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
                backend.size = size;
                Screenshot(Format("SelectUserUI.refused{0}.{1}", std::string_view(typed).size(), size.x));
            }
        }
        EXPECT_EQ(stored.name.str(), name);
        EXPECT_EQ(stored.account.str(), account);
        EXPECT_EQ(gate.CountOf(IAccountServer::SelectPlayer), 0);
    }
    StepToPlayer();
    EXPECT_EQ(Player::Me()->baseInfo()->name.str(), "Abcdefghijkl\u4e2d");
    EXPECT_EQ(stored.account.str(), Account);
    // Six refusals and the accepted name: each case sent exactly one request.
    EXPECT_EQ(gate.CountOf(IAccountServer::CreatePlayer), std::ssize(cases));
}

TEST_F(GateLoginTest, EachRefusalHasItsBox) {
    using enum eVerifyResult;
    const struct {
        eVerifyResult result;
        int box;
        bool restarts = false;
    } cases[] = {{PlatformIdNotFind, 18},
                 {PlatformIdServerNotFind, 19},
                 {AccountIsNull, 13},
                 {Exit, 16},
                 {AreaIdIsNull, 14},
                 {PlayIsNull, 20},
                 {MaxRegAccount, 48},
                 {MaxOnlineAccounts, 49},
                 {Fail, 15},
                 {MustUseFirstLogin, 15},
                 {CheckFail, 15, true},
                 {ServerMaintain, 51, true}};
    for (const auto& [result, box, restarts] : cases) {
        SCOPED_TRACE(ToText(result));
        // The result is captured by copy because the handler stays set until the next round
        // replaces it, when the loop's variable is gone.
        gate.On(IGateServer::Verify, [&, result] { gate.Notify(IGateClient::VerifyCallBack, result, {}); });
        // Each round needs the login back at this state, whether the last box restarted it or
        // merely closed.
        StepTo(LoginState::GameLogin);
        Tap("obj_enter");
        StepToBox(box);
        // Box 15 serves three results. These two also log an error and do not restart; CheckFail
        // restarts the login and logs no such line.
        if (result == Fail || result == MustUseFirstLogin)
            log.ExpectError("VerifyCallBack not find error=" + ToText(result));
        EXPECT_EQ(AccountNet::singleton()->net()->ReConnectInterval(), 0);
        EXPECT_EQ(TapRestarts("MessageBox/OK"), restarts);
    }
}

TEST_F(GateLoginTest, ALinkCutDuringSelectionIsVerifiedAgainAndTheCallSentAgain) {
    EnterNewServer();
    // While the link is stalled the gate reads nothing, so the creation is sent but lost with the
    // cut. The client has to send it again, and the gate counts it once.
    gate.link.stalled = true;
    Name("Mira");
    gate.link.Cut();
    gate.link.stalled = false;
    bool cut = false;
    // The exchange returns the old value, so the first selection finds false and cuts the link,
    // and later ones are answered.
    gate.On(IAccountServer::SelectPlayer, [&] { std::exchange(cut, true) ? server.PushSelection() : gate.link.Cut(); });
    StepToPlayer();
    // One verification for the entry and one after each of the two cuts.
    EXPECT_EQ(gate.CountOf(IGateServer::Verify), 3);
    EXPECT_EQ(gate.CountOf(IAccountServer::CreatePlayer), 1);
    EXPECT_EQ(gate.CountOf(IAccountServer::SelectPlayer), 3)
        << "the lost one, its repeat, and that of the new verification";
    EXPECT_EQ(Player::Me()->baseInfo()->name.str(), "Mira");
}

TEST_F(GateLoginTest, ASelectionPushedAgainWhileTheHubLoadsEndsOnOneHubOfTheNewPlayer) {
    // As after a cut link, when the call that was lost and the one of the new verification are both answered.
    EnterNewServer();
    int selections = 0;
    gate.On(IAccountServer::SelectPlayer, [&] {
        ++selections;
        server.PushSelection();
    });
    Name("Mira");
    StepUntil([&] { return selections == 1; });
    // A weak reference, so that the test does not itself keep the first player alive when it
    // checks that the second selection released it.
    const Weak<Player> first = Player::Me();
    // A few frames let the hub begin to load, so the second selection arrives in the middle of it.
    Step(3);
    server.PushSelection();
    StepUntil([] { return IsShown("MainUI/More"); });
    // Time for a second hub to turn up, had the first selection's load gone on beside the new one.
    Step(60);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Player::Me()->hasStarted());
    EXPECT_EQ(UIMgr::singleton()->Finds(UIMgr::MainSceneName).Count(), 1);
}

TEST_F(GateLoginTest, BoxesCanBeAnsweredWhileACreationIsPending) {
    EnterNewServer();
    // The gate does not read the creation, so it stays unanswered until the client gives up
    // waiting and shows box 8.
    gate.link.stalled = true;
    Name("Mira");
    StepToBox(8);
    gate.link.stalled = false;
    // Set before the tap, as OK on box 8 leads to a new verification, which is then refused.
    gate.On(IGateServer::Verify, [&] { gate.Notify(IGateClient::VerifyCallBack, eVerifyResult::CheckFail, {}); });
    Tap("MessageBox/OK");
    StepToBox(15);
    EXPECT_TRUE(TapRestarts("MessageBox/OK"));
}

TEST_F(GateLoginTest, AReconnectKeepsThePlayer) {
    EnterWithCharacter();
    // A strong reference on purpose: it keeps the object alive, so no new player can get the same
    // address and pass the comparison at the end.
    const Ref<Player> me = Player::Me();
    gate.link.Cut();
    StepUntil([&] { return gate.CountOf(IGateServer::SuccessHandshake) == 2; });
    // The second verification, sent after the cut. It is not a first login and names the player by
    // guid, so the gate resumes the session and no second selection follows.
    const auto [first, device, values] = gate.CallsOf(IGateServer::Verify)[1];
    EXPECT_FALSE(first);
    EXPECT_EQ(values["guid"], me->guid().ToString());
    EXPECT_EQ(gate.CountOf(IAccountServer::SelectPlayer), 1);
    EXPECT_EQ(Player::Me(), me);
}

TEST_F(GateLoginTest, AClientThatConfirmsNothingIsCutPastTheBoundAndMustLogInAfresh) {
    const std::string news(1000, 'v'); // a frame of some 2 KB
    // Each round bounds one measure and leaves the other open with SIZE_MAX. With 40 messages
    // allowed, the 41st is one too many. With 20,000 bytes, nine frames of some 2 KB still fit and
    // the tenth does not.
    const struct {
        size_t count, bytes;
        int pushes; // that the gate takes, the last of them past the bound
    } bounds[] = {{40, SIZE_MAX, 41}, {SIZE_MAX, 20'000, 10}};
    for (const auto& [count, bytes, pushes] : bounds) {
        SCOPED_TRACE(count == SIZE_MAX ? "by bytes" : "by count");
        EnterWithCharacter();
        const Weak<Player> before = Player::Me();
        // The gate's counts run on through both rounds, so the handshakes are compared with the
        // number reached before the cut.
        const int handshakes = gate.CountOf(IGateServer::SuccessHandshake);
        gate.keptLimit = count;
        gate.keptBytesLimit = bytes;
        gate.link.stalled = true; // nothing that the client sends is read, its confirmations neither
        int pushed = 0;
        // The limit of 100 ends the loop if the gate never cuts the link; the count below then
        // fails in place of a hang.
        while (gate.link.IsConnected() && pushed < 100) {
            gate.Push(IClientNetObject::NotifyVersion, news, news);
            ++pushed;
        }
        EXPECT_EQ(pushed, pushes);
        EXPECT_TRUE(gate.sessionLost());
        EXPECT_EQ(gate.keptCount(), 0u);
        gate.Push(IClientNetObject::NotifyVersion, news, news);
        EXPECT_EQ(gate.keptCount(), 0u) << "what is pushed for a lost session is not kept";

        // The client comes back after its interval. A call that it makes while it waits for the gate's answer belongs
        // to the lost session too.
        const Ref<ClientNet> net = AccountNet::singleton()->net();
        const int links = gate.link.linkCount();
        // A higher link count tells the new link from the cut one. The link is still stalled, so
        // the client is held in its handshake while GetPlayers is called; only then may the gate
        // read again.
        StepUntil([&] { return gate.link.linkCount() > links && net->state() == ClientNet::eState::HandShake; });
        AccountNet::singleton()->SendR(IAccountServer::GetPlayers);
        gate.link.stalled = false;
        StepToBox(15);
        log.ExpectError("VerifyCallBack not find error=MustUseFirstLogin");
        // The last verification is the one of the return. It still asks to resume, which the gate
        // refuses with MustUseFirstLogin.
        const auto [first, device, values] = gate.CallsOf(IGateServer::Verify).Last();
        EXPECT_FALSE(first);
        EXPECT_EQ(gate.CountOf(IGateServer::SuccessHandshake), handshakes) << "the session was not resumed";
        EXPECT_EQ(gate.CountOf(IAccountServer::GetPlayers), 0);
        EXPECT_EQ(net->ReConnectInterval(), 0);
        EXPECT_FALSE(net->IsConnected());
        EXPECT_TRUE(TapRestarts("MessageBox/OK")) << "outside the login window, the box leads back to it";
        EXPECT_FALSE(before);

        // The bounds are lifted before the new login, whose own messages could otherwise pass them
        // and cut the link again.
        gate.keptLimit = gate.keptBytesLimit = SIZE_MAX;
        SignIn();
        Tap("obj_enter");
        StepToPlayer();
        EXPECT_FALSE(gate.sessionLost());
    }
}

TEST_F(GateLoginTest, NewsOfAVersionBringsItsPrompt) {
    EnterWithCharacter();
    // Sends the news, gives the client three frames, and returns the box that is then open, or
    // NoBox.
    const auto push = [&](const char* json) {
        gate.Push(IGateClient::GameVersionUpdateByRes, FromJson<Ref<ResDatas>>(json));
        Step(3);
        return Box();
    };
    EXPECT_EQ(push(R"({"resId":5,"resData":{"version":"2"}})"), NoBox);
    EXPECT_EQ(push(R"({"resData":{"version":""},"exeData":{"version":"2"}})"), NoBox);

    std::vector<std::string> opened;
    Device::Current().onOpenAddress.Add(service, [&](std::string address) { opened.push_back(address); });
    // All six addresses bring the prompt, but the list of opened ones holds just the https one: a
    // store link, a file address, a path, an option and an empty text are tapped without effect.
    for (const std::string url :
         {"https://a.test/game", "store://details?id=game", "FILE:///bin/sh", "/bin/sh", "--run=a:b", ""}) {
        EXPECT_EQ(push((R"({"exeData":{"version":"2","url":")" + url + "\"}}").c_str()), 2);
        UIMgr::singleton()->HideOtherUI({}); // as a scene change does
        Step(2);
        Tap("MessageBox/OK");
        log.ExpectError("CheckDoowload click ok");
    }
    EXPECT_THAT(opened, ElementsAre("https://a.test/game"));

    // The same box now comes from the result of a version check that names resources, and here OK
    // restarts the login.
    gate.Push(IGateClient::GetGameVersionCheckResult,
              FromJson<Ref<GetVersionData>>(R"({"result":2,"downloadData":{"resVersion":"2"}})"));
    StepToBox(2);
    UIMgr::singleton()->HideOtherUI({});
    Step(2);
    EXPECT_TRUE(TapRestarts("MessageBox/OK"));
}

} // namespace
} // namespace game
