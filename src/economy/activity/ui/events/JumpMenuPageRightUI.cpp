/*
 * Fills a page with one item for each main-scene activity of a chapter. RefreshView takes the
 * chapter's name from the activity in the page data, clears the root and builds the items anew.
 */
#include "economy/activity/ui/events/JumpMenuPageRightUI.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity/api/UIActivityData.h"
#include "economy/activity/ui/events/JumpMenuPageItemUI.h"
#include "shell/player/Player.h"

namespace game::activity {

void JumpMenuPageRightUI::Describe(Class<JumpMenuPageRightUI>& c) {
    c.Base<ComplexChildWidget>();
    c.Field<&JumpMenuPageRightUI::itemsRoot>();
}

void JumpMenuPageRightUI::CreateImpl(const Ref<ComplexChildData>& data) {
    ComplexChildWidget::CreateImpl(data);
    RefreshView(data);
}

void JumpMenuPageRightUI::RefreshView(const Ref<ComplexChildData>& data) {
    const Ref<UIActivityData> page = As<UIActivityData>(data);
    // Data of another type ends here too, before the present items are destroyed.
    if (!page || !page->activity || !itemsRoot)
        return;
    const List<Ref<BaseActivity>> events =
        GetPlayerLogic<IActivityClientLogic>()->GetShowInMainSceneActivitiesByTabName(page->activity->chapterName);
    // Without this a second refresh would add its items to the old ones.
    DestroySubTrans(itemsRoot);
    for (int i = 0; i < events.Count(); ++i) {
        const Ref<Node> made = AddGameInstance(ItemPath, itemsRoot);
        // One failed instance does not stop the rest. Names keep the list index, so if the second
        // of three fails, item0 and item2 remain.
        if (!made)
            continue;
        made->SetName(Format("item{0}", i));
        if (const Ref<JumpMenuPageItemUI> item = made->Get<JumpMenuPageItemUI>())
            item->Init(events[i]);
    }
}

} // namespace game::activity
