#include "social/city_walk/MoodManager.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "tables/TableMgr.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::city_walk {

int MoodManager::SpanMinutes() {
    const Values& values = Values::Get();
    return values.XinQingZhouQi * 60 / values.XinQingFenDuanShu;
}

int MoodManager::HalfWindow() {
    return Values::Get().MoodCycle * 60 / SpanMinutes() / 2;
}

int32_t MoodManager::SeedOf(DateTime day) {
    const int days = (day.date() - DateTime(2018, 1, 1)).days();
    return static_cast<int32_t>(static_cast<int64_t>(days) * 86400);
}

void MoodManager::OnRefersh(int id, int count, int64_t time) {
    if (id == Values::Get().CityWalk_RefreshID)
        Refresh();
}

void MoodManager::Refresh() {
    HeroMoodDataDic = {};
    moodSpans.Clear();
    random.emplace(SeedOf(TimeMgr::singleton()->Now()));
    InitAllMoodData();
}

void MoodManager::InitAllMoodData() {
    HeroMoodDataDic.Clear();
    const Ref<HeroTable> heroes = HeroTable::singleton();
    if (!heroes)
        return;
    const int spans = SpansPerDay();
    for (const Ref<hero_ITEM>& hero : heroes->items()) {
        List<int> moods;
        moods.Reserve(spans);
        for (int span = 0; span < spans; ++span)
            moods.Add(RandomMoodValue());
        HeroMoodDataDic.Set(hero->id, std::move(moods));
    }
}

int MoodManager::RandomMoodValue() {
    const Ref<mood_bonus_Table> bands = mood_bonus_Table::singleton();
    if (moodSpans.IsEmpty() && bands)
        for (int band = 0; band < bands->items().Count(); ++band)
            moodSpans.Add(band);
    if (moodSpans.IsEmpty())
        return -1;
    if (!random)
        random.emplace(SeedOf(TimeMgr::singleton()->Now()));
    const int at = random->Next(0, moodSpans.Count());
    const int band = moodSpans[at];
    moodSpans[at] = moodSpans[moodSpans.Count() - 1];
    moodSpans.RemoveLast();
    const Ref<mood_bonus_ITEM> row = mood_bonus_Table::Find(band + 1);
    if (!row) {
        MyLog::LogError("mood_bonus_TableItem is null,id:{0}", band + 1);
        return -1;
    }
    return random->Next(row->mood_lower, row->mood_upper + 1);
}

int MoodManager::GetCurMoodIndex(int heroID) const {
    const int refreshID = Values::Get().CityWalk_RefreshID;
    const Ref<Refresh_TableItem> point = TableMgr::singleton()->_Refresh_Table->GetItemByID(refreshID);
    if (!point) {
        MyLog::LogError("refreshItem is null,id:{0}", refreshID);
        return -1;
    }
    const DateTime now = TimeMgr::singleton()->Now();
    DateTime reset = now.date() + TimeSpan(0, point->hour, point->minute, point->second);
    if (now < reset)
        reset = reset.AddDays(-1);
    const int64_t seconds = static_cast<int64_t>((now - reset).totalSeconds());
    return static_cast<int>(seconds / 60 / SpanMinutes());
}

int MoodManager::GetCurMood(int heroID) const {
    const List<int>* moods = HeroMoodDataDic.Find(heroID);
    if (!moods)
        return -1;
    const int index = GetCurMoodIndex(heroID);
    return index >= 0 && index < moods->Count() ? (*moods)[index] : -1;
}

std::optional<List<int>> MoodManager::GetCurSpanMoods(int heroID) const {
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
    for (int at = index - half; at <= index + half; ++at)
        if (at >= 0 && at < moods->Count())
            around.Add((*moods)[at]);
    return around;
}

} // namespace game::city_walk
