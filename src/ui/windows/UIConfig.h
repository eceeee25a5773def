#pragma once

#include "base/Ref.h"

#include <string>

namespace game {

struct UIConfig_Item;

/// Normal and Top windows are counted upward in the order of opening; a Fix window has a depth of its own.
enum class DepthType { Fix, Normal, Top };

namespace DepthLimit {
constexpr int Min = 1000;
constexpr int Top = 7000;
constexpr int Max = 10000;
} // namespace DepthLimit

/// How a window is registered: `ui->RegUI(UIConfig(ItemGridTipName, "UI/BackPack/ItemGridTip"))`. The backpack's own
/// window adds `.MakeFullScreen()`.
class UIConfig : public Object {
public:
    static constexpr int None = -1;

    UIConfig(std::string name, std::string resource);

    UIConfig& MakeTop() { return SetDepth(DepthType::Top, DepthLimit::Top + 1); }
    /// Above all counted windows; a larger offset is higher.
    UIConfig& MakeManulTop(int offset) { return SetDepth(DepthType::Fix, DepthLimit::Max + 1 + offset); }
    /// Below all counted windows; a larger offset is lower.
    UIConfig& MakeManulBottom(int offset) { return SetDepth(DepthType::Fix, DepthLimit::Min - 1 - offset); }
    UIConfig& MakeFullScreen() { return bFullScreen = true, *this; }
    UIConfig& MakeInvisible() { return bVisible = false, *this; }
    UIConfig& MakeSilence() { return bSilence = true, *this; }
    UIConfig& OpenMulty() { return canOpenMulty = true, *this; }
    UIConfig& Group(int number) { return group = number, *this; }
    UIConfig& MakeParallel(int parallelIndex) { return parallel = parallelIndex, *this; }
    UIConfig& MakeNeverRemove(bool neverRemove = true) { return bNeverRemove = neverRemove, *this; }
    UIConfig& IgnoreCloseBack() { return bIgnoreCloseBack = true, *this; }
    UIConfig& CloseAnyWay() { return closeAnyWay = true, *this; }
    UIConfig& KeepAcrossScenes() { return changeSceneDestroy = false, *this; }

    /// None, and the empty text, for a window without a row in the window table.
    int bgMusic() const;
    std::string bgUrl() const;

    std::string name;
    std::string resource; // the template
    DepthType depthType = DepthType::Normal;
    int fixDepth = 0;
    bool canOpenMulty = false;
    int group = None; // opening a window closes the others of its group
    bool changeSceneDestroy = true;
    bool bFullScreen = false;  // switches off the windows below it
    bool bVisible = true;      // can be the top window, and counts in UIMgr::OnlyWindow
    bool bSilence = false;     // mutes music and effects while it is on top
    bool bNeverRemove = false; // survives DestroyAllWindows
    int parallel = None;       // its rank among windows that open one at a time
    bool bIgnoreCloseBack = false;
    bool closeAnyWay = false; // the back key closes it even as the last window
    Ref<UIConfig_Item> config;

private:
    UIConfig& SetDepth(DepthType type, int depth) { return depthType = type, fixDepth = depth, *this; }
};

} // namespace game
