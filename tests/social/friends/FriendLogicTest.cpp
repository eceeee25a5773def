#include "records/player/Remote.h"
#include "shell/player/Player.h"
#include "social/friends/api/ValueRows.h"
#include "standin/players/OtherPlayers.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/friends/FriendTest.h"
#include "ui/red_points/RedPointManager.h"

namespace game::friends {
namespace {

using testing::ElementsAre;

class FriendLogicTest : public FriendTest {
protected:
    void Record() {
        Logic()->onAddToFriendListEvent.Add(owner,
                                            [this](ObjectNetGuid id) { events.push_back("friend " + Name(id)); });
        Logic()->onRemoveFromBlackListEvent.Add(owner,
                                                [this](ObjectNetGuid id) { events.push_back("unblock " + Name(id)); });
        Logic()->onAddToBlackListEvent.Add(owner, [this](ObjectNetGuid id) { events.push_back("block " + Name(id)); });
        Logic()->onDeleteFriendEvent.Add(owner, [this](Guid guid) { events.push_back("delete " + guid.ToString()); });
        Logic()->onAddToRequestListEvent.Add(owner, [this](ObjectNetGuid id) { events.push_back("ask " + Name(id)); });
    }
    std::string Name(ObjectNetGuid id) const {
        for (const char* name : {"Aster", "Briar", "Cobalt", "Dune", "Elm", "Ember", "Fennel", "Gale"})
            if (answers->Player(name)->guid == id.guid)
                return name;
        return "?";
    }
    static int Dot() {
        const Ref<RedPointManager> points = RedPointManager::singion();
        points->Excute();
        return points->GetRedChildCount(PointType::FriendBtn, 1);
    }

    /// The players of the roster who may ask, from the lowest rank up: those online since the character was made.
    List<ObjectNetGuid> Askers() const {
        const Ref<standin::OtherPlayers> roster = server.Get<standin::OtherPlayers>();
        List<ObjectNetGuid> askers;
        for (int rank = standin::OtherPlayers::RosterSize; rank >= 1; --rank)
            if (const Ref<PlayerInfo> player = roster->Ranked(rank);
                roster->OnlineSince(player->guid, server.player->baseInfo->createTime))
                askers.Add(player->netID());
        return askers;
    }

