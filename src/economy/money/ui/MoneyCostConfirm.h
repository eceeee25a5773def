#pragma once

#include "ui/windows/View.h"

namespace game {
class Toggle;
}

namespace game::money {

struct MoneyCostConfirmWindowData final : WindowData {
    std::string content;
    Action<bool> callback;
};

/// Asks before diamonds are spent.
class MoneyCostConfirm final : public View {
public:
    static constexpr const char* UIName = "MoneyCostConfirm";

    static void Describe(Class<MoneyCostConfirm>& c);

private:
    void CreateImp() override;
    /// A second question takes the window over, and gets the answer.
    bool RefreshView() override;
    void OnConfirmClick();
    void Answer(bool confirmed);

    Ref<Label> m_content;
    Ref<Toggle> m_choose; // "do not ask again"
};

} // namespace game::money
