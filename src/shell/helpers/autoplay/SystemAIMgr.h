#pragma once

// Some modes can play themselves. Each registers a manager here, and the windows it passes through carry a SystemAIUI
// that presses their buttons for it. Whether a mode is playing is asked at the moment of each press.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Enum.h"
#include "framework/Singleton.h"

namespace game {

class Node;
struct SystemAIInfoEvent;

/// In a query, MAX means any kind.
GAME_ENUM(SystemAIEnum, Oracle, Babel, MAX);

/// The automatic play of one mode.
class IAIMgr {
public:
    virtual ~IAIMgr() = default;

    virtual SystemAIEnum GetSystemAIType() const = 0;
    virtual void StartAI() = 0;
    virtual void CloseAI() = 0;
    virtual bool IsOpen() const = 0;
    virtual void OpenMaskUI() = 0;
    virtual void CloseMaskUI() = 0;
    virtual void ShowAutoBattleBtn(bool show) = 0;
    virtual void ShowMask(bool show) = 0;
    /// Whether the next step may run; the mode shows its own tip when not.
    virtual bool CanAIExecute() = 0;
};

/// A delayed step whose callback may be filled in until it is due.
class SystemAIAction : public Object {
public:
    SystemAIAction(SystemAIEnum aiType, Action<> aiAction, float aiDelay)
        : aiType(aiType), aiAction(std::move(aiAction)), aiDelay(aiDelay) {}

    SystemAIEnum aiType;
    Action<> aiAction;
    float aiDelay;
};

class SystemAIMgr : public Singleton<SystemAIMgr> {
public:
    /// The first manager of a kind stays.
    void AddAIManager(SystemAIEnum type, Ref<IAIMgr> manager) { dicManagers.TryAdd(type, std::move(manager)); }

    bool IsOpen(SystemAIEnum aiType) const;
    void StartAI(SystemAIEnum aiType);
    /// Stops every mode that is playing.
    void CloseAI();

    /// Schedules the presses of the node's SystemAIUI; a node without one is logged.
    void InvokeOperation(const Ref<Node>& node);
    /// Gives the node a SystemAIUI with this press, unless it has one already.
    void AddSystemAIUI(const Ref<Node>& target, SystemAIInfoEvent eventInfo);

    // These schedule the step if that kind is playing now; it then runs even if the play has stopped since.
    void AddSystemAIOperation(SystemAIEnum aiType, Action<> action, float delay);
    void AddSystemAIAction(const Ref<SystemAIAction>& action);

private:
    Dict<SystemAIEnum, Ref<IAIMgr>> dicManagers;
};

/// What a window that automatic play passes through calls as it shows: schedules the presses of its node's
/// SystemAIUI, where the game has automatic play.
void InvokeAutoPlay(const Ref<Node>& node);

} // namespace game
