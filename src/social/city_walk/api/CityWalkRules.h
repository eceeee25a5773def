#pragma once

// The city walk's rules of moods, gifts and the finger game's energy and hearts: a hero's mood at a moment, drawn for
// the whole day from the date, and the favour that gifts bring at that mood. The gift panel previews with them and the
// server grants with them, so that a hero gains what the panel showed:
//
//     const double bonus = MoodBonus(bonusOfLevel);        // of the row of MoodLevel(uppers, mood), if there is one
//     const int preview = GiftsFavour(gifts, bonus);       // the panel's preview
//     const Dict<int, int> shares = GiftShares(gifts, bonus); // the server's result per kind, adding up to it
//
// The server holds no draw of its own; it draws the day as every client does (MoodDayStart, MoodSeed, DrawMoods) and
// reads the mood of the span that the moment lies in (MoodSpanIndex, MoodAt). What only the server can tell (what the
// bag holds) it checks beside them. The finger game's window counts its copy of a game's hearts by the rule that the
// server counts its own by (TakeFingerHeart), so that both end the game on the same round.
//
// The server draws the city's heroes at each turn of the hero periods (DrawCityHeroes, DrawHeroEvents) and the hero's
// hand of each round of the finger game (DrawFingerHand, LockedPose). Each draws from BaseRandom, so that a draw made
// inside a `BaseRandom::Seeded` scope comes out the same whenever it is made with that seed.

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Numeric.h"
#include "base/TimeSpan.h"
#include "framework/BaseRandom.h"
#include "framework/SubtractiveRandom.h"
#include "records/city_walk/Enums.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace game::city_walk {

// Moods.

/// The longest and the shortest span of moods, in minutes: a day, and a minute.
inline constexpr int LongestMoodSpan = 1440;
inline constexpr int ShortestMoodSpan = 1;

/// Minutes of one span of moods: the cycle's hours in minutes over its spans, truncated, between a minute and a day;
/// a cycle of no spans is a single span.
inline int MoodSpanMinutes(int cycleHours, int spansPerCycle) {
    const int64_t minutes = static_cast<int64_t>(cycleHours) * 60 / std::max(spansPerCycle, 1);
    return static_cast<int>(std::clamp<int64_t>(minutes, ShortestMoodSpan, LongestMoodSpan));
}

inline int MoodSpansPerDay(int spanMinutes) {
    return 1440 / std::clamp(spanMinutes, ShortestMoodSpan, LongestMoodSpan);
}

/// The start of the moods' day that `now` lies in: the refresh point of its date, or of the day before while that
/// point is still to come.
inline DateTime MoodDayStart(DateTime now, TimeSpan refreshAt) {
    const DateTime start = now.date() + refreshAt;
    return now < start ? start.AddDays(-1) : start;
}

/// The span of the moods' day that `now` lies in, counted from its start.
inline int MoodSpanIndex(DateTime now, TimeSpan refreshAt, int spanMinutes) {
    const int64_t seconds = static_cast<int64_t>((now - MoodDayStart(now, refreshAt)).totalSeconds());
    return static_cast<int>(seconds / 60 / std::clamp(spanMinutes, ShortestMoodSpan, LongestMoodSpan));
}

/// The seed of a day's draw: whole seconds from 2018-01-01 to the start of its date.
inline int32_t MoodSeed(DateTime day) {
    const int64_t days = (day.date() - DateTime(2018, 1, 1)).days();
    return static_cast<int32_t>(days * 86400);
}

/// One mood value: a band not yet used in this round (the bag, refilled with every band once it is empty, shared by
/// every draw), then a value within that band, both ends included. `band(id)` gives the lower and upper bound of the
/// band of that id (its position + 1), or none; without bands, or without the band's row, -1. A band that reaches
/// the end of an int draws up to one below it.
template <class Band>
int DrawMood(SubtractiveRandom& random, List<int>& bag, int bands, const Band& band) {
    if (bag.IsEmpty())
        for (int position = 0; position < bands; ++position)
            bag.Add(position);
    if (bag.IsEmpty())
        return -1;
    const int at = random.Next(0, bag.Count());
    const int drawn = bag[at];
    bag[at] = bag[bag.Count() - 1];
    bag.RemoveLast();
    const std::optional<std::pair<int, int>> bounds = band(drawn + 1);
    if (!bounds)
        return -1;
    return random.Next(bounds->first, ClampToInt(int64_t{bounds->second} + 1));
}

/// Every hero's moods of a day, one for each span, span 0 first; the heroes in the order of their table, all drawn in
/// turn from one generator and one bag.
template <class Band>
Dict<int, List<int>> DrawMoods(SubtractiveRandom& random, List<int>& bag, const List<int>& heroes, int spans, int bands,
                               const Band& band) {
    Dict<int, List<int>> day;
    for (const int hero : heroes) {
        List<int> moods;
        moods.Reserve(spans);
        for (int span = 0; span < spans; ++span)
            moods.Add(DrawMood(random, bag, bands, band));
        day.Set(hero, std::move(moods));
    }
    return day;
}

