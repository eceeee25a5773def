/*
 * Brings messages from the native side's threads to the main thread. Post adds to the inbox under
 * the mutex, and Deliver, hooked to the engine's input event, empties it and raises the messages
 * in order of arrival.
 */
#include "shell/platform/native/NativeBridge.h"

#include "base/Log.h"
#include "engine/scene/Engine.h"

namespace game {

NativeBridge& NativeBridge::Get() {
    return Engine::Service<NativeBridge>();
}

void NativeBridge::OnConstructed() {
    Engine::Current().onInput.Add<&NativeBridge::Deliver>(this);
}

Ref<NativeObject> NativeBridge::FindClass(const std::string& name) const {
    if (!host)
        Throw(ErrorKind::NotSupported, "this platform has no native classes");
    return host->FindClass(name);
}

void NativeBridge::Post(std::string message, std::string text) {
    const std::lock_guard lock(mutex);
    inbox.Add({std::move(message), std::move(text)});
}

void NativeBridge::Deliver() {
    std::unique_lock lock(mutex);
    // The whole inbox is taken and the lock released before any listener runs. A listener may
    // therefore call Post without blocking on this mutex, and its message waits for the next
    // delivery.
    const auto arrived = std::exchange(inbox, {});
    lock.unlock();

    for (const auto& [message, text] : arrived)
        RunGuarded(message, [&] { onMessage.Raise(message, text); });
}

} // namespace game
