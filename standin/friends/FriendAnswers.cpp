/*
 * Plays the server's side of the friend list: requests, acceptance, the black list and daily
 * friendship points, along with the other players who answer and ask in their own time. Client
 * calls change the shared state record at once, while what others do later is noted with a time
 * and carried out by a poll. Every road to a friendship ends in Befriend, which also schedules the
 * new friend's point. The poll acts only for the login whose player was selected and only once the
 * earliest due time has come, so whatever is scheduled must also be reported to Due. The daily
 * refresh resets the point counts and schedules the next points.
 */
#include "standin/friends/FriendAnswers.h"

#include "base/Format.h"
#include "framework/time/Clock.h"
#include "records/friends/Remote.h"
#include "social/friends/api/ValueRows.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/players/OtherPlayers.h"

namespace game::standin {
namespace {

using namespace friends;

constexpr int Lowmere = 1;
constexpr int Highcairn = 2;
// Sample players get head images from 26 to 35, by the order in which they are added.
constexpr int FirstHead = 26;
constexpr int Heads = 10;

// These are least waits: a poll does the work, so an answer comes with the first poll at or after
// its time.
const TimeSpan AnswerAfter = TimeSpan::FromSeconds(30);
const TimeSpan FirstAskAfter = TimeSpan::FromMinutes(2);
const TimeSpan AskEvery = TimeSpan::FromMinutes(10);
const TimeSpan PointAfter = TimeSpan::FromMinutes(1);

TimeSpan Steady() {
    return Clock::Current().Elapsed();
}

} // namespace

FriendAnswers::FriendAnswers(GameServer& server) : Answers(server) {
    const DateTime now = Clock::Current().LocalNow();
    const DateTime longAgo = now.AddDays(-300);
    // The order of these calls matters, since AddPlayer derives level and looks from a running
    // count: a player put in the middle would change those who follow.
    AddPlayer("Aster", Lowmere, true, now.AddDays(-2));
    AddPlayer("Briar", Lowmere, false, now.AddHours(-25));
    AddPlayer("Cobalt", Lowmere, false, longAgo);
    AddPlayer("Dune", Lowmere, true, longAgo);
    AddPlayer("Elm", Lowmere, false, now.AddHours(-3));
    AddPlayer("Ember", Lowmere, false, now.AddDays(-4));
    AddPlayer("Fennel", Lowmere, true, longAgo);
    AddPlayer("Garnet", Lowmere, false, now.AddMinutes(-40));
    AddPlayer("Heath", Lowmere, false, now.AddDays(-1));
    AddPlayer("Gale", Highcairn, true, longAgo);
    AddPlayer("Ivo", Lowmere, false, now.AddHours(-6));

    for (const char* name : {"Aster", "Briar", "Cobalt"}) {
        const auto entry = state->friendList.Add(New<FriendNetData>());
        entry->guid = Player(name)->guid;
        entry->appID = Player(name)->app_id;
    }
    state->requestList = {NetId("Dune"), NetId("Elm")};
    state->blackList = {NetId("Ember")};
    state->receiveDegreeList.Add(Player("Aster")->guid, true);
    // Aster's point above is today's, so she is marked as having sent it; otherwise ExpectPoint
    // could schedule a second one on the same day.
    sentToday.Add(Player("Aster")->guid);
    for (const char* name : {"Aster", "Ivo"}) {
        const auto mate = lastTeam.Add(New<profile::LastTeamInfo>());
        mate->guid = Player(name)->guid;
        mate->appID = Player(name)->app_id;
        mate->teamType = profile::ELastTeamType::Underground_City;
    }

    gate.On(IFriendServerForClient::QueryPlayer, [this](const std::string& name) {
        List<PlayerInfoState> found;
        // An unknown name must be caught here and answered with an empty list, because State
        // throws for it.
        if (this->server.Get<OtherPlayers>()->Find(name))
            found.Add(State(name));
        return found;
    });
    gate.On(IFriendServer::GetRecommandPlayerList, [this] {
        List<PlayerInfoState> shown;
        // Nobody whom the player has befriended or asked already.
        for (const std::string& name : recommended)
            if (const Guid guid = Player(name)->guid; !IsFriend(guid) && !asked.ContainsKey(guid))
                shown.Add(State(name));
        return shown;
    });
    gate.On(IFriendServer::GetLastTeamList, [this] { return lastTeam; });
    gate.On(IFriendServer::RequestFriendAsync, [this](ObjectNetGuid player) { return Ask(player); });
    gate.On(IFriendServer::RequestAllFriendsAsync, [this](const List<ObjectNetGuid>& players) {
        Dict<Guid, ERequestFriendState> answer;
        // The players are asked in order and each answer counts for the next. One listed twice
        // keeps the second answer: a first request that was sent is then reported as already in
        // the target's request list.
        for (const ObjectNetGuid& player : players)
            answer.Set(player.guid, Ask(player));
        return answer;
    });
    gate.On(IFriendServer::PassRequest, [this](ObjectNetGuid player) { return Pass(player); });
    gate.On(IFriendServer::PassAllRequestsAsync, [this] {
        Dict<Guid, EPassFriendState> answer;
        // Walks a copy, because Pass takes each accepted player off the request list. Those
        // refused, for instance once the friend list is full, stay on it.
        for (const ObjectNetGuid& player : List<ObjectNetGuid>(state->requestList))
            answer.Set(player.guid, Pass(player));
        return answer;
    });
    gate.On(IFriendServer::RemoveRequestFromList, [this](ObjectNetGuid player) {
        state->requestList.Remove(player);
        return true;
    });
    gate.On(IFriendServer::ClearRequestList, [this] {
        state->requestList.Clear();
        return true;
    });
    gate.On(IFriendServer::DeleteFriend, [this](Guid guid) {
        // The day's point marks are left alone, so deleting a friend and befriending him again
        // does not allow a second point to him on the same day.
        state->friendList.RemoveAll([&](const Ref<FriendNetData>& entry) { return entry->guid == guid; });
        return true;
    });
    gate.On(IFriendServer::AddToBlackList, [this](ObjectNetGuid player) {
        if (IsBlocked(player.guid))
            return EAddToBlackListState::Fail_Already_In_Black_List;
        // Counted before the player is added: with a limit of 50, the fiftieth is still taken and
        // the fifty-first refused.
        if (state->blackList.Count() >= this->server.Value(rows::blackListAmountUpper, rows::ListCapOtherwise))
            return EAddToBlackListState::Fail_Black_List_Full;
        state->friendList.RemoveAll([&](const Ref<FriendNetData>& entry) { return entry->guid == player.guid; });
        state->blackList.Add(player);
        asked.Remove(player.guid); // blocking him withdraws a request to him
        return EAddToBlackListState::Success;
    });
    gate.On(IFriendServer::RemoveFromBlackList, [this](ObjectNetGuid player) {
        state->blackList.Remove(player);
        return true;
    });
    gate.On(IFriendServer::SendFriendDegree, [this](Guid guid) {
        if (!IsFriend(guid) || state->sendDegreeList.ContainsKey(guid) ||
            state->sendDegreeAmount >= this->server.Value(rows::sendDegreeAmountUpper, rows::DailyPointsOtherwise))
            return false;
        state->sendDegreeList.Set(guid, true);
        ++state->sendDegreeAmount;
        return true;
    });
    gate.On(IFriendServer::FatchFriendDefree, [this](Guid guid) {
        if (!state->receiveDegreeList.ContainsKey(guid) || state->fatchDegreeList.ContainsKey(guid) ||
            state->fatchDegreeAmount >= this->server.Value(rows::fatchDegreeAmountUpper, rows::DailyPointsOtherwise))
            return false;
        // The received mark goes and the collected mark comes, so a second call for the same
        // friend fails on the first condition.
        state->receiveDegreeList.Remove(guid);
        state->fatchDegreeList.Set(guid, true);
        ++state->fatchDegreeAmount;
        this->server.Get<MoneyAnswers>()->Add(MoneyAnswers::Currency::FriendDegreeAmount, 1);
        return true;
    });
    gate.On(IFriendServer::SendAllFriendDegrees, [this] {
        List<Guid> sent;
        // The limit is tested before TryAdd, so nobody is marked without being counted. With 28
        // points sent and a limit of 30, two more friends are marked and the rest are left for
        // another day. Friends already marked today are passed over and use up none of the limit.
        for (const Ref<FriendNetData>& entry : state->friendList)
            if (state->sendDegreeAmount + sent.Count() <
                    this->server.Value(rows::sendDegreeAmountUpper, rows::DailyPointsOtherwise) &&
                state->sendDegreeList.TryAdd(entry->guid, true))
                sent.Add(entry->guid);
        // Added only after the loop, since the loop's test already counts the new ones through the
        // list.
        state->sendDegreeAmount += sent.Count();
        return sent;
    });
    // The received marks stay after a collection of all, as the client keeps them.
    gate.On(IFriendServer::FatchAllFriendDegrees, [this] {
        List<Guid> collected;
        // A friend whose point was collected before fails TryAdd and is not paid again, although
        // his received mark may still be there.
        for (const auto& [guid, received] : state->receiveDegreeList)
            if (state->fatchDegreeAmount + collected.Count() <
                    this->server.Value(rows::fatchDegreeAmountUpper, rows::DailyPointsOtherwise) &&
                state->fatchDegreeList.TryAdd(guid, true))
                collected.Add(guid);
        state->fatchDegreeAmount += collected.Count();
        // One payment for the whole collection, and none when nothing was collected.
        if (!collected.IsEmpty())
            this->server.Get<MoneyAnswers>()->Add(MoneyAnswers::Currency::FriendDegreeAmount, collected.Count());
        return collected;
    });
    gate.onPoll.Add(this, [this] { FollowClock(); });
}

void FriendAnswers::OnRefresh(int refreshId) {
    // The day's points start again at the refresh row of the friends' values.
    if (refreshId != server.Value(rows::dayRefreshID, rows::DayRefreshOtherwise))
        return;
    // Only the day's marks and counts are reset. A point received but not collected keeps its mark
    // and can be collected on the new day.
    state->sendDegreeList.Clear();
    // The points collected by a collection of all are paid: they are not collected again.
    for (const auto& [guid, collected] : state->fatchDegreeList)
        state->receiveDegreeList.Remove(guid);
    state->fatchDegreeList.Clear();
    state->sendDegreeAmount = state->fatchDegreeAmount = 0;
    gate.Push(IFriendClient::RefreshDayDegreeState);
    // A new day's points, from every friend who is online.
    sentToday.Clear();
    // Both records are emptied before the loop below, because ExpectPoint passes over a friend who
    // is in either of them.
    pointsDue.Clear();
    for (const Ref<FriendNetData>& entry : state->friendList)
        ExpectPoint(entry->guid);
}

// Run at every poll. It does what has fallen due and then works out the next due time afresh from
// all that still waits.
void FriendAnswers::FollowClock() {
    // After a new login nothing happens until a player is selected in it; what is due meanwhile
    // waits and is not lost.
    if (!selectedLogin || *selectedLogin != gate.logins())
        return;
    const TimeSpan now = Steady();
    if (!dueAt || now < *dueAt)
        return;
    // Answers come before points, but a friend made here sends none in this pass: his point falls
    // due a minute later.
    AnswerRequests(now);
    SendPoints(now);
    if (nextAsk && now >= *nextAsk) {
        // A clock that jumps brings one request, not one for each ten minutes it passed.
        nextAsk = now + AskEvery;
        AskPlayer();
    }
    // What waits still, as it now stands.
    dueAt = nextAsk;
    // The due time has just been set back to the next roster request, and these loops can only
    // bring it forward.
    for (const auto& [guid, at] : asked)
        Due(at + AnswerAfter);
    for (const auto& [guid, at] : pointsDue)
        Due(at);
}

// Keeps the earliest time. After a first selection at 0 seconds the poll waits for 120; a player
// asked at 40 answers at 70, so 70 takes its place.
void FriendAnswers::Due(TimeSpan at) {
    if (!dueAt || at < *dueAt)
        dueAt = at;
}

void FriendAnswers::AnswerRequests(TimeSpan now) {
    // Walks a copy, because entries are removed on the way, here and in Befriend.
    for (const auto& [guid, at] : Dict<Guid, TimeSpan>(asked)) {
        if (now - at < AnswerAfter)
            continue;
        // Removed before the checks, so a request that lapses leaves no trace and the player can
        // be asked again.
        asked.Remove(guid);
        const Ref<PlayerInfo> player = server.Get<OtherPlayers>()->Find(guid);
        if (!player || IsFriend(guid) || FriendsFull())
            continue;
        const ObjectNetGuid id = player->netID();
        Befriend(id);
        // Here the client has no call waiting for a reply, so it must be told of the new friend by
        // a push.
        gate.Push(IFriendClient::NotifyAddFriendToFriendList, id);
    }
}

// Adds at most one request. When the list is full or nobody qualifies, nothing is sent and the
// next try comes with the next interval.
void FriendAnswers::AskPlayer() {
    if (state->requestList.Count() >= server.Value(rows::requestAmountUpper, rows::RequestCapOtherwise))
        return;
    const auto listed = [](const List<ObjectNetGuid>& list, Guid guid) {
        return list.Exists([&](const ObjectNetGuid& entry) { return entry.guid == guid; });
    };
    const Ref<OtherPlayers> roster = server.Get<OtherPlayers>();
    const DateTime made = server.player->baseInfo->createTime;
    // Ranks are walked from the last to the first, so the lowest-ranked player who qualifies is
    // the one who asks.
    for (int rank = OtherPlayers::RosterSize; rank >= 1; --rank) {
        const Ref<PlayerInfo> player = roster->Ranked(rank);
        // Only one who has been in the game since the character was made has met him.
        if (!player || !roster->OnlineSince(player->guid, made) || IsFriend(player->guid) ||
            asked.ContainsKey(player->guid) || rosterAsked.Contains(player->guid) ||
            listed(state->requestList, player->guid) || IsBlocked(player->guid))
            continue;
        // Kept apart from the request list, which forgets a player once he is declined or
        // accepted; this mark is what stops him from asking again.
        rosterAsked.Add(player->guid);
        state->requestList.Add(player->netID());
        gate.Push(IFriendClient::NotifyAddFriendToRequestList, player->netID());
        return;
    }
}

void FriendAnswers::SendPoints(TimeSpan now) {
    // Walks a copy, because each point that has come due is removed inside the loop.
    for (const auto& [guid, due] : Dict<Guid, TimeSpan>(pointsDue)) {
        if (now < due)
            continue;
        pointsDue.Remove(guid);
        // One who is no longer a friend loses the scheduled point but is not marked as having sent
        // it, so he can still send it if befriended again today.
        if (!IsFriend(guid))
            continue;
        sentToday.Add(guid);
        // When an earlier point still waits to be collected, TryAdd fails: the two count as one
        // and the client is not told again.
        if (state->receiveDegreeList.TryAdd(guid, true))
            gate.Push(IFriendClient::RecieveFriendDegree, guid);
    }
}

// Being online is judged when the point is scheduled, not when it is sent. Friendship is not
// checked here, but in SendPoints when the point falls due.
void FriendAnswers::ExpectPoint(Guid guid) {
    if (sentToday.Contains(guid) || pointsDue.ContainsKey(guid) || !StateOf(guid).isOnLine)
        return;
    pointsDue.Set(guid, Steady() + PointAfter);
    Due(Steady() + PointAfter);
}

bool FriendAnswers::IsFriend(Guid guid) const {
    return state->friendList.Exists([&](const Ref<FriendNetData>& entry) { return entry->guid == guid; });
}

bool FriendAnswers::IsBlocked(Guid guid) const {
    return state->blackList.Exists([&](const ObjectNetGuid& listed) { return listed.guid == guid; });
}

bool FriendAnswers::FriendsFull() const {
    return state->friendList.Count() >= server.Value(rows::friendAmountUpper, rows::ListCapOtherwise);
}

// The checks run from the request itself to the room in the list, and the first that fails gives
// the answer. A refusal changes nothing, so the request stays and can be accepted later, for
// instance after a friend is deleted.
EPassFriendState FriendAnswers::Pass(ObjectNetGuid player) {
    if (!state->requestList.Exists([&](const ObjectNetGuid& asking) { return asking.guid == player.guid; }))
        return EPassFriendState::Fail_Not_In_Request_List;
    if (IsFriend(player.guid))
        return EPassFriendState::Fail_Already_In_Self_Friend_List;
    // The client keeps a player it accepts on its black list, so a blocked one is refused.
    if (IsBlocked(player.guid))
        return EPassFriendState::Fail_Already_In_Self_Black_List;
    if (FriendsFull())
        return EPassFriendState::Fail_Self_Friend_List_Full;
    Befriend(player);
    return EPassFriendState::Success;
}

// The due time is not reset: if it is now too early, it costs one poll that finds nothing and sets
// it anew.
void FriendAnswers::OnNewCharacter(DateTime) {
    state = New<FriendInitData>();
    sentToday.Clear();
    pointsDue.Clear();
    lastTeam.Clear();
}

// Sends the whole friend record, then lets the poll act for this login.
void FriendAnswers::PushOnSelection() {
    gate.Push(IFriendClient::SetInitData, state);
    selectedLogin = gate.logins();
    // Set only by the first selection. A later one keeps the running time, and if that has passed
    // meanwhile, the next poll brings the request without a new wait.
    if (!nextAsk)
        nextAsk = Steady() + FirstAskAfter;
    Due(*nextAsk);
}

// Level and looks follow from the running number. The first player gets level 13, head image 27
// and display 1002; the tenth gets level 40, head image 26 and display 1005, as both remainders
// wrap.
Ref<PlayerInfo> FriendAnswers::AddPlayer(const std::string& name, int appId, bool isOnline, DateTime lastOffline) {
    const int n = ++added;
    // Each plays with three heroes of its own level, which make its battle value.
    const int level = 10 + n * 3;
    return server.Get<OtherPlayers>()->Named(name, {.appId = appId,
                                                    .level = level,
                                                    .online = isOnline,
                                                    .lastOffline = lastOffline,
                                                    .headImage = FirstHead + n % Heads,
                                                    .display = 1001 + n % 6,
                                                    .heroes = {.count = 3, .level = level}});
}

Ref<PlayerInfo> FriendAnswers::Player(const std::string& name) const {
    if (const Ref<PlayerInfo> player = server.Get<OtherPlayers>()->Find(name))
        return player;
    // A misspelt sample name stops here with the name in the message, so callers can use the
    // result without a null check.
    throw Error(ErrorKind::MissingKey, "no sample player " + name);
}

PlayerInfoState FriendAnswers::State(const std::string& name) const {
    return StateOf(Player(name)->guid);
}

PlayerInfoState FriendAnswers::StateOf(Guid guid) const {
    return server.Get<OtherPlayers>()->StateOf(guid);
}

// Being on the black list is no bar to being asked: if the request leads to friendship, Befriend
// clears the entry.
ERequestFriendState FriendAnswers::Ask(ObjectNetGuid player) {
    if (player.guid == server.player->baseInfo->guid)
        return ERequestFriendState::Fail_Target_Is_Self;
    if (!server.Get<OtherPlayers>()->Find(player.guid))
        return ERequestFriendState::Fail_Target_Guid_Error;
    if (IsFriend(player.guid))
        return ERequestFriendState::Fail_Already_In_Self_Friend_List;
    // Must come before the next check, which befriends at once: Befriend itself does not look at
    // the limit.
    if (FriendsFull())
        return ERequestFriendState::Fail_Self_Friend_List_Full;
    if (state->requestList.Exists([&](const ObjectNetGuid& asking) { return asking.guid == player.guid; })) {
        // Both sides have now asked, so there is nothing to wait for. The answer itself tells the
        // client of the new friend, and no push is sent.
        Befriend(player);
        return ERequestFriendState::Success_Add_Friend;
    }
    if (asked.ContainsKey(player.guid))
        return ERequestFriendState::Fail_Already_In_Target_Request_List;
    asked.Add(player.guid, Steady());
    Due(Steady() + AnswerAfter);
    return ERequestFriendState::Success_Send_Request;
}

// Adds the entry without checking, so callers must first make sure that the player is no friend
// yet and that the list has room. It clears the traces of every road, whichever led here: a
// request from him, a request to him and a black list entry.
void FriendAnswers::Befriend(ObjectNetGuid player) {
    state->requestList.Remove(player);
    state->blackList.RemoveAll([&](const ObjectNetGuid& listed) { return listed.guid == player.guid; });
    asked.Remove(player.guid);
    const auto entry = state->friendList.Add(New<FriendNetData>());
    entry->guid = player.guid;
    entry->appID = player.app_id;
    ExpectPoint(player.guid);
}

} // namespace game::standin