/// The hero's mood in that span of the day drawn; -1 for a hero or a span without one.
inline int MoodAt(const Dict<int, List<int>>& day, int heroID, int span) {
    const List<int>* moods = day.Find(heroID);
    return moods && span >= 0 && span < moods->Count() ? (*moods)[span] : -1;
}

/// The level of a mood: the first band, counting from 1, whose upper bound (in table order) reaches it; -1 above
/// every band. A mood below the first band is of the first.
inline int MoodLevel(const List<int>& uppers, int mood) {
    for (int level = 1; level <= uppers.Count(); ++level)
        if (uppers[level - 1] >= mood)
            return level;
    return -1;
}

/// The favour multiplier of a mood level: its row's bonus, or 1 where the level has no row.
inline double MoodBonus(std::optional<double> bonusOfLevel) {
    return bonusOfLevel.value_or(1.0);
}

// The finger game.

/// The finger energy of a new player, and of each new day: the games' worth of the energy that one game takes, none
/// for a count below 0, and at most the largest int.
inline int StartingFingerEnergy(int energyPerGame, int games) {
    const int64_t energy = int64_t{std::max(energyPerGame, 0)} * std::max(games, 0);
    return ClampToInt(energy);
}

/// Whether the finger energy pays for a game, which takes `energyPerGame`: the menu offers the game and the server
/// starts it by this rule.
inline bool FingerEnergyPays(int energy, int energyPerGame) {
    return energy >= energyPerGame;
}

/// The finger energy left once a game that it paid for has begun; a game's energy below 0 takes none.
inline int FingerEnergyAfterGame(int energy, int energyPerGame) {
    return energy - std::max(energyPerGame, 0);
}

/// The hearts that each side of a finger game has left: the player's, the losses that the player may still take, and
/// the hero's, the reward boxes still to be won.
struct FingerHearts {
    int player = 0;
    int hero = 0;
};

/// Whether a round may be played: while both sides have a heart.
inline bool FingerRoundOpen(FingerHearts hearts) {
    return hearts.player >= 1 && hearts.hero >= 1;
}

/// How a round leaves the game: going on, or ended by the heart that it took.
enum class FingerEnd { GoesOn, Won, Lost };

/// Takes a round's heart: a win takes one of the hero's, a loss one of the player's, a tie neither. The game is won
/// when the win took the hero's last, and lost when the loss took the player's.
inline FingerEnd TakeFingerHeart(FingerHearts& hearts, PlayResult result) {
    switch (result) {
    case PlayResult::Win:
        return --hearts.hero < 1 ? FingerEnd::Won : FingerEnd::GoesOn;
    case PlayResult::Lose:
        return --hearts.player < 1 ? FingerEnd::Lost : FingerEnd::GoesOn;
    default:
        return FingerEnd::GoesOn;
    }
}

// The city's heroes.

/// How many heroes a draw places: in the whole city (CityHerosMaxCount), at one place in one draw
/// (RefreshMaxHero_AtSameScene), and at one place at all (PlaceMaxHeroCount). A draw starts from an empty city, so a
/// place takes the smaller of the last two; a limit below 0 places none.
struct CityHeroLimits {
    int city = 0;
    int drawnAtPlace = 0;
    int atPlace = 0;
};

struct PlacedHero {
    int heroID = 0;
    int placeID = 0;
};

/// The heroes of a turn and their places. Of `heroes` (the candidates, in a fixed order) as many as the city and its
/// places take are drawn, each equally likely, and keep their order; each then goes to one of the places that still
/// have room, each of those equally likely.
inline List<PlacedHero> DrawCityHeroes(const List<int>& heroes, const List<int>& places, CityHeroLimits limits) {
    List<PlacedHero> placed;
    const int room = std::max(std::min(limits.drawnAtPlace, limits.atPlace), 0);
    const int64_t fits = int64_t{room} * places.Count();
    const int count = static_cast<int>(std::clamp<int64_t>(std::min<int64_t>(limits.city, fits), 0, heroes.Count()));
    // Every set of `count` candidates alike: the first `count` of a shuffle, back in the candidates' order.
    List<int> order;
    for (int at = 0; at < heroes.Count(); ++at)
        order.Add(at);
    for (int at = 0; at < count; ++at)
        std::swap(order[at], order[BaseRandom::Next(at, heroes.Count())]);
    List<int> chosen;
    for (int at = 0; at < count; ++at)
        chosen.Add(order[at]);
    chosen.Sort([](int a, int b) { return a < b; });
    Dict<int, int> held;
    for (const int at : chosen) {
        List<int> open;
        for (const int place : places)
            if (held.Get(place) < room)
                open.Add(place);
        const int place = open[BaseRandom::Next(open.Count())];
        held.Set(place, held.Get(place) + 1);
        placed.Add({heroes[at], place});
    }
    return placed;
}

