/*
 * Drives the friends window as a player would, by tapping nodes found by path, and checks the
 * texts drawn, the tips and the calls sent to the server. What `answers` should hold at login is
 * filled in before Enter(); OpenFriends() then opens the window, and taps move between its tabs.
 * `gate` stands between client and server: On and Answer replace a reply, Push delivers a
 * notification, and CallsOf and CountOf tell what was sent. Checks on Logic() read the client's
 * own state beside what is drawn. The later tests let time pass and use the roster of other
 * players, which sends requests and answers them by the clock.
 */
#include "base/Format.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/InputField.h"
#include "framework/time/Clock.h"
#include "records/player/Remote.h"
#include "social/friends/api/ValueRows.h"
#include "social/friends/api/Windows.h"
#include "social/friends/ui/FriendItemUI.h"
#include "standin/players/OtherPlayers.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/friends/FriendTest.h"
#include "tests/social/support/PlayersMenu.h"
#include "tests/ui/support/Drawn.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/widgets/buttons/AButton.h"

#include <algorithm>

namespace game::friends {
namespace {

using testing::ElementsAre;

// Shared steps for the tests below. TapIn and TapMenu settle after the tap, so a check may follow
// them directly.
class FriendUITest : public FriendTest {
protected:
    // Waits for the window to be open, then runs three more frames before the caller reads the
    // rows.
    void OpenFriends() {
        Tap("MainUI/Friends");
        StepUntil([] { return IsOpen(FriendMainName); });
        Step(3);
    }
    static List<Ref<Node>> Rows(std::string_view view) {
        return autopilot::FindAll(std::string(view) + "/FriendItemUI");
    }
    /// Taps a button of the row of that player.
    void TapIn(std::string_view view, const std::string& name, std::string_view button) {
        // The wait comes before the search, so that the nodes found are those present at the
        // moment of the tap.
        WaitOutClickBlock();
        // The search yields that button from each row of the view. The row is reached by climbing
        // from the button to the FriendItemUI above it, and the player's name decides. A button
        // with no such row above it is passed over.
        for (const Ref<Node>& hit : autopilot::FindAll(std::string(view) + "/" + std::string(button)))
            if (const Ref<FriendItemUI> row = hit->GetAbove<FriendItemUI>();
                row && row->Player()->playerInfo.info->name.str() == name) {
                TapAt(autopilot::TapPoint(hit).value());
                Settle();
                return;
            }
        // FAIL() returns from this helper alone. The test that called it goes on, so later checks
        // may fail too, and the first message is the one to read.
        FAIL() << "no " << button << " for " << name << " in " << view;
    }
    static bool Enabled(std::string_view path) { return At<AButton>(path)->Enable(); }
    /// Taps the entry of the open players' menu that says that.
    void TapMenu(const std::string& text) {
        if (TapPlayersMenu(*this, text))
            Settle();
    }
    // Runs the manager first, so that the count reflects the present state and not that of the
    // last update. In the checks below child 1 goes with points that may still be sent, child 2
    // with waiting requests.
    int Dot(int child) {
        const Ref<RedPointManager> points = RedPointManager::singion();
        points->Excute();
        return points->GetRedChildCount(PointType::FriendBtn, child);
    }
    // Filled by the handlers that a test adds. An empty list at the end shows that the event was
    // not raised.
    std::vector<std::string> events;
    // Handlers are added under this object. As a member of the fixture it lasts as long as the
    // `this` they capture.
    const Ref<Object> owner = New<Object>();
};

TEST_F(FriendUITest, MyFriendsAreListedOnlineFirstWithTheirAbsence) {
    answers->AddPlayer("Juniper", 9, false, DateTime());
    // Add returns the new entry, which is filled in afterwards. All of it happens before Enter(),
    // so the friend is in the list from the start.
    const auto far = answers->state->friendList.Add(New<FriendNetData>());
    far->guid = GuidOf("Juniper");
    far->appID = 9;
    Enter();
    OpenFriends();
    Screenshot("FriendMain");
    // Juniper was added with a default DateTime() and still reads ten days, just as Cobalt does.
    // Aster is online and leads; the others follow from the shortest absence to the longest.
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/name"), ElementsAre("Aster", "Briar", "Cobalt", "Juniper"));
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/online"),
                ElementsAre("Online", "Offline for 1 d", "Offline for 10 d", "Offline for 10 d"));
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/server"), ElementsAre("Lowmere", "Lowmere", "Lowmere", "test"));
    EXPECT_EQ(TextOf("myFriendsCount"), "4/50");
    EXPECT_EQ(TextOf("FriendMainUI/title"), "Friends");
    EXPECT_THAT(TextsOf("FriendMainUI/MoneyItemRoot"), ElementsAre("120", "86400", "1550"));
    EXPECT_TRUE(IsShown("FriendItemUI/Chat")) << "chat is in the game";
}

/// Answers once the test lets it.
template <class T>
Task<T> Later(Task<> release, T answer) {
    // Both parameters are taken by value, so they live in the coroutine's frame while it waits;
    // references could dangle by then. The caller works the answer out when the request arrives,
    // not when it is released.
    co_await release;
    co_return answer;
}

// Two loads of the same list overlap here while their player lookups are held back. The earlier
// load must add nothing once the later one has begun, or the three friends of the sample would
// appear twice.
TEST_F(FriendUITest, ALaterLoadSupersedesAnEarlierOneAndNoPlayerIsShownTwice) {
    Enter();
    const TaskSource<> release;
    // Holds each player lookup until `release` is set, so no row can be filled before that.
    gate.On(IGameServerForPublic::FindOrLoadPlayerState,
            [&](Guid guid) { return Later(release.task(), answers->StateOf(guid)); });
    OpenFriends();
    // Dune arrives while the first load is still waiting. His own row waits for a lookup as well.
    gate.Push(IFriendClient::NotifyAddFriendToFriendList, NetOf("Dune"));
    Settle();
    Tap("TabFriends");
    // Still empty, as the loads begun so far all wait on `release`.
    EXPECT_TRUE(TextsOf("myFriends/FriendItemUI/name").empty());
    // One call lets all the waiting lookups finish, so the superseded load gets its answers too
    // and has to drop them.
    release.SetResult();
    Settle();
    Step(2);
    // The new friend's own row came first; the load that the second tap started skips it.
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/name"), ElementsAre("Dune", "Aster", "Briar", "Cobalt"));
    EXPECT_EQ(TextOf("myFriendsCount"), "4/50");
}

// Follows the day's counts through sending, collecting, the daily limit and the reset. The client
// turns down what it knows to be used up without asking the server, which the call counts prove.
TEST_F(FriendUITest, PointsAreSentAndCollectedWithinTheDay) {
    answers->state->receiveDegreeList.Add(GuidOf("Briar"), true);
    answers->state->receiveDegreeList.Add(GuidOf("Cobalt"), true);
    Enter();
    OpenFriends();
    TapIn("myFriends", "Briar", "Send");
    EXPECT_THAT(gate.CallsOf(IFriendServer::SendFriendDegree), ElementsAre(std::tuple{GuidOf("Briar")}));
    EXPECT_THAT(Tips(), ElementsAre("Friendship point sent."));
    EXPECT_EQ(Logic()->sendDegreeAmount(), 1);
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/sent"), ElementsAre("Sent"));

    Tap("myFriends/CollectAll");
    // Three points: those of Briar and Cobalt put in above, and the one that Aster has in the
    // sample.
    EXPECT_EQ(Logic()->fatchDegreeAmount(), 3);
    EXPECT_THAT(Tips(), testing::Contains("Friendship points collected: 3."));
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/collected"), ElementsAre("Collected", "Collected", "Collected"));
    EXPECT_FALSE(Enabled("myFriends/CollectAll"));
    // Briar's point went with the collection of all, so this request ends in the client. The count
    // of zero below shows two things: this request was not sent, and CollectAll does not use the
    // call for a single point.
    EXPECT_FALSE(Await(Logic()->FatchFriendDegreeAsync(GuidOf("Briar"))));
    EXPECT_EQ(gate.CountOf(IFriendServer::FatchFriendDefree), 0);
    EXPECT_THAT(Tips(), testing::Contains("You have collected this point already."));

    // A copy of the state with the sending count at 30, the day's limit. Pushing a copy leaves the
    // count in `answers->state` as it was.
    const auto full = New<FriendInitData>(*answers->state);
    full->sendDegreeAmount = 30;
    gate.Push(IFriendClient::SetInitData, full);
    // Tapping the tab again draws it from the state just pushed.
    Tap("TabFriends");
    EXPECT_FALSE(Enabled("myFriends/SendAll"));
    TapIn("myFriends", "Aster", "Send");
    EXPECT_THAT(Tips(), testing::Contains("You have sent all the points you can today."));
    // Still the one call made for Briar. At the limit the tap on Aster's button gives a tip and
    // sends nothing.
    EXPECT_EQ(gate.CountOf(IFriendServer::SendFriendDegree), 1);

    // Resets both counts on the client. Their sum is compared with zero, which covers the two in
    // one check.
    gate.Push(IFriendClient::RefreshDayDegreeState);
    Tap("TabFriends");
    EXPECT_EQ(Logic()->sendDegreeAmount() + Logic()->fatchDegreeAmount(), 0);
    // What was collected stays collected; the sending starts again.
    EXPECT_TRUE(TextsOf("myFriends/FriendItemUI/Collect").empty());
    EXPECT_FALSE(Enabled("myFriends/CollectAll"));
    EXPECT_TRUE(Enabled("myFriends/SendAll"));
    // The dot is back because points may be sent again.
    EXPECT_EQ(Dot(1), 1);
}

// Here the rewards are checked against the player's holdings, and the server's own refusals are
// tested apart from those of the client.
TEST_F(FriendUITest, EachPointCollectedIsAFriendshipPointAndTheServerRefusesWhatTheDayHasUsed) {
    answers->state->receiveDegreeList.Add(GuidOf("Briar"), true);
    answers->state->receiveDegreeList.Add(GuidOf("Cobalt"), true);
    Enter();
    OpenFriends();
    // Made after the login, so the starting amounts are not counted as gains. Each ExpectChanged
    // measures from the check before: +1 and then +2, not +3.
    Ledger ledger(*this);
    // Reads the number out of the tip. The prefix is 29 characters long, so for "Friendship points
    // collected: 1." the rest is "1.", and stoll stops at the full stop and gives 1. Without such
    // a tip the result is 0.
    const auto collected = [] {
        for (const std::string& tip : Tips())
            if (tip.starts_with("Friendship points collected: "))
                return std::stoll(tip.substr(29));
        return 0ll;
    };
    TapIn("myFriends", "Aster", "Collect");
    ASSERT_EQ(collected(), 1);
    ledger.ExpectChanged({{"FriendDegreeAmount", +1}});
    // Aster's point is already taken, so the two left are those of Briar and Cobalt.
    Tap("myFriends/CollectAll");
    EXPECT_THAT(Tips(), testing::Contains("Friendship points collected: 2."));
    ledger.ExpectChanged({{"FriendDegreeAmount", +2}});

    // Asked of the server itself: a point collected again, one sent twice, and one to a player who is no friend.
    const auto refused = [this](const auto& method, const std::string& name) {
        // Sent straight through the player's remote call and not through Logic(), whose own checks
        // would stop a repeated request before it reached the server.
        return !Await(Player::Me()->SendR(method, GuidOf(name)).task());
    };
    EXPECT_TRUE(refused(IFriendServer::FatchFriendDefree, "Aster"));
    EXPECT_FALSE(refused(IFriendServer::SendFriendDegree, "Briar"));
    EXPECT_TRUE(refused(IFriendServer::SendFriendDegree, "Briar"));
    EXPECT_TRUE(refused(IFriendServer::SendFriendDegree, "Fennel"));
    // With no arguments it expects no change: neither the refused calls nor the one point sent to
    // Briar alter what the player holds.
    ledger.ExpectChanged();

    // The next day the marks and counts start again.
    answers->OnRefresh(rows::DayRefreshOtherwise);
    // Gives the refresh time to reach the client before its counts are read.
    Settle();
    EXPECT_EQ(Logic()->sendDegreeAmount() + Logic()->fatchDegreeAmount(), 0);
    EXPECT_FALSE(refused(IFriendServer::SendFriendDegree, "Briar"));
    // A point that a collection of all took is not paid a second time.
    EXPECT_TRUE(refused(IFriendServer::FatchFriendDefree, "Briar"));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// A point collected on a friend's row tips, and each tab's list begins under its count, with no empty strip between,
// on a 16:9 and a 4:3 screen.
TEST_F(FriendUITest, EachTabsListBeginsUnderItsCount) {
    answers->state->receiveDegreeList.Add(GuidOf("Briar"), true);
    Enter();
    OpenFriends();
    // The first entry names std::pair, which fixes the element type as two `const char*`. The
    // other entries can then be plain braces.
    for (const auto& [tab, list] : {std::pair{"TabFriends", "myFriendsRows"},
                                    {"TabAdd", "addRows"},
                                    {"TabRequests", "requestsRows"},
                                    {"TabBlocked", "blockedRows"},
                                    {"TabTeam", "lastTeamRows"}}) {
        Tap(tab);
        // The friends tab gets its tip from a real collection. The other tabs show the same text
        // directly, so all five are measured with the same tip on screen.
        if (std::string_view(tab) == "TabFriends")
            TapIn("myFriends", "Briar", "Collect");
        else
            MessageBoxMgr::singleton()->ShowTipMsg("Friendship points collected: 1.");
        Step(2);
        ASSERT_THAT(Tips(), ElementsAre("Friendship points collected: 1."));
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            // The new size takes effect in the layout as frames run, so the rectangles are read
            // after them.
            Step(2);
            SCOPED_TRACE(Format("{0} at {1}x{2}", tab, size.x, size.y));
            // Without rows the position of the list would prove little.
            ASSERT_FALSE(Rows("FriendMainUI").IsEmpty());
            const Rect area = ScreenRectOf(*NodeAt(list));
            // Compares the top edge of the list's parent with that of the list. Tops at 600 and
            // 540 give 60 and pass; 600 and 450 give 150 and fail.
            EXPECT_LE(ScreenRectOf(*NodeAt(list)->parent()).top() - area.top(), 100);
        }
        // The check above allows exactly one tip, so this one has to be gone before the next tab
        // shows its own.
        WaitOutTips();
    }
    Screenshot("FriendMain.tip");
}

// A reply to all requests can mix success and failure. Each player is handled by his own result,
// while the tip speaks for the first result.
TEST_F(FriendUITest, RequestsAreAnsweredAllAtOnceWithTheFirstAnswersTip) {
    Enter();
    OpenFriends();
    Tap("TabRequests");
    Screenshot("FriendMain.requests");
    EXPECT_EQ(TextOf("requestsCount"), "2/30");
    EXPECT_THAT(TextsOf("requests/FriendItemUI/name"), ElementsAre("Dune", "Elm"));
    EXPECT_EQ(Dot(2), 2);

    Logic()->onAddToFriendListEvent.Add(owner, [this](ObjectNetGuid) { events.push_back("friend"); });
    // Dune comes first and fails, Elm succeeds. Both outcomes in one reply show that a failure
    // does not hold back the rest.
    gate.On(IFriendServer::PassAllRequestsAsync, [this] {
        Dict<Guid, EPassFriendState> answer;
        answer.Add(GuidOf("Dune"), EPassFriendState::Fail_Self_Friend_List_Full);
        answer.Add(GuidOf("Elm"), EPassFriendState::Success);
        return answer;
    });
    Tap("requests/AgreeAll");
    EXPECT_THAT(Tips(), ElementsAre("Your friend list is full."));
    // The refused request stays in the list, so the count goes from 2 to 1.
    EXPECT_THAT(TextsOf("requests/FriendItemUI/name"), ElementsAre("Dune"));
    EXPECT_EQ(TextOf("requestsCount"), "1/30");
    EXPECT_TRUE(Logic()->IsInFriendList(GuidOf("Elm")));
    // Elm became a friend through the reply to the player's own request, and on this path
    // onAddToFriendListEvent is not raised.
    EXPECT_TRUE(events.empty());

    // A single acceptance goes through another call than the one replaced above, so it succeeds.
    // With the last request gone, the empty notice shows and AgreeAll is disabled.
    TapIn("requests", "Dune", "Accept");
    EXPECT_THAT(Tips(), testing::Contains("You are friends now."));
    EXPECT_TRUE(IsShown("requests/noRequest"));
    EXPECT_FALSE(Enabled("requests/AgreeAll"));
}

TEST_F(FriendUITest, PlayersAreFoundOnTheChosenServerAndLeaveOnceAsked) {
    Enter();
    OpenFriends();
    Tap("TabAdd");
    EXPECT_EQ(TextOf("ChooseServer"), "Lowmere");
    EXPECT_EQ(TextOf("addTitle"), "Recommended players");
    EXPECT_THAT(TextsOf("addFriend/FriendItemUI/name"), ElementsAre("Fennel", "Garnet", "Heath"));
    EXPECT_FALSE(IsShown("noMore"));

    // An empty name and one with a forbidden word are both turned down in the client, hence the
    // count of zero queries after the loop.
    for (const auto& [text, tip] :
         {std::pair{"", "Type a name to search for."}, {"admin", "That name contains a word that is not allowed."}}) {
        At<InputField>("searchName")->SetText(text);
        Tap("addFriend/SearchBtn");
        EXPECT_THAT(Tips(), testing::Contains(tip));
    }
    EXPECT_EQ(gate.CountOf(IFriendServerForClient::QueryPlayer), 0);

    Tap("addFriend/ChooseServer");
    Screenshot("FriendMain.servers");
    EXPECT_THAT(TextsOf("serverList/name"), ElementsAre("Lowmere", "Highcairn", "Thornwood"));
    EXPECT_THAT(TextsOf("serverList/mine"), ElementsAre("Yours"));
    // Items count from 0, so item1 is the second server, Highcairn.
    Tap("serverList/item1");
    EXPECT_FALSE(IsShown("serverPicker"));
    EXPECT_EQ(TextOf("ChooseServer"), "Highcairn");
    // The loop left "admin" in the field. It is cleared before typing, and the query checked below
    // carries "Gale" and nothing else.
    At<InputField>("searchName")->SetText("");
    Type("searchName", "Gale");
    Tap("addFriend/SearchBtn");
    EXPECT_THAT(gate.CallsOf(IFriendServerForClient::QueryPlayer), ElementsAre(std::tuple{"Gale"}));
    // Reads the last call recorded, so it has to follow the search before anything else is sent.
    // The id 2 belongs to Highcairn and shows that the query went to the chosen server.
    EXPECT_EQ(gate.calls.Last().appId, 2);
    EXPECT_EQ(TextOf("addTitle"), "Search results");
    EXPECT_THAT(TextsOf("addFriend/FriendItemUI/server"), ElementsAre("Highcairn"));
    Screenshot("FriendMain.search");

    gate.Answer(IFriendServer::RequestFriendAsync, ERequestFriendState::Fail_Target_Friend_List_Full);
    TapIn("addFriend", "Gale", "Add");
    Step(2);
    EXPECT_THAT(Tips(), testing::Contains("That player's friend list is full."));
    // The second fetch follows the request: even though it failed, the search result gives way to
    // the recommended players. The chosen server stays as it was.
    EXPECT_EQ(gate.CountOf(IFriendServer::GetRecommandPlayerList), 2);
    EXPECT_THAT(TextsOf("addFriend/FriendItemUI/name"), ElementsAre("Fennel", "Garnet", "Heath"));
    EXPECT_EQ(TextOf("ChooseServer"), "Highcairn");
}

// A recommended player is asked once: the list offers him no more, and the stand-in refuses a second request as one
// already sent.
TEST_F(FriendUITest, ARecommendedPlayerIsAskedOnce) {
    Enter();
    OpenFriends();
    Tap("TabAdd");
    TapIn("addFriend", "Fennel", "Add");
    Step(2);
    EXPECT_THAT(Tips(), testing::Contains("Friend request sent."));
    EXPECT_THAT(TextsOf("addFriend/FriendItemUI/name"), testing::Not(testing::Contains("Fennel")));
    // Asks for the list anew, since a row missing from the window could also mean that the window
    // merely hides the player.
    const List<PlayerInfoState> offered = Await(Logic()->GetRecommandListAsync()).value();
    EXPECT_FALSE(offered.Exists([&](const PlayerInfoState& p) { return p.info->guid == GuidOf("Fennel"); }))
        << "the server recommends him no more";
    // Goes through Logic(), as no row is left whose button could be tapped.
    EXPECT_EQ(Await(Logic()->RequestAddFriendsAsync(NetOf("Fennel"))),
              ERequestFriendState::Fail_Already_In_Target_Request_List);
    EXPECT_THAT(Tips(), testing::Contains("You have already asked that player."));
}

// The tab shows at most 30 players, and the notice depends on whether there are more than that.
TEST_F(FriendUITest, MoreRecommendedPlayersThanShownSayThatTheListGoesOn) {
    for (int n = 0; n < 31; ++n)
        answers->recommended.Add(answers->AddPlayer(Format("Walker{0}", n), 1, false, DateTime())->name.str());
    // Drops the three players of the sample at the front and leaves the 31 added here, one more
    // than fits.
    answers->recommended.RemoveRange(0, 3);
    Enter();
    OpenFriends();
    Tap("TabAdd");
    EXPECT_TRUE(IsShown("noMore"));
    answers->recommended.RemoveAt(0);
    // Fetches the list again, now with 30 players. That fills the tab exactly, so the notice goes.
    Tap("addFriend/ChangeABatch");
    EXPECT_EQ(TextsOf("addFriend/FriendItemUI/name").size(), 30);
    EXPECT_FALSE(IsShown("noMore"));
}

TEST_F(FriendUITest, BlockingFromThePortraitAsksFirstAndUnblockingToo) {
    Enter();
    OpenFriends();
    Logic()->onDeleteFriendEvent.Add(owner, [this](Guid) { events.push_back("delete"); });
    // The loop below taps the portrait directly and not through TapIn, so it needs this wait of
    // its own.
    WaitOutClickBlock();
    for (const Ref<Node>& photo : autopilot::FindAll("myFriends/FriendItemUI/imgPhoto"))
        if (photo->GetAbove<FriendItemUI>()->Player()->playerInfo.info->name.str() == "Briar")
            TapAt(autopilot::TapPoint(photo).value());
    Step(2);
    Screenshot("FriendMain.menu");
    // The menu follows the relation: a friend can be removed or blocked, but not added.
    EXPECT_THAT(TextsOf("actionRoot"), testing::IsSupersetOf({"Remove friend", "Block"}));
    EXPECT_THAT(TextsOf("actionRoot"), testing::Not(testing::Contains("Add friend")));
    TapMenu("Block");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Block Briar? You will no longer be friends.");
    Tap("MessageBox/OK");
    EXPECT_THAT(gate.CallsOf(IFriendServer::AddToBlackList), ElementsAre(std::tuple{NetOf("Briar")}));
    EXPECT_THAT(Tips(), testing::Contains("Player blocked."));
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/name"), ElementsAre("Aster", "Cobalt"));
    EXPECT_EQ(TextOf("myFriendsCount"), "2/50");
    // Blocking takes Briar out of the friend list without raising onDeleteFriendEvent.
    EXPECT_TRUE(events.empty());

    Tap("TabBlocked");
    Screenshot("FriendMain.blocked");
    // The newly blocked player comes after the one already there.
    EXPECT_THAT(TextsOf("blocked/FriendItemUI/name"), ElementsAre("Ember", "Briar"));
    TapIn("blocked", "Ember", "Unblock");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Unblock Ember?");
    // Cancel must send nothing. Ember is still listed afterwards, which lets the second attempt go
    // through to OK.
    Tap("MessageBox/Cancel");
    EXPECT_EQ(gate.CountOf(IFriendServer::RemoveFromBlackList), 0);
    TapIn("blocked", "Ember", "Unblock");
    Tap("MessageBox/OK");
    EXPECT_THAT(Tips(), testing::Contains("Ember is no longer blocked."));
    EXPECT_THAT(TextsOf("blocked/FriendItemUI/name"), ElementsAre("Briar"));
    EXPECT_EQ(TextOf("blockedCount"), "1/50");
}

TEST_F(FriendUITest, RecentTeamMatesFollowTheirRelation) {
    Enter();
    OpenFriends();
    Tap("TabTeam");
    Screenshot("FriendMain.lastTeam");
    EXPECT_THAT(TextsOf("lastTeam/FriendItemUI/name"), ElementsAre("Aster", "Ivo"));
    EXPECT_EQ(TextOf("lastTeamCount"), "2/20");
    // One button for two rows: Aster is a friend already, so the Add button is Ivo's.
    EXPECT_THAT(TextsOf("lastTeam/FriendItemUI/Add"), ElementsAre("Add friend"));
    // The tab stays open and is not tapped again, so the row itself has to react to the
    // notification.
    gate.Push(IFriendClient::NotifyAddFriendToFriendList, NetOf("Ivo"));
    Settle();
    EXPECT_TRUE(TextsOf("lastTeam/FriendItemUI/Add").empty());
    EXPECT_EQ(TextsOf("lastTeam/FriendItemUI/Send").size(), 2);
    EXPECT_TRUE(TextsOf("lastTeam/FriendItemUI/Remove").empty());
}

// Shown again, the tab clears its rows at once; a list that does not come leaves it empty, with the count of the load
// before.
TEST_F(FriendUITest, RecentTeamMatesShownAgainClearTheRowsBeforeTheListComes) {
    Enter();
    OpenFriends();
    Tap("TabTeam");
    EXPECT_THAT(TextsOf("lastTeam/FriendItemUI/name"), ElementsAre("Aster", "Ivo"));
    const TaskSource<> release;
    // Holds back the next fetch, which leaves time to look at the tab between the clearing and the
    // arrival of the list.
    gate.On(IFriendServer::GetLastTeamList, [&] { return Later(release.task(), answers->lastTeam); });
    Tap("TabFriends");
    Tap("TabTeam");
    EXPECT_TRUE(TextsOf("lastTeam/FriendItemUI/name").empty());
    EXPECT_EQ(TextOf("lastTeamCount"), "2/20");
    release.SetResult();
    Settle();
    Step(2);
    EXPECT_THAT(TextsOf("lastTeam/FriendItemUI/name"), ElementsAre("Aster", "Ivo"));

    // Now the call ends without a list. The tab stays empty, keeps the earlier count and shows no
    // tip.
    gate.AnswerWithoutValue(IFriendServer::GetLastTeamList);
    Tap("TabFriends");
    Tap("TabTeam");
    Settle();
    Step(2);
    EXPECT_TRUE(TextsOf("lastTeam/FriendItemUI/name").empty());
    EXPECT_EQ(TextOf("lastTeamCount"), "2/20");
    EXPECT_TRUE(Tips().empty());
    Screenshot("FriendMain.lastTeamNotCome");
    backend.size = {1024, 768};
    StepSeconds(0.5);
    Screenshot("FriendMain.lastTeamNotCome_4x3");
}

// A player asked says yes half a minute later; online, he sends his day's point a minute after that, which the player
// collects as a friendship point. A relogin shows the friend made and his point collected.
TEST_F(FriendUITest, ARequestIsAnsweredHalfAMinuteLaterAndTheNewFriendSendsHisPoint) {
    Enter();
    OpenFriends();
    // Records the id and not a fixed word, so the check below proves both who was added and that
    // it happened once.
    Logic()->onAddToFriendListEvent.Add(owner, [this](ObjectNetGuid id) { events.push_back(id.guid.ToString()); });
    Tap("TabAdd");
    TapIn("addFriend", "Fennel", "Add");
    EXPECT_THAT(Tips(), testing::Contains("Friend request sent."));
    StepSeconds(29);
    EXPECT_FALSE(Logic()->IsInFriendList(GuidOf("Fennel")));
    // 29 and 1.5 seconds make 30.5, just past the half minute; at 29 the answer was still to come.
    StepSeconds(1.5);
    EXPECT_TRUE(Logic()->IsInFriendList(GuidOf("Fennel")));
    EXPECT_THAT(events, ElementsAre(GuidOf("Fennel").ToString()));
    Tap("TabFriends");
    EXPECT_EQ(TextOf("myFriendsCount"), "4/50");
    EXPECT_THAT(TextsOf("myFriends/FriendItemUI/name"), testing::Contains("Fennel"));
    EXPECT_EQ(Dot(1), 1) << "a point may be sent to the new friend";

    // The taps above took a moment of the minute.
    StepSeconds(55);
    EXPECT_FALSE(Logic()->IsReceiveDegree(GuidOf("Fennel")));
    // Half a second was left over from the wait for the answer. With the 55 above and these 5 that
    // makes 60.5 seconds, past the minute even without the taps.
    StepSeconds(5);
    EXPECT_TRUE(Logic()->IsReceiveDegree(GuidOf("Fennel")));
    EXPECT_FALSE(Logic()->IsReceiveDegree(GuidOf("Briar"))) << "away, he sends none";
    Tap("TabFriends");
    Step(2);
    Screenshot("FriendMain.newFriend");
    Ledger ledger(*this);
    TapIn("myFriends", "Fennel", "Collect");
    EXPECT_THAT(Tips(), testing::Contains("Friendship points collected: 1."));
    ledger.ExpectChanged({{"FriendDegreeAmount", +1}});
    ledger.ExpectSameAfterRelogin();
    EXPECT_TRUE(Logic()->IsInFriendList(GuidOf("Fennel")));
    // Read after the relogin, so the mark comes from what the server saved.
    EXPECT_TRUE(Logic()->IsFatchDegree(GuidOf("Fennel")));
    // Once a day: nothing more comes from him.
    StepSeconds(61);
    // A second more than the minute that the first point took.
    EXPECT_FALSE(Logic()->IsReceiveDegree(GuidOf("Fennel")));
}

// Two minutes after the login, and every ten minutes after, the lowest-ranked player of the roster who has no relation
// to the player asks him, while the requests waiting are fewer than the value table allows.
TEST_F(FriendUITest, TheRosterAsksNowAndThenWhileThereIsRoom) {
    // The sample has two requests waiting, so a limit of 3 leaves room for exactly one more. The
    // table is set before Enter().
    SetTable("value", SampleWith("value", {{rows::requestAmountUpper, {{"value", "3"}}}}));
    Enter();
    const Ref<standin::OtherPlayers> roster = server.Get<standin::OtherPlayers>();
    Skip(119);
    Settle();
    EXPECT_EQ(Logic()->requestCount(), 2);
    // 119 and 2 seconds make 121, past the two minutes at which the first request is due.
    Skip(2);
    Settle();
    const ObjectNetGuid lowest = roster->Ranked(standin::OtherPlayers::RosterSize)->netID();
    EXPECT_THAT(Logic()->requestList(), ElementsAre(NetOf("Dune"), NetOf("Elm"), lowest));
    OpenFriends();
    Tap("TabRequests");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("FriendMain.askedByTheRoster{0}x{1}", size.x, size.y));
    }
    EXPECT_EQ(TextOf("requestsCount"), "3/3");
    const std::string name = roster->Ranked(standin::OtherPlayers::RosterSize)->name.str();
    EXPECT_THAT(TextsOf("requests/FriendItemUI/name"), ElementsAre("Dune", "Elm", name));
    // Accepting does two things for the next round: it frees a place among the three, and it gives
    // this player a relation, so he is not picked again.
    TapIn("requests", name, "Accept");
    EXPECT_TRUE(Logic()->IsInFriendList(lowest.guid));

    // The next is the one above him; then the list is full, and nobody asks.
    Skip(598);
    // The second request is due at 120 + 600 = 720 seconds. The clock stands at about 121 + 598 =
    // 719 here, and the next skip takes it past.
    Settle();
    EXPECT_EQ(Logic()->requestCount(), 2);
    Skip(2);
    Settle();
    const ObjectNetGuid next = roster->Ranked(standin::OtherPlayers::RosterSize - 1)->netID();
    EXPECT_THAT(Logic()->requestList(), ElementsAre(NetOf("Dune"), NetOf("Elm"), next));
    // A third would be due at 1320 seconds, and 721 + 601 = 1322 is past that. With three of three
    // waiting, the count stays.
    Skip(601);
    Settle();
    EXPECT_EQ(Logic()->requestCount(), 3);

    Relogin();
    EnterGame();
    EXPECT_THAT(Logic()->requestList(), ElementsAre(NetOf("Dune"), NetOf("Elm"), next));
    EXPECT_TRUE(Logic()->IsInFriendList(lowest.guid));
}

