/*
 * On each update, sets the node's x and y scale from the followed node's and keeps its own z;
 * without a node to follow it does nothing.
 */
#include "ui/screen/UIScaleAdapter.h"

namespace game {

void UIScaleAdapter::Describe(Class<UIScaleAdapter>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UIScaleAdapter::FollowTransform>();
    c.Field<&UIScaleAdapter::scale>();
}

void UIScaleAdapter::OnUpdate() {
    if (FollowTransform)
        node()->SetLocalScale({FollowTransform->localScale().xy() * scale, node()->localScale().z});
}

} // namespace game