/// One event row of a hero: its id, and whether it is rare (the row's own mark, or its kind's flag among the values'
/// rare flags).
struct HeroEventRow {
    int id = 0;
    bool rare = false;
};

/// The rows of the events that a hero brings to the city for one turn, in their order: every common one, and each
/// rare one at one draw in two.
inline List<int> DrawHeroEvents(const List<HeroEventRow>& rows) {
    List<int> events;
    for (const HeroEventRow& row : rows)
        if (!row.rare || BaseRandom::Next(2) == 0)
            events.Add(row.id);
    return events;
}

// The finger game's hands.

/// The hero's hand for a round, drawn before the player shows a pose (and before the lock-one-finger tool names one):
/// the hand of the round before again, with the weight `same` (FingerPlaySamePoseValue), or one of the two others,
/// alike, with the weight `different` (FingerPlayDifferentPoseValue). A weight below 0 counts as 0, and two weights of
/// 0 count alike. The first round of a game, which has no hand before it, draws any of the three alike.
inline FingerPlayPose DrawFingerHand(std::optional<FingerPlayPose> before, int same, int different) {
    constexpr FingerPlayPose Poses[] = {FingerPlayPose::Rock, FingerPlayPose::scissors, FingerPlayPose::Paper};
    if (!before)
        return Poses[BaseRandom::Next(3)];
    int64_t keep = std::max(same, 0), change = std::max(different, 0);
    if (keep + change == 0)
        keep = change = 1;
    if (BaseRandom::Next(static_cast<int>(std::min<int64_t>(keep + change, INT_MAX))) < keep)
        return *before;
    List<FingerPlayPose> others;
    for (const FingerPlayPose pose : Poses)
        if (pose != *before)
            others.Add(pose);
    return others[BaseRandom::Next(2)];
}

/// The pose that the lock-one-finger tool shows the hero will not play: one of the two that the drawn hand is not,
/// alike.
inline FingerPlayPose LockedPose(FingerPlayPose hand) {
    List<FingerPlayPose> others;
    for (const FingerPlayPose pose : {FingerPlayPose::Rock, FingerPlayPose::scissors, FingerPlayPose::Paper})
        if (pose != hand)
            others.Add(pose);
    return others[BaseRandom::Next(others.Count())];
}

/// How the player's pose fares against the hero's hand.
inline PlayResult JudgeFinger(FingerPlayPose player, FingerPlayPose hero) {
    const auto beats = [](FingerPlayPose a, FingerPlayPose b) {
        return (a == FingerPlayPose::Rock && b == FingerPlayPose::scissors) ||
               (a == FingerPlayPose::scissors && b == FingerPlayPose::Paper) ||
               (a == FingerPlayPose::Paper && b == FingerPlayPose::Rock);
    };
    return player == hero ? PlayResult::Tied : beats(player, hero) ? PlayResult::Win : PlayResult::Lose;
}

// Gifts.

/// Some gifts of one kind, as the hero takes them.
struct GiftKind {
    int giftID = 0;
    /// The gift's love.
    int love = 0;
    /// Of the kind that the hero likes, which counts double.
    bool liked = false;
    int count = 0;
};

/// The favour of gifts of one kind before it is rounded: love, doubled for the liked kind, times the mood's bonus,
/// times the count, multiplied in that order.
inline double GiftFavour(const GiftKind& gift, double bonus) {
    const double love = gift.liked ? gift.love * 2.0 : gift.love;
    return love * bonus * gift.count;
}

/// A favour truncated toward zero, within the range of an int; 0 where it is no number.
inline int WholeFavour(double favour) {
    if (std::isnan(favour))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(favour), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

/// The favour of gifts given at once, each kind in order of gift id, summed and then truncated: what the gift panel
/// previews.
inline int GiftsFavour(List<GiftKind> gifts, double bonus) {
    gifts.Sort([](const GiftKind& a, const GiftKind& b) { return a.giftID < b.giftID; });
    double sum = 0;
    for (const GiftKind& gift : gifts)
        sum += GiftFavour(gift, bonus);
    return WholeFavour(sum);
}

/// The favour of gifts given at once, shared out per kind so that the shares add up to GiftsFavour: in order of gift
/// id, each kind gets the truncated sum up to and with it, less what the kinds before it got.
inline Dict<int, int> GiftShares(List<GiftKind> gifts, double bonus) {
    gifts.Sort([](const GiftKind& a, const GiftKind& b) { return a.giftID < b.giftID; });
    Dict<int, int> shares;
    double sum = 0;
    int given = 0;
    for (const GiftKind& gift : gifts) {
        sum += GiftFavour(gift, bonus);
        const int upTo = WholeFavour(sum);
        shares.Set(gift.giftID, static_cast<int>(static_cast<int64_t>(upTo) - given));
        given = upTo;
    }
    return shares;
}

} // namespace game::city_walk
