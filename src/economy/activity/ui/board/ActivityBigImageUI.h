#pragma once

// The full-screen pictures of the activities, one after another. Each leaves the logic's queue as it shows; the close
// button shows the next, and the window closes when none is left. A press on the picture closes it at once, and the
// rest wait for the next time the hub is on top.

#include "economy/activity/api/Windows.h"
#include "ui/windows/View.h"

namespace game::activity {

class ActivityBigImage;

class ActivityBigImageUI final : public View {
public:
    static constexpr const char* UIName = ActivityBigImageUIName;

    static void Describe(Class<ActivityBigImageUI>& c);

    void OnClickCloseBtn() { TryCreateBigImage(); }
    void OnClickImage() { Close(); }
    /// Whether a picture shows.
    bool TryCreateBigImage();

    Ref<Node> root;
    Ref<ActivityBigImage> curBigImage;

private:
    void CreateImp() override;
    void OnUpdate() override;
    /// The picture on show, which a guide that begins under it puts back.
    Ref<ActivityBigImageUIData> shown;
    void CreateImp(const Value&) override { CreateImp(); }
};

} // namespace game::activity
