#pragma once

#include "ui/core/UIItemWidget.h"

namespace game::profile {

/// The badge of the own rank, which opens the list of ranks. A player without a rank has none.
class UIRiskerButton final : public UIItemWidget {
public:
    static void Describe(Class<UIRiskerButton>& c);

private:
    void OnStart() override;
    void OnClick();

    void refreshRisk();

    Ref<Node> root;

    std::string riskRes;
    Ref<Node> riskObj;
};

} // namespace game::profile