// One who asks the player to be friends has been in the game since the character was made, as his row says: the
// roster's lowest ranks, away for days, ask nobody made since. The sample's character was made the day before the
// start; one made now meets only those online.
class FriendAskerTest : public FriendUITest, public testing::WithParamInterface<bool> {
protected:
    // Runs before the test body, so a new character is in place when Enter() logs in.
    FriendAskerTest() {
        if (GetParam())
            server.MakeNewCharacter();
    }
};

TEST_P(FriendAskerTest, HasBeenOnlineSinceTheCharacterWasMade) {
    const Ref<standin::OtherPlayers> roster = server.Get<standin::OtherPlayers>();
    Enter();
    // The two characters may start with different numbers of requests, so the test compares with
    // this count and not with a fixed one.
    const int before = Logic()->requestCount();
    Skip(121);
    ASSERT_EQ(Logic()->requestCount(), before + 1);
    const ObjectNetGuid asker = Logic()->requestList().Last();
    const DateTime made = server.player->baseInfo->createTime;
    EXPECT_TRUE(roster->OnlineSince(asker.guid, made));
    const PlayerInfoState state = roster->StateOf(asker.guid);
    OpenFriends();
    Tap("TabRequests");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("FriendMain.asker.{0}.{1}x{2}", GetParam() ? "madeNow" : "livedIn", size.x, size.y));
    }
    const std::vector<std::string> names = TextsOf("requests/FriendItemUI/name");
    const std::vector<std::string> shown = TextsOf("requests/FriendItemUI/online");
    // Names and absences are two lists in the same row order. The place found in one is used as an
    // index into the other, which is why their sizes are compared first.
    const auto row = std::find(names.begin(), names.end(), state.info->name.str());
    ASSERT_NE(row, names.end());
    ASSERT_EQ(names.size(), shown.size());
    const std::string said = shown[row - names.begin()];
    // The cast drops the fraction: 5.7 hours away reads "5 h".
    const int hours = static_cast<int>((Clock::Current().LocalNow() - state.info->lastOffLineTime).totalHours());
    // For a character made now, only "Online" will do. For the older one, the asker may have left
    // again since it was made.
    if (GetParam())
        EXPECT_EQ(said, "Online");
    else
        EXPECT_THAT(said, testing::AnyOf("Online", Format("Offline for {0} h", hours)));
    // Nobody of a lower rank was online since.
    for (int rank = standin::OtherPlayers::RosterSize; roster->Ranked(rank)->guid != asker.guid; --rank)
        EXPECT_FALSE(roster->OnlineSince(roster->Ranked(rank)->guid, made)) << rank;
}

// Names the two runs LivedIn and MadeNow in the test output, in place of bare indexes.
INSTANTIATE_TEST_SUITE_P(Character, FriendAskerTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "MadeNow" : "LivedIn"; });

} // namespace
} // namespace game::friends
