/*
 * Creates and keeps the records of the other players, keyed by GUID, with side tables for
 * presence, collection and team. Named, Placed and the roster all create through Make, after a
 * check that returns what is already there. A new team waits in unvalued until BattleAnswers has
 * its rules; ValueTeams, run on each poll and before teams are handed out, then sets the battle
 * values of heroes and players. The roster is built on first use, since it needs the player's own
 * server. Strengthen adds to the new bests that the power ranking follows.
 */
#include "standin/players/OtherPlayers.h"

#include "base/Format.h"
#include "framework/time/Clock.h"
#include "records/hero/DBHero.h"
#include "records/player/Remote.h"
#include "standin/battle/BattleAnswers.h"

#include <algorithm>

namespace game::standin {
namespace {

constexpr int FirstUserId = 100001;
constexpr int TeamPlaces = 9;
constexpr int FirstCard = 1001;
constexpr int TopStar = 6;
constexpr int TopQuality = 5;
constexpr int TopLevel = 60;

/// What the roster's players hold from a rank on: the more heroes, and the higher their star and quality, the higher
/// the rank.
struct Tier {
    int from;
    int count, star, quality;
};
// Must stay sorted by from: MakeRoster takes the last entry whose from is not past the rank, so
// rank 10 gets {9, 6, 3, 3}, six heroes of star 3 and quality 3.
constexpr Tier Tiers[] = {{1, 9, 5, 5},  {3, 9, 4, 4},  {9, 6, 3, 3},  {12, 5, 2, 3},
                          {21, 4, 2, 3}, {51, 3, 2, 2}, {101, 3, 1, 1}};
// The first ranks' names; the others' are made of a beginning and an ending.
constexpr const char* FirstNames[] = {"Ash",   "Birch",   "Ulric",   "Dawn",   "Esk",  "Fallow", "Gorse", "Hazel",
                                      "Tarn",  "Juniper", "Kestrel", "Linden", "Moss", "Nettle", "Oriel", "Pine",
                                      "Quill", "Rowan",   "Sorrel",  "Wold",   "Yew",  "Sedge"};
// No two beginnings share a first letter, so different pairs of beginning and ending never spell
// the same name.
constexpr const char* Beginnings[] = {"Al",  "Bren", "Cal", "Dor", "Eld", "Fen", "Gar", "Hal", "Ith", "Jor", "Kel",
                                      "Lor", "Mar",  "Nor", "Ost", "Per", "Ril", "Sol", "Tor", "Ulf", "Var", "Wen"};
constexpr const char* Endings[] = {"da",  "wick", "mere", "ric", "wyn",  "ton", "en", "ith",
                                   "ora", "ald",  "an",   "is",  "dric", "ley", "vin"};

/// Whether a player of the roster is online, and how long ago he last left.
struct Presence {
    bool online;
    TimeSpan away;
};

/// Of every four ranks one is online (he left a day ago), one left hours ago and two days ago, so that who is shown
/// where, and who asks the player to be friends, says the same of each.
Presence PresenceOf(int rank) {
    // Rank 4 is online, rank 5 left 6 hours ago (5 % 9 + 1) and rank 6 left 8 days ago (6 % 9 +
    // 2). Hours run from 1 to 9 and days from 2 to 10.
    switch (rank % 4) {
    case 0:
        return {true, TimeSpan::FromDays(1)};
    case 1:
        return {false, TimeSpan::FromHours(rank % 9 + 1)};
    default:
        return {false, TimeSpan::FromDays(rank % 9 + 2)};
    }
}

// Rank 40 of server 2 ends in 2040. Ranks must stay below 1000, or one server's GUIDs would run
// into the next one's.
Guid RosterGuid(int server, int rank) {
    return Guid::Parse(Format("00000034-0000-4000-b000-{0:D12}", server * 1000 + rank));
}

/// Raises every hero of the team a star and a quality where it can rise; false when none could.
bool Raise(const List<Ref<hero::HeroBattleDataExt>>& team) {
    bool rose = false;
    for (const Ref<hero::HeroBattleDataExt>& hero : team)
        if (hero) {
            hero::DBHero& record = *hero->dbHero;
            // Tested before the rise: a hero of star 5 and quality 5 goes to 6 and 5 and counts as
            // risen, while the next call changes nothing and returns false, which ends the loop in
            // ValueTeams.
            rose = rose || record.starLevel < TopStar || record.quality < TopQuality;
            record.starLevel = std::min(record.starLevel + 1, TopStar);
            record.quality = std::min(record.quality + 1, TopQuality);
        }
    return rose;
}

} // namespace

// Past the 22 first names, n counts from 0 and the beginning changes fastest: rank 23 is Alda,
// rank 24 Brenda, rank 45 (n = 22) Alwick. The 22 beginnings and 15 endings give 330 names before
// one repeats, enough for the neighbours' last, rank 341 (n = 318).
std::string OtherPlayers::RosterName(int rank) {
    if (rank >= 1 && rank <= static_cast<int>(std::size(FirstNames)))
        return FirstNames[rank - 1];
    const int n = std::max(0, rank - 1 - static_cast<int>(std::size(FirstNames)));
    const int beginnings = static_cast<int>(std::size(Beginnings));
    return std::string(Beginnings[n % beginnings]) + Endings[n / beginnings % static_cast<int>(std::size(Endings))];
}

// The player's baseInfo must be there by the first call, as its app_id decides both servers. Later
// calls return at once.
void OtherPlayers::MakeRoster() {
    if (!roster.IsEmpty())
        return;
    const int ownApp = server.player->baseInfo->app_id;
    const DateTime now = Clock::Current().LocalNow();
    const auto make = [&](int app, int rank, int nameRank) {
        const Tier* tier = std::begin(Tiers);
        for (const Tier& next : Tiers)
            if (next.from <= rank)
                tier = &next;
        // Integer division takes a level off at every sixth rank, from 60 at rank 1 to 10 at rank
        // 301.
        const int level = TopLevel - rank / 6;
        const Presence presence = PresenceOf(rank);
        return Make(RosterGuid(app, rank), RosterName(nameRank),
                    {.appId = app,
                     .level = level,
                     .online = presence.online,
                     .lastOffline = now - presence.away,
                     .headImage = 26 + rank % 10,
                     .display = FirstCard + rank % 6,
                     .heroes = {.count = tier->count, .level = level, .star = tier->star, .quality = tier->quality}})
            ->guid;
    };
    for (int rank = 1; rank <= RosterSize; ++rank)
        roster.Add(make(ownApp, rank, rank));
    // A player whose own server is 2 gets neighbours of server 3, so that their GUIDs never meet
    // the roster's. Their names go on where the roster's stop, from rank 302.
    for (int rank = 1; rank <= Neighbours; ++rank)
        neighbours.Add(make(ownApp == NeighbourApp ? NeighbourApp + 1 : NeighbourApp, rank, RosterSize + rank));
}

Ref<PlayerInfo> OtherPlayers::Ranked(int rank) {
    MakeRoster();
    return rank >= 1 && rank <= roster.Count() ? players.Get(roster[rank - 1]) : nullptr;
}

Ref<PlayerInfo> OtherPlayers::Neighbour(int rank) {
    MakeRoster();
    return rank >= 1 && rank <= neighbours.Count() ? players.Get(neighbours[rank - 1]) : nullptr;
}

List<Ref<PlayerInfo>> OtherPlayers::OfServer(int appId) {
    MakeRoster();
    // Building the roster adds to players, so it has to be over before the loop walks them;
    // valuing here lets callers sort by battle value.
    ValueTeams();
    List<Ref<PlayerInfo>> found;
    for (const auto& [guid, player] : players)
        if (player->app_id == appId && teams.ContainsKey(guid) && !robots.Contains(guid))
            found.Add(player);
    return found;
}

int64_t OtherPlayers::Strengthen(Guid guid) {
    // ValueTeams sets a waiting team's best outright, so it has its turn before the best is raised
    // below.
    ValueTeams();
    const Ref<PlayerInfo> player = players.Get(guid);
    const List<Ref<hero::HeroBattleDataExt>>* team = teams.Find(guid);
    // A stranger gives 0. A player without a team, or whose team is at the top already, gives his
    // present value and no new best is noted.
    if (!player || !team || !Raise(*team))
        return player ? player->battleValue : 0;
    int64_t sum = 0;
    for (const Ref<hero::HeroBattleDataExt>& hero : *team)
        if (hero)
            sum += hero->battleValue = PowerOf(*hero);
    player->battleValue = sum;
    player->rankingBattleValue.maxBattleValue = std::max(player->rankingBattleValue.maxBattleValue, sum);
    newBests.Add(guid);
    ++valuations;
    return sum;
}

OtherPlayers::OtherPlayers(GameServer& server) : Answers(server) {
    gate.On(IGameServerForPublic::FindOrLoadPlayerState, [this](Guid guid) { return StateOf(guid); });
    // The rules that value heroes are ready once the client is: by the first poll.
    gate.onPoll.Add(this, [this] { ValueTeams(); });
}

Ref<PlayerInfo> OtherPlayers::Named(const std::string& name, const Figures& first) {
    if (const Ref<PlayerInfo> known = Find(name))
        return known;
    // The first group, 32, sets these GUIDs apart from the heroes' (33) and the roster's (34),
    // whatever number the counter reaches.
    const Ref<PlayerInfo> made = Make(Guid::Parse(Format("00000032-0000-4000-b000-{0:D12}", ++named)), name, first);
    // Players made by Placed or for the roster do not get into byName, so a search by name does
    // not find them.
    byName.Add(name, made->guid);
    return made;
}

OtherPlayers::Collection OtherPlayers::CollectionOf(Guid guid) const {
    const Collection* collection = collections.Find(guid);
    return collection ? *collection : Collection{};
}

Ref<PlayerInfo> OtherPlayers::Placed(Guid guid, const std::string& name, const Figures& first) {
    if (const Ref<PlayerInfo> known = Find(guid))
        return known;
    return Make(guid, name, first);
}

Ref<PlayerInfo> OtherPlayers::Make(Guid guid, const std::string& name, const Figures& first) {
    // Counted before the player is added: the first has n = 0 and user_id 100001. The ids stay
    // unique because players are never removed.
    const int n = players.Count();
    const auto player = New<PlayerInfo>();
    player->guid = guid;
    player->app_id = first.appId;
    player->name = name;
    player->user_id = FirstUserId + n;
    player->level = first.level;
    player->battleValue = first.battleValue;
    player->rankingBattleValue.maxBattleValue = first.battleValue;
    player->HeadImgID = first.headImage;
    player->display_id = first.display;
    player->lastOffLineTime = first.lastOffline;
    // Each started on a day of its own, the longest a little over a year ago.
    player->createTime = Clock::Current().LocalNow().date().AddDays(-(30 + n * 37 % 380));
    // Has to come before the team is valued, since ValueTeams looks the player up here and writes
    // to the record it finds.
    players.Add(guid, player);
    online.Set(guid, first.online);
    // A given 0 stays 0; an unset figure follows the level, so level 60 has 120 points and 10
    // parts.
    collections.Set(guid, {.achievements = first.achievements.value_or(AchievementsOfLevel(first.level)),
                           .keepsakes = first.keepsakes.value_or(KeepsakesOfLevel(first.level))});
    if (first.heroes.count > 0) {
        MakeTeam(*player, first.heroes);
        // Valued at once where the rules are ready, so that the answer that names it sends its battle value.
        ValueTeams();
    }
    return player;
}

// A display of 1003 and a count of 5 give cards 1003 to 1007, then four null places. A display
// below 1001 starts from 1001 and is changed to it, and a count above nine fills nine places.
void OtherPlayers::MakeTeam(PlayerInfo& player, const Heroes& kind) {
    const int firstCard = player.display_id >= FirstCard ? player.display_id : FirstCard;
    List<Ref<hero::HeroBattleDataExt>> team;
    for (int slot = 0; slot < TeamPlaces; ++slot) {
        if (slot >= kind.count) {
            team.Add(nullptr);
            continue;
        }
        const auto hero = New<hero::HeroBattleDataExt>();
        hero->dbHero = New<hero::DBHero>();
        hero->dbHero->guid = Guid::Parse(Format("00000033-0000-4000-b000-{0:D9}{1:D3}", player.user_id, slot + 1));
        hero->dbHero->cardId = firstCard + slot;
        hero->dbHero->level = kind.level;
        hero->dbHero->starLevel = kind.star;
        hero->dbHero->quality = kind.quality;
        team.Add(hero);
    }
    player.display_id = firstCard;
    teams.Set(player.guid, team);
    if (kind.least > 0)
        least.Set(player.guid, kind.least);
    unvalued.Add(player.guid);
}

// Keyed by all that differs in value between the heroes MakeTeam makes. A raised hero has another
// key, so no entry ever needs to be dropped; a new field that affects the value would have to join
// the key.
int64_t OtherPlayers::PowerOf(const hero::HeroBattleDataExt& hero) {
    const hero::DBHero& record = *hero.dbHero;
    const auto key = std::tuple(record.cardId, record.level, record.starLevel, record.quality);
    if (const auto known = heroPowers.find(key); known != heroPowers.end())
        return known->second;
    return heroPowers[key] = server.Get<BattleAnswers>()->Power(hero);
}

void OtherPlayers::ValueTeams() {
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    // Returning here leaves unvalued as it is, so the next poll or reader tries again.
    if (unvalued.IsEmpty() || !battles || !battles->RulesReady())
        return;
    for (const Guid guid : unvalued) {
        const List<Ref<hero::HeroBattleDataExt>>& team = teams.Get(guid);
        const auto value = [&] {
            int64_t sum = 0;
            for (const Ref<hero::HeroBattleDataExt>& hero : team)
                if (hero) {
                    hero->battleValue = PowerOf(*hero);
                    sum += hero->battleValue;
                }
            return sum;
        };
        int64_t sum = value();
        // A step up in star and quality at a time, until the team is worth its least or can rise no further.
        while (sum < least.Get(guid, 0) && Raise(team))
            sum = value();
        const Ref<PlayerInfo> player = players.Get(guid);
        player->battleValue = sum;
        // The first valuation sets the best and replaces any battle value given in Figures; it is
        // not a new best, so newBests stays as it is.
        player->rankingBattleValue.maxBattleValue = sum;
    }
    unvalued.Clear();
    ++valuations;
}

List<Ref<hero::HeroBattleDataExt>> OtherPlayers::TeamOf(Guid guid) {
    ValueTeams();
    return teams.Get(guid);
}

Ref<PlayerInfo> OtherPlayers::Find(const std::string& name) const {
    const Guid* guid = byName.Find(name);
    return guid ? players.Get(*guid) : nullptr;
}

Ref<PlayerInfo> OtherPlayers::Find(Guid guid) const {
    return players.Get(guid);
}

void OtherPlayers::SetAway(Guid guid, DateTime since) {
    if (const Ref<PlayerInfo> player = players.Get(guid)) {
        player->lastOffLineTime = since;
        online.Set(guid, false);
    }
}

// Presence is asked first because an online player still carries the time he last left: rank 4 is
// online with one a day old.
bool OtherPlayers::OnlineSince(Guid guid, DateTime since) const {
    const Ref<PlayerInfo> player = players.Get(guid);
    return player && (online.Get(guid) || player->lastOffLineTime >= since);
}

PlayerInfoState OtherPlayers::StateOf(Guid guid) const {
    if (const Ref<PlayerInfo> player = players.Get(guid))
        return {player, online.Get(guid)};
    if (guid == server.player->baseInfo->guid)
        return {server.player->baseInfo, true};
    return {};
}

} // namespace game::standin
