#include "framework/commands/BaseCommand.h"

namespace game {

void BaseCommand::ToRunning() {
    mStatues = Statues::Running;
    OnStart();
    Invoke(onStart, this);
}

void BaseCommand::ToFinish() {
    if (mStatues != Statues::Waitting && mStatues != Statues::Running)
        return;
    mHasFinish = true;
    mStatues = Statues::Finished;
    OnFinish();
}

void BaseCommand::ToEnd() {
    if (std::exchange(mStatues, Statues::End) != Statues::End)
        OnEnd();
}

void BaseCommand::ToCancel() {
    if (!isEnd())
        OnCancel();
    ToEnd();
}

bool BaseCommand::Update(const FrameTimer& ft) {
    if (dependCmd && !dependCmd->isEnd())
        return true;
    if (mStatues == Statues::Finished) {
        if (keepTime > ft.deltaTime)
            keepTime -= ft.deltaTime;
        else
            ToEnd();
    } else if (mStatues == Statues::Waitting) {
        if (delayTime > 0)
            delayTime -= ft.deltaTime;
        else
            ToRunning();
    }
    if (isRunning())
        Run(ft);
    return !isEnd();
}

void BaseCommand::Run(const FrameTimer& ft) {
    if (mMaxRunTime >= 0) {
        mTime = std::min(mTime + ft.deltaTime, mMaxRunTime);
        if (mTime == mMaxRunTime) {
            ToFinish();
            return;
        }
    }
    OnUpdate(ft);
}

} // namespace game
