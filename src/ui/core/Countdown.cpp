/*
 * Turns the time left into whole seconds and rewrites the label only when that number changes.
 * Start reuses the component on the label's node or adds one, and each update refreshes the count
 * until it reaches zero.
 */
#include "ui/core/Countdown.h"

#include "engine/scene/Node.h"
#include "framework/time/TimeMgr.h"
#include "ui/core/Setters.h"

#include <cmath>

namespace game {

void Countdown::Start(const Ref<Label>& label, DateTime end, Action<> onEnd, Formatter format) {
    if (!label)
        return;
    const Ref<Countdown> countdown = label->node()->GetOrAdd<Countdown>();
    countdown->end = end;
    countdown->onEnd = std::move(onEnd);
    countdown->format = std::move(format);
    // No count is ever -1, so Show writes the text even if the number is the same as before.
    countdown->shownSeconds = -1;
    countdown->SetEnabled(true);
    countdown->Show();
}

void Countdown::Stop(const Ref<Label>& label) {
    if (const Ref<Countdown> countdown = label ? label->node()->Get<Countdown>() : nullptr)
        countdown->SetEnabled(false);
}

std::string Countdown::ClockText(int seconds) {
    // 3725 seconds give "01:02:05".
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Countdown::TwoDigits(int64_t value) {
    return Format("{0:D2}", value);
}

void Countdown::OnUpdate() {
    if (format) // a clone has none
        Show();
    if (shownSeconds > 0)
        return;
    // Switching off and taking `onEnd` out come before the call, because the callback may start a
    // new countdown on this label, which would otherwise be switched off or lose its own callback.
    SetEnabled(false);
    Invoke(std::exchange(onEnd, {}));
}

void Countdown::OnMarkedDestroyed() {
    onEnd = nullptr;
    format = nullptr;
}

void Countdown::Show() {
    // Rounding up shows 1 while 0.2 seconds are left, so 0 appears only once the moment has come.
    // The clamp turns past moments into 0 and keeps the conversion to int in range.
    const double left = std::ceil((end - TimeMgr::singleton()->Now()).totalSeconds());
    const int seconds = static_cast<int>(std::clamp<double>(left, 0, std::numeric_limits<int>::max()));
    if (std::exchange(shownSeconds, seconds) != seconds)
        SetText(node()->Get<Label>(), format(seconds));
}

} // namespace game
