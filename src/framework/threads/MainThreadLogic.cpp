/*
 * Drains the queue one action at a time, and closes it before the singleton is let go, so that
 * later posts are dropped.
 */
#include "framework/threads/MainThreadLogic.h"

#include "framework/log/MyLog.h"

namespace game {

void ThreadLogic::UpdateRun() {
    while (const Action<> action = mRunFuns.Take()) {
        try {
            action();
        } catch (const std::exception& error) {
            MyLog::LogError("ThreadLogic run fun error:{0},e:{1}", CallbackName(action), error);
        }
    }
}

void MainThreadLogic::ClearSingleton() {
    mRunFuns.Close();
    Singleton::ClearSingleton();
}

} // namespace game
