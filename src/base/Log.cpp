/*
 * Hands each line to the registered listeners in turn, under one lock that also covers their
 * joining and leaving. With no listener, or while a delivery is running, a line goes to Print
 * instead, which drops Info and sends the rest to standard error.
 */
#include "base/Log.h"

#include "base/Error.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace game::console {

namespace {

struct Listeners {
    // Recursive because a callback may call Write on the thread that already holds it.
    std::recursive_mutex mutex;
    std::vector<Listener*> all;
    bool delivering = false;
};

Listeners& TheListeners() {
    // Never destroyed: static destructors and late threads may still write.
    static Listeners& listeners = *new Listeners;
    return listeners;
}

void Print(Severity severity, std::string_view text) {
    if (severity != Severity::Info)
        std::fprintf(stderr, "%s: %.*s\n", severity == Severity::Error ? "error" : "warning",
                     static_cast<int>(text.size()), text.data());
}

} // namespace

void Write(Severity severity, std::string_view text) {
    Listeners& listeners = TheListeners();
    const std::lock_guard lock(listeners.mutex);
    if (listeners.all.empty() || listeners.delivering) {
        Print(severity, text);
        return;
    }
    listeners.delivering = true;
    // A callback that throws is reported through Write, which finds `delivering` set and prints
    // the report, so the remaining listeners still get the line.
    for (size_t i = 0; i < listeners.all.size(); ++i)
        RunGuarded("console listener", [&] { listeners.all[i]->callback(severity, text); });
    listeners.delivering = false;
}

void ReportCurrentException(std::string_view where) {
    Write(Severity::Error, std::string(where) + ": " + ErrorText(std::current_exception()));
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::lock_guard lock(TheListeners().mutex);
    TheListeners().all.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(TheListeners().mutex);
    std::erase(TheListeners().all, this);
}

} // namespace game::console
