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

int Values::CountGreater() const {
    int count = 0;
    for (const RefreshInfo& band : RefreshDatas)
        count += band.serchRateMax >= 0 ? 1 : 0;
    return std::min(count, TotolRefreshPlayerCount);
}

List<RefreshInfo> Values::LimitBands() const {
    List<float> steps;
    if (RefreshDatas.IsEmpty() || serchRates.IsEmpty())
        return {};
    const float step = *std::max_element(serchRates.begin(), serchRates.end()) / RefreshDatas.Count();
    for (int i = 0; i < serchRates.Count(); ++i)
        steps.Add(step * i);
    return BuildRefreshBands(steps);
}

} // namespace game::arena
