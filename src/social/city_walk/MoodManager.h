#pragma once

// Every hero's mood through the day, in short spans. The whole day is drawn at once from a generator seeded with the
// date, so every client holds the same moods without asking the server; they are drawn again at the city walk's
// daily refresh point, and whenever the moods are read on another day than the one drawn: the first draw comes at
// start-up, on the device's clock, before the login aligns it with the server's, which may be on another day. Moods
// are never saved or sent.

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/TimeSpan.h"
#include "framework/Singleton.h"
#include "framework/SubtractiveRandom.h"

#include <optional>

namespace game::city_walk {

class MoodManager : public Singleton<MoodManager> {
public:
    /// Draws today's moods.
    void Create() { Refresh(); }
    /// The refresh manager's report: redraws at the city walk's refresh point.
    void OnRefersh(int id, int count, int64_t time);
    /// Reseeds with today's date and redraws every hero's moods.
    void Refresh();
    /// Every hero row's moods, one per span, with the current generator.
    void InitAllMoodData();
    /// One mood within a band not yet used in this round of bands; -1 without bands.
    int RandomMoodValue();

    /// The span of the day that now lies in, counted from the last refresh point; -1 without that row.
    int GetCurMoodIndex(int heroID) const;
    /// -1 when the hero or the span has no mood. Draws the day first where the moods held are of another.
    int GetCurMood(int heroID);
    /// The moods from MoodCycle / 2 hours before the current span to as long after it, those of the day only; none,
    /// with an error line, when the hero has no moods or the span is unknown. Draws the day first, as GetCurMood.
    std::optional<List<int>> GetCurSpanMoods(int heroID);

    /// Whole seconds from 2018-01-01 to the start of that day.
    static int32_t SeedOf(DateTime day);
    // From the tuning values: minutes per span, spans per day, and spans shown on each side of the current one.
    static int SpanMinutes();
    static int SpansPerDay();
    static int HalfWindow();
    /// The time of day of the city walk's refresh point; none, with an error line if asked, without its row.
    static std::optional<TimeSpan> RefreshPoint(bool logMissing);
    /// The day whose date seeds the draw now: the start of the moods' day, which begins at the refresh point.
    static DateTime DrawnDay();

    Dict<int, List<int>> HeroMoodDataDic;
    /// The bands (row positions of the mood table) not yet drawn in this round; shared by all heroes.
    List<int> moodSpans;

private:
    static int BandCount();
    /// A new generator for the day drawn now.
    void Reseed();
    /// Refresh, unless the moods held are those of the day drawn now.
    void KeepToday();
    /// The bounds of the mood band of that id; none, with an error line, without its row.
    static std::optional<std::pair<int, int>> Band(int id);

    std::optional<SubtractiveRandom> random;
    /// The seed of the day whose moods are held; none before the first draw.
    std::optional<int32_t> drawnSeed;
};

} // namespace game::city_walk
