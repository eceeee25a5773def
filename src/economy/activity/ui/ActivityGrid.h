#pragma once

// The tab of one activity, in the welfare window and the event window alike. Turning it on raises the logic's tab
// event with the name of its window, and that window shows the tab's panel.

#include "economy/activity/Tables.h"
#include "ui/widgets/tabs/ITabSimpleBtn.h"

namespace game::activity {

class ActivityGrid final : public ITabSimpleBtn {
public:
    static void Describe(Class<ActivityGrid>& c);

    using ITabSimpleBtn::SetData;
    void SetData(const Ref<BaseActivity>& ac);
    void OnToggleChange(bool ison);
    /// Turns the tab on, and tells so even when it was on, so that its panel opens again.
    void ActiveToggle();
    /// The count of signed days on the sign-in tab.
    void RefreshDay();
    void SetGroup(const Ref<ToggleGroup>& group);

    Ref<Node> selectObj;
    Ref<Node> timeTxtObj;
    Ref<Label> timeTxt;
    Ref<Image> tabBg;
    Ref<Node> root;
    std::string refActivityUIName;
    Ref<BaseActivity> mActivity;
    Ref<Activity_Item> template_;

private:
    void OnCreate() override;
    void ShowSideImage();
    bool ShowWelfareImage();
    void ShowRedPoint();
};

} // namespace game::activity
