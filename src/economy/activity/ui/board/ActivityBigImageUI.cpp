#include "economy/activity/ui/board/ActivityBigImageUI.h"

#include "economy/activity/ActivityClientLogic.h"
#include "economy/activity/ui/board/ActivityBigImage.h"
#include "resources/sets/ResourceMgr.h"

namespace game::activity {

void ActivityBigImageUI::Describe(Class<ActivityBigImageUI>& c) {
    c.Base<View>();
    c.Field<&ActivityBigImageUI::root>();
    c.Method<&ActivityBigImageUI::OnClickCloseBtn>();
    c.Method<&ActivityBigImageUI::OnClickImage>();
}

void ActivityBigImageUI::OnUpdate() {
    if (ActivityClientLogic::IsGuideRunning())
        Close();
}

bool ActivityBigImageUI::TryCreateBigImage() {
    const auto logic = ActivityClientLogic::singleton();
    const Ref<ActivityBigImageUIData> head = logic ? logic->CurBigImageUIData() : nullptr;
    if (!head) {
        Close();
        return false;
    }
    if (curBigImage)
        DeleteInstance(std::exchange(curBigImage, nullptr)->node());
    const Ref<Node> made = ResourceMgr::singleton()->AddGameInstanceAsSubObject(ActivityBigImage::Path, root);
    curBigImage = made ? made->Get<ActivityBigImage>() : nullptr;
    if (curBigImage)
        curBigImage->Init(head);
    logic->PopWindow();
    return true;
}

} // namespace game::activity
