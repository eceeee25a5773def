/*
 * Adds a repeating event to the button for as long as it is held. Pointer-down starts a timer, and
 * pointer-up or disabling cancels it. A repeat sets downSuc, which the following click reads and
 * clears, so letting go after a long hold does not also raise onClick.
 */
#include "ui/widgets/buttons/ADownButton.h"

#include "base/Class.h"
#include "framework/time/TimeMgr.h"

namespace game {

void ADownButton::Describe(Class<ADownButton>& c) {
    c.Base<AButton>();
    c.Field<&ADownButton::onClick>();
    c.Field<&ADownButton::onDown>();
    c.Field<&ADownButton::onAlwaysDown>();
    c.Field<&ADownButton::m_alwaysOffsetTime>();
}

void ADownButton::OnPointerDown(const PointerEvent& event) {
    AButton::OnPointerDown(event);
    onDown.Raise();
    // A handler may have hidden the button, which then gets no pointer-up.
    if (m_alwaysOffsetTime > 0 && !downEvent && running())
        downEvent = TimeMgr::singleton()->AddEvent(m_alwaysOffsetTime, Bind<&ADownButton::Repeat>(this));
}

void ADownButton::OnPointerUp(const PointerEvent& event) {
    AButton::OnPointerUp(event);
    StopRepeating();
}

void ADownButton::OnPointerClick(const PointerEvent& event) {
    AButton::OnPointerClick(event);
    if (!std::exchange(downSuc, false))
        onClick.Raise();
}

void ADownButton::Repeat() {
    downSuc = true;
    onAlwaysDown.Raise();
}

void ADownButton::StopRepeating() {
    // The field is emptied before the cancel, so a second stop finds nothing to do.
    if (const Ref<IEventHandle> timer = std::exchange(downEvent, nullptr))
        timer->Cancle();
}

} // namespace game
