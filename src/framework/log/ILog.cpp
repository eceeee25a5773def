#include "framework/log/ILog.h"

namespace game {

UnShowLogBlock UnShowLogBlockSource::Begin() {
    if (refCount == 0) {
        if (!log->console())
            return {};
        log->SetConsole(false);
    }
    ++refCount;
    return UnShowLogBlock(this);
}

void UnShowLogBlockSource::Release() {
    if (--refCount == 0 && log)
        log->SetConsole(true);
}

void UnShowLogBlock::Dispose() {
    if (const auto released = std::move(source))
        released->Release();
}

} // namespace game
