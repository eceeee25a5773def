/*
 * Plays the tutorial on a timer by turning the place of the overlay's target into a simulated
 * mouse click. StartTest starts the guide, stores the mode and sets up the repeating event; each
 * tick then runs DoGuideUI and, in the mode that is not automatic, CheckOffLine.
 */
#include "social/guide/api/GuideTestManager.h"

#include "engine/scene/Engine.h"
#include "framework/time/TimeMgr.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/sdk/Capabilities.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/autoplay/MouseSimulater.h"
#include "social/guide/ui/GuideUI.h"
#include "social/talk/api/Windows.h"
#include "ui/windows/UIMgr.h"

namespace game::guide {
namespace {

constexpr double TickSeconds = 3;
/// How far below the target's middle a click lands, in pixels.
constexpr float ClickShift = 110;

void ClickTarget(const GuideUI& overlay) {
    const Vector2 canvas = overlay.GetGuideShowRectCanvasSize();
    // Both sizes are divisors below.
    if (canvas.x == 0 || canvas.y == 0)
        return;
    const Vector2 screen = Engine::Current().screenSize();
    const Vector2 middle = overlay.GetGuideGameObjectPivotPos();
    // Moves from canvas units around the centre, with y upwards, to pixels from a corner, with y
    // downwards. With a 1920x1080 screen, a 960x540 canvas and a middle of (100, 50), x is 960 +
    // 200 = 1160 and y is 540 - 100 + 110 = 550.
    MouseSimulater::LeftClick(screen.x / 2 + middle.x * (screen.x / canvas.x),
                              screen.y / 2 - middle.y * (screen.y / canvas.y) + ClickShift);
}

void DoGuideUI() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    if (!ui)
        return;
    // The overlay comes first; a dialogue is closed only on a tick that finds no overlay.
    if (const auto overlay = ui->FindView<GuideUI>(GuideUI::UIName))
        ClickTarget(*overlay);
    else if (const auto dialogue = ui->FindView<View>(talk::TalkUIName))
        dialogue->Close();
}

void CheckOffLine() {
    if (const auto settings = FindSdk<IAccountSeting>())
        settings->OpenAccountSeting();
}

} // namespace

Ref<GuideTestManager> GuideTestManager::singion() {
    const Ref<GuideTestManager> made = singleton();
    return made ? made : New<GuideTestManager>();
}

void GuideTestManager::StartTest(int guideID, bool automatic) {
    GuideManager::singion()->StartGuide(guideID, 0);
    autoGuide = automatic;
    // A later call changes the guide and the mode but keeps the running timer, so the ticks do not
    // double.
    if (!timeEventHandle)
        timeEventHandle = TimeMgr::singleton()->AddEvent(TickSeconds, Bind<&GuideTestManager::DoEvent>(this));
}

void GuideTestManager::DoEvent() const {
    DoGuideUI();
    if (!autoGuide)
        CheckOffLine();
}

} // namespace game::guide
