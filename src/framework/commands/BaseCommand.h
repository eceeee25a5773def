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

    bool isRunning() const { return mStatues == Statues::Running; }
    bool isEnd() const { return mStatues == Statues::End; }
    bool hasFinish() const { return mHasFinish; }
    double runTime() const { return mTime; }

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
    double mMaxRunTime = -1;
    double keepTime = 0;
    Action<const Ref<BaseCommand>&> onStart;
    Weak<CommandSet> mMgr;

protected:
    virtual void OnUpdate(const FrameTimer& ft) {}
    virtual void OnStart() {}
    virtual void OnCancel() {}
    virtual void OnFinish() {}
    virtual void OnEnd() {}

private:
    void Run(const FrameTimer& ft);

    Statues mStatues = Statues::Waitting;
    bool mHasFinish = false;
    double mTime = 0;
};

} // namespace game
