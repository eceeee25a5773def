/*
 * Takes a typed or random name, checks it locally and hands it to the player logic. The answer
 * comes back through onNameChangeEvent to NameChangeHandler, which closes the window for an
 * accepted name and otherwise shows the reason in the error label. A random name only fills the
 * input field, so it passes the same checks once it is confirmed.
 */
#include "economy/profile/ui/UIChangeName.h"

#include "economy/money/api/MoneyCostUI.h"
#include "economy/profile/Values.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/RenameRules.h"
#include "engine/canvas/controls/InputField.h"
#include "records/profile/PlayerInitData.h"
#include "shell/helpers/words/NameTexts.h"
#include "shell/helpers/words/WordChecks.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::profile {
namespace {

constexpr int IntervalHint = 487;
constexpr int NameUnchanged = 110020;

} // namespace

void UIChangeName::Describe(Class<UIChangeName>& c) {
    c.Base<View>();
    c.Field<&UIChangeName::input_name>();
    c.Field<&UIChangeName::text_error>();
    c.Field<&UIChangeName::btn_random>();
    c.Field<&UIChangeName::textMaxlength>();
    c.Field<&UIChangeName::costMoney>();
    c.Field<&UIChangeName::changeLimit>();
    c.Method<&UIChangeName::OnClickOK>();
    c.Method<&UIChangeName::OnClickRandom>();
}

void UIChangeName::CreateImp() {
    GetPlayerLogic<IPlayerUserLogic>()->onNameChangeEvent.Add<&UIChangeName::NameChangeHandler>(this);
    SetText(changeLimit, ClientText(IntervalHint, Values::Get().changeNameInterval));
}

void UIChangeName::OnStart() {
    const Ref<IPlayerUserLogic> logic = GetPlayerLogic<IPlayerUserLogic>();
    SetActive(btn_random, !logic->HasPlatformLogic(PlatformLogicEnum::GenNameManual));
    input_name->SetText(logic->GetPlayerUserData()->name.str());
    // Set after the name, which is shown whole even where an older rule let it be longer.
    input_name->characterLimit = NameFieldLimit(TableMgr::globalValues().player_name_max_length);
    SetActive(text_error, false);
    SetText(textMaxlength, NameTexts::LengthHint());
    costMoney->SetMoney(money::Currency::SystemYB, Values::Get().changeNameCost);
}

void UIChangeName::OnClickOK() {
    // The message of the last try goes first, so that a name that passes the checks does not wait
    // for its answer beside an old error.
    SetActive(text_error, false);
    const Ref<IPlayerUserLogic> logic = GetPlayerLogic<IPlayerUserLogic>();
    const std::string name = input_name->text();
    // An empty field gets the length message alone, while a malformed name also gets a tip about
    // the format. The empty test comes first, so the format check is not asked about an empty
    // name.
    if (name.empty() || NameCheckMgr::is_formatError(name)) {
        ShowError(NameTexts::WrongLength());
        if (!name.empty())
            ShowTip(NameTexts::WrongFormatTip);
    } else if (name == logic->GetPlayerUserData()->name.str()) {
        // An unchanged name ends here, without a request.
        ShowError(ClientText(NameUnchanged));
    } else {
        logic->ChangeName(name);
    }
}

void UIChangeName::OnClickRandom() {
    input_name->SetText(PlayerUserClientPlugin::GetRandomName().str());
}

// Runs for the answer to ChangeName, not inside the call, so the field may have been edited
// meanwhile. That is why an accepted name is written back from the result.
void UIChangeName::NameChangeHandler(const Ref<NameChangeResult>& result) {
    switch (result->error) {
    case NameCheckError::None:
        input_name->SetText(result->name.str());
        return Close();
    case NameCheckError::WrongFormat:
        return ShowError(ClientText(NameTexts::WrongFormat, ""));
    case NameCheckError::LengthInvalild:
        return ShowError(NameTexts::WrongLength());
    case NameCheckError::SencitiveError:
        return ShowError(ClientText(NameTexts::ForbiddenWord, ""));
    case NameCheckError::SameName:
        return ShowError(ClientText(NameTexts::NameTaken, ""));
    }
}

void UIChangeName::ShowError(const std::string& text) {
    SetText(text_error, text);
    SetActive(text_error, true);
}

} // namespace game::profile
