#pragma once

#include "economy/money/api/MoneyTemplates.h"
#include "ui/windows/CellTipView.h"

namespace game::money {

/// Explains a currency, or anything else, beside a rectangle of another window.
class MoneyGridTip final : public CellTipView {
public:
    static constexpr const char* UIName = "MoneyGridTip";

    static void Describe(Class<MoneyGridTip>& c);

    /// A currency without texts changes nothing.
    void SetData(Currency templateID, const Ref<Node>& rectangle, const Ref<Canvas>& canvas);
    void ShowMsg(const std::string& name, const std::string& tips, const std::string& funcTips,
                 const Ref<Node>& rectangle, const Ref<Canvas>& canvas);

private:
    Ref<Label> itemName;
    Ref<Label> funcmsg;
};

} // namespace game::money
