#pragma once

#include "records/activity/BaseActivity.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class LanguageTextGroup;
}

namespace game::activity {

/// One event on a chapter's page: its dates and its picture. A tap jumps, while the event still runs.
class JumpMenuPageItemUI final : public UIItemWidget {
public:
    static void Describe(Class<JumpMenuPageItemUI>& c);

    void Init(const Ref<BaseActivity>& activity);
    void Refresh();
    void OnClickItem();

    Ref<LanguageTextGroup> timeTextGroup;
    Ref<Image> bgImage;
    Ref<Node> bg_kuang;
    Ref<BaseActivity> curActivity;

private:
    void ShowTimes();
    void ShowPicture();
    void ShowLayout(const std::string& path);
};

} // namespace game::activity
