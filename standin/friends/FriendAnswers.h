#pragma once

#include "records/friends/FriendData.h"
#include "records/player/PlayerInfo.h"
#include "records/profile/OtherPlayers.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The player's friends Aster (online), Briar (away for a day) and Cobalt (away for months), who sent a point; Dune
/// and Elm who asked to be friends; Ember on the black list; three recommended players; Gale on another server; and two
/// recent team mates, one of them a friend. Every call succeeds.
class FriendAnswers final : public Answers {
public:
    explicit FriendAnswers(GameServer& server);

    void PushOnSelection() override;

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

    int added = 0;
};

} // namespace game::standin
