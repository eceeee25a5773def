#pragma once

// Every hero's mood through the day, in short spans. The whole day is drawn at once from a generator seeded with the
// date, so every client holds the same moods without asking the server; they are drawn again at the city walk's
// daily refresh point. Moods are never saved or sent.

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
    /// -1 when the hero or the span has no mood.
    int GetCurMood(int heroID) const;
    /// The moods from MoodCycle / 2 hours before the current span to as long after it, those of the day only; none,
    /// with an error line, when the hero has no moods or the span is unknown.
    std::optional<List<int>> GetCurSpanMoods(int heroID) const;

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
    /// The bounds of the mood band of that id; none, with an error line, without its row.
    static std::optional<std::pair<int, int>> Band(int id);

    std::optional<SubtractiveRandom> random;
};

} // namespace game::city_walk
