#pragma once

#include "records/system_open/SystemOpenData.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// Every system of the sample content starts unlocked, and the rotation in its first step, which opens all that rotate.
class SystemOpenAnswers final : public Answers {
public:
    explicit SystemOpenAnswers(GameServer& server);

    void PushOnSelection() override;

    /// For the next selection.
    void Lock(int systemID) { unlocked.Remove(systemID); }
    /// At once.
    void Unlock(int systemID);
    /// Whether the player has the system now, as the client is told.
    bool IsUnlocked(int systemID) const { return unlocked.Contains(systemID); }
    /// When the system's window that runs at `now` began, as the client's time manager opens it: a system of the
    /// rotation with the run of the rotation's period whose step names it, and one with a period of its own with that
    /// period's run, whichever began last. None while it is closed, and for a system that is always open.
    std::optional<DateTime> WindowBegan(int systemID, DateTime now);

    /// The player's windows.
    const Ref<system_open::SystemOpenPublicDatas> db =
        Save<system_open::SystemOpenPublicDatas>(system_open::SystemOpenLogicId);
    /// Null keeps it from being sent.
    Ref<system_open::SystemOpenTimeConfig> rotation = New<system_open::SystemOpenTimeConfig>();

private:
    List<int> unlocked;
};

} // namespace game::standin