    const Ref<Object> owner = New<Object>();
    std::vector<std::string> events;
};

TEST_F(FriendLogicTest, TakesTheWholeStateThenSingleChanges) {
    Enter();
    EXPECT_EQ(Logic()->myFriendCount(), 3);
    EXPECT_THAT(Logic()->requestList(), ElementsAre(NetOf("Dune"), NetOf("Elm")));
    EXPECT_TRUE(Logic()->IsInBlackList(GuidOf("Ember")));
    EXPECT_EQ(Logic()->userServer()->serverName.str(), "Lowmere");
    EXPECT_EQ(Logic()->GetServer(2)->state, GameServerStateEnum::Full);
    EXPECT_FALSE(Logic()->GetServer(9));

    Record();
    gate.Push(IFriendClient::NotifyAddFriendToFriendList, NetOf("Ember"));
    gate.Push(IFriendClient::NotifyAddFriendToFriendList, NetOf("Dune"));
    gate.Push(IFriendClient::NotifyAddFriendToRequestList, NetOf("Fennel"));
    Settle();
    EXPECT_THAT(events, ElementsAre("unblock Ember", "friend Ember", "friend Dune", "ask Fennel"));
    EXPECT_EQ(Logic()->requestCount(), 3); // a new friend's request stays

    gate.Push(IFriendClient::NotifyAddFriendToFriendList, NetOf("Dune"));
    Settle();
    log.ExpectError("DuplicateKey");
    EXPECT_EQ(Logic()->myFriendCount(), 5);

    const auto empty = New<FriendInitData>();
    empty->sendDegreeAmount = 4;
    gate.Push(IFriendClient::SetInitData, empty);
    Settle();
    EXPECT_EQ(Logic()->myFriendCount() + Logic()->requestCount() + Logic()->blackListCount(), 0);
    EXPECT_EQ(Logic()->sendDegreeAmount(), 4);
}

// The day's points start again at the refresh row of the value table, and at no other.
TEST_F(FriendLogicTest, PointsStartAgainAtTheRefreshRowOfTheValueTable) {
    SetTable("value", SampleWith("value", {{rows::dayRefreshID, {{"value", "2"}}}}));
    Enter();
    EXPECT_TRUE(Await(Logic()->SendFriendDegreeAsync(GuidOf("Briar"))));
    answers->OnRefresh(1);
    Settle();
    EXPECT_EQ(Logic()->sendDegreeAmount(), 1);
    EXPECT_FALSE(Await(Player::Me()->SendR(IFriendServer::SendFriendDegree, GuidOf("Briar")).task()));
    answers->OnRefresh(2);
    Settle();
    EXPECT_EQ(Logic()->sendDegreeAmount(), 0);
    EXPECT_TRUE(Await(Logic()->SendFriendDegreeAsync(GuidOf("Briar"))));
}

TEST_F(FriendLogicTest, PointsRespectTheDayAndItsMarks) {
    answers->state->receiveDegreeList.Add(GuidOf("Briar"), false); // a mark counts whatever it holds
    answers->state->receiveDegreeList.Add(GuidOf("Cobalt"), true);
    Enter();
    EXPECT_EQ(Dot(), 1);

    EXPECT_TRUE(Await(Logic()->SendFriendDegreeAsync(GuidOf("Briar"))));
    EXPECT_THAT(gate.CallsOf(IFriendServer::SendFriendDegree), ElementsAre(std::tuple{GuidOf("Briar")}));
    EXPECT_EQ(Logic()->sendDegreeAmount(), 1);
    EXPECT_FALSE(Await(Logic()->SendFriendDegreeAsync(GuidOf("Briar"))));
    EXPECT_THAT(Tips(), ElementsAre("Friendship point sent.", "You have sent this friend a point today."));

    gate.Push(IFriendClient::RefreshDayDegreeState);
    const auto full = New<FriendInitData>(*answers->state);
    full->sendDegreeAmount = 30;
    gate.Push(IFriendClient::SetInitData, full);
    Settle();
    EXPECT_FALSE(Await(Logic()->SendFriendDegreeAsync(GuidOf("Aster"))));
    EXPECT_FALSE(Await(Logic()->SendAllFriendDegreesAsync()));
    EXPECT_EQ(gate.CountOf(IFriendServer::SendFriendDegree) + gate.CountOf(IFriendServer::SendAllFriendDegrees), 1);
    EXPECT_THAT(Tips(), testing::Contains("You have sent all the points you can today."));

    const auto collected = Await(Logic()->FatchAllFriendDegreesAsync());
    ASSERT_TRUE(collected);
    EXPECT_EQ(collected->Count(), 3);
    EXPECT_EQ(Logic()->fatchDegreeAmount(), 3);
    EXPECT_THAT(Tips(), testing::Contains("Friendship points collected: 3."));
    EXPECT_FALSE(Await(Logic()->FatchFriendDegreeAsync(GuidOf("Cobalt"))));
    EXPECT_EQ(gate.CountOf(IFriendServer::FatchFriendDefree), 0);
    EXPECT_THAT(Tips(), testing::Contains("You have collected this point already."));
    EXPECT_EQ(Dot(), 0);

    answers->OnRefresh(rows::DayRefreshOtherwise); // the sample's day, which tells the client
    Settle();
    EXPECT_EQ(Logic()->sendDegreeAmount() + Logic()->fatchDegreeAmount(), 0);
    // The points that the collection of all took are paid: the new day does not offer them again.
    for (const char* name : {"Aster", "Briar", "Cobalt"})
        EXPECT_FALSE(Logic()->IsReceiveDegree(GuidOf(name)) || Logic()->IsFatchDegree(GuidOf(name))) << name;
    EXPECT_FALSE(Await(Logic()->FatchFriendDegreeAsync(GuidOf("Aster"))));
    EXPECT_THAT(Tips(), testing::Contains("This friend has sent you no point."));

    // A point sent anew is collected as any other.
    answers->state->receiveDegreeList.Add(GuidOf("Aster"), true);
    gate.Push(IFriendClient::RecieveFriendDegree, GuidOf("Aster"));
    Settle();
    EXPECT_TRUE(Await(Logic()->FatchFriendDegreeAsync(GuidOf("Aster"))));
    EXPECT_FALSE(Logic()->IsReceiveDegree(GuidOf("Aster")));
    EXPECT_EQ(gate.CountOf(IFriendServer::FatchFriendDefree), 1);
}

TEST_F(FriendLogicTest, ACollectAtTheLimitIsRefusedBeforeAnyMarkIsLookedAt) {
    answers->state->fatchDegreeAmount = 30;
    Enter();
    EXPECT_FALSE(Await(Logic()->FatchFriendDegreeAsync(GuidOf("Briar"))));
    EXPECT_FALSE(Await(Logic()->FatchAllFriendDegreesAsync()));
    EXPECT_THAT(Tips(), ElementsAre("You have collected all the points you can today."));
    EXPECT_EQ(gate.CountOf(IFriendServer::FatchAllFriendDegrees), 0);
}

// The stand-in answers a request as the lists stand: it refuses the player himself, a stranger, a friend and one asked
// already, makes friends of one who has asked the player, and sends the rest once.
TEST_F(FriendLogicTest, TheServerAnswersARequestAsTheListsStand) {
    Enter();
    const struct {
        const char* name;
        std::function<ObjectNetGuid()> whom;
        ERequestFriendState answer;
        bool friends = false;
    } cases[] = {
        {"oneself", [] { return Player::Me()->netID(); }, ERequestFriendState::Fail_Target_Is_Self},
        {"a stranger", [] { return ObjectNetGuid::make(1, Guid::NewGuid()); },
         ERequestFriendState::Fail_Target_Guid_Error},
        {"a friend", [this] { return NetOf("Aster"); }, ERequestFriendState::Fail_Already_In_Self_Friend_List, true},
        {"one who asked", [this] { return NetOf("Dune"); }, ERequestFriendState::Success_Add_Friend, true},
        {"another", [this] { return NetOf("Fennel"); }, ERequestFriendState::Success_Send_Request},
        {"the same again", [this] { return NetOf("Fennel"); },
         ERequestFriendState::Fail_Already_In_Target_Request_List},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectNetGuid whom = c.whom();
        EXPECT_EQ(Await(Logic()->RequestAddFriendsAsync(whom)), c.answer);
        EXPECT_EQ(Logic()->IsInFriendList(whom.guid), c.friends);
    }
    EXPECT_THAT(Await(Logic()->RequestAddAllFriendsAsync({NetOf("Garnet"), NetOf("Briar")})),
                ERequestFriendState::Success_Send_Request);
    EXPECT_THAT(Tips(), testing::Contains("Friend request sent."));
}

// The stand-in accepts a request only from one who made it, befriends nobody past the most friends of the value
// table, by a request or an acceptance, and black-lists nobody twice or past the longest black list.
TEST_F(FriendLogicTest, TheServerKeepsTheListsWithinTheirLimits) {
    SetTable("value", SampleWith("value", {{2402, {{"value", "4"}}}, {2410, {{"value", "2"}}}}));
    Enter();
    EXPECT_EQ(Await(Logic()->PassRequestAsync(NetOf("Fennel"))), EPassFriendState::Fail_Not_In_Request_List);
    EXPECT_FALSE(Logic()->IsInFriendList(GuidOf("Fennel")));
    EXPECT_EQ(Await(Logic()->PassRequestAsync(NetOf("Dune"))), EPassFriendState::Success);
    // Four friends: the list is full.
    EXPECT_EQ(Await(Logic()->PassRequestAsync(NetOf("Elm"))), EPassFriendState::Fail_Self_Friend_List_Full);
    EXPECT_EQ(Await(Logic()->RequestAddFriendsAsync(NetOf("Elm"))), ERequestFriendState::Fail_Self_Friend_List_Full);
    EXPECT_EQ(Await(Logic()->RequestAddFriendsAsync(NetOf("Garnet"))), ERequestFriendState::Fail_Self_Friend_List_Full);
    EXPECT_FALSE(Logic()->IsInFriendList(GuidOf("Elm")));
    EXPECT_EQ(answers->state->friendList.Count(), 4);

    EXPECT_FALSE(Await(Logic()->AddToBlackListAsync(NetOf("Ember")))) << "listed already";
    EXPECT_TRUE(Await(Logic()->AddToBlackListAsync(NetOf("Heath"))));
    EXPECT_FALSE(Await(Logic()->AddToBlackListAsync(NetOf("Ivo")))) << "past the longest list";
    EXPECT_EQ(answers->state->blackList.Count(), 2);
}

// One who asked and has been blocked since is not accepted while he is blocked, alone or with all; a request to him
// makes them friends and takes him off the black list, at the server as at the client.
TEST_F(FriendLogicTest, ABlockedPlayerWhoAskedIsNotAcceptedButARequestUnblocksHim) {
    Enter();
    EXPECT_TRUE(Await(Logic()->AddToBlackListAsync(NetOf("Dune"))));
    EXPECT_EQ(Await(Logic()->PassRequestAsync(NetOf("Dune"))), EPassFriendState::Fail_Already_In_Self_Black_List);
    Await(Logic()->PassAllRequestAsync());
    EXPECT_TRUE(Logic()->IsInFriendList(GuidOf("Elm")));
    EXPECT_FALSE(Logic()->IsInFriendList(GuidOf("Dune")));
    EXPECT_THAT(Logic()->requestList(), ElementsAre(NetOf("Dune")));

    Record();
    EXPECT_EQ(Await(Logic()->RequestAddFriendsAsync(NetOf("Dune"))), ERequestFriendState::Success_Add_Friend);
    EXPECT_THAT(events, ElementsAre("unblock Dune", "friend Dune"));
    Relogin();
    EnterGame();
    EXPECT_TRUE(Logic()->IsInFriendList(GuidOf("Dune")));
    EXPECT_FALSE(Logic()->IsInBlackList(GuidOf("Dune")));
    EXPECT_EQ(Logic()->requestCount(), 0);
}

TEST_F(FriendLogicTest, RequestsChangeTheListsOnlyOnSuccess) {
    Enter();
    Record();
    gate.Answer(IFriendServer::RequestFriendAsync, ERequestFriendState::Fail_Already_In_Target_Black_List);
    EXPECT_EQ(Await(Logic()->RequestAddFriendsAsync(NetOf("Fennel"))),
              ERequestFriendState::Fail_Already_In_Target_Black_List);
    gate.Answer(IFriendServer::RequestFriendAsync, ERequestFriendState::Success_Add_Friend);
    Await(Logic()->RequestAddFriendsAsync(NetOf("Ember")));
    EXPECT_THAT(Tips(), ElementsAre("Friend request sent.", "You are friends now."));
    EXPECT_THAT(events, ElementsAre("unblock Ember", "friend Ember"));

    gate.On(IFriendServer::RequestAllFriendsAsync, [this](const List<ObjectNetGuid>&) {
        Dict<Guid, ERequestFriendState> answer;
        answer.Add(GuidOf("Gale"), ERequestFriendState::Success_Send_Request);
        answer.Add(GuidOf("Fennel"), ERequestFriendState::Success_Add_Friend);
        return answer;
    });
    EXPECT_EQ(Await(Logic()->RequestAddAllFriendsAsync({NetOf("Fennel"), NetOf("Gale")})),
              ERequestFriendState::Success_Send_Request);
    EXPECT_TRUE(Logic()->IsInFriendList(GuidOf("Fennel")));
    gate.Answer(IFriendServer::RequestAllFriendsAsync, {});
    EXPECT_EQ(Await(Logic()->RequestAddAllFriendsAsync({})), ERequestFriendState::Fail_Unknow_Error);

    events.clear();
    EXPECT_EQ(Await(Logic()->PassRequestAsync(NetOf("Dune"))), EPassFriendState::Success);
    EXPECT_TRUE(Logic()->IsInFriendList(GuidOf("Dune")));
    EXPECT_EQ(Logic()->requestCount(), 1);
    EXPECT_TRUE(Await(Logic()->AddToBlackListAsync(NetOf("Briar"))));
    EXPECT_FALSE(Logic()->IsInFriendList(GuidOf("Briar")));
    EXPECT_THAT(events, ElementsAre("block Briar"));

    gate.Answer(IFriendServer::AddToBlackList, EAddToBlackListState::Fail_Unknow_Error);
    const size_t tips = Tips().size();
    EXPECT_FALSE(Await(Logic()->AddToBlackListAsync(NetOf("Aster"))));
    EXPECT_EQ(Tips().size(), tips);
}

TEST_F(FriendLogicTest, FullRecordsOfFriendsNameAnUnknownServerTest) {
    answers->AddPlayer("Juniper", 9, true, DateTime());
    const auto far = answers->state->friendList.Add(New<FriendNetData>());
    far->guid = GuidOf("Juniper");
    far->appID = 9;
    Enter();
    const List<Ref<PlayerClientData>> rows = Await(Logic()->GetMyFriendListWithAllDataAsync());
    ASSERT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows[0]->playerInfo.info->name.str(), "Aster");
    EXPECT_TRUE(rows[0]->playerInfo.isOnLine);
    EXPECT_EQ(rows[0]->serverInfo->serverName.str(), "Lowmere");
    EXPECT_EQ(rows[3]->serverInfo->serverName.str(), "test");
    EXPECT_EQ(rows[3]->serverInfo->serverID, 0);
    List<int> apps;
    for (const standin::Gate::ReceivedCall& call : gate.calls)
        if (call.call->Is(IGameServerForPublic::FindOrLoadPlayerState))
            apps.Add(call.appId.value_or(-1));
    EXPECT_EQ(apps, (List<int>{1, 1, 1, 9}));

