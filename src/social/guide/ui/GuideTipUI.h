#pragma once

#include "ui/windows/View.h"

namespace game::guide {

/// A row of the tip table, shown above the overlay for as long as the row says.
class GuideTipUI final : public View {
public:
    static constexpr const char* UIName = "GuideTipUI";

    static void Describe(Class<GuideTipUI>& c);
    /// Opens the window with that row.
    static void ShowTip(int id);

    /// Closes the window when there is no such row.
    void SetID(int id);

private:
    void OnStart() override;
    Routine ShowHide();

    Ref<Label> m_tip;
    float m_showTime = 0;
};

} // namespace game::guide
