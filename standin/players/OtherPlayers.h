#pragma once

#include "records/player/PlayerInfo.h"
#include "standin/server/Answers.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::standin {

/// The other players whom the stand-in's answers name: each one has a single record (its id, name, server, level,
/// battle value, start date and when it was last online) that every answer about it shares, so that a guild's members,
/// the friends, the rankings, the arena and a player's profile all say the same of it. The first answer that names a
/// player gives it the figures it starts with; every later one, by name or by GUID, gets the same record.
///
/// The roster is the others of the player's server whom its rankings list, and a neighbouring server's whom the zone's
/// lists: each with a name, a level and a team of its own from its rank on, the better the higher it stands (rank 1 the
/// strongest), so that every ranking that lists it reads the same of it. Of every four ranks one is online, one left
/// hours before the start and two days before it. Nothing that the player does changes them.
///
/// A player made with heroes keeps them as its one team: its figure is the first of them, its battle value is the
/// sum of theirs as the shared rules value them, and whatever shows or fights its team (the arena's list, card and
/// pre-battle window, its profile) gets these heroes.
class OtherPlayers final : public Answers {
public:
    /// The heroes a player fights with: that many, from the card of its figure on, all of one level, star and quality.
    /// With a least battle value, their star and quality rise a step at a time (to the top of each) until the team's
    /// battle value reaches it.
    struct Heroes {
        int count = 0;
        int level = 1;
        int star = 1;
        int quality = 1;
        int64_t least = 0;
    };
    /// What a player starts with. The record adds its id and its start date.
    struct Figures {
        int appId = 1;
        int level = 1;
        int64_t battleValue = 0;
        bool online = false;
        DateTime lastOffline;
        int headImage = 0;
        int display = 0;
        /// With heroes, the battle value is theirs.
        Heroes heroes;
        /// The achievement points and the keepsake parts collected; where unset, as the level gives them
        /// (AchievementsOfLevel, KeepsakesOfLevel).
        std::optional<int> achievements;
        std::optional<int> keepsakes;
    };
    /// What a player has collected, which his card counts.
    struct Collection {
        int achievements = 0;
        int keepsakes = 0;
    };
    /// A player who was given no collection has two achievement points a level and a keepsake part every six levels.
    static int AchievementsOfLevel(int level) { return std::max(level, 0) * 2; }
    static int KeepsakesOfLevel(int level) { return std::max(level, 0) / 6; }

    /// The players of the player's server in the roster, and those of the neighbouring server.
    static constexpr int RosterSize = 301;
    static constexpr int Neighbours = 40;
    /// The neighbouring server's application.
    static constexpr int NeighbourApp = 2;

    explicit OtherPlayers(GameServer& server);

    /// The roster's player of that rank (1 to RosterSize) on the player's server, or on the neighbouring one (1 to
    /// Neighbours); null past the ends.
    Ref<PlayerInfo> Ranked(int rank);
    Ref<PlayerInfo> Neighbour(int rank);
    /// The roster's name of that rank, the first ranks' before the others'.
    static std::string RosterName(int rank);
    /// Every player of that server whom the answers name and who has a team of its own, a robot's excepted.
    List<Ref<PlayerInfo>> OfServer(int appId);
    /// A player who only a mode's answers make up, as the arena's robots: never one of a server's players.
    void MarkRobot(Guid guid) { robots.Add(guid); }
    /// For tests: the player's team grows a step in star and quality, and with it its battle value and best.
    int64_t Strengthen(Guid guid);
    /// The players whose best battle value changed since they were made, in order, one entry a change.
    const List<Guid>& NewBests() const { return newBests; }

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
    /// The heroes of a player made with heroes, place by place from slot 1 over the nine places (an empty one null),
    /// each with its battle value; empty for any other.
    List<Ref<hero::HeroBattleDataExt>> TeamOf(Guid guid);
    /// Gives the teams made since the last time their battle values, and their players theirs.
    void ValueTeams();
    /// How many times teams were given their battle values: it grows whenever a player's battle value changes.
    int Valuations() const { return valuations; }
    void SetOnline(Guid guid, bool online) { this->online.Set(guid, online); }
    /// The player is away, since that time.
    void SetAway(Guid guid, DateTime since);
    /// Whether a named player is online now or was at that time or after; false for a stranger.
    bool OnlineSince(Guid guid, DateTime since) const;
    /// A named player's collection; none for a stranger.
    Collection CollectionOf(Guid guid) const;

private:
    Ref<PlayerInfo> Make(Guid guid, const std::string& name, const Figures& first);
    void MakeTeam(PlayerInfo& player, const Heroes& kind);
    /// Makes the roster once the player is known, whose server it shares.
    void MakeRoster();
    /// The rules' battle value of that hero, worked out once for each card, level, star and quality.
    int64_t PowerOf(const hero::HeroBattleDataExt& hero);

    Dict<Guid, Ref<PlayerInfo>> players;
    Dict<std::string, Guid> byName;
    Dict<Guid, bool> online;
    Dict<Guid, Collection> collections;
    Dict<Guid, List<Ref<hero::HeroBattleDataExt>>> teams;
    List<Guid> unvalued;
    /// The least battle value of each team that has one.
    Dict<Guid, int64_t> least;
    /// By card, level, star and quality, one hero's battle value.
    std::map<std::tuple<int, int, int, int>, int64_t> heroPowers;
    List<Guid> roster;
    List<Guid> neighbours;
    List<Guid> robots;
    List<Guid> newBests;
    int valuations = 0;
    int named = 0;
};

} // namespace game::standin
