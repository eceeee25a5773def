/*
 * Puts a spending question to the player and hands the answer to the callback in the window's
 * data. The toggle is filled from the purse's SystemYB tip setting, reversed, and only a
 * confirmation writes it back.
 */
#include "economy/money/ui/MoneyCostConfirm.h"

#include "economy/money/api/IMoneyLogic.h"
#include "engine/canvas/controls/Toggle.h"
#include "shell/player/Player.h"

namespace game::money {

void MoneyCostConfirm::Describe(Class<MoneyCostConfirm>& c) {
    c.Base<View>();
    c.Field<&MoneyCostConfirm::m_content>();
    c.Field<&MoneyCostConfirm::m_choose>();
    c.Method<&MoneyCostConfirm::OnConfirmClick>();
    c.Method<&MoneyCostConfirm::Answer>();
}

void MoneyCostConfirm::CreateImp() {
    if (const auto data = Data<MoneyCostConfirmWindowData>())
        SetText(m_content, data->content);
    m_choose->SetOn(!GetPlayerLogic<IMoneyLogic>()->GetMoneyTip(Currency::SystemYB));
}

bool MoneyCostConfirm::RefreshView() {
    CreateImp();
    return true;
}

void MoneyCostConfirm::OnConfirmClick() {
    const Ref<IMoneyLogic> purse = GetPlayerLogic<IMoneyLogic>();
    // Sent only if the choice differs from the stored setting.
    if (const bool askAgain = !m_choose->isOn(); askAgain != purse->GetMoneyTip(Currency::SystemYB))
        purse->SyncMoneyBuyTip(Currency::SystemYB, askAgain);
    Answer(true);
}

void MoneyCostConfirm::Answer(bool confirmed) {
    // Held in a local before Close, so reaching the callback does not depend on what closing does
    // to the window's data.
    const auto data = Data<MoneyCostConfirmWindowData>();
    Close();
    if (data)
        Invoke(data->callback, confirmed);
}

} // namespace game::money
