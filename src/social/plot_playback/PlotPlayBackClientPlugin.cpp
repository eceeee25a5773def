/*
 * Registers plot playback on the client: its two UI classes, its logic template and its
 * full-screen window.
 */
#include "social/plot_playback/PlotPlayBackClientPlugin.h"

#include "social/plot_playback/PlotPlayBackLogic.h"
#include "social/plot_playback/ui/PlayBackItemUI.h"
#include "social/plot_playback/ui/PlotPlayBackMainUI.h"

namespace game::plot_playback {

void PlotPlayBackClientPlugin::DeclareClasses() {
    RegisterClasses<PlotPlayBackMainUI, PlayBackItemUI>();
}

Task<> PlotPlayBackClientPlugin::Create() {
    // The shared base step is awaited first, so it has finished before the client adds its own
    // logic and window.
    co_await PlotPlayBackPublicPlugin::Create();
    RegTemplate<PlotPlayBackClientLogic>(PlotPlayBackLogicId);
    RegUI(UIConfig(PlotPlayBackWindow, "UI/PlotPlayBack/PlotPlayBackMainUI").MakeFullScreen());
}

} // namespace game::plot_playback
