#pragma once

#include "records/friends/Enums.h"
#include "records/friends/FriendData.h"
#include "records/player/PlayerInfo.h"
#include "records/profile/OtherPlayers.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The player's friends Aster (online), Briar (away for a day) and Cobalt (away for months), who sent a point; Dune
/// and Elm who asked to be friends; Ember on the black list; three recommended players; Gale on another server; and two
/// recent team mates, one of them a friend. Every call succeeds, but for friend requests, their acceptance, the
/// black list and friendship points. A request goes once to another player whom the answers know and who is no friend
/// yet; to one who has asked the player it makes them friends. A request is accepted only from one who made it. Nobody
/// is befriended past the value table's most friends, nor black-listed twice or past its longest black list. A point
/// goes once a day to each friend and is collected once from each that sent one, each up to the day's limit of the
/// value table; each point collected is one of the currency of friendship points. Midnight starts the day's points
/// again.
class FriendAnswers final : public Answers {
public:
    explicit FriendAnswers(GameServer& server);

    void PushOnSelection() override;
    void OnRefresh(int refreshId) override;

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
    void Befriend(ObjectNetGuid player);
    /// The answer to a friend request of that player, which it sends or settles.
    friends::ERequestFriendState Ask(ObjectNetGuid player);
    /// The answer to accepting that player's request, which makes them friends.
    friends::EPassFriendState Pass(ObjectNetGuid player);
    bool IsFriend(Guid guid) const;
    /// Whether the player has as many friends as the value table allows.
    bool FriendsFull() const;

    int added = 0;
    /// The players asked to be friends, who have not answered.
    List<Guid> asked;
};

} // namespace game::standin
