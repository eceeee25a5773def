#pragma once

#include "ui/windows/View.h"

namespace game {

class InputField;

/// Lets the player type another account, or make one up. It is opened with the present one.
class PCAccountUI final : public View {
public:
    static constexpr const char* UIName = "PCAccountUI";
    static void Describe(Class<PCAccountUI>& c);

    Event<const std::string& /*account*/> onOKEvent{this};

private:
    void CreateImp(const Value& val) override;
    void Login();
    void CreateNewAccount();

    Ref<InputField> accountInputField;
};

} // namespace game
