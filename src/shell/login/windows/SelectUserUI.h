/*
 * Keeps the window for naming a character together with the overlay that covers the wait for the
 * server's answer.
 */
#pragma once

#include "records/login/Enums.h"
#include "ui/windows/View.h"

namespace game {

class InputField;
class OverlayHandle;

/// Asks for the name of a new character, until the server takes one.
class SelectUserUI final : public View {
public:
    static constexpr const char* UIName = "SelectUserUI";

    // Registers the fields and the click handlers by member, so a renamed member has to be changed
    // there too.
    static void Describe(Class<SelectUserUI>& c);

    bool OnBack() override { return false; }

private:
    void OnStart() override;

    void OnClickInput();
    void OnEditEnd();
    void OnClickRandom();
    void OnClickEnter();
    void NameChangeHandler(eCreatePlayerResult ret, const std::string& name);
    void ShowError(const std::string& text);
    void AcivateBlock(bool bActive);

    Ref<InputField> input_name;
    Ref<Node> btn_enter;
    Ref<Node> btn_random;
    Ref<Label> text_error;
    Ref<Label> textMaxlength;

    // Null while no request is waiting; AcivateBlock alone sets and clears it.
    Ref<OverlayHandle> handle;
};

} // namespace game
