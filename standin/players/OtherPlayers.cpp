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

/// Raises every hero of the team a star and a quality where it can rise; false when none could.
bool Raise(const List<Ref<hero::HeroBattleDataExt>>& team) {
    bool rose = false;
    for (const Ref<hero::HeroBattleDataExt>& hero : team)
        if (hero) {
            hero::DBHero& record = *hero->dbHero;
            rose = rose || record.starLevel < TopStar || record.quality < TopQuality;
            record.starLevel = std::min(record.starLevel + 1, TopStar);
            record.quality = std::min(record.quality + 1, TopQuality);
        }
    return rose;
}

} // namespace

OtherPlayers::OtherPlayers(GameServer& server) : Answers(server) {
    gate.On(IGameServerForPublic::FindOrLoadPlayerState, [this](Guid guid) { return StateOf(guid); });
    // The rules that value heroes are ready once the client is: by the first poll.
    gate.onPoll.Add(this, [this] { ValueTeams(); });
}

Ref<PlayerInfo> OtherPlayers::Named(const std::string& name, const Figures& first) {
    if (const Ref<PlayerInfo> known = Find(name))
        return known;
    const Ref<PlayerInfo> made = Make(Guid::Parse(Format("00000032-0000-4000-b000-{0:D12}", ++named)), name, first);
    byName.Add(name, made->guid);
    return made;
}

Ref<PlayerInfo> OtherPlayers::Placed(Guid guid, const std::string& name, const Figures& first) {
    if (const Ref<PlayerInfo> known = Find(guid))
        return known;
    return Make(guid, name, first);
}

Ref<PlayerInfo> OtherPlayers::Make(Guid guid, const std::string& name, const Figures& first) {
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
    players.Add(guid, player);
    online.Set(guid, first.online);
    if (first.heroes.count > 0) {
        MakeTeam(*player, first.heroes);
        // Valued at once where the rules are ready, so that the answer that names it sends its battle value.
        ValueTeams();
    }
    return player;
}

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

int64_t OtherPlayers::PowerOf(int card, int level, int grade) {
    const auto key = std::tuple(card, level, grade);
    if (const auto known = powers.find(key); known != powers.end())
        return known->second;
    hero::HeroBattleDataExt hero;
    hero.dbHero = New<hero::DBHero>();
    hero.dbHero->cardId = card;
    hero.dbHero->level = level;
    hero.dbHero->starLevel = grade;
    hero.dbHero->quality = std::min(grade, TopQuality);
    return powers[key] = server.Get<BattleAnswers>()->Power(hero);
}

int64_t OtherPlayers::Field(Guid guid, int count, int64_t wanted, int64_t atLeast, int64_t atMost) {
    const Ref<PlayerInfo> player = players.Get(guid);
    if (!player || count <= 0)
        return 0;
    const int firstCard = player->display_id >= FirstCard ? player->display_id : FirstCard;
    count = std::min(count, TeamPlaces);
    // A team climbs a level a hero at a time: at step s its first s % count heroes stand a level above the others,
    // which stand at level 1 + s / count.
    int steps = (TopLevel - 1) * count + 1;
    const auto levelOf = [&](int step, int slot) { return 1 + step / count + (slot < step % count ? 1 : 0); };
    const auto value = [&](int grade, int step) {
        int64_t sum = 0;
        for (int slot = 0; slot < count; ++slot)
            sum += PowerOf(firstCard + slot, levelOf(step, slot), grade);
        return sum;
    };
    const int64_t target = atLeast <= atMost ? std::clamp(wanted, atLeast, atMost) : wanted;
    // More heroes where the top ones that many fall short.
    while (count < TeamPlaces && value(TopStar, steps - 1) < target)
        steps = (TopLevel - 1) * ++count + 1;
    const auto within = [&](int64_t sum) { return sum >= atLeast && sum <= atMost; };
    // Of a grade, the step whose value comes nearest to the target, within the bounds where one is; -1 for none.
    const auto nearest = [&](int grade, bool bounded) {
        int low = 0, high = steps - 1;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (value(grade, middle) <= target)
                low = middle;
            else
                high = middle - 1;
        }
        int best = -1;
        for (const int step : {low, std::min(low + 1, steps - 1)})
            if ((!bounded || within(value(grade, step))) &&
                (best < 0 || std::abs(value(grade, step) - target) < std::abs(value(grade, best) - target)))
                best = step;
        return best;
    };
    int grade = 1;
    while (grade < TopStar && value(grade, steps - 1) < target)
        ++grade;
    int step = nearest(grade, true);
    for (int other = 1; step < 0 && other <= TopStar; ++other)
        if (other != grade && (step = nearest(other, true)) >= 0)
            grade = other;
    if (step < 0)
        step = nearest(grade, false);

    List<Ref<hero::HeroBattleDataExt>> team;
    int64_t sum = 0;
    for (int slot = 0; slot < TeamPlaces; ++slot) {
        if (slot >= count) {
            team.Add(nullptr);
            continue;
        }
        const auto hero = New<hero::HeroBattleDataExt>();
        hero->dbHero = New<hero::DBHero>();
        hero->dbHero->guid = Guid::Parse(Format("00000033-0000-4000-b000-{0:D9}{1:D3}", player->user_id, slot + 1));
        hero->dbHero->cardId = firstCard + slot;
        hero->dbHero->level = levelOf(step, slot);
        hero->dbHero->starLevel = grade;
        hero->dbHero->quality = std::min(grade, TopQuality);
        hero->battleValue = PowerOf(firstCard + slot, hero->dbHero->level, grade);
        sum += hero->battleValue;
        team.Add(hero);
    }
    player->display_id = firstCard;
    player->level = levelOf(step, 0);
    player->battleValue = sum;
    player->rankingBattleValue.maxBattleValue = sum;
    teams.Set(guid, team);
    least.Remove(guid);
    unvalued.Remove(guid);
    ++valuations;
    return sum;
}

void OtherPlayers::ValueTeams() {
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    if (unvalued.IsEmpty() || !battles || !battles->RulesReady())
        return;
    for (const Guid guid : unvalued) {
        const List<Ref<hero::HeroBattleDataExt>>& team = teams.Get(guid);
        const auto value = [&] {
            int64_t sum = 0;
            for (const Ref<hero::HeroBattleDataExt>& hero : team)
                if (hero) {
                    hero->battleValue = battles->Power(*hero);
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

PlayerInfoState OtherPlayers::StateOf(Guid guid) const {
    if (const Ref<PlayerInfo> player = players.Get(guid))
        return {player, online.Get(guid)};
    if (guid == server.player->baseInfo->guid)
        return {server.player->baseInfo, true};
    return {};
}

} // namespace game::standin
