/*
 * Each handler raises its own event with its node and then, while isPass is set, hands the pointer
 * event on. Down and up go straight to Pass, while a click first tries a chosen target.
 */
#include "ui/pointer/PassEvents.h"

namespace game {

void PassClickEvent::Describe(Class<PassClickEvent>& c) {
    c.Base<PassEvent>();
    c.Field<&PassClickEvent::onClick>();
    c.Field<&PassClickEvent::isPass>();
}

void PassClickEvent::OnPointerClick(const PointerEvent& event) {
    onClick.Raise(node());
    // GetPassTarget is raised only while isPass is set, and Pass runs only when Send returns
    // false, so a click goes one way or the other.
    if (isPass && !PointerDispatcher::Send(GetPassTarget.Raise(), &IPointerClickHandler::OnPointerClick, event))
        Pass(event, &IPointerClickHandler::OnPointerClick);
}

void PassDownEvent::Describe(Class<PassDownEvent>& c) {
    c.Base<PassEvent>();
    c.Field<&PassDownEvent::donwAct>();
    c.Field<&PassDownEvent::isPass>();
}

void PassDownEvent::OnPointerDown(const PointerEvent& event) {
    donwAct.Raise(node());
    if (isPass)
        Pass(event, &IPointerDownHandler::OnPointerDown);
}

void PassUpEvent::Describe(Class<PassUpEvent>& c) {
    c.Base<PassEvent>();
    c.Field<&PassUpEvent::upAct>();
    c.Field<&PassUpEvent::isPass>();
}

void PassUpEvent::OnPointerUp(const PointerEvent& event) {
    upAct.Raise(node());
    if (isPass)
        Pass(event, &IPointerUpHandler::OnPointerUp);
}

} // namespace game
