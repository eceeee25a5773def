#pragma once

// The welfare window: one tab for each listed activity whose kind has a panel and a row of this window's show type,
// in the order the server sent them. The tabs are built once; later pushes reach only the panels.

#include "economy/activity/api/Windows.h"
#include "economy/activity/ui/ActivityTabView.h"

namespace game {
class AScrollRect;
}

namespace game::activity {

class UIActivity final : public ActivityTabView {
public:
    static constexpr const char* UIName = UIActivityName;
    /// The name that the event window's layout has.
    static constexpr const char* UIName2 = "UIActivityEx";

    static void Describe(Class<UIActivity>& c);

    /// A broadcast; "SignMonthRefresh" updates the day count of the sign-in tabs.
    void OnEvent(const std::string& sevent, const Value& obj) override;

    Ref<AScrollRect> siedRect;

private:
    std::string WindowName() const override { return UIName; }
    bool CentresSelection() const override { return true; }
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    List<TabData> TabsOf(const List<Ref<BaseActivity>>& candidates) const;
    Routine CentreSelected();
};

} // namespace game::activity
