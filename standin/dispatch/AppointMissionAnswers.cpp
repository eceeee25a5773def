/*
 * Offers dispatch missions, sends heroes out on them, times and pays them, and counts experience
 * toward the mission level. A mission turns from an offer (NoStarted) to one under way (ON)
 * through Dispatch or SendAt, becomes an offer again when given up, and leaves the list through
 * Fetched, which Finish and FetchBooked share. Its end is lastAppointTime plus Duration, in
 * seconds of the local clock, and FinishNow works by moving that start back. Rewards are rolled
 * once for a sending and held in `earned` under the mission's guid until Dispatch or Fetched drops
 * them.
 */
#include "standin/dispatch/AppointMissionAnswers.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "heroes/hero/api/HeroShares.h"
#include "records/appointment/Remote.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "social/dispatch/api/BattleLimitRules.h"
#include "social/dispatch/api/FinishNowPrice.h"
#include "social/dispatch/api/MissionRewardRules.h"
#include "social/dispatch/api/QuestLevelRules.h"
#include "social/dispatch/api/RequestRows.h"
#include "social/dispatch/api/ValueRows.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/ClientRows.h"
#include "tables/rows/heroes/hero_ITEM.h"

#include <random>

namespace game::standin {
namespace {

using namespace appointment;
using Verdict = AppointMissionEnum::MissionVerifyError;
using Currency = MoneyAnswers::Currency;

constexpr int StartingLevel = 2;
// Caps the whole list when it is drawn, the missions under way included.
constexpr int MissionsOffered = 5;
constexpr int Day = 86400;

} // namespace

// The level in use is set before DrawList, since Offer stamps it on every mission. The hero
// answers must already hold heroes 1006 and 1009, and the quest table a row of rarity 0, because
// the mission under way is built from them without a check.
AppointMissionAnswers::AppointMissionAnswers(GameServer& server) : Answers(server) {
    db->questLvID = db->questUseLvID = StartingLevel;
    db->questLvExp = 40;
    db->maxCount = db->leftCount = Allowance();
    DrawList();
    // One is under way, since the two heroes left a moment before the login.
    const Ref<DBAppointMission> convoy = db->allAppointMission.Values().Last();
    convoy->state = AppointMissionEnum::State::ON;
    for (const int hero : {1006, 1009})
        convoy->heroLst.Add(server.Get<HeroAnswers>()->Find(hero)->dbhero->guid);
    convoy->lastAppointTime = Now() - 60;

    gate.On(IAppointMissionServer::GetAllAppointMission, [this] { return db; });
    gate.On(IAppointMissionServer::ResetMissions, [this]() -> Ref<AppointMissionData> {
        if (!this->server.Get<MoneyAnswers>()->Spend(Currency::AppointMissionResetNum, 1)) {
            gate.Push(IAppointMissionClient::VerifyCallBack, Verdict::DayResetTimesHasLimitError);
            return nullptr;
        }
        // A paid reset gives a new list and the allowance back; a change of level only offers other missions.
        DrawList();
        // Counted before the allowance is read, because the count picks the row: the first reset
        // reads the row after FirstMaxCount, not FirstMaxCount itself.
        ++db->times;
        db->maxCount = db->leftCount = Allowance();
        return db;
    });
    gate.On(IAppointMissionServer::AppointMission, std::bind_front(&AppointMissionAnswers::Dispatch, this));
    gate.On(IAppointMissionServer::FinishAppointMission, std::bind_front(&AppointMissionAnswers::Finish, this));
    gate.On(IAppointMissionServer::GiveUpAppointMission, [this](Guid guid) -> Ref<FinishMissionData> {
        const Ref<DBAppointMission> mission = Find(guid);
        if (!mission || mission->state != AppointMissionEnum::State::ON)
            return nullptr;
        // The mission keeps its guid and becomes an offer again. The allowance is untouched, as it
        // is Fetched that lowers it, and a reward already rolled for this sending is dropped when
        // Dispatch sends the mission again.
        mission->state = AppointMissionEnum::State::NoStarted;
        mission->heroLst.Clear();
        gate.Push(IAppointMissionClient::VerifyCallBack, Verdict::GiveUpSuc);
        const auto answer = New<FinishMissionData>();
        answer->guid = guid;
        answer->leftCount = db->leftCount;
        return answer;
    });
    gate.On(IAppointMissionServer::CompleteImmediatelyAppointMission,
            std::bind_front(&AppointMissionAnswers::FinishNow, this));
    gate.On(IAppointMissionServer::ChangeHighQuest, std::bind_front(&AppointMissionAnswers::SwapForElite, this));
    gate.On(IAppointMissionServer::ChangeLv, [this](bool up) -> Ref<AppointMissionData> {
        // Only to a level of a row, as the client asks; a refusal has no answer and changes nothing.
        const int inUse = dispatch::LevelInUse(db->questLvID, up);
        if (!this->server.Table("questlv").HasRow(inUse))
            return nullptr;
        db->questUseLvID = inUse;
        // The offers carry the level at which they were made, so they are drawn anew for the new
        // one; missions under way keep their old level, and with it their duration and rewards.
        DrawList();
        return db;
    });
}

void AppointMissionAnswers::OnNewCharacter(DateTime) {
    db->questLvExp = 0;
    // The list itself stays: a mission under way turns back into an offer, which also frees its
    // heroes for Dispatch.
    for (const Ref<DBAppointMission>& mission : db->allAppointMission.Values())
        if (mission->state == AppointMissionEnum::State::ON) {
            mission->state = AppointMissionEnum::State::NoStarted;
            mission->heroLst.Clear();
            mission->lastAppointTime = 0;
        }
}

// Seconds of the local clock as an int, the unit of lastAppointTime; whatever is compared with
// that field must be in the same unit.
int AppointMissionAnswers::Now() {
    return static_cast<int>(TimeInfo(Clock::Current().LocalNow()).totalSecondL);
}

// Makes a mission at the level in use but does not list it; the caller adds it. The guid comes
// from a running counter padded to twelve digits, so that a count of 3 ends in 000000000003 and
// two offers of the same quest stay apart.
Ref<DBAppointMission> AppointMissionAnswers::Offer(int cardId) {
    const auto mission = New<DBAppointMission>();
    mission->guid = Guid::Parse(Format("00000043-0000-4000-8000-{0:D12}", ++drawn));
    mission->cardId = cardId;
    mission->level = db->questUseLvID;
    mission->request = SaturateToInt(Cell("quest", cardId, "request"));
    mission->create_time = Clock::Current().LocalNow();
    return mission;
}

int AppointMissionAnswers::Allowance() const {
    // The row of the resets made so far, the last row counting for every reset beyond it.
    const int resets = std::clamp(
        db->times, 0, std::max(server.Value(dispatch::rows::RestTimesLimit, dispatch::rows::ResetsOtherwise), 0));
    return std::max(server.Value(dispatch::rows::FirstMaxCount + resets, dispatch::rows::MaxCountOtherwise), 0);
}

void AppointMissionAnswers::DrawList() {
    // The offers are replaced; the missions under way go on, with their heroes.
    for (const Ref<DBAppointMission>& mission : db->allAppointMission.Values())
        if (mission->state != AppointMissionEnum::State::ON)
            db->allAppointMission.Remove(mission->guid);
    // Takes the quests of rarity 0 in the table's order, without chance, until the list is full.
    // With one mission under way there is room for four offers, and its quest may be among them
    // again.
    const SampleTable& quests = server.Table("quest");
    for (const int id : quests.ids())
        if (quests.Int(id, "rarity") == 0 && db->allAppointMission.Count() < MissionsOffered) {
            const Ref<DBAppointMission> mission = Offer(id);
            db->allAppointMission.Add(mission->guid, mission);
        }
}

int AppointMissionAnswers::Running() const {
    int running = 0;
    for (const Ref<DBAppointMission>& mission : db->allAppointMission.Values())
        running += mission->state == AppointMissionEnum::State::ON ? 1 : 0;
    return running;
}

Ref<DBAppointMission> AppointMissionAnswers::Find(Guid guid) const {
    return db->allAppointMission.Get(guid);
}

// A missing row reads as 1, which leaves a product of factors unchanged. A cell that is there must
// hold a number, or std::stof throws.
float AppointMissionAnswers::Cell(const std::string& table, int id, const std::string& column) const {
    const SampleTable& rows = server.Table(table);
    return rows.HasRow(id) ? std::stof(rows.Text(id, column)) : 1;
}

// The -1 for a hero that the player does not own is also the ownership test of Dispatch, which
// takes values from 0 up.
int64_t AppointMissionAnswers::HeroBattleValue(Guid guid) const {
    const Ref<hero::DBHeroData>* owned = server.Get<HeroAnswers>()->heroes->allHeroData.Find(guid);
    if (!owned || !*owned)
        return -1;
    // The hero's value before its skills, then with them, as the client's hero computes it.
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    const auto original =
        static_cast<double>(battle::PlaceFightEnum::GetCombatPower(battles->Attributes(**owned).final, 1));
    return SaturateToLong(battle::PlaceFightEnum::CalculatePowerBySkills(original, battles->Skills(**owned)));
}

// The quest's time in seconds, scaled by three factors: 3600 with a level factor of 1, a position
// factor of 1.5 and a count factor of 0.5 gives 2700. It uses the level stamped on the mission, so
// a later change of level does not move the end of one under way.
int AppointMissionAnswers::Duration(const DBAppointMission& mission) const {
    const float position =
        Cell("timefactor", SaturateToInt(Cell("quest", mission.cardId, "position")), "timeposfactor");
    const float count = Cell("timefactor", SaturateToInt(Cell("quest", mission.cardId, "players")), "timecountfactor");
    return SaturateToInt(Cell("questlv", mission.level, "timelvfactor") * position * count *
                         Cell("quest", mission.cardId, "time"));
}

// The checks run from the mission to the allowance, the heroes and their battle value. Each
// refusal pushes its own verdict and returns null, and nothing is written until all have passed.
Ref<AppointMissionData> AppointMissionAnswers::Dispatch(const Ref<AppointData>& request) {
    const Ref<DBAppointMission> mission = request ? Find(request->appointMissionGuid) : nullptr;
    if (!mission || mission->state != AppointMissionEnum::State::NoStarted) {
        gate.Push(IAppointMissionClient::VerifyCallBack, Verdict::MissionNotExist);
        return nullptr;
    }
    // Every mission under way is one of the allowance, which it takes when it is fetched.
    if (Running() >= db->leftCount) {
        gate.Push(IAppointMissionClient::VerifyCallBack, Verdict::MaxCountError);
        return nullptr;
    }
    // Each of the mission's places takes one hero of the player's own, once, who is not away on another.
    List<Guid> away;
    for (const Ref<DBAppointMission>& other : db->allAppointMission.Values())
        if (other->state == AppointMissionEnum::State::ON)
            away.AddRange(other->heroLst);
    List<Guid> heroes;
    for (const Guid guid : request->heroGuiIdLst)
        if (HeroBattleValue(guid) >= 0 && !heroes.Contains(guid) && !away.Contains(guid))
            heroes.Add(guid);
    // A hero who is repeated, away or not owned was left out above, so the counts differ and the
    // whole request is refused instead of a smaller team being sent. Past this point the filtered
    // list and the request's list are the same.
    if (heroes.Count() != request->heroGuiIdLst.Count() ||
        heroes.Count() != SaturateToInt(Cell("quest", mission->cardId, "players"))) {
        gate.Push(IAppointMissionClient::VerifyCallBack, Verdict::HeroNumNotEnoughError);
        return nullptr;
    }
    // Together they reach the mission's battle value, as the client's panel sums it.
    int64_t total = 0;
    for (const Guid guid : heroes)
        total += HeroBattleValue(guid);
    const int limit = dispatch::BattleLimit(Cell("quest", mission->cardId, "power"),
                                            SaturateToInt(Cell("questlv", mission->level, "power_normal")));
    if (!dispatch::ReachesBattleLimit(total, limit)) {
        gate.Push(IAppointMissionClient::VerifyCallBack, Verdict::HeroBattleNotEnoughError);
        return nullptr;
    }
    mission->state = AppointMissionEnum::State::ON;
    mission->heroLst = request->heroGuiIdLst;
    mission->lastAppointTime = Now();
    // The guid may have been sent before and given up. Rewards rolled then belong to that team,
    // and the bonus and the fragment chance depend on who goes now.
    earned.Remove(mission->guid);
    return db;
}

void AppointMissionAnswers::Finish(Guid guid) {
    const Ref<DBAppointMission> mission = Find(guid);
    if (!mission || mission->state != AppointMissionEnum::State::ON) {
        gate.Push(IAppointMissionClient::VerifyCallBack, Verdict::MissionFetchedError);
        return;
    }
    // The mission is done at the very second its duration is reached: with 2700, an elapsed time
    // of 2699 is refused and 2700 passes.
    if (Now() - mission->lastAppointTime < Duration(*mission)) {
        gate.Push(IAppointMissionClient::VerifyCallBack, Verdict::TimeTooShortError);
        return;
    }
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    // The roll is kept under the guid, so a fetch refused below pays the same rewards when it is
    // tried again.
    const List<Reward> given = Earned(*mission);
    // A reward that would not be booked whole leaves the mission running, to be fetched later.
    if (!rewards->Fits(given)) {
        gate.Push(IAppointMissionClient::VerifyCallBack, Verdict::MissionFetchedError);
        return;
    }
    rewards->Grant(given);
    Fetched(mission);
}

// The start of the span is left out and its end counted, so that adjoining spans report a mission
// once. One sent at 1000 for 600 seconds ends at 1600: it is in the span from 1500 to 1600 and not
// in that from 1600 to 1700.
List<Guid> AppointMissionAnswers::EndedBetween(int from, int to) const {
    List<Guid> ended;
    for (const Ref<DBAppointMission>& mission : db->allAppointMission.Values()) {
        const int64_t end = int64_t{mission->lastAppointTime} + Duration(*mission);
        if (mission->state == AppointMissionEnum::State::ON && end > from && end <= to)
            ended.Add(mission->guid);
    }
    return ended;
}

// Does not ask whether the mission has ended. The first call rolls the rewards and stores them,
// which fixes what the fetch will pay.
List<Reward> AppointMissionAnswers::EarnedBy(Guid guid) {
    const Ref<DBAppointMission> mission = Find(guid);
    return mission && mission->state == AppointMissionEnum::State::ON ? Earned(*mission) : List<Reward>{};
}

// Holds to the same state and time as Finish, but reports a refusal by its result instead of a
// verdict, pays through Book instead of Grant, and does not ask Fits itself.
bool AppointMissionAnswers::FetchBooked(Guid guid) {
    const Ref<DBAppointMission> mission = Find(guid);
    if (!mission || mission->state != AppointMissionEnum::State::ON ||
        Now() - mission->lastAppointTime < Duration(*mission))
        return false;
    server.Get<RewardAnswers>()->Book(Earned(*mission));
    Fetched(mission);
    return true;
}

// Sends heroes without the checks of Dispatch: neither the allowance nor the number of heroes nor
// their battle value is looked at. The heroes must be owned, as they are looked up without a test,
// and `second` is in the unit of Now().
void AppointMissionAnswers::SendAt(int cardId, const List<int>& heroes, int second) {
    // The offered mission of that kind, or else a new one.
    Ref<DBAppointMission> mission;
    for (const Ref<DBAppointMission>& offered : db->allAppointMission.Values())
        if (!mission && offered->cardId == cardId && offered->state == AppointMissionEnum::State::NoStarted)
            mission = offered;
    // The added mission may take the list past MissionsOffered, which is applied in DrawList
    // alone.
    if (!mission) {
        mission = Offer(cardId);
        db->allAppointMission.Add(mission->guid, mission);
    }
    mission->state = AppointMissionEnum::State::ON;
    for (const int hero : heroes)
        mission->heroLst.Add(server.Get<HeroAnswers>()->Find(hero)->dbhero->guid);
    mission->lastAppointTime = second;
}

// The caller's Ref keeps the mission alive after it leaves the list, so GainExperience can still
// read its quest.
void AppointMissionAnswers::Fetched(const Ref<DBAppointMission>& mission) {
    const Guid guid = mission->guid;
    earned.Remove(guid);
    db->allAppointMission.Remove(guid);
    // Kept to compare at the end, so that the level is pushed only when the level, the experience
    // or the level in use has changed.
    const int level = db->questLvID, experience = db->questLvExp, inUse = db->questUseLvID;
    // Before the replacement, which a rise offers at the new level in use.
    GainExperience(*mission);
    db->leftCount = std::max(db->leftCount - 1, 0);
    const auto finished = New<FinishMissionData>();
    finished->guid = guid;
    // The last of the allowance leaves the list shorter, until a reset.
    if (db->leftCount > 0) {
        finished->addMission = Offer(mission->cardId);
        db->allAppointMission.Add(finished->addMission->guid, finished->addMission);
    }
    finished->leftCount = db->leftCount;
    gate.Push(IAppointMissionClient::NotifyMissionFinished, finished);
    if (db->questLvID != level || db->questLvExp != experience || db->questUseLvID != inUse)
        gate.Push(IAppointMissionClient::NotifyMissionLevel, db->questLvID, db->questLvExp, db->questUseLvID);
}

// Adds up the base reward, the bonus when the team meets the quest's request, and a hero fragment
// by chance. The first two are scaled by the mission's level; the fragment is not.
List<Reward> AppointMissionAnswers::Earned(const DBAppointMission& mission) {
    // Worked out once for each mission, so that whatever shows it before the fetch (the offline report) shows what the
    // fetch then pays.
    if (const List<Reward>* known = earned.Find(mission.guid))
        return *known;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    // The level scales a reward row as the mission's tip shows it; a row below 1 shows and gives nothing.
    const auto scaled = [&](const char* rewardColumn, const char* factorColumn) {
        const int rewardId = SaturateToInt(Cell("quest", mission.cardId, rewardColumn));
        const auto row = New<RewardSet>();
        if (rewardId >= 1)
            rewards->Combine(*row, rewards->RewardsAtTurn(rewardId));
        return (*row * Cell("questlv", mission.level, factorColumn))->rewards;
    };
    List<Reward> earnedNow = scaled("reward1", "normalCount");
    const List<dispatch::HeroTraits> sent = SentTraits(mission);
    // A quest without a request row is met by no one.
    const std::optional<dispatch::SpecialRequest> request =
        RequestOf(SaturateToInt(Cell("quest", mission.cardId, "request")));
    if (request && dispatch::RequestMet(*request, sent))
        earnedNow.AddRange(scaled("reward2", "specialCount"));
    // A looser test than the bonus: one fitting hero is enough here, while RequestMet weighs the
    // whole team. It feeds the fragment chance.
    const bool oneFits =
        request && sent.Exists([&](const dispatch::HeroTraits& hero) { return FitsRequest(*request, hero); });
    const int chance = dispatch::FragmentChance(
        server.Value(dispatch::rows::RewardProbability, dispatch::rows::FragmentChanceOtherwise), sent.Count(),
        server.Value(dispatch::rows::SpProbability, dispatch::rows::FragmentBonusOtherwise), oneFits);
    if (dispatch::FragmentWon(chance, std::uniform_int_distribution(0, 99)(random)))
        earnedNow.AddRange(rewards->RewardsAtTurn(dispatch::HeroFragmentRewardID));
    // Stored even when it is empty, since an entry is what tells a later call not to roll again.
    earned.Set(mission.guid, earnedNow);
    return earnedNow;
}

// None both for the id -1 and for an id without a row; Earned then gives neither the bonus nor the
// raised chance of a fitting hero.
std::optional<dispatch::SpecialRequest> AppointMissionAnswers::RequestOf(int requestId) const {
    // By the client's binding, whose empty cell asks for any.
    const Ref<dispatch::request_ITEM> row =
        requestId == -1 ? nullptr : ClientRow<dispatch::request_ITEM>(server.Table("request"), requestId);
    if (!row)
        return std::nullopt;
    return dispatch::RequestOfRow(*row);
}

List<dispatch::HeroTraits> AppointMissionAnswers::SentTraits(const DBAppointMission& mission) const {
    const SampleTable& heroRows = server.Table("hero");
    List<dispatch::HeroTraits> sent;
    // A hero no longer owned is skipped and does not count toward the fragment chance; an owned
    // one without a table row still counts, with all traits but the card at 0.
    for (const Guid guid : mission.heroLst) {
        const Ref<hero::DBHeroData>* owned = server.Get<HeroAnswers>()->heroes->allHeroData.Find(guid);
        if (!owned || !*owned)
            continue;
        // As the client's hero reads its row; a card without one has no traits.
        const int card = (*owned)->dbhero->cardId;
        const Ref<hero_ITEM> row = ClientRow<hero_ITEM>(heroRows, card);
        sent.Add({.card = card,
                  .gender = row ? row->gender : 0,
                  .job = row ? row->job : 0,
                  .from = row ? row->from : 0,
                  .species = row ? row->species : 0,
                  .country = row ? row->country : 0});
    }
    return sent;
}

// Adds the quest's minutes to the experience and climbs as many levels as that pays for. If level
// 2 needs 100 and the next row 200, then 40 and a quest of 5400 seconds make 130, which ends on
// the next level with 30.
void AppointMissionAnswers::GainExperience(const DBAppointMission& mission) {
    const SampleTable& levels = server.Table("questlv");
    if (!levels.HasRow(db->questLvID))
        return; // a level that the rows do not know: nothing to count toward
    const List<int> order = levels.ids();
    const SampleTable& quests = server.Table("quest");
    // Whole minutes of the quest's own time, without the factors of Duration; a rest below 60
    // seconds is dropped, so 90 seconds count as 1.
    const int minutes = quests.HasRow(mission.cardId) ? std::max(quests.Int(mission.cardId, "time"), 0) / 60 : 0;
    int level = db->questLvID;
    int64_t experience = std::max(db->questLvExp, 0) + int64_t{minutes};
    for (;;) {
        const int needed = levels.Int(level, "exp");
        const int at = order.IndexOf(level);
        // Asked before the experience is compared, because the cell of the highest level is a mark
        // and not an amount to reach.
        if (dispatch::IsHighestLevel(needed)) {
            experience = 0;
            break;
        }
        // The last row without that mark has no level to rise to, so the experience stops at what
        // the row asks for.
        if (at + 1 >= order.Count()) {
            experience = std::min<int64_t>(experience, needed);
            break;
        }
        if (experience < needed)
            break;
        // Reaching the amount exactly is enough to rise, with 0 left over. The next level is the
        // next row and not the number plus one, and each pass moves one row on, so the loop ends
        // at the last row at the latest.
        experience -= needed;
        level = order[at + 1];
    }
    // The level in use stays the highest, or the one below it.
    if (level != db->questLvID)
        db->questUseLvID = std::max(dispatch::LevelInUse(level, db->questUseLvID >= db->questLvID), 1);
    // Written after the level in use is worked out, which compares with the old level to tell
    // whether the player was using the highest one.
    db->questLvID = level;
    // Fits an int: each way out of the loop leaves 0 or a value no greater than the row's own int.
    db->questLvExp = static_cast<int>(experience);
}

// A refusal returns the answer without isSuc set, not null, and leaves the mission as it was.
Ref<ImmediatelyFinishMissionData> AppointMissionAnswers::FinishNow(Guid guid) {
    const auto answer = New<ImmediatelyFinishMissionData>();
    const Ref<DBAppointMission> mission = Find(guid);
    if (!mission || mission->state != AppointMissionEnum::State::ON)
        return answer;
    // A mission already past its end has 0 seconds left, not a negative time to price.
    const int left = std::max(Duration(*mission) - (Now() - mission->lastAppointTime), 0);
    // The price that the box asked. A row that cannot price the time left (no time, or less) makes a price below 0,
    // which is refused as the box showed it, taking nothing.
    const int price =
        dispatch::FinishNowPrice(left, server.FloatValue(dispatch::rows::ImmediatelyFinishAppointMissionMoney,
                                                         dispatch::rows::MinutesPerDiamondOtherwise));
    if (!server.Get<MoneyAnswers>()->Spend(Currency::SystemYB, price))
        return answer;
    // Pays no reward itself. The start moves back 86400 seconds, so that a following Finish finds
    // the time elapsed for a duration of up to a day.
    mission->lastAppointTime = Now() - Day;
    answer->isSuc = true;
    answer->lastAppointTime = mission->lastAppointTime;
    return answer;
}

// Exchanges an offer for a quest of rarity 1, at the price of the values. A mission under way
// cannot be swapped, since its heroes would leave the list with it.
Ref<DBAppointMission> AppointMissionAnswers::SwapForElite(Guid guid) {
    const Ref<DBAppointMission> mission = Find(guid);
    if (!mission || mission->state != AppointMissionEnum::State::NoStarted)
        return nullptr;
    const SampleTable& quests = server.Table("quest");
    // The loop runs to the end, so the last row of rarity 1 is the one offered; 0 stands for none
    // found.
    int elite = 0;
    for (const int id : quests.ids())
        if (quests.Int(id, "rarity") == 1)
            elite = id;
    // The payment is the last condition, so nothing is taken when the mission cannot be swapped or
    // no elite quest exists.
    if (elite == 0 ||
        !server.Get<MoneyAnswers>()->Spend(Currency::SystemYB, server.Value(dispatch::rows::ChangeHightQuestCost,
                                                                            dispatch::rows::EliteSwapCostOtherwise)))
        return nullptr;
    // One leaves and one comes, so the length of the list stays the same; the new mission has its
    // own guid, and the old one no longer finds anything.
    db->allAppointMission.Remove(guid);
    const Ref<DBAppointMission> swapped = Offer(elite);
    db->allAppointMission.Add(swapped->guid, swapped);
    return swapped;
}

} // namespace game::standin
