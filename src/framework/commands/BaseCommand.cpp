#include "framework/commands/BaseCommand.h"

namespace game {

void BaseCommand::ToRunning() {
    statues = Statues::Running;
    OnStart();
    Invoke(onStart, this);
}

void BaseCommand::ToFinish() {
    if (statues != Statues::Waitting && statues != Statues::Running)
        return;
    finished = true;
    statues = Statues::Finished;
    OnFinish();
}

void BaseCommand::ToEnd() {
    if (std::exchange(statues, Statues::End) != Statues::End)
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
    if (statues == Statues::Finished) {
        if (keepTime > ft.deltaTime)
            keepTime -= ft.deltaTime;
        else
            ToEnd();
    } else if (statues == Statues::Waitting) {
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
    if (maxRunTime >= 0) {
        time = std::min(time + ft.deltaTime, maxRunTime);
        if (time == maxRunTime) {
            ToFinish();
            return;
        }
    }
    OnUpdate(ft);
}

} // namespace game
