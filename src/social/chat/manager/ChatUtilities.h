#pragma once

// Small helpers of the chat: conditions that a routine waits on, an action after a delay, and the chat's optional
// configuration file.

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "framework/Singleton.h"

#include <string>

namespace game::chat {

/// A condition that a routine can wait on.
class CoroutineReturn : public Object {
public:
    virtual bool finished() const { return false; }
    virtual bool cancel() const { return false; }
};

/// Finishes after that many seconds of the engine's unscaled time.
class WaitForRealtimeSeconds final : public CoroutineReturn {
public:
    explicit WaitForRealtimeSeconds(float seconds);

    bool finished() const override;

    float s = 0;
    double startTime = 0;
};

/// The runner of routines that wait on a CoroutineReturn: the routine goes on when the condition has finished, and
/// stops for good when it is cancelled.
namespace RadicalRoutine {

Routine Run(Ref<CoroutineReturn> condition, Action<> then);

}

/// Runs actions after a delay, on a hidden node of its own.
class TaskUtil final : public Component {
public:
    static void Describe(Class<TaskUtil>& c);

    /// Made on first use.
    static Ref<TaskUtil> Instance();
    /// Drops the node, with the actions that wait.
    static void Release();

    /// Runs the action once after `delay` seconds, of real time with the flag and of game time otherwise.
    void Execute(Action<> action, float delay, bool isRealTime);

private:
    Routine DoAction(Action<> action, float delay, bool isRealTime);
};

/// "config", a text resource that the chat reads once if it is there. Its values only show in the log.
class ProjectConfig final : public ReplaceableSingleton<ProjectConfig> {
public:
    /// Made and read on first use.
    static Ref<ProjectConfig> Instance();

    int imTestModel = 0;
    int voiceTestModel = 0;
    bool isSWVersion = false;
    std::string roomName;

private:
    void Load();
};

} // namespace game::chat
