/*
 * Dresses the engine's toggle, which stays the one holder of the on and enabled states. Each frame
 * copies the on state to the nodes to show, the nodes to hide and the background colour, so a
 * change made through the engine's toggle shows up without an event. The engine's toggle must be
 * on the same node, as its methods are used unchecked.
 */
#include "ui/widgets/buttons/AToggle.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Node.h"
#include "ui/core/Setters.h"

namespace game {

void AToggle::Describe(Class<AToggle>& c) {
    c.Base<AClickWidget>();
    c.Field<&AToggle::m_chooseHideBg>();
    c.Field<&AToggle::m_chooseShows>();
    c.Field<&AToggle::m_chooseHides>();
}

const Ref<Toggle>& AToggle::toggle() const {
    if (_toggle.IsNull())
        _toggle = node()->Get<Toggle>();
    return _toggle;
}

Ref<Image> AToggle::Background() const {
    return As<Image>(toggle()->targetGraphic());
}

bool AToggle::isOn() const {
    return toggle()->isOn();
}

void AToggle::SetOn(bool isOn) {
    toggle()->SetOn(isOn);
}

bool AToggle::Enable() const {
    return toggle()->interactable();
}

void AToggle::SetEnable(bool v) {
    if (v == Enable())
        return;
    toggle()->SetInteractable(v);
    ShowGray(!v);
}

void AToggle::SetText(const std::string& v) {
    for (const Ref<Label>& label : node()->GetAllBelow<Label>(Search::All))
        label->SetText(v);
}

void AToggle::ChangeBgChooseImage(const std::string& bgUrl, const std::string& chooseUrl) {
    SetPicture(Background(), bgUrl);
    if (const Ref<Node>& mark = toggle()->onMark)
        SetPicture(mark->Get<Image>(), chooseUrl);
}

void AToggle::AddChooseObj(const Ref<Node>& o) {
    if (!m_chooseShows.Contains(o))
        m_chooseShows.Add(o);
}

void AToggle::Refresh() {
    const bool on = isOn();
    for (const Ref<Node>& shown : m_chooseShows)
        SetActive(shown, on);
    for (const Ref<Node>& hidden : m_chooseHides)
        SetActive(hidden, !on);
    // Written every frame, so another tint on the background does not last.
    SetColor(Background(), m_chooseHideBg && on ? Color::Clear : Color::White);
}

// Updates stop with the node, and the nodes to show may lie outside it, so they are hidden here.
void AToggle::OnDisable() {
    for (const Ref<Node>& shown : m_chooseShows)
        SetActive(shown, false);
}

void AToggle::OnPointerClick(const PointerEvent& event) {
    if (!Enable())
        return;
    // This raises the base class's event of the same name; the one below is the toggle's own.
    AClickWidget::OnPointerClick(event);
    clickCallBack.Raise(this);
}

} // namespace game
