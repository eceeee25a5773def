/*
 * Shows a line of text in a panel and starts a routine that hides it after ShowSeconds. CreateImp
 * registers the view in a weak pointer, where Instance looks before it opens one, and hideRoutine
 * holds the pending hide so that a new alert or a forced hide can cancel it.
 */
#include "social/chat/ui/AlertPanel.h"

#include "engine/canvas/text/Label.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::chat {
namespace {

Weak<AlertPanel> instance;

} // namespace

void AlertPanel::Describe(Class<AlertPanel>& c) {
    c.Base<View>();
    c.Field<&AlertPanel::textAlert>();
    c.Field<&AlertPanel::panel>();
}

Ref<AlertPanel> AlertPanel::Instance() {
    if (const Ref<AlertPanel> current = instance.Lock())
        return current;
    return As<AlertPanel>(UIMgr::singleton()->Open(UIName));
}

void AlertPanel::CreateImp(const Value&) {
    instance = this;
    SetActive(panel, false);
}

void AlertPanel::OnDestroy() {
    View::OnDestroy();
    // The pointer is cleared by its own view alone, so a view registered later stays registered.
    if (instance.Lock().get() == this)
        instance = nullptr;
}

void AlertPanel::ShowAlert(int strId, const std::string& data) {
    ShowAlert(ClientString::GetClientString(strId, data));
}

void AlertPanel::ShowAlert(const std::string& msg) {
    // Without this the earlier timer would cut the new alert short: shown at 0 s and again at 3 s,
    // it would vanish at 5 s instead of 8 s.
    if (hideRoutine)
        StopRoutine(hideRoutine);
    SetText(textAlert, msg);
    SetActive(panel, true);
    hideRoutine = StartRoutine(HideLater());
}

Routine AlertPanel::HideLater() {
    co_await Seconds(ShowSeconds);
    SetActive(panel, false);
    hideRoutine = nullptr;
}

void AlertPanel::ForceHideAlert() {
    if (hideRoutine)
        StopRoutine(hideRoutine);
    hideRoutine = nullptr;
    SetActive(panel, false);
}

std::string AlertPanel::ShownText() const {
    return panel && panel->activeInTree() && textAlert ? textAlert->text() : std::string();
}

} // namespace game::chat
