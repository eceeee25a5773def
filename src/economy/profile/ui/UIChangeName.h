#pragma once

#include "ui/windows/View.h"

namespace game {
class InputField;
}

namespace game::money {
class MoneyCostUI;
}

namespace game::profile {

class NameChangeResult;

/// Takes a new name, and stays open until the server has accepted one. The length is for the server to check.
class UIChangeName final : public View {
public:
    static void Describe(Class<UIChangeName>& c);

private:
    void CreateImp() override;
    void OnStart() override;
    void OnClickOK();
    void OnClickRandom();

    void NameChangeHandler(const Ref<NameChangeResult>& result);
    void ShowError(const std::string& text);

    Ref<InputField> input_name;
    Ref<Label> text_error;
    Ref<Node> btn_random;
    Ref<Label> textMaxlength;
    Ref<money::MoneyCostUI> costMoney;
    Ref<Label> changeLimit;
};

} // namespace game::profile
