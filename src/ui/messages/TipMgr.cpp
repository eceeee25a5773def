/*
 * Feeds short texts from a queue into a stack of tips that share one window. ShowItem queues a
 * text, Update takes one out once more than inveTime has passed, and Place fills the tip, starts
 * its timer and stacks it when its size is known. The timer ends in RemoveItem, which closes the
 * window with the last tip.
 */
#include "ui/messages/TipMgr.h"

#include "engine/scene/GameTime.h"
#include "framework/time/TimeMgr.h"
#include "resources/sets/ResourceMgr.h"
#include "ui/messages/TipUI.h"
#include "ui/windows/UIMgr.h"

namespace game {

void TipMgr::ShowItem(const std::string& item) {
    if (!hashDic.Add(item))
        return;
    queueList.Add(item);
    // One waiting text gives 0.5 seconds between tips, five give 0.1; the value stays until the
    // next ShowItem, even as the queue drains.
    inveTime = 0.5 / queueList.Count();
}

void TipMgr::Update() {
    if (queueList.IsEmpty() || GameTime::now() - lastTime <= inveTime)
        return;
    lastTime = GameTime::now();
    InstanceItem(queueList.RemoveAt(0));
}

void TipMgr::InstanceItem(const std::string& item) {
    if (!tipView)
        tipView = As<TipUI>(UIMgr::singleton()->Open(TipUI::UIName));
    if (!tipView)
        return;
    const Ref<Node> made = ResourceMgr::singleton()->AddGameInstanceAsSubObject("UI/Tip/tishiyu", tipView->rootTrans);
    const Ref<TipItem> tip = made ? made->Get<TipItem>() : nullptr;
    if (!tip)
        return;
    tip->StartRoutine(Place(tip, item));
}

Routine TipMgr::Place(Ref<TipItem> tip, std::string item) {
    tip->InitUI(item);
    TimeMgr::singleton()->AddOnceEvent(tip->disTime, Bind(this, [this, tip, item] { RemoveItem(tip, item); }));
    // The text has its laid-out height once the frame is drawn; until then the tip stays where its template put it.
    co_await EndOfFrame();
    tip->CalSize();
    tipList.Add({tip, item});
    LayOut();
}

// Goes from the newest up: tips of height 110, 130 and 110 land at 0, 110 and 240.
void TipMgr::LayOut() const {
    float posY = 0;
    for (int i = tipList.Count() - 1; i >= 0; --i) {
        if (const Ref<TipItem>& tip = tipList[i].itemObj) {
            tip->SetPos(posY);
            posY += tip->height;
        }
    }
}

void TipMgr::RemoveItem(const Ref<TipItem>& item, const std::string& str) {
    hashDic.Remove(str);
    // A tip whose window closed before its first frame ended was never in the list.
    const bool shown = tipList.RemoveAll([&](const auto& entry) { return entry.itemObj == item; }) > 0;
    if (item)
        UIItemWidget::DeleteInstance(item->node(), true);
    // The tips that remain keep their places until the next one is laid out.
    if (!shown || !tipList.IsEmpty())
        return;
    hashDic.Clear();
    if (const Ref<TipUI> view = std::exchange(tipView, nullptr))
        view->Close();
}

} // namespace game
