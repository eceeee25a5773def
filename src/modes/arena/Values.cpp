#include "modes/arena/Values.h"

#include <algorithm>

namespace game::arena {

List<RefreshInfo> BuildRefreshBands(List<float>& rates) {
    rates.Sort([](float a, float b) { return a > b; });
    List<RefreshInfo> bands;
    for (int i = 0; i + 1 < rates.Count(); ++i) {
        RefreshInfo band{rates[i], rates[i + 1], i == 0 ? 0 : 1, 0};
        if (band.serchRateMax == 0) {
            band.offsetMin = 1;
            band.offsetMax = -1;
        }
        if (band.serchRateMin == 0)
            band.offsetMin = 1;
        bands.Add(band);
    }
    return bands;
}

bool Values::InitRefreshDatas(List<float>& rates) {
    GreaterRefreshPlayerCount = 0;
    RefreshDatas = BuildRefreshBands(rates);
    for (const RefreshInfo& band : RefreshDatas)
        GreaterRefreshPlayerCount += band.serchRateMax >= 0 ? 1 : 0;
    GreaterRefreshPlayerCount = std::min(GreaterRefreshPlayerCount, TotolRefreshPlayerCount);
    List<float> steps;
    if (!RefreshDatas.IsEmpty() && !rates.IsEmpty()) {
        const float step = *std::max_element(rates.begin(), rates.end()) / RefreshDatas.Count();
        for (int i = 0; i < rates.Count(); ++i)
            steps.Add(step * i);
    }
    RefreshDatasLimit = BuildRefreshBands(steps);
    return true;
}

} // namespace game::arena
