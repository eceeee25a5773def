#pragma once

#include "base/Set.h"
#include "records/system_open/SystemOpenData.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "standin/server/Answers.h"
#include "standin/server/Calendar.h"

#include <optional>
#include <utility>

namespace game::standin {

/// Every system of the sample content starts unlocked. The rotation runs as the server runs it: from the zone's
/// opening, each run of the rotation's period is the next step (the rotation's rule), counted at a login and at each
/// run; the player's windows of the rotating systems open and close with the step, and are pushed as they do. The step
/// is held once: what the client is told and what the answers refuse both read it, and a clock set back leaves it
/// where it is until its time comes again.
class SystemOpenAnswers final : public Answers {
public:
    explicit SystemOpenAnswers(GameServer& server);

    void BeforeSelection() override;
    void PushOnSelection() override;
    /// A midnight or a refresh that a poll passed: the rotation follows the clock to it first, so that the answers told
    /// after it see the step that ran at that time.
    void OnNewDay(DateTime) override;
    void OnRefresh(int) override;
    void OnTableSet(const std::string& name) override;

    /// For the next selection.
    void Lock(int systemID) { unlocked.Remove(systemID); }
    /// At once.
    void Unlock(int systemID);
    /// Whether the player has the system now, as the client is told.
    bool IsUnlocked(int systemID) const { return unlocked.Contains(systemID); }

    /// When the system's window that runs at `now` began, as the client's time manager opens it: a system of the
    /// rotation with the run of the rotation's period that began the step held, if that step names it, and one with a
    /// period of its own with that period's run, whichever began last. None while it is closed, and for a system that
    /// is always open. Before the rotation is first counted, the step is the one that counting it at `now` would hold.
    std::optional<DateTime> WindowBegan(int systemID, DateTime now);
    /// Whether the system's window runs at `now`; always for a system without a rotation or a period.
    bool InWindow(int systemID, DateTime now);

    /// The player's windows.
    const Ref<system_open::SystemOpenPublicDatas> db =
        Save<system_open::SystemOpenPublicDatas>(system_open::SystemOpenLogicId);
    /// The rotation's state as it stood at the last login or run, the same for every player; it has not run until the
    /// first login counts it. Null keeps it from being sent.
    Ref<system_open::SystemOpenTimeConfig> rotation = New<system_open::SystemOpenTimeConfig>();

private:
    /// The rows of the rotation's tables, worked out when the server is made and when one of them is set again, for
    /// the checks of every poll.
    struct Rows {
        /// The first and the last step; none without steps.
        std::optional<std::pair<int, int>> steps;
        /// The systems that each step opens, in the cell's order.
        Dict<int, List<int>> systemsOf;
        /// Every system that some step opens.
        Set<int> rotating;
        std::optional<DateTime> zoneOpened;
        /// None when the period table lacks it.
        std::optional<PeriodSchedule> rotationPeriod;
        /// The periods of the systems' own, of those whose row names one that the period table has.
        Dict<int, PeriodSchedule> ownPeriods;
    };
    void WorkOutRows();

    /// Advances the rotation by the runs of its period since the last time, as the client's time manager does at each
    /// run; `tell` pushes the player's windows that open or close.
    void Follow(DateTime now, bool tell);
    void StartStep(DateTime now, bool tell);
    void EndStep(DateTime now, bool tell);
    /// Opens or closes the window of a rotating system as its step and its own period say.
    void FollowWindow(system_open::SystemTimeInfo& info, DateTime now, bool tell);
    /// The runs of the rotation's period that have begun by `now` since the one that held the zone's opening, the
    /// first step's; for a zone that has opened and a period that the table has.
    int64_t RunsSinceOpening(DateTime now) const;
    /// When the rotation's run began whose step opens the system, as above; none while no such step runs.
    std::optional<DateTime> StepWindowBegan(int systemID, DateTime now) const;
    bool OwnPeriodOpen(int systemID, DateTime now) const;

    Rows tableRows;
    List<int> unlocked;
    /// The latest time up to which the runs of the rotation's period have been counted, and when the next run after
    /// it begins (none where none does): each begin is one step, counted once, across a month's or a year's end alike.
    std::optional<DateTime> countedTo;
    std::optional<DateTime> nextRun;
    /// When the run of the rotation's period began at which the step held started.
    std::optional<DateTime> stepBegan;
    bool selected = false;
};

} // namespace game::standin
