#include "economy/activity/ui/board/ActivityBigImageUI.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity/ui/board/ActivityBigImage.h"
#include "resources/sets/ResourceMgr.h"
#include "shell/player/Player.h"

namespace game::activity {

void ActivityBigImageUI::Describe(Class<ActivityBigImageUI>& c) {
    c.Base<View>();
    c.Field<&ActivityBigImageUI::root>();
    c.Method<&ActivityBigImageUI::OnClickCloseBtn>();
    c.Method<&ActivityBigImageUI::OnClickImage>();
}

void ActivityBigImageUI::CreateImp() {
    // No picture opens while a guide runs. The logic asks before it queues the window, and a guide may begin while the
    // window is on its way: then it closes before it takes a picture, which waits in the queue for the hub.
    if (IActivityClientLogic::IsGuideRunning()) {
        Close();
        return;
    }
    TryCreateBigImage();
}

bool ActivityBigImageUI::TryCreateBigImage() {
    const Ref<IActivityClientLogic> logic = GetPlayerLogic<IActivityClientLogic>();
    const Ref<ActivityBigImageUIData> head = logic->CurBigImageUIData();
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
    shown = head;
    logic->PopWindow();
    return true;
}

void ActivityBigImageUI::OnUpdate() {
    // A guide that begins while a picture is up would lie over it and take every press but its hole's: the picture
    // could never be pressed away, and it would hide the guide's next target. It gives way, and goes back to the head
    // of the queue, so that it is seen the next time the hub is on top, after the guide.
    if (!IActivityClientLogic::IsGuideRunning())
        return;
    if (const Ref<IActivityClientLogic> logic = FindPlayerLogic<IActivityClientLogic>())
        logic->PutBackWindow(std::exchange(shown, nullptr));
    Close();
}

} // namespace game::activity
