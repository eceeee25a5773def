#pragma once

#include "records/plot/PlotBackData.h"
#include "records/remote/Method.h"

namespace game::plot {

struct IPlotPlayBackServer {
    static constexpr RemoteInterface info{"Game.PlotPlayBack.NetInterfaces.IPlotPlayBackServer",
                                          "1E563C0D-1157-4D89-A9BE-29595A0CC80F"};

    static constexpr Method<void(int onHookID, int state)> PlayPlot{info, 1, "PlayPlot"};

    using Methods = MethodList<PlayPlot>;
};

struct IPlotPlayBackClient {
    static constexpr RemoteInterface info{"Game.PlotPlayBack.NetInterfaces.IPlotPlayBackClient",
                                          "EB7757AB-52D5-40B7-B11A-BE131144C435"};

    static constexpr Method<void(Ref<PlotPlayBackPublicDatas> intiData)> SetInitData{info, 1, "SetInitData"};

    using Methods = MethodList<SetInitData>;
};

} // namespace game::plot
