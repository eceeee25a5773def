#pragma once

#include "records/system_open/SystemOpenData.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// Every system of the sample content starts unlocked. The rotation runs as the server runs it: from the zone's
/// opening, each run of the rotation's period is the next step (the rotation's rule), counted at a login and at each
/// run; the player's windows of the rotating systems open and close with the step, and are pushed as they do.
class SystemOpenAnswers final : public Answers {
public:
    explicit SystemOpenAnswers(GameServer& server);

    void BeforeSelection() override;
    void PushOnSelection() override;

    /// For the next selection.
    void Lock(int systemID) { unlocked.Remove(systemID); }
    /// At once.
    void Unlock(int systemID);
    /// Whether the player has the system now, as the client is told.
    bool IsUnlocked(int systemID) const { return unlocked.Contains(systemID); }

    /// The step of the rotation that runs at `at`, by the rotation's rule from the zone's opening. None before the
    /// opening, while the rotation's period does not run, and for a table without steps.
    std::optional<int> StepAt(DateTime at);
    /// When the system's window that runs at `now` began, as the client's time manager opens it: a system of the
    /// rotation with the run of the rotation's period whose step names it, and one with a period of its own with that
    /// period's run, whichever began last. None while it is closed, and for a system that is always open.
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
    /// Advances the rotation by the runs of its period since the last time, as the client's time manager does at each
    /// run; `tell` pushes the player's windows that open or close.
    void Follow(DateTime now, bool tell);
    void StartStep(DateTime now, bool tell);
    void EndStep(DateTime now, bool tell);
    /// Opens or closes the window of a rotating system as its step and its own period say.
    void FollowWindow(system_open::SystemTimeInfo& info, DateTime now, bool tell);

    int RotationPeriod();
    /// The runs of the rotation's period that have begun by `at`, as the client's timer counts them.
    int Runs(DateTime at);
    std::optional<DateTime> ZoneOpened();
    bool Rotates(int systemID);
    bool OwnPeriodOpen(int systemID, DateTime now);

    List<int> unlocked;
    /// The runs counted at the last advance.
    std::optional<int> runsCounted;
    bool selected = false;
};

} // namespace game::standin
