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

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/TimeSpan.h"
#include "framework/SubtractiveRandom.h"
#include "records/city_walk/Enums.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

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
    return random.Next(bounds->first, static_cast<int>(std::min<int64_t>(int64_t{bounds->second} + 1, INT_MAX)));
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
    return static_cast<int>(std::min<int64_t>(energy, INT_MAX));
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
