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
    tip->InitUI(item);
    tipList.Add({tip, item});
    LayOut();
    TimeMgr::singleton()->AddOnceEvent(tip->disTime, Bind(this, [this, tip] { RemoveItem(tip); }));
}

void TipMgr::LayOut() const {
    float posY = 0;
    for (int i = tipList.Count() - 1; i >= 0; --i) {
        if (const Ref<TipItem>& tip = tipList[i].itemObj) {
            tip->SetPos(posY);
            posY += tip->height;
        }
    }
}

void TipMgr::RemoveItem(const Ref<TipItem>& item) {
    hashDic.Remove(tipList.RemoveAt(tipList.FindIndex([&](const auto& shown) { return shown.itemObj == item; })).str);
    UIItemWidget::DeleteInstance(item->node(), true);
    if (!tipList.IsEmpty())
        return;
    hashDic.Clear();
    if (const Ref<TipUI> view = std::exchange(tipView, nullptr))
        view->Close();
}

} // namespace game
