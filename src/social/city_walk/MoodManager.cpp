/*
 * Draws and serves the heroes' moods for one mood day. Refresh drops the old moods, reseeds the
 * generator from DrawnDay and has InitAllMoodData draw for all hero rows. GetCurMood and
 * GetCurSpanMoods call KeepToday before they look anything up, so a change of day is noticed on
 * reading. The generator and the round of bands in moodSpans are shared by all heroes, so equal
 * moods on two clients depend on the same order of draws.
 */
#include "social/city_walk/MoodManager.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/CityWalkRules.h"
#include "tables/TableMgr.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "tables/rows/heroes/HeroTable.h"

#include <algorithm>

namespace game::city_walk {

int MoodManager::SpanMinutes() {
    const Values& values = Values::Get();
    return MoodSpanMinutes(values.XinQingZhouQi, values.XinQingFenDuanShu);
}

int MoodManager::SpansPerDay() {
    return MoodSpansPerDay(SpanMinutes());
}

int MoodManager::HalfWindow() {
    // Hours become minutes, then spans, then half of them: a MoodCycle of 4 with 30-minute spans
    // gives 240 / 30 / 2 = 4 on each side. The span length must not be zero.
    return Values::Get().MoodCycle * 60 / SpanMinutes() / 2;
}

int32_t MoodManager::SeedOf(DateTime day) {
    return MoodSeed(day);
}

std::optional<TimeSpan> MoodManager::RefreshPoint(bool logMissing) {
    const int refreshID = Values::Get().CityWalk_RefreshID;
    const Ref<Refresh_TableItem> point = TableMgr::singleton()->_Refresh_Table->GetItemByID(refreshID);
    if (!point) {
        if (logMissing)
            MyLog::LogError("refreshItem is null,id:{0}", refreshID);
        return std::nullopt;
    }
    return TimeSpan(point->hour, point->minute, point->second);
}

// Reports for other refresh points are ignored.
void MoodManager::OnRefersh(int id, int count, int64_t time) {
    if (id == Values::Get().CityWalk_RefreshID)
        Refresh();
}

DateTime MoodManager::DrawnDay() {
    // The moods of the hours before the refresh point are those of the day before, as the span counts them; without
    // the point, the date.
    const DateTime now = TimeMgr::singleton()->Now();
    // Asked quietly because this runs on each mood read, and GetCurMoodIndex already reports the
    // missing row.
    const std::optional<TimeSpan> point = RefreshPoint(false);
    // With a refresh point of 05:00, 03:00 on the 10th still belongs to the 9th, and the 10th's
    // moods begin at 05:00.
    return point ? MoodDayStart(now, *point) : now;
}

// Seed and generator are set together, so drawnSeed tells which day the sequence belongs to.
void MoodManager::Reseed() {
    drawnSeed = SeedOf(DrawnDay());
    random.emplace(*drawnSeed);
}

void MoodManager::Refresh() {
    HeroMoodDataDic = {};
    // Bands left over from an unfinished round would make the new draw depend on earlier ones, and
    // clients with different histories would then disagree.
    moodSpans.Clear();
    Reseed();
    InitAllMoodData();
}

void MoodManager::KeepToday() {
    // An empty drawnSeed equals no seed, so the first read also draws if nothing has yet.
    if (drawnSeed != SeedOf(DrawnDay()))
        Refresh();
}

void MoodManager::InitAllMoodData() {
    HeroMoodDataDic.Clear();
    const Ref<HeroTable> heroes = HeroTable::singleton();
    if (!heroes)
        return;
    // The ids keep the table's row order, which fixes the order of draws; sorting or filtering
    // them would change the moods.
    List<int> ids;
    for (const Ref<hero_ITEM>& hero : heroes->items())
        ids.Add(hero->id);
    // Applies when this is called before any Refresh. On a later direct call the generator
    // continues from where it stopped and does not repeat the day's sequence.
    if (!random)
        Reseed();
    HeroMoodDataDic = DrawMoods(*random, moodSpans, ids, SpansPerDay(), BandCount(), &MoodManager::Band);
}

int MoodManager::BandCount() {
    const Ref<mood_bonus_Table> bands = mood_bonus_Table::singleton();
    return bands ? bands->items().Count() : 0;
}

std::optional<std::pair<int, int>> MoodManager::Band(int id) {
    const Ref<mood_bonus_ITEM> row = mood_bonus_Table::Find(id);
    if (!row) {
        MyLog::LogError("mood_bonus_TableItem is null,id:{0}", id);
        return std::nullopt;
    }
    return std::pair(row->mood_lower, row->mood_upper);
}

// Takes from the same generator and round as the daily draw; Refresh resets both, so the next
// day's moods are not affected.
int MoodManager::RandomMoodValue() {
    if (!random)
        Reseed();
    return DrawMood(*random, moodSpans, BandCount(), &MoodManager::Band);
}

// The span follows from the clock alone, so all heroes share the same index.
int MoodManager::GetCurMoodIndex(int heroID) const {
    const std::optional<TimeSpan> point = RefreshPoint(true);
    return point ? MoodSpanIndex(TimeMgr::singleton()->Now(), *point, SpanMinutes()) : -1;
}

int MoodManager::GetCurMood(int heroID) {
    KeepToday();
    // An unknown hero gives -1 without an error line, unlike in GetCurSpanMoods.
    if (!HeroMoodDataDic.Find(heroID))
        return -1;
    return MoodAt(HeroMoodDataDic, heroID, GetCurMoodIndex(heroID));
}

std::optional<List<int>> MoodManager::GetCurSpanMoods(int heroID) {
    KeepToday();
    // Fetched after KeepToday, since a redraw replaces the dictionary this points into.
    const List<int>* moods = HeroMoodDataDic.Find(heroID);
    if (!moods) {
        MyLog::LogError("HeroMoodDataDic not have the hero:{0}", heroID);
        return std::nullopt;
    }
    const int index = GetCurMoodIndex(heroID);
    if (index == -1) {
        MyLog::LogError("cur index is -1,hero:{0}", heroID);
        return std::nullopt;
    }
    List<int> around;
    const int half = HalfWindow();
    // The window is cut at the ends of the day, not wrapped. With 48 moods and a half of 4, index
    // 1 gives spans 0 to 5 and index 47 gives 43 to 47. The 64-bit sums cannot overflow for large
    // tuning values.
    const int64_t first = std::max<int64_t>(int64_t{index} - half, 0);
    const int64_t last = std::min<int64_t>(int64_t{index} + half, moods->Count() - 1);
    for (int64_t at = first; at <= last; ++at)
        around.Add((*moods)[static_cast<int>(at)]);
    return around;
}

} // namespace game::city_walk
