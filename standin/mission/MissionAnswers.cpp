#include "standin/mission/MissionAnswers.h"

#include "base/Text.h"
#include "economy/mission/api/MissionRules.h"
#include "economy/mission/api/ValueRows.h"
#include "records/mission/Remote.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tables/CellLists.h"

namespace game::standin {

using namespace mission;

namespace {

constexpr Guid MissionLogicId{"6E9F163A-AFF0-479D-94D2-C018000E8FA5"};

const char* FileOf(eMissionMainType type) {
    switch (type) {
    case eMissionMainType::TimeLimit:
        return "Time_limit";
    case eMissionMainType::AchieveMent:
        return "Achievement";
    default:
        return "Daily";
    }
}

/// Whether the client named one of the four kinds of mission.
bool IsMainType(eMissionMainType type) {
    return type >= eMissionMainType::Daily && type <= eMissionMainType::Week;
}

/// The counters of what the player did before the first login, by statistics id: battles won, chat messages and world
/// channel messages in all, then of today, shares in all, summons in all.
constexpr std::pair<int, int64_t> PlayedBefore[] = {{1, 3}, {4, 1}, {5, 1}, {13, 1}, {14, 1}, {3, 0}, {9, 1}, {8, 10}};

/// The conditions of a cell; none for an empty one.
List<int> ConditionsOf(const std::string& cell) {
    return cell.empty() ? List<int>() : CommonUtils::SplitArrayInt(cell, '#');
}

} // namespace

MissionAnswers::MissionAnswers(GameServer& server) : Answers(server), db(Save<MissionDatas>(MissionLogicId)) {
    Data(eMissionMainType::Daily)->finished = {103, 104};
    Data(eMissionMainType::AchieveMent)->finished = {1001, 1002, 2001, 3001, 9999};
    for (const auto type : {eMissionMainType::Daily, eMissionMainType::Week, eMissionMainType::AchieveMent})
        Boxes(type);
    // What the player did before, as the counters hold it: of what the client counts, in all, which the achievements
    // count, and today, which the daily missions count, the chat of 3001 and 103 and the world channel of 4001 and
    // 104, which are the one word to the world of today that the world's room shows (ChatAnswers); the share of 2001,
    // made on an earlier day (102 counts the shares of today, none yet). Of what the server counts, the three battles
    // won of 1001 and of the seven-day calendar's first mission, and the ten summons of 1002, none of them today; the
    // counters of the server's first week, of the weekend and of the week start at 0 all the same. The server counts
    // on from the first login on.
    const Ref<StatisticsAnswers> counters = server.Get<StatisticsAnswers>();
    for (const auto& [statistics, count] : PlayedBefore)
        counters->Count(statistics) = count;

    gate.On(IMissionServer::GetMissionReward, [this](eMissionMainType type, int id) { return Claim(type, id); });
    gate.On(IMissionServer::GetMissionActiveCountReward,
            [this](eMissionMainType type, int id) { return ClaimBox(type, id); });
    gate.On(IMissionServer::OneKeyGetDailyReward, [this](eMissionMainType type) {
        List<int> claimed;
        for (const int id : Claimable(type))
            if (Claim(type, id))
                claimed.Add(id);
        return claimed;
    });
    gate.On(IMissionServer::OneKeyGetAchieveReward, [this](const List<int>& missions) {
        List<int> claimed;
        for (const int id : missions)
            if (Claim(eMissionMainType::AchieveMent, id))
                claimed.Add(id);
        return claimed;
    });
}

Ref<MissionData> MissionAnswers::Data(eMissionMainType type) {
    Ref<MissionData>& data = db->missionDatas.GetOrAdd(type);
    if (!data)
        data = New<MissionData>();
    return data;
}

Ref<MissionActiveCountData> MissionAnswers::Boxes(eMissionMainType type) {
    Ref<MissionActiveCountData>& boxes = db->missionActiveCountDatas.GetOrAdd(type);
    if (!boxes) {
        boxes = New<MissionActiveCountData>();
        const bool achievements = type == eMissionMainType::AchieveMent;
        const SampleTable& rows = server.Table(achievements ? "Achievement_count" : "Daily_count");
        const int kind = type == eMissionMainType::Week ? 2 : 1;
        for (const int id : rows.ids())
            if (achievements || rows.Int(id, "type") == kind) {
                const Ref<MissionActiveCountItemData> box = New<MissionActiveCountItemData>();
                box->id = id;
                boxes->items.Add(box);
            }
    }
    return boxes;
}

bool MissionAnswers::Done(eMissionMainType type, int id) const {
    const SampleTable& missions = server.Table(FileOf(type));
    if (!IsMainType(type) || !missions.HasRow(id))
        return false;
    // The daily file holds the weekly missions too, told apart by their "type".
    if (FileOf(type) == std::string("Daily") && missions.Int(id, "type") != (type == eMissionMainType::Week ? 2 : 1))
        return false;
    const List<int> appear = ConditionsOf(missions.Text(id, "appear_condition"));
    const List<int> reach = ConditionsOf(missions.Text(id, "reach_condition"));
    // A mission waits for the one before it in its chain.
    const Ref<MissionData> data = db->missionDatas.Get(type);
    if (!PreQuestCollected(missions.Int(id, "pre_quest_id"), data ? data->finished : List<int>()))
        return false;
    // A mission that does not run, as one without conditions or whose conditions' periods are over, is not listed,
    // nor paid.
    const Ref<StatisticsAnswers> counters = server.Get<StatisticsAnswers>();
    return IsRunning(appear, reach, [&](int condition) { return counters->Running(condition); }) &&
           IsComplete(appear, reach, [&](int condition) { return counters->Finished(condition); });
}

List<int> MissionAnswers::Claimable(eMissionMainType type) const {
    const SampleTable& missions = server.Table(FileOf(type));
    const Ref<MissionData> data = db->missionDatas.Get(type);
    const int kind = type == eMissionMainType::Week ? 2 : 1;
    List<int> open;
    for (const int id : missions.ids()) {
        if (FileOf(type) == std::string("Daily") && missions.Int(id, "type") != kind)
            continue;
        if ((!data || !data->finished.Contains(id)) && Done(type, id))
            open.Add(id);
    }
    return open;
}

bool MissionAnswers::Claim(eMissionMainType type, int id) {
    // Done first, so that a kind the client made up gets no record.
    if (!Done(type, id))
        return false;
    const Ref<MissionData> data = Data(type);
    if (data->finished.Contains(id))
        return false;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(server.Table(FileOf(type)).Int(id, "reward"));
    if (!rewards->Fits(given))
        return false;
    data->finished.Add(id);
    rewards->Grant(given);
    return true;
}

Ref<GetMisssRewardResult> MissionAnswers::ClaimBox(eMissionMainType type, int id) {
    const Ref<GetMisssRewardResult> result = New<GetMisssRewardResult>();
    if (type == eMissionMainType::TimeLimit || !IsMainType(type))
        return result;
    const bool achievements = type == eMissionMainType::AchieveMent;
    const SampleTable& boxes = server.Table(achievements ? "Achievement_count" : "Daily_count");
    const SampleTable& missions = server.Table(FileOf(type));
    const Ref<MissionData> data = Data(type);
    int points = 0;
    for (const int mission : data->finished)
        if (missions.HasRow(mission) &&
            (achievements || missions.Int(mission, "type") == (type == eMissionMainType::Week ? 2 : 1)))
            points += missions.Int(mission, "active_point");
    for (const Ref<MissionActiveCountItemData>& box : Boxes(type)->items) {
        const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
        if (box->id != id || box->bgot_reward || !boxes.HasRow(id) || !BoxOpens(points, boxes.Int(id, "active_count")))
            continue;
        const List<Reward> given = rewards->RewardsAtTurn(boxes.Int(id, "reward"));
        if (!rewards->Fits(given))
            continue;
        box->bgot_reward = true;
        result->succeed = true;
        result->rewardSet = rewards->Book(given);
    }
    return result;
}

void MissionAnswers::OnNewCharacter(DateTime) {
    db->missionDatas.Clear();
    db->missionActiveCountDatas.Clear();
    Data(eMissionMainType::Daily);
    Data(eMissionMainType::AchieveMent);
    for (const auto type : {eMissionMainType::Daily, eMissionMainType::Week, eMissionMainType::AchieveMent})
        Boxes(type);
    const Ref<StatisticsAnswers> counters = server.Get<StatisticsAnswers>();
    for (const auto& [statistics, count] : PlayedBefore)
        counters->Count(statistics) = 0;
}

void MissionAnswers::OnRefresh(int refreshId) {
    // The daily and the weekly missions start again at the same refresh row as their counters (StatisticsAnswers),
    // which are told of it first: a mission emptied before its counter is cleared could be claimed again on the count
    // of the period before.
    const auto empty = [this](eMissionMainType type) {
        db->missionDatas.Set(type, New<MissionData>());
        db->missionActiveCountDatas.Remove(type);
        Boxes(type);
    };
    // At the refresh rows of the missions' values.
    const bool daily = refreshId == server.Value(rows::ResetDailyMissionID, rows::DailyResetOtherwise);
    const bool weekly = refreshId == server.Value(rows::ResetWeekMissionID, rows::WeeklyResetOtherwise);
    if (daily)
        empty(eMissionMainType::Daily);
    if (weekly)
        empty(eMissionMainType::Week);
    if (daily || weekly)
        gate.Push(IMissionClient::Init, db);
}

} // namespace game::standin
