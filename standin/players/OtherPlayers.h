#pragma once

#include "records/player/PlayerInfo.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The other players whom the stand-in's answers name: each one has a single record (its id, name, server, level,
/// battle value, start date and when it was last online) that every answer about it shares, so that a guild's members,
/// the friends, the rankings, the arena and a player's profile all say the same of it. The first answer that names a
/// player gives it the figures it starts with; every later one, by name or by GUID, gets the same record.
class OtherPlayers final : public Answers {
public:
    /// What a player starts with. The record adds its id and its start date.
    struct Figures {
        int appId = 1;
        int level = 1;
        int64_t battleValue = 0;
        bool online = false;
        DateTime lastOffline;
        int headImage = 0;
        int display = 0;
    };

    explicit OtherPlayers(GameServer& server);

    /// The player of that name, made with these figures when nobody has named it yet.
    Ref<PlayerInfo> Named(const std::string& name, const Figures& first);
    /// The player with that GUID, made with that name and these figures when nobody has named it yet: one of the many
    /// of a ranking, whom no other answer names by its name.
    Ref<PlayerInfo> Placed(Guid guid, const std::string& name, const Figures& first);

    /// By name (of those named by name) or GUID; null for a player that no answer has named.
    Ref<PlayerInfo> Find(const std::string& name) const;
    Ref<PlayerInfo> Find(Guid guid) const;
    /// A named player's, or the player's own (online); a stranger's has no record.
    PlayerInfoState StateOf(Guid guid) const;
    void SetOnline(Guid guid, bool online) { this->online.Set(guid, online); }

private:
    Ref<PlayerInfo> Make(Guid guid, const std::string& name, const Figures& first);

    Dict<Guid, Ref<PlayerInfo>> players;
    Dict<std::string, Guid> byName;
    Dict<Guid, bool> online;
    int named = 0;
};

} // namespace game::standin
