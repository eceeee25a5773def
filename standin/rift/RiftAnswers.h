#pragma once

#include "base/Dict.h"
#include "records/rift/Challenge.h"
#include "records/rift/Rooms.h"
#include "records/rift/ShiKongLieXiData.h"

#include "standin/server/Answers.h"
#include "standin/server/Calendar.h"

#include <optional>

namespace game::battle {
class PlaceFightData;
}

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::standin {

/// The rift: a centre at application 9, map 1 with a low room of five seats and a group of two small rooms of four
/// and a middle one of six, map 2 behind its closed system, whose entry and seats are refused until it opens. Two
/// players hold seats, in the first small room (for 90 seconds) and in the middle room (for ten minutes); a seat reads
/// empty once its holder's end has passed on the clock. A challenge meets a changed seat when the holder is not the one
/// challenged, and is otherwise fought: the rift's team (at first the main line's heroes) against the holder's heroes,
/// or against the room's monsters for an empty seat; a friend who agreed to help fights with his own heroes in the rift
/// team's place, and has spent one of the helps that he may give a day, which his entry among the candidates shows and
/// without which he is not invited. A won fight takes the seat, with a drop, for the map's whole time, protected for an
/// hour. Time cards spend the rift's currency; a hold's end pushes its end and, once its rewards are fetched, the used
/// time, each day charged with its own part of the hold. Challenges and time cards go by the rift's rules
/// (modes/rift/api/RiftRules.h) as the room asks them, in the rift's period of the period table: a challenge waits for
/// the hold to end, and for an hour of the day's on-hook time, which the rift's day gives back with the day's helps; a
/// card lengthens the protection as the room counts it.
///
/// A held seat earns by the hour, as the room shows it: the income row that its kind names (`IncomeId`) gives two
/// incomes, `rewardID` and `Dropid1`, each paid for every whole hour held, up to the hold's end, at the count that the
/// room shows for that reward (its kind's `show_reward_min` to `show_reward_max`, drawn evenly, both included, for each
/// thing that the reward gives), and `Dropid2`, the drop of a won seat and of each boss that falls in the room, once a
/// minute at most (rift::DropSeconds after the last, or after the seat was taken). An
/// income that the room does not show pays its reward as its row stands. What is earned waits for the room's panel,
/// and the seat's record, pushed at each hour, holds the whole hold's.
class RiftAnswers final : public Answers {
public:
    static constexpr int CentreId = 9;
    static constexpr int FirstHolderSeconds = 90;
    static constexpr int SecondHolderSeconds = 600;
    static constexpr int TeamID = 7;

    struct Holder {
        Ref<PlayerInfo> player;
        List<Ref<hero::HeroBattleDataExt>> heroes;
        int endTime = 0;
        int safeTime = 0;
    };
    struct Room {
        Guid guid;
        int kind = 0;
        bool pvp = true;
        List<std::optional<Holder>> seats;
    };

    explicit RiftAnswers(GameServer& server);

    /// From the selection on, the rift's period's start and end are pushed as they come.
    void PushOnSelection() override;
    /// The rift's day gives back the day's on-hook time and helps, at its row of the refresh table.
    void OnRefresh(int refreshId) override;
    /// Where the values name a row of the refresh table that the table lacks, the rift's day turns at midnight.
    void OnNewDay(DateTime today) override;
    /// The rift's period is worked out again when the value or the period table is set, and its day's row when the
    /// value or the refresh table is.
    void OnTableSet(const std::string& name) override;
    /// The player holds seat `pos` of the room at that place of map 1 from the start, as a won challenge leaves it,
    /// taken so many seconds ago.
    void HoldAtStart(int roomIndex, int pos, int secondsAgo = 0);
    /// Ends the player's hold now, as its time running out would.
    void EndHoldNow();
    /// A friend of that name asks for help.
    void PushInvitation(const std::string& name);
    /// That player agrees to help, which spends one of the helps he may give today.
    void PushAgreed(ObjectNetGuid helper);

    const Ref<rift::ShiKongLieXiData> db;
    /// By map: the low rooms first, then the group's.
    Dict<int, List<Guid>> maps;
    Dict<Guid, Room> rooms;
    /// What the held seat has earned and not yet collected, as the room's panel lists it.
    Ref<RewardSet> waiting = New<RewardSet>();
    /// Adds to what waits an hour's earnings or a drop, which a collection gives whole or leaves waiting.
    void Wait(const List<Reward>& part);
    /// What the held seat has earned by now and waits, part by part (its hours and its drops), for a report of it.
    const List<List<Reward>>& WaitingParts();
    /// How many collections have been made: what waits changes otherwise only by being added to.
    int Collections() const { return collections; }
    /// Collects the first parts of what waits, as many as a report showed, where no collection has been made since;
    /// only booked, for an answer that shows them in its own way. The caller weighs them first.
    void CollectReported(int parts, int collectionsSeen);
    /// The last seat fight, won or lost.
    Ref<battle::PlaceFightData> lastFight;

private:
    static int Now();
    /// Reads the rift's period, as the values name it, once.
    void WorkOutPeriod();
    /// Reads the row of the refresh table at which the rift's day turns, as the values name it: a row that the table
    /// lacks is told in a line, and the day then turns at midnight.
    void WorkOutDay();
    /// The rift's day turns: the on-hook time and the helps are given back.
    void TurnDay();
    /// Whether the rift's period runs.
    bool Open() const;
    /// Whether the map's system is open to the player, as the maps ask it; a map without a row has no condition.
    bool MapOpen(int map) const;
    /// Whether the player holds a seat, or a seat whose end's rewards wait to be fetched.
    bool Holding() const;
    /// The helps that another player may still give today, as his entry among the candidates shows them.
    int HelpsLeftOf(Guid player) const;
    /// Whole hours of the day's on-hook time left, as the seats count them.
    int HoursLeft() const;
    Ref<rift::AllRoomDataResult> Group(int map, Guid held);
    Ref<rift::PlayerRoomData> RoomOf(Guid guid);
    Ref<rift::UseTimeCardResult> UseTimeCard(Guid room);
    Ref<rift::ChallengeResult> Challenge(int map, int kind, Guid room, ObjectNetGuid helper, int pos, Guid enemy,
                                         bool hasPlayer);
    /// Seats the player there as a won fight does, for the map's whole time, and keeps the record of the hold.
    Ref<rift::ShiKongLieXiRewardItem> TakeSeat(int map, Room& room, int pos);
    /// The heroes of the rift team, as the seat they hold shows them.
    List<Ref<hero::HeroBattleDataExt>> OwnTeam() const;
    /// The heroes that a helper lends: his own team, place by place, as his card shows it; none from a stranger.
    List<Ref<hero::HeroBattleDataExt>> HelperHeroes(Guid helper) const;
    Ref<rift::RoomSlotData> SlotOf(const std::optional<Holder>& holder) const;
    bool Alive(const std::optional<Holder>& holder) const { return holder && holder->endTime > Now(); }
    /// That column of the income row that the room kind names; 0 where the tables lack either.
    int IncomeOf(int kind, const char* column) const;
    /// One hour's income of a seat of that kind, its counts drawn from this thread's numbers, with the privilege's
    /// share at that rate of each income that the room shows.
    List<Reward> HourOfIncome(int kind, float shareRate = 0) const;
    /// The rate of the rift privilege that the player holds; 0 without one.
    float PrivilegeRate() const;
    int PrivilegeSecondsADay() const;
    /// Books the whole hours that the held seat has earned since the last, into what waits and the hold's rewards, and
    /// pushes the seat's record.
    void Earn();
    /// The seconds from now for which the held seat's privilege still runs, as the stand-in will pay them: the record
    /// keeps its seconds as of its last paid hour, which a clock set back has still to come back to.
    int PrivilegeLeftNow() const;
    /// The held seat's record as it stands now, its privilege seconds those left now, as the client is sent it.
    Ref<rift::ShiKongLieXiRewardItem> SeatRecordNow() const;
    /// Sends the client the held seat's record as it stands now, once it is in.
    void PushSeatRecord();
    /// Gives what waits, part by part: a part that would not be booked whole keeps waiting, to be collected later,
    /// and holds back none of the others.
    void CollectWaiting();
    void MakeRoom(int map, int kind, bool pvp);
    Holder Simulated(const std::string& name, int seconds, int firstCard);
    void Tick();

    /// The rift's period; none when the period table lacks it, which keeps the rift closed.
    std::optional<PeriodSchedule> period;
    PeriodTurns periodTurns;
    bool selected = false;
    /// When the hours used today are next pushed after a login; none once they have been.
    std::optional<int> hoursDueAt;
    /// When the rift's day that runs began, as the stand-in told it, or as it stood when the stand-in started; 0 where
    /// the refresh table names no time for it.
    int dayBegan = 0;
    /// The row of the refresh table at which the rift's day turns; none where the values name one that the table
    /// lacks, and the day turns at midnight.
    std::optional<int> dayRow;
    bool hookEndPushed = false;
    /// What waits, part by part as it came: each hour's earnings and each drop.
    List<List<Reward>> waitingParts;
    int collections = 0;
    /// The helps that other players gave today, by player.
    Dict<Guid, int> helpsGiven;
    std::optional<Guid> usedTimePending;
};

} // namespace game::standin
