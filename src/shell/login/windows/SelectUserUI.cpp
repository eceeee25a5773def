/*
 * Lets the player type or draw a name and asks the server to create a character with it. OnStart
 * subscribes to the name result and prepares the fields. OnClickEnter rejects a bad name locally;
 * otherwise it opens the connecting overlay and sends the request. The answer arrives in
 * NameChangeHandler, which removes the overlay and either closes the window or shows the reason,
 * so the player can try again.
 */
#include "shell/login/windows/SelectUserUI.h"

#include "engine/canvas/controls/InputField.h"
#include "shell/helpers/words/NameTexts.h"
#include "shell/helpers/words/WordChecks.h"
#include "shell/login/Channel.h"
#include "shell/login/LoginNet.h"
#include "shell/login/LoginPlugin.h"
#include "tables/rows/platform/Platform_Logic_Table.h"
#include "tables/values/Value_Table.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pointer/EventTriggerListener.h"

namespace game {
namespace {

// Key in the values table for the display id of a new character; DefaultDisplayId goes along as
// the fallback.
constexpr int FirstDisplayIdKey = 108;
constexpr int DefaultDisplayId = 1001;

} // namespace

void SelectUserUI::Describe(Class<SelectUserUI>& c) {
    c.Base<View>();
    c.Field<&SelectUserUI::input_name>();
    c.Field<&SelectUserUI::btn_enter>();
    c.Field<&SelectUserUI::btn_random>();
    c.Field<&SelectUserUI::text_error>();
    c.Field<&SelectUserUI::textMaxlength>();
    c.Method<&SelectUserUI::OnClickInput>();
    c.Method<&SelectUserUI::OnEditEnd>();
    c.Method<&SelectUserUI::OnClickRandom>();
    c.Method<&SelectUserUI::OnClickEnter>();
}

void SelectUserUI::OnStart() {
    LoginNet::singleton()->onNameErrorEvent.Add<&SelectUserUI::NameChangeHandler>(this);
    EventTriggerListener::Get(input_name->node())->onSelect = Bind<&SelectUserUI::OnClickInput>(this);
    // On a channel with GenNameManual the player has to think of a name: the random button is
    // hidden and the field is not filled in.
    const bool suggestsNames = !Channel::HasLogic(PlatformLogicEnum::GenNameManual);
    SetActive(btn_random, suggestsNames);
    if (suggestsNames)
        OnClickRandom();
    SetActive(text_error, false);
    SetText(textMaxlength, NameTexts::LengthHint());
}

// The field switches the placeholder's node; these two switch its label.

void SelectUserUI::OnClickInput() {
    input_name->placeholder->Get<Label>()->SetEnabled(false);
}

void SelectUserUI::OnEditEnd() {
    input_name->placeholder->Get<Label>()->SetEnabled(true);
}

void SelectUserUI::OnClickRandom() {
    input_name->SetText(LoginPlugin::GetRandomName());
}

void SelectUserUI::OnClickEnter() {
    SetActive(text_error, false);
    const std::string name = input_name->text();
    // Empty and badly formed names get the same error line; only a badly formed one also gets the
    // tip. Nothing has been sent yet, so no overlay needs removing.
    if (name.empty() || NameCheckMgr::is_formatError(name)) {
        ShowError(NameTexts::WrongLength());
        if (!name.empty())
            ShowTip(NameTexts::WrongFormatTip);
        return;
    }
    // Opened before the request goes out, so that the overlay is already there for the answer to
    // remove.
    AcivateBlock(true);
    LoginNet::singleton()->NewPlayer(name,
                                     TableMgr::singleton()->values->ParseInt(FirstDisplayIdKey, DefaultDisplayId));
}

void SelectUserUI::NameChangeHandler(eCreatePlayerResult ret, const std::string& name) {
    // Comes before the switch because every result ends the wait, including those that have no
    // case of their own.
    AcivateBlock(false);
    switch (ret) {
    case eCreatePlayerResult::Success:
        // The name passed with the result replaces the typed one.
        input_name->SetText(name);
        return Close();
    case eCreatePlayerResult::SameName:
        return ShowError(ClientText(NameTexts::NameTaken));
    case eCreatePlayerResult::LengthError:
        return ShowError(NameTexts::WrongLength());
    case eCreatePlayerResult::HaveBlack:
        return ShowError(ClientText(NameTexts::ForbiddenWord));
    case eCreatePlayerResult::FormatError:
        return ShowError(ClientText(NameTexts::WrongFormat));
    default:
        return;
    }
}

void SelectUserUI::ShowError(const std::string& text) {
    SetActive(text_error, true);
    SetText(text_error, text);
}

// Can be called repeatedly with the same value: a second true opens no second overlay, and false
// without one does nothing. The handle is emptied before Dispose runs, so it never refers to an
// overlay already disposed of.
void SelectUserUI::AcivateBlock(bool bActive) {
    if (bActive && handle.IsNull())
        handle = ConnectingUIMgr::singleton()->Open();
    else if (!bActive && !handle.IsNull())
        std::exchange(handle, nullptr)->Dispose();
}

} // namespace game
