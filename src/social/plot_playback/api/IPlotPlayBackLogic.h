#pragma once

// Plot playback: every dialogue of a stage that the player may watch again, the main line's by chapter and those of
// won activity stages. The hub opens its window by name, with no data:
//
//     OpenUI(plot_playback::PlotPlayBackWindow);

#include "base/Guid.h"

namespace game::plot_playback {

constexpr Guid PlotPlayBackLogicId{"FE3D2531-33E1-4297-A86D-0306D38EF7A3"};

constexpr const char* PlotPlayBackWindow = "PlotPlayBackMainUI";

/// The rule side, which owns the saved block of watched dialogues.
class IPlotPlayBackPublicLogic {
public:
    virtual ~IPlotPlayBackPublicLogic() = default;
};

class IPlotPlayBackClientLogic : public virtual IPlotPlayBackPublicLogic {};

} // namespace game::plot_playback