    // No friend is listed without his record.
    gate.AnswerWithoutValue(IGameServerForPublic::FindOrLoadPlayerState);
    EXPECT_TRUE(Await(Logic()->GetMyFriendListWithAllDataAsync()).IsEmpty());
}

// A request is answered as the lists stand half a minute after it: one to a blocked player makes him a friend off the
// black list, one to a player blocked meanwhile is withdrawn, and one that finds the player's list full lapses, so that
// he may be asked again.
TEST_F(FriendLogicTest, ARequestIsAnsweredAsTheListsStandHalfAMinuteLater) {
    SetTable("value", SampleWith("value", {{rows::friendAmountUpper, {{"value", "5"}}}}));
    Enter();
    for (const char* name : {"Ember", "Heath", "Garnet"})
        EXPECT_EQ(Await(Logic()->RequestAddFriendsAsync(NetOf(name))), ERequestFriendState::Success_Send_Request)
            << name;
    EXPECT_TRUE(Await(Logic()->AddToBlackListAsync(NetOf("Heath"))));
    EXPECT_EQ(Await(Logic()->PassRequestAsync(NetOf("Dune"))), EPassFriendState::Success);
    Record();
    StepSeconds(31);
    EXPECT_THAT(events, ElementsAre("unblock Ember", "friend Ember"));
    EXPECT_FALSE(Logic()->IsInBlackList(GuidOf("Ember")) || answers->state->blackList.Contains(NetOf("Ember")));
    EXPECT_TRUE(Logic()->IsInBlackList(GuidOf("Heath")));
    EXPECT_FALSE(Logic()->IsInFriendList(GuidOf("Heath")) || Logic()->IsInFriendList(GuidOf("Garnet")));
    EXPECT_EQ(Logic()->myFriendCount(), 5);
    EXPECT_EQ(answers->state->friendList.Count(), 5);
    const List<PlayerInfoState> offered = Await(Logic()->GetRecommandListAsync()).value();
    EXPECT_TRUE(offered.Exists([&](const PlayerInfoState& p) { return p.info->guid == GuidOf("Garnet"); }));
    EXPECT_EQ(Await(Logic()->RequestAddFriendsAsync(NetOf("Garnet"))), ERequestFriendState::Fail_Self_Friend_List_Full);
    EXPECT_TRUE(Await(Logic()->DeleteFriendAsync(GuidOf("Briar"))));
    EXPECT_EQ(Await(Logic()->RequestAddFriendsAsync(NetOf("Garnet"))), ERequestFriendState::Success_Send_Request);
}

// A clock that jumps an hour brings one request, not one for each ten minutes that it passed.
TEST_F(FriendLogicTest, AnHourPassedAtOnceBringsOneRequest) {
    Enter();
    Record();
    Skip(3600);
    Settle();
    EXPECT_THAT(events, ElementsAre("ask ?"));
    EXPECT_EQ(Logic()->requestCount(), 3);
}

// One of the roster who has asked asks no more, though the player has declined him, or befriended and deleted him.
TEST_F(FriendLogicTest, OneOfTheRosterAsksOnce) {
    Enter();
    const auto ranked = [&](int below) { return Askers()[below]; };
    Skip(121);
    Settle();
    EXPECT_TRUE(Await(Logic()->RemoveRequestAsync(ranked(0))));
    Skip(600);
    Settle();
    EXPECT_THAT(Logic()->requestList(), ElementsAre(NetOf("Dune"), NetOf("Elm"), ranked(1)));
    EXPECT_EQ(Await(Logic()->PassRequestAsync(ranked(1))), EPassFriendState::Success);
    EXPECT_TRUE(Await(Logic()->DeleteFriendAsync(ranked(1).guid)));
    Skip(600);
    Settle();
    EXPECT_THAT(Logic()->requestList(), ElementsAre(NetOf("Dune"), NetOf("Elm"), ranked(2)));
}

// Past the day's refresh, a friend who is online sends his new point a minute later, once collected the day before;
// one who is away sends none.
TEST_F(FriendLogicTest, AnOnlineFriendSendsTheNewDaysPointAMinuteIntoIt) {
    Enter();
    EXPECT_TRUE(Await(Logic()->FatchFriendDegreeAsync(GuidOf("Aster"))));
    SetClock(Clock::Current().LocalNow().date().AddDays(1).AddSeconds(-2));
    Skip(3); // past midnight, the sample's refresh of the points
    Settle();
    EXPECT_EQ(Logic()->fatchDegreeAmount(), 0);
    EXPECT_FALSE(Logic()->IsReceiveDegree(GuidOf("Aster")));
    StepSeconds(58);
    EXPECT_FALSE(Logic()->IsReceiveDegree(GuidOf("Aster")));
    StepSeconds(2);
    EXPECT_TRUE(Logic()->IsReceiveDegree(GuidOf("Aster")));
    EXPECT_FALSE(Logic()->IsReceiveDegree(GuidOf("Briar")) || Logic()->IsReceiveDegree(GuidOf("Cobalt")));
    EXPECT_EQ(Dot(), 1);
    EXPECT_TRUE(Await(Logic()->FatchFriendDegreeAsync(GuidOf("Aster"))));
}

} // namespace
} // namespace game::friends
