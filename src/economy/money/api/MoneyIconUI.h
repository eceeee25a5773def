#pragma once

#include "economy/money/api/MoneyTemplates.h"
#include "ui/core/UIItemWidget.h"

namespace game::money {

/// Makes the image on its node show a currency: the one that its template names, until an owner sets another.
class MoneyIconUI final : public UIItemWidget {
public:
    static void Describe(Class<MoneyIconUI>& c);

    void ResetIcon(Currency type);
    /// Real money is shown by the store's code for it.
    void ResetIcon(Currency type, const std::string& moneyCode);
    /// A text in place of the picture.
    void ResetIcon(const std::string& moneyText);
    void SetIcon();

private:
    void OnCreate() override;
    /// False for a currency without a row.
    bool LoadIcon();
    void ShowAsText(bool asText);

    Currency moneyType = Currency::Gold;
    Ref<Label> textIcon;
    bool isReset = false;
};

} // namespace game::money
