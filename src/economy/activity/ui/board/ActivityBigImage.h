#pragma once

#include "economy/activity/api/Windows.h"
#include "ui/core/UIItemWidget.h"

namespace game::activity {

/// One full-screen picture: the activity's own, or else its kind's.
class ActivityBigImage final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/Activity/ActivityBigImage";

    static void Describe(Class<ActivityBigImage>& c);

    void Init(const Ref<ActivityBigImageUIData>& data);
    /// Jumps where the activity leads, and closes the window.
    void ClickImage();

    Ref<RawImage> bigImage;
    Ref<Node> bg_kuang;
    Ref<BaseActivity> act;

private:
    void ShowLayout(const std::string& path, bool packagedOtherwise);
};

} // namespace game::activity
