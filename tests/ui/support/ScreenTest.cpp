/*
 * Builds the window layer for a test and drives it frame by frame. The constructor registers the
 * UI types and tables, creates the managers, and puts a host component on the main object whose
 * update steps them. OpenWith wraps loose elements in a window template, registers it through
 * Define and opens it. The destructor clears the message boxes before it clears the window
 * manager's singleton.
 */
#include "tests/ui/support/ScreenTest.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "framework/time/TimeMgr.h"
#include "resources/audio/AudioManager.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "resources/audio/SoundGraphicMgr.h"
#include "ui/Registration.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/loading/CommMaskUIMgr.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/TipMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/tabs/TabMgr.h"
#include "ui/windows/SwitchWindows.h"

namespace game {

namespace {

/// The window layer's share of the main object.
class ScreenHost final : public AudioHost {
    void OnUpdate() override {
        const Ref<UIMgr> ui = UIMgr::singleton();
        // Without a window manager the whole update is left out, the sound volume included.
        if (!ui)
            return;
        MessageBoxMgr::singleton()->Update();
        TipMgr::singleton()->Update();
        ui->Update({TimeMgr::singleton()->lastTime(), TimeMgr::singleton()->curTime()});
        // OnDeviceBack is asked only when the key was pressed, and the quit question comes up only
        // when it returns false.
        if (Input::Current().WasKeyPressed(Key::Back) && !ui->OnDeviceBack())
            MessageBoxMgr::singleton()->PopQuitConfirm();
        BackgroundAudioManager::singleton()->UpdateSoundVolume();
    }
};

Ref<Camera> MakeUICamera(const Ref<Node>& host) {
    const Ref<Camera> camera = Node::Create("UICamera", host)->Add<Camera>();
    camera->node()->SetPosition({0, 1000, 0});
    camera->orthographic = true;
    camera->clearMode = ClearMode::Depth;
    camera->cullingMask = MaskOf(Layer::UI);
    camera->SetDepth(10);
    return camera;
}

} // namespace

ScreenTest::ScreenTest() : host(Node::Create("Host")) {
    RegisterUI();
    LoadTables();
    host->KeepAcrossScenes();
    // One component serves both audio managers and also runs the per-frame update above.
    const Ref<AudioHost> audio = host->Add<ScreenHost>();
    New<AudioManager>(audio);
    New<BackgroundAudioManager>(audio);
    New<SoundGraphicMgr>();
    New<ClientString>();
    New<MessageBoxMgr>();
    New<TipMgr>();
    New<SystemSwitchMgr>(New<SwitchWindows>());
    // Made after the message and tip managers, which the host's update uses without a check once
    // it finds a window manager.
    ui = New<UIMgr>(host, MakeUICamera(host));
    New<UIResourceMgr>();
    New<UIEffectMgr>();
    New<UILoadingMgr>();
    New<ConnectingUIMgr>();
    New<CommMaskUIMgr>();
    New<TabMgr>();
    RegisterCommonWindows();
    // Which the login adds.
    ui->RegUI(ConnectingUI::Registration());
    ui->RegUI(CommMaskUI::Registration());
}

ScreenTest::~ScreenTest() {
    MessageBoxMgr::singleton()->Clear();
    ui->ClearSingleton();
}

UIConfig ScreenTest::Define(const std::string& name, std::string_view xml) {
    Assets::Get().AddFile("UI/Test/" + name + ".xml", xml);
    return {name, "UI/Test/" + name};
}

Ref<View> ScreenTest::OpenWith(std::string_view elements) {
    // The counter gives each window its own name and template path, Screen1, then Screen2, so one
    // test can open several.
    const std::string name = Format("Screen{0}", ++definedCount);
    // The name must be registered before Open can be asked for it.
    ui->RegUI(Define(name, Format("<Node><Canvas/><SimpleView/>{0}</Node>", elements)));
    const Ref<View> view = ui->Open(name);
    Step();
    return view;
}

} // namespace game
