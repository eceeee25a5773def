/*
 * Switches the pointer off when the connecting screen opens and on again after one second or at
 * its destruction, whichever comes first.
 */
#include "ui/loading/ConnectingUIMgr.h"

#include "engine/input/PointerDispatcher.h"
#include "framework/time/TimeMgr.h"
#include "ui/windows/UIConst.h"
#include "ui/windows/UIMgr.h"

namespace game {

UIConfig ConnectingUI::Registration() {
    return UIConfig(UIName, "UI/Common/connecting")
        .KeepAcrossScenes()
        .MakeManulTop(UIConst::ManualTopOffset_Connecting)
        .MakeInvisible();
}

void ConnectingUI::CreateImp(const Value& /*val*/) {
    // With the guide open eventH stays null, so GivePointerBack leaves the pointer alone.
    if (UIMgr::singleton()->Find("GuideUI"))
        return;
    PointerDispatcher::Current().enabled = false;
    eventH = TimeMgr::singleton()->AddOnceEvent(1, Bind<&ConnectingUI::GivePointerBack>(this));
}

void ConnectingUI::DestroyImp() {
    OverlayView::DestroyImp();
    GivePointerBack();
}

void ConnectingUI::GivePointerBack() {
    // Emptying eventH first lets only one of the two callers, timer or destruction, restore the
    // pointer.
    if (const Ref<IEventHandle> timer = std::exchange(eventH, nullptr); !timer.IsNull()) {
        timer->Cancle();
        PointerDispatcher::Current().enabled = true;
    }
}

void ConnectingUIMgr::ClearSingleton() {
    Singleton::ClearSingleton();
    Close();
}

} // namespace game
