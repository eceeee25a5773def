#pragma once

#include "base/Callback.h"
#include "base/DateTime.h"
#include "engine/scene/Component.h"

namespace game {

class Label;

/// Keeps a label showing the time that is left until a moment on the server's clock. It goes with the label, and rests
/// while that is hidden.
///
///     Countdown::Start(label, end, Bind<&View::Close>(this)); // in a view that closes when its time is up
class Countdown final : public Component {
public:
    using Formatter = std::function<std::string(int secondsLeft)>;

    /// Replaces the label's earlier countdown; does nothing without a label. `onEnd` is called once, in the frame after
    /// this call at the earliest.
    static void Start(const Ref<Label>& label, DateTime end, Action<> onEnd = {}, Formatter format = ClockText);
    static void Stop(const Ref<Label>& label);

    /// "01:02:03"; the hours go on past 24.
    static std::string ClockText(int seconds);
    /// At least two digits: "07", "12", "123". Every timer on screen writes its parts with it.
    static std::string TwoDigits(int64_t value);

private:
    void OnUpdate() override;
    void OnMarkedDestroyed() override;
    void Show();

    DateTime end;
    Action<> onEnd;
    Formatter format;
    int shownSeconds = -1;
};

} // namespace game
