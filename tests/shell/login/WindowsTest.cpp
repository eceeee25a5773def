/*
 * Checks the windows around the login: the server list and its suggestion, maintenance and locks,
 * notices, agreements, the opening film and the loading screen. Most tests write the login answer
 * as JSON, sign in, then tap nodes by path and read the texts and nodes that are shown. The
 * account is "ada", which is why the keys of its saved server and its read notices begin with that
 * name. Some tests add a small layout of their own to the assets, to try a component without its
 * usual window.
 */
#include "base/File.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/device/Device.h"
#include "engine/render/VideoSurface.h"
#include "engine/scene/GameTime.h"
#include "shell/login/api/NoticeWindowData.h"
#include "shell/login/opening/OpVideo.h"
#include "shell/login/windows/Login1UI.h"
#include "shell/login/windows/ServerInfoUI.h"
#include "shell/login/windows/ServerZone.h"
#include "tables/values/Value_Table.h"
#include "tests/shell/login/LoginTest.h"
#include "ui/loading/UILoadingMgr.h"

namespace game {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class LoginWindowsTest : public LoginTest {
protected:
    /// Signs in to an answer with these members.
    void SignInWith(const std::string& members) {
        // The account ends with a comma, so `members` has to be at least one member and must not
        // begin with a comma.
        AnswerAlways("api/Login_V1/", R"({"account":"ada",)" + members + "}");
        SignIn();
    }
};

TEST_F(LoginWindowsTest, TheServerIsSuggested) {
    const std::string servers = R"("servers":[{"app_id":1,"state":2,"isRecommend":true},{"app_id":2},)"
                                R"({"app_id":3,"isRecommend":true},{"app_id":4,"isRecommend":true},{"app_id":5}],)";
    // Server 9 is not in the list, so the first two cases fall back. Realm 1 is recommended but
    // has state 2, which leaves Realm 3 as the first choice. With characters on 5, 4 and 1, Realm
    // 4 wins because it is recommended too. In the third case the last server is in the list and
    // is taken, whatever its state and wherever the characters are.
    const struct {
        int last;
        const char *players, *chosen;
    } cases[] = {{9, "", "Realm 3"},
                 {9, R"({"app_id":5},{"app_id":4},{"app_id":1})", "Realm 4"},
                 {1, R"({"app_id":5})", "Realm 1"}};
    for (const auto& [last, players, chosen] : cases) {
        Preferences::Current().SetInt("ada_server_id", last);
        SignInWith(servers + R"("playerInfo":[)" + players + "]");
        EXPECT_EQ(TextOf("serverZone"), chosen);
    }
}

TEST_F(LoginWindowsTest, TheListIsSortedAndItsPickIsShown) {
    // Characters live on Realms 5, 9 and 12, each with a level and a time of its own, so the order
    // and the icon can each be traced to one entry.
    SignInWith(R"("servers":[{"app_id":1,"isRecommend":true},{"app_id":2},{"app_id":5,"isRecommend":true},)"
               R"({"app_id":9},{"app_id":12},{"app_id":20}],"playerInfo":[)"
               R"({"app_id":5,"level":30,"lastOnLineTime":"2024-03-09T12:00:00"},)"
               R"({"app_id":9,"level":50,"lastOnLineTime":"2024-03-10T11:00:00"},)"
               R"({"app_id":12,"level":60,"lastOnLineTime":"2024-03-10T11:59:00"}])");
    Tap("obj_server");
    Step(2);
    // The first tab lists the recommended Realms 5 and 1. Only Realm 5 has a character there, so
    // its level 30 is the one icon.
    EXPECT_THAT(TextsOf("ServerUI/PlayerIcon_Login"), ElementsAre("30"));
    Screenshot("ServerUI-heads");
    EXPECT_THAT(TextsOf("text_serverZone"), ElementsAre("Realm 5", "Realm 1"));
    Tap("ServerUI/All");
    // Realm 12, with the newest login time, leads. Realms 5 and 9 follow with their characters,
    // and those without one come last, from 20 down to 1. That Realm 1 is recommended does not
    // lift it in this tab.
    EXPECT_THAT(TextsOf("text_serverZone"),
                ElementsAre("Realm 12", "Realm 5", "Realm 9", "Realm 20", "Realm 2", "Realm 1"));
    // Several entries match this path. The first one takes the tap, which the window closes on,
    // and the chosen server is the head of the list.
    Tap("ServerInfo");
    EXPECT_FALSE(IsOpen("ServerUI"));
    EXPECT_EQ(TextOf("serverZone"), "Realm 12");
}

// Each entry's corner title as the player sees it in both tabs: the last login's title wherever that server stands,
// also when it is new or recommended; the new title only in the all-servers tab, the recommended one only in its own.
TEST_F(LoginWindowsTest, EachEntryShowsTheTitleOfItsTab) {
    SignInWith(R"("lastLoginServerId":1,"servers":[{"app_id":1,"isRecommend":true,"isNew":true},)"
               R"({"app_id":2,"isNew":true,"isRecommend":true},{"app_id":5,"isRecommend":true},{"app_id":9}],)"
               R"("playerInfo":[])");
    // Gives "name: title" for each entry, with the title told by the file name of its texture. The
    // search also finds nodes that are switched off, so a title counts only if its node is active
    // and has a sprite.
    const auto titles = [] {
        std::vector<std::string> shown;
        for (const Ref<ServerInfoUI>& entry : NodeAt("ServerUI")->GetAllBelow<ServerInfoUI>()) {
            const Ref<Node> corner = entry->node()->FindBelow("img_title", Search::All);
            const Ref<Image> title = corner ? corner->Get<Image>() : nullptr;
            const bool seen = title && corner->activeInTree() && title->sprite();
            shown.push_back(TextIn(entry, "text_serverZone") + ": " +
                            (seen ? Path::FileName(title->sprite()->texture->name) : "none"));
        }
        return shown;
    };
    Tap("obj_server");
    Step(2);
    EXPECT_THAT(titles(), testing::UnorderedElementsAre("Realm 1: FlagLastLogin", "Realm 2: FlagRecommended",
                                                        "Realm 5: FlagRecommended"));
    Tap("ServerUI/All");
    // Realm 5 is recommended but not new and shows nothing here, while Realm 2 changes from its
    // recommended title to its new one.
    EXPECT_THAT(titles(), testing::UnorderedElementsAre("Realm 1: FlagLastLogin", "Realm 2: FlagNew", "Realm 5: none",
                                                        "Realm 9: none"));
}

TEST_F(LoginWindowsTest, AZoneTakesEntriesBelowItsHeading) {
    SignIn();
    // The server window has to be open, because one of its entries is handed to the zone further
    // down.
    Tap("obj_server");
    // The smallest layout that holds the nodes the zone works with: a heading, a root for the
    // entries, and a node that shows while there are none.
    Assets::Get().AddFile("UI/Zone.xml", R"(<Node><Canvas/><SimpleView/><Node name="North"><ServerZone/>
        <Label id="text_zone" inset="0"/><Node id="rt_serverRoot"/><Node id="obj_empty"/></Node></Node>)");
    UIMgr::singleton()->Open(New<UIConfig>("Zone", "UI/Zone"));
    const Ref<ServerZone> zone = At<ServerZone>("Zone/North");
    zone->Init(2);
    EXPECT_EQ(TextOf("text_zone"), "2" + ClientText(2300));
    EXPECT_TRUE(IsShown("obj_empty"));
    zone->AddServerInfo(*At<ServerInfoUI>("ServerUI/ServerInfo"));
    EXPECT_EQ(TextOf("North/text_serverName"), "Lowmere");
    EXPECT_FALSE(IsShown("obj_empty"));
}

TEST_F(LoginWindowsTest, MaintenanceAndALockKeepThePlayerOut) {
    // The first case changes nothing and meets the maintenance box. A locked account gets its own
    // box instead. The GM permission passes in spite of the maintenance, and so does anybody once
    // its end time lies in the past, as 1 does.
    const struct {
        Action<LoginData_V1&> change;
        int box;
    } cases[] = {
        {[](auto&) {}, 1100},
        {[](auto& answer) { answer.accountCheck = AccountCheckResult::AccountLock; }, 43},
        {[](auto& answer) { answer.playerPermission = static_cast<int>(PlayerPermissonEnum::GM); }, NoBox},
        {[](auto& answer) { answer.servers[2]->maintenance_end_time = 1; }, NoBox},
    };
    for (const auto& [change, box] : cases) {
        AnswerLoginOnce(change);
        SignIn();
        // Chooses server 3, the one under maintenance, as a pick in the list would.
        Plugin()->RefreshEvent.Raise(3);
        Tap("obj_enter");
        // Either a box or the window of characters ends the wait, so a wrong outcome fails the
        // check below instead of running into the step limit.
        StepUntil([] { return Box() != NoBox || IsOpen("SelectUserUI"); });
        EXPECT_EQ(Box(), box);
        // The server is remembered only for a player who got in. The refused cases come first,
        // because a saved 3 would stay and spoil their check.
        EXPECT_EQ(Preferences::Current().GetInt("ada_server_id") == 3, box == NoBox);
    }
}

TEST_F(LoginWindowsTest, NoticesPopUpOnlyWhileOneIsUnread) {
    // `id('a')` gives "aaaaaaaa-0000-0000-0000-000000000000", so each notice is known by one
    // letter.
    const auto id = [](char digit) { return std::string(8, digit) + "-0000-0000-0000-000000000000"; };
    const auto pops = [&](char a, char b) {
        SignInWith(R"("noticeData":{"notices":[{"guid":")" + id(a) + R"("},{"guid":")" + id(b) + R"("}]})");
        return IsOpen(LoginNoticeUIName);
    };
    EXPECT_TRUE(pops('a', 'b'));
    EXPECT_TRUE(pops('a', 'c'));
    // The saved list holds what the last answer offered: b was read too, but it is dropped once
    // the service no longer sends it.
    EXPECT_EQ(Preferences::Current().GetString("ada_notice_read"), "{" + id('a') + "," + id('c') + "}");
    // Both are read by now, and the order in which they come makes no difference.
    EXPECT_FALSE(pops('c', 'a'));
    // The button opens the window whether or not something is unread, and read notices are still
    // listed.
    Tap("Notices");
    EXPECT_EQ(At<View>(LoginNoticeUIName)->Data<NoticeWindowData>()->list.Count(), 2);
}

// Login data taken again chooses a server where none was chosen, and pops up its notices not read yet.
TEST_F(LoginWindowsTest, LoginDataTakenAgainShowsItsServerAndItsNotices) {
    SignInWith(R"("servers":[])");
    EXPECT_TRUE(IsShown("obj_serverEmpty"));
    EXPECT_FALSE(IsShown("obj_enter"));
    EXPECT_FALSE(IsOpen(LoginNoticeUIName));

    const auto data =
        FromJson<Ref<LoginData_V1>>(R"({"account":"ada","servers":[{"app_id":2},{"app_id":4,"isRecommend":true}],)"
                                    R"("noticeData":{"notices":[{"guid":"aaaaaaaa-0000-0000-0000-000000000000"}]}})");
    // The plugin gets the record first, so that the window and the plugin work from the same data.
    // Of the two servers the recommended 4 is chosen, not the first.
    Plugin()->loginData = data;
    At<Login1UI>(Login1UI::UIName)->ProcessLoginData(data);
    Step(3);
    EXPECT_EQ(TextOf("serverZone"), "Realm 4");
    EXPECT_TRUE(IsShown("obj_enter"));
    EXPECT_FALSE(IsShown("obj_serverEmpty"));
    EXPECT_TRUE(IsOpen(LoginNoticeUIName));
}

// The login registers its windows in one run, the waiting and masking overlays among them; the message box, which it
// needs too, keeps its one registration among the common windows, before them.
TEST_F(LoginWindowsTest, TheLoginRegistersItsWindowsInTheirOrder) {
    Restart();
    StepTo(LoginState::InitLocalData);
    const List<std::string> names = UIMgr::singleton()->RegisteredNames();
    const std::vector<std::string> login{"ServerUI",         "LoginNoticeUI", "LoginUI",     "SelectUserUI",
                                         "ConnectingUI",     "OpUI",          "GameStartUI", "PlayerAgreement",
                                         "PrivacyAgreement", "PermissionUI",  "CommMaskUI"};
    const int first = names.IndexOf("ServerUI");
    // A missing name gives a negative index, and the loop below would read from it.
    ASSERT_GE(first, 0);
    std::vector<std::string> run;
    // Both bounds are needed: a list that ends early gives a shorter run, which fails the
    // comparison instead of reading past the end.
    for (int i = first; i < names.Count() && run.size() < login.size(); ++i)
        run.push_back(names[i]);
    EXPECT_EQ(run, login);
    EXPECT_GE(names.IndexOf("MessageBox"), 0);
    EXPECT_LT(names.IndexOf("MessageBox"), first);
}

TEST_F(LoginWindowsTest, TheSideWindowsOpenAndClose) {
    // The account has a character before the sign-in, so the login data can include it.
    accounts->GiveCharacter(Account);
    SignIn();
    for (const auto& [button, window] : {std::pair("Terms", "PlayerAgreement"),
                                         {"Privacy", "PrivacyAgreement"},
                                         {"obj_server", "ServerUI"},
                                         {"personCenterBtn", "PCAccountUI"}}) {
        Tap(button);
        EXPECT_TRUE(IsOpen(window));
        // The server window is pictured with its full list, so its second tab is opened first.
        if (IsOpen("ServerUI"))
            Tap("All");
        Screenshot(window);
        PressBack();
        EXPECT_FALSE(IsOpen(window));
    }
    Open("GameStartUI")->Close();
    // Without the saved consent the permission window asks again. The task stays open until
    // Continue is tapped, and then 1 is saved.
    Preferences::Current().Remove("_permission");
    Plugin()->CreatePermission();
    const Task<> confirmed = Plugin()->PermissionTask();
    Screenshot("permission");
    EXPECT_FALSE(confirmed.IsCompleted());
    Tap("Continue");
    Step(2);
    EXPECT_TRUE(confirmed.IsCompleted());
    EXPECT_EQ(Preferences::Current().GetInt("_permission"), 1);
}

TEST_F(LoginWindowsTest, TheOpeningFilmPlaysOnTheFirstStartWithItsOwnSound) {
    // The key marks the film as seen. With it removed, this start counts as the first.
    Preferences::Current().Remove("videoPlay");
    StepUntil([] { return IsShown("OpUI"); });
    // The sound of the interface is off while the film plays its own, and it has to be on again
    // when the login is reached.
    EXPECT_FALSE(GameMain::singleton()->uiAudioSource()->enabled());
    const Ref<VideoSurface> film = NodeAt("OpUI/videoRoot")->Get<VideoSurface>();
    // Wait for a drawn frame: before it, the texture checked below may have no content.
    StepUntil([&] { return film->frameIndex() > 0; });
    const double started = GameTime::unscaledNow();
    EXPECT_EQ(film->url, Device::Current().shippedFolder() + "/Video/GameOP.mp4");
    EXPECT_NEAR(film->length(), 3.0, 0.01);
    EXPECT_TRUE(NodeAt("OpUI/videoRoot")->Get<SoundSource>()->isPlaying());
    const Ref<Texture> shown = At<RawImage>("OpUI/videoRoot/movie")->texture();
    ASSERT_TRUE(shown) << "the film is drawn into the window's image";
    EXPECT_EQ(shown, film->target);
    EXPECT_GT(shown->version, 0u);
    // The fourth byte is the alpha of the first pixel.
    EXPECT_EQ(shown->pixels[3], 255) << "opaque";
    StepSeconds(1.5);
    Screenshot("OpUI");
    EXPECT_TRUE(IsOpen("OpUI"));

    StepTo(LoginState::GameLogin);
    // The film lasts 3.0 seconds, but the time was taken after its first frame, so the bound is a
    // little lower.
    EXPECT_GE(GameTime::unscaledNow() - started, 2.9) << "the login waits for the film";
    EXPECT_TRUE(GameMain::singleton()->uiAudioSource()->enabled());
    EXPECT_FALSE(IsOpen("OpUI"));
    EXPECT_EQ(Preferences::Current().GetInt("videoPlay"), 1);
}

TEST_F(LoginWindowsTest, ATapFadesAVideoOut) {
    SignIn();
    // The fade neither starts by itself nor fades in. Its delay of 9 seconds is far longer than
    // the test waits, so the film can close in time only if the tap skips the delay.
    Assets::Get().AddFile("UI/Film.xml", R"(<Node><Canvas/><SimpleView/><RawImage name="Film" inset="0">
        <VideoSurface/><SoundSource/><UINodeFadeTween m_auto="false" m_in="false" m_delay="9" m_time="0.5"/>
        <OpVideo movieImg="." audioSource="." videoPlayer="." uINodeFadeTween="."/></RawImage></Node>)");
    const Ref<View> film = UIMgr::singleton()->Open(New<UIConfig>("Film", "UI/Film"));
    bool closed = false;
    At<OpVideo>("Film")->closeCallBack = [&] { closed = true; };
    Tap("Film/Film");
    // Just longer than the fade of 0.5 seconds.
    StepSeconds(0.6);
    EXPECT_TRUE(closed);
    EXPECT_EQ(At<SoundSource>("Film")->volume, 0);
}

TEST_F(LoginWindowsTest, TheLoadingScreenShowsHeroesUntilOneIsMissing) {
    SignIn();
    // A reference into the loaded table, so each assignment below changes what the loading screen
    // reads at the next tap.
    std::string& heroes = TableMgr::singleton()->values->loadingHeros;
    UILoadingMgr::singleton()->Open(LoadingEnum::Game);
    UILoadingMgr::singleton()->SetProgress(60);
    StepSeconds(0.5);
    // The hero is picked from several, so any of the three names will do.
    EXPECT_THAT(TextOf("HeroName"), AnyOf("Brann", "Isolt", "Wren"));
    Screenshot("loading");
    // There is no item 7. The screen then keeps the name it has, and the missing item is reported
    // in the log once.
    for (const char* id : {"1005", "7", "1004"}) {
        heroes = id;
        Tap("GameLoading/Another");
        EXPECT_EQ(TextOf("HeroName"), "Sable");
    }
    log.ExpectError("item 7 is null");
}

} // namespace
} // namespace game
