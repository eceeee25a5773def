#pragma once

#include "base/Callback.h"
#include "framework/time/TimeInfo.h"

namespace game {

class CommandSet;

/// A small action driven by the frame: it waits for another command and for its delay, runs until its time is up or it
/// finishes itself, stays finished for its keep time, and ends. Times are seconds.
class BaseCommand : public Object {
public:
    enum class Statues { Waitting, Running, Finished, End };

    bool isRunning() const { return statues == Statues::Running; }
    bool isEnd() const { return statues == Statues::End; }
    bool hasFinish() const { return finished; }
    double runTime() const { return time; }

    void ToRunning();
    void ToFinish();
    void ToEnd();
    void ToCancel();

    /// False once the command has ended.
    bool Update(const FrameTimer& ft);

    std::string name;
    Ref<BaseCommand> dependCmd;
    double delayTime = 0;
    /// No limit when negative.
    double maxRunTime = -1;
    double keepTime = 0;
    Action<const Ref<BaseCommand>&> onStart;
    Weak<CommandSet> set;

protected:
    virtual void OnUpdate(const FrameTimer& ft) {}
    virtual void OnStart() {}
    virtual void OnCancel() {}
    virtual void OnFinish() {}
    virtual void OnEnd() {}

private:
    void Run(const FrameTimer& ft);

    Statues statues = Statues::Waitting;
    bool finished = false;
    double time = 0;
};

} // namespace game
