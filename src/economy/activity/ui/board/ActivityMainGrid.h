#pragma once

// One banner of the hub's board. It shows the activity's own banner, or its kind's, and a click on it jumps.

#include "economy/activity/Tables.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace game {
class Image;
class ResourceSet;
} // namespace game

namespace game::activity {

class ActivityMainGrid final : public Component,
                               public IPointerClickHandler,
                               public IPointerDownHandler,
                               public IPointerUpHandler {
public:
    static void Describe(Class<ActivityMainGrid>& c);

    void SetData(const Ref<BaseActivity>& ac, const Ref<ResourceSet>& resources);
    void OnClick();

    void OnPointerClick(const PointerEvent&) override { OnClick(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override {}

    Ref<Image> acImage;
    Ref<BaseActivity> mActivity;
    Ref<Activity_Item> template_;

private:
    /// The instance under the banner's image, or null.
    Ref<Node> ShowLayout(const std::string& path, ResourceSet& resources) const;
};

} // namespace game::activity
