#pragma once

// The event window: one tab for each chapter of the listed events that have a panel and are shown on the hub. A tab
// carries the first event of its chapter, whose kind gives the panel and the title.

#include "base/Set.h"
#include "economy/activity/api/Windows.h"
#include "economy/activity/ui/ActivityTabView.h"

namespace game::activity {

class GMActivityUI final : public ActivityTabView {
public:
    static constexpr const char* UIName = GMActivityUIName;

    static void Describe(Class<GMActivityUI>& c);

    void Return() { Close(); }

private:
    std::string WindowName() const override { return UIName; }
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    List<TabData> TabsOf(const List<Ref<BaseActivity>>& candidates);

    /// The chapters that have a tab.
    Set<std::string> tempTabNameDic;
};

} // namespace game::activity
