/*
 * Shows the account it is opened with in an input field and, on a login, raises onOKEvent with the
 * text just as typed before it closes.
 */
#include "shell/channels/pc/PCAccountUI.h"

#include "base/Class.h"
#include "base/GuidSource.h"
#include "engine/canvas/controls/InputField.h"

namespace game {

void PCAccountUI::Describe(Class<PCAccountUI>& c) {
    c.Base<View>();
    c.Field<&PCAccountUI::accountInputField>();
    c.Method<&PCAccountUI::Login>();
    c.Method<&PCAccountUI::CreateNewAccount>();
}

void PCAccountUI::CreateImp(const Value& val) {
    accountInputField->SetText(val.GetOr<std::string>());
}

void PCAccountUI::Login() {
    if (!accountInputField)
        return;
    onOKEvent.Raise(accountInputField->text());
    Close();
}

// Only fills the field; the account is not passed on until the player confirms it with Login.
void PCAccountUI::CreateNewAccount() {
    accountInputField->SetText(GuidSource::FromDevice().ToString()); // a login of its own, so drawn from the device
}

} // namespace game
