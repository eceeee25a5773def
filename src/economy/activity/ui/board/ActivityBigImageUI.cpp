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
    logic->PopWindow();
    return true;
}

} // namespace game::activity
