#include "standin/server/GameServer.h"

#include "base/File.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "framework/calendar/RefreshRules.h"
#include "framework/time/Clock.h"
#include "net/messages/MessageSerializer.h"
#include "net/registry/RemoteRegistry.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"
#include "records/login/Remote.h"
#include "standin/server/Answers.h"
#include "standin/server/StartTime.h"
#include "tables/binary/TableProtoData.h"
#include "tables/rows/calendar/Refresh_Table.h"

#include <optional>

namespace game::standin {
namespace {

Ref<RemoteRegistry> LoadRegistry(const std::string& contentFolder) {
    RegisterRecords(Serializer::Defualt());
    RegisterTableRecords(Serializer::Defualt());
    RegisterMessages(Serializer::Defualt());
    const Ref<RemoteRegistry> registry = New<RemoteRegistry>();
    registry->LoadAndInit(File::ReadText(contentFolder + "/Public/NetType.bytes"));
    return registry;
}

Ref<PlayerAsyncData> SamplePlayer() {
    const DateTime now = Clock::Current().LocalNow();
    const Ref<PlayerInfo> info = New<PlayerInfo>();
    info->app_id = 1;
    info->guid = Guid("00000001-0000-4000-8000-000000000001");
    info->account = "traveller";
    info->name = "Traveller";
    info->user_id = 1;
    info->level = 30;
    info->createTime = now.AddDays(-1);
    info->lastOnLineTime = now;

    const Ref<PlayerAsyncData> player = New<PlayerAsyncData>();
    player->baseInfo = info;
    player->ServerOpenTime = now.AddDays(-2);
    return player;
}

Dict<int, Ref<ITimeItem>> Schedules(const SampleTable& table) {
    Dict<int, Ref<ITimeItem>> schedules;
    for (const int id : table.ids()) {
        Refresh_TableItem row;
        row.ID = id;
        row.year = table.Int(id, "y");
        row.month = table.Int(id, "m");
        row.day = table.Int(id, "d");
        row.hour = table.Int(id, "h");
        row.minute = table.Int(id, "mn");
        row.second = table.Int(id, "s");
        row.loop_time = table.Int(id, "cycle");
        if (const Ref<ITimeItem> schedule = ScheduleOf(row))
            schedules.Add(id, schedule);
    }
    return schedules;
}

enum class Boundary { First, Last };

/// How far back a refresh is looked for: a year and a day.
constexpr int64_t LookBackSeconds = int64_t{366} * 24 * 3600;

/// The first or the last whole second after `from` and at or before `to` at which the schedule refreshes; none where
/// it refreshes none in between.
std::optional<int64_t> RefreshSecond(const ITimeItem& schedule, int64_t from, int64_t to, Boundary which) {
    const auto falls = [&](int64_t after, int64_t by) {
        return schedule.GetCycleCount(TimeInfo::FromSecond(by), TimeInfo::FromSecond(after)) > 0;
    };
    if (to <= from || !falls(from, to))
        return std::nullopt;
    // Refreshes fall on whole seconds. The answer is the first second past the boundary: by which the first has
    // fallen, or after which none falls.
    const auto past = [&](int64_t second) {
        return which == Boundary::First ? falls(from, second) : !falls(second, to);
    };
    int64_t before = from;
    int64_t at = to;
    while (at - before > 1) {
        const int64_t middle = before + (at - before) / 2;
        (past(middle) ? at : before) = middle;
    }
    return at;
}

} // namespace

GameServer::GameServer(const std::string& contentFolder, int port)
    : ownGate(New<Gate>(LoadRegistry(contentFolder), port)), player(SamplePlayer()), contentFolder(contentFolder),
      tableFolder(contentFolder + "/Table/") {
    gate.On(IAccountServer::SelectPlayer, [this] { PushSelection(); });
    schedules = Schedules(Table("refresh"));
    passedUntil = Clock::Current().LocalNow();
    telling = passedUntil;
    today = passedUntil.date();
    gate.onPoll.Add(ownGate, [this] { CheckClock(); });
}

void GameServer::CheckClock() {
    const DateTime now = Clock::Current().LocalNow();
    telling = now;
    // Before the first selection the saved data simply starts after what the clock passed, wherever it is set.
    if (!selected) {
        passedUntil = now;
        today = now.date();
        return;
    }
    // A clock set back passes nothing, and when it comes to the same times again it passes none of them a second
    // time: each midnight and each time of a row is told once.
    if (now <= passedUntil)
        return;
    const DateTime from = std::exchange(passedUntil, now);
    const bool newDay = CheckNewDay(now.date());
    // What the poll passed, told in the order in which it fell, so that a clock that leaps from a Sunday evening into
    // the Monday closes a week before it opens the next. Of what falls at one time, midnight comes first, then the rows
    // in table order.
    struct Passed {
        DateTime at;
        std::optional<int> refreshId; // none for midnight
    };
    List<Passed> passed;
    if (newDay)
        passed.Add({today, std::nullopt});
    for (const auto& [id, schedule] : schedules)
        if (const auto second =
                RefreshSecond(*schedule, TimeInfo(from).totalSecondL, TimeInfo(now).totalSecondL, Boundary::Last))
            passed.Add({TimeInfo::FromSecond(*second).Now, id});
    passed.Sort([](const Passed& a, const Passed& b) { return a.at < b.at; });
    for (const Passed& moment : passed) {
        telling = moment.at;
        // Each feature on its own: one that fails leaves the others told.
        for (const Ref<Answers>& feature : features)
            gate.Guarded("stand-in clock", [&] {
                if (moment.refreshId)
                    feature->OnRefresh(*moment.refreshId);
                else
                    feature->OnNewDay(today);
            });
    }
    telling = now;
}

bool GameServer::Refreshes(int refreshId, DateTime from, DateTime to) const {
    const Ref<ITimeItem>* schedule = schedules.Find(refreshId);
    return schedule && *schedule && to > from && (*schedule)->GetCycleCount(TimeInfo(to), TimeInfo(from)) > 0;
}

std::optional<DateTime> GameServer::NextRefresh(int refreshId, DateTime until) const {
    const Ref<ITimeItem>* schedule = schedules.Find(refreshId);
    if (!schedule || !*schedule)
        return std::nullopt;
    // The times that a clock set back comes to again have been passed already.
    const auto second =
        RefreshSecond(**schedule, TimeInfo(Reached()).totalSecondL, TimeInfo(until).totalSecondL, Boundary::First);
    return second ? std::optional(TimeInfo::FromSecond(*second).Now) : std::nullopt;
}

std::optional<DateTime> GameServer::LastRefresh(int refreshId, DateTime at) const {
    const Ref<ITimeItem>* schedule = schedules.Find(refreshId);
    if (!schedule || !*schedule)
        return std::nullopt;
    const int64_t to = TimeInfo(at).totalSecondL;
    const auto second = RefreshSecond(**schedule, to - LookBackSeconds, to, Boundary::Last);
    return second ? std::optional(TimeInfo::FromSecond(*second).Now) : std::nullopt;
}

DateTime GameServer::Reached() const {
    const DateTime now = Clock::Current().LocalNow();
    return selected && passedUntil > now ? passedUntil : now;
}

bool GameServer::CheckNewDay(DateTime now) {
    if (now <= today)
        return false;
    today = now;
    return true;
}

GameServer::~GameServer() = default;

const SampleTable& GameServer::Table(const std::string& name) {
    // The path is made only for a table not read yet: features look tables up on every poll.
    if (const auto found = tables.find(name); found != tables.end())
        return found->second;
    return tables.try_emplace(name, name, tableFolder + name + ".txt").first->second;
}

void GameServer::SetTable(const std::string& name, const std::string& text) {
    tables.insert_or_assign(name, SampleTable::FromText(name, text));
    setTexts.insert_or_assign(name, text);
    if (name == "refresh")
        schedules = Schedules(Table(name));
    for (const Ref<Answers>& feature : features)
        feature->OnTableSet(name);
}

std::string GameServer::TableText(const std::string& name) const {
    const auto set = setTexts.find(name);
    return set != setTexts.end() ? set->second : File::ReadText(tableFolder + name + ".txt");
}

int GameServer::Value(int row, int otherwise) {
    const SampleTable& values = Table("value");
    int value = 0;
    return values.HasRow(row) && TryParseInt(values.Text(row, "value"), value) ? value : otherwise;
}

float GameServer::FloatValue(int row, float otherwise) {
    const SampleTable& values = Table("value");
    float value = 0;
    return values.HasRow(row) && TryParseFloat(values.Text(row, "value"), value) ? value : otherwise;
}

bool GameServer::MoveClockOn(TimeSpan span) {
    if (!moveClock || Clock::Current().LocalNow() > LatestStart() - span)
        return false;
    moveClock(span);
    gate.Push(IClientNetObject::SysTime, Clock::Current().LocalNow());
    return true;
}

void GameServer::MakeNewCharacter() {
    const DateTime named = Clock::Current().LocalNow();
    player->baseInfo->createTime = named;
    player->baseInfo->lastOnLineTime = named;
    for (const Ref<Answers>& feature : features)
        feature->OnNewCharacter(named);
}

void GameServer::PushSelection() {
    selected = true;
    // Each feature on its own: one that fails leaves the others' pushes, and the selection ends, so that the player
    // comes in without that feature's part.
    for (const Ref<Answers>& feature : features)
        RunGuarded("stand-in selection", [&] { feature->BeforeSelection(); });
    gate.Push(IClientNetObject::SysTime, Clock::Current().LocalNow());
    gate.Push(IAccountClient::SelectPlayerStart, player);
    for (const Ref<Answers>& feature : features)
        RunGuarded("stand-in selection", [&] { feature->PushOnSelection(); });
    gate.Push(IAccountClient::SelectPlayerEnd);
}

} // namespace game::standin
