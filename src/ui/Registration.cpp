/*
 * Registers the component classes of the UI layer, and gives the window manager the configurations
 * of the common windows. The two steps are separate: MessageBox, for example, is listed as a class
 * in RegisterUI and as a named window in RegisterCommonWindows. The second function works on the
 * current UIMgr instance, so that manager must exist before the call.
 */
#include "ui/Registration.h"

#include "ui/behaviours/UIGroupConfig.h"
#include "ui/effects/Presentation.h"
#include "ui/loading/CommMaskUIMgr.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/loading/GameLoadingUI.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/messages/DescriptionBox.h"
#include "ui/messages/FloatingTipsBox.h"
#include "ui/messages/MessageBox.h"
#include "ui/messages/MessageBox_2.h"
#include "ui/messages/MessageTip.h"
#include "ui/messages/TipUI.h"
#include "ui/pictures/UISoundGraphic.h"
#include "ui/pictures/WWWImage.h"
#include "ui/pointer/PassClickTipsRootItem.h"
#include "ui/pointer/PassEvents.h"
#include "ui/scenes/SceneClasses.h"
#include "ui/screen/UIAdaptiveMgr.h"
#include "ui/screen/UICameraSet.h"
#include "ui/screen/UIScaleAdapter.h"
#include "ui/screen/UIScreenAutoStrench.h"
#include "ui/text/ClientStringByID.h"
#include "ui/text/UILanguageImg.h"
#include "ui/text/UILanguageText.h"
#include "ui/tweens/UITweenBlock.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/ComplexView.h"
#include "ui/windows/UIConst.h"
#include "ui/windows/UIInitBg.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/ViewModelCamera.h"

namespace game {

void RegisterUI() {
    RegisterClasses<UIItemWidget, View, SimpleView, ComplexView, ComplexChildWidget, UIInitBg, ViewModelCamera>();
    RegisterClasses<MessageBox, MessageBox_2, DescriptionBox, MessageTip, MessageSmallTip, FloatingTipsBox, TipUI,
                    TipItem>();
    RegisterClasses<LoadingUI, SimpleLoading, GameLoadingUI, ConnectingUI, CommMaskUI>();
    RegisterClasses<ClientStringByID, UILanguageText, UILanguageImg, WWWImage>();
    RegisterClasses<AdaptiveGameObject, UICameraSet, UIScaleAdapter, UIScreenAutoStrench>();
    RegisterClasses<PassEvent, PassClickEvent, PassDownEvent, PassUpEvent, PassClickTipsRootItem, TipsParentItemUI>();
    RegisterClasses<UIGroupConfig, UISoundGraphic, UITweenBlock>();
    // Presentation, widget and scene classes have registration functions of their own, and are not
    // repeated in the lists above.
    RegisterPresentation();
    RegisterWidgets();
    RegisterSceneClasses();
}

void RegisterCommonWindows() {
    using namespace UIConst;
    const Ref<UIMgr> ui = UIMgr::singleton();
    // Builds the path from the file name, so MessageBox_2 becomes UI/Common/MessageBox_2. Windows
    // whose path is given in full construct their UIConfig directly.
    const auto common = [](const char* name, const std::string& file) { return UIConfig(name, "UI/Common/" + file); };

    ui->RegUI(UIConfig(MessageBox::UIName, MessageBox::Resource).MakeTop());
    // The only registration here that spells out its template arguments: the window type is the
    // plain Window, and its data is MessageBox_2_WindowData.
    ui->RegUI<Window, MessageBox_2_WindowData>(common(MessageBox_2::UIName, "MessageBox_2")
                                                   .MakeManulTop(ManualTopOffset_MessageBox)
                                                   .MakeInvisible()
                                                   .MakeNeverRemove()
                                                   .CloseAnyWay());
    ui->RegUI(common(DescriptionBox::UIName, "DescriptionBox"));
    // The top variant has both a name and a resource of its own, DescriptionBox_1, so a change to
    // one resource does not reach the other.
    ui->RegUI(common(DescriptionBox::TopUIName, "DescriptionBox_1").MakeTop());

    ui->RegUI(common(FloatingTipsBox::UIName, "FloatingTipsBox").MakeTop());
    ui->RegUI(common(MessageSmallTip::UIName, "MessageSmallTip").MakeTop().OpenMulty());
    ui->RegUI(common(MessageTip::UIName, "MessageTip").MakeTop().OpenMulty());
    // Uses the same MessageTip resource as the entry above, under a second name. The name that a
    // caller opens decides between MakeTop and the manual offset.
    ui->RegUI(common(MessageTip::TopUIName, "MessageTip")
                  .MakeManulTop(ManualTopOffset_MessageTip)
                  .OpenMulty()
                  .MakeInvisible());
    ui->RegUI(UIConfig(TipUI::UIName, "UI/Tip/TipUI").MakeTop().MakeInvisible().IgnoreCloseBack());

    // The two loading screens share one offset, and are the only windows here marked
    // KeepAcrossScenes, as a loading screen has to outlast the change of scene that it covers.
    ui->RegUI(common(UILoadingMgr::SIMPLE_LOADING, "Loading")
                  .MakeManulTop(ManualTopOffset_Loading)
                  .MakeInvisible()
                  .KeepAcrossScenes());
    ui->RegUI(common(UILoadingMgr::GAME_LOADING, "GameLoading")
                  .MakeManulTop(ManualTopOffset_Loading)
                  .MakeInvisible()
                  .KeepAcrossScenes());
    ui->RegUI(UIConfig(UIInitBg::UIName, "UI/UIInitBg"));
}

} // namespace game
