#pragma once

#include "records/activity/BaseActivity.h"
#include "ui/windows/WindowData.h"

namespace game::activity {

/// The welfare window: one tab per activity of its show type.
constexpr const char* UIActivityName = "UIActivity";
/// The event window: one tab per chapter of events.
constexpr const char* GMActivityUIName = "GMActivityUI";
/// The full-screen pictures after login.
constexpr const char* ActivityBigImageUIName = "ActivityBigImageUI";

struct ActivityWindowData final : WindowData {
    static void Describe(Class<ActivityWindowData>& c) {
        c.Base<WindowData>();
        c.Field<&ActivityWindowData::actEnum>();
        c.Field<&ActivityWindowData::bOpenGrid>();
    }
    void CollectMembers(WindowMembers& m) override {
        m.Add(actEnum, 1).Tab(0);
        m.Add(bOpenGrid, 2);
    }

    ActivityEnum actEnum = {}; // the kind whose tab is selected
    bool bOpenGrid = false;    // start on the tab bar's own first tab instead
};

struct ActivityBigImageUIData final : WindowData {
    static void Describe(Class<ActivityBigImageUIData>& c) {
        c.Base<WindowData>();
        c.Field<&ActivityBigImageUIData::act>();
    }

    Ref<BaseActivity> act;
};

} // namespace game::activity
