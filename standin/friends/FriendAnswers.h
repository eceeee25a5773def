#pragma once

#include "base/Set.h"
#include "records/friends/Enums.h"
#include "records/friends/FriendData.h"
#include "records/player/PlayerInfo.h"
#include "records/profile/OtherPlayers.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// The player's friends Aster (online), Briar (away for a day) and Cobalt (away for months), who sent a point; Dune and
/// Elm who asked to be friends; Ember on the black list; three recommended players; Gale on another server; and two
/// recent team mates, one of them a friend. Every call succeeds, but for friend requests, their acceptance, the black
/// list and friendship points. A request goes once to another player whom the answers know and who is no friend yet; to
/// one who has asked the player it makes them friends, and takes him off the black list as the client does. A request
/// is accepted only from one who made it and whom the player has not blocked since. Nobody is befriended past the value
/// table's most friends, nor black-listed twice or past its longest black list. A point goes once a day to each friend
/// and is collected once from each that sent one, each up to the day's limit of the value table; each point collected
/// is one of the currency of friendship points. Midnight starts the day's points again.
///
/// The other players answer and ask while the player plays, on the stand-in's steady clock (a clock set by hand
/// neither hastens nor holds them), and only to a player who is selected:
/// - A player asked answers half a minute later, and says yes: they are friends, and he leaves the black list if he
///   was on it. The request lapses unanswered if the player's friend list is full by then, and is withdrawn if the
///   player has blocked him meanwhile or they have become friends by another road; either way he may be asked again.
/// - Two minutes after the first selection, and every ten minutes after, a player of the roster asks the player to be
///   friends: the lowest-ranked of the player's server who has been online since the character was made, is no
///   friend, has never asked, is not asked now, and is not blocked. One declined, or befriended and deleted, does not
///   ask again. Nobody asks while the requests waiting are as many as the value table allows.
/// - A friend who is online sends his day's point a minute after the day's refresh, or after they became friends,
///   once a day. A point of his that still waits to be collected is the day's already. A friend who is away sends
///   none. The day that the stand-in starts on, the points sent are the ones it starts with.
class FriendAnswers final : public Answers {
public:
    explicit FriendAnswers(GameServer& server);

    void PushOnSelection() override;
    void OnRefresh(int refreshId) override;
    /// No friends, requests, black list, points or team mates yet; the recommended players stay, and the roster's
    /// players ask as they would.
    void OnNewCharacter(DateTime named) override;

    /// By name; throws for a name that is not a sample.
    Ref<PlayerInfo> Player(const std::string& name) const;
    PlayerInfoState State(const std::string& name) const;
    /// Of any player, a stranger's without a record.
    PlayerInfoState StateOf(Guid guid) const;
    ObjectNetGuid NetId(const std::string& name) const { return Player(name)->netID(); }
    /// Adds a sample player on that server, online or away since that time; a player that another answer has named
    /// already keeps its record.
    Ref<PlayerInfo> AddPlayer(const std::string& name, int appId, bool online, DateTime lastOffline);

    Ref<friends::FriendInitData> state = New<friends::FriendInitData>();
    List<std::string> recommended{"Fennel", "Garnet", "Heath"};
    List<Ref<profile::LastTeamInfo>> lastTeam;

private:
    /// Makes them friends, on every road, and takes him off the black list.
    void Befriend(ObjectNetGuid player);
    /// What the other players answer, ask and send by now.
    void FollowClock();
    void AnswerRequests(TimeSpan now);
    void AskPlayer();
    void SendPoints(TimeSpan now);
    /// The friend's day's point falls due a minute from now, if he is online and has not sent it.
    void ExpectPoint(Guid guid);
    /// Something falls due then: an answer, a point or a request.
    void Due(TimeSpan at);
    /// The answer to a friend request of that player, which it sends or settles.
    friends::ERequestFriendState Ask(ObjectNetGuid player);
    /// The answer to accepting that player's request, which makes them friends.
    friends::EPassFriendState Pass(ObjectNetGuid player);
    bool IsFriend(Guid guid) const;
    bool IsBlocked(Guid guid) const;
    /// Whether the player has as many friends as the value table allows.
    bool FriendsFull() const;

    int added = 0;
    /// The players asked to be friends, who have not answered, with when they were asked.
    Dict<Guid, TimeSpan> asked;
    /// When the next player of the roster asks; none before the first selection.
    std::optional<TimeSpan> nextAsk;
    /// The friends whose day's point falls due, with when; and those who have sent it today.
    Dict<Guid, TimeSpan> pointsDue;
    Set<Guid> sentToday;
    /// The players of the roster who have asked the player, once each.
    Set<Guid> rosterAsked;
    /// The earliest time at which an answer, a point or a request may fall due; before it a poll looks at nothing.
    /// None while nothing waits.
    std::optional<TimeSpan> dueAt;
    /// The login whose player was selected last.
    std::optional<int> selectedLogin;
};

} // namespace game::standin
