/*
 * Counts the open blocks that mute a log: the first switches the echo off, the last switches it on
 * again.
 */
#include "framework/log/ILog.h"

namespace game {

UnShowLogBlock UnShowLogBlockSource::Begin() {
    const std::lock_guard lock(mutex);
    if (refCount == 0) {
        // An echo that was already off gets an empty block, whose end will not switch it on.
        if (!log->console())
            return {};
        log->SetConsole(false);
    }
    ++refCount;
    return UnShowLogBlock(this);
}

void UnShowLogBlockSource::Release() {
    const Ref<ILog> target = log.Lock();
    const std::lock_guard lock(mutex);
    if (--refCount == 0 && target)
        target->SetConsole(true);
}

void UnShowLogBlock::Dispose() {
    if (const auto released = std::move(BlockSource))
        released->Release();
}

} // namespace game
