#include "modes/main_line/ui/RateText.h"

#include "modes/main_line/api/Values.h"
#include "ui/text/ClientString.h"

namespace game::main_line {

std::string RateText(int perTick) {
    // Twelve ticks of 5 s make a minute.
    const int64_t perMinute = static_cast<int64_t>(perTick) * 12;
    if (perTick > Values::SwitchToK_LimitValue)
        return ClientText(RateInThousandsText, static_cast<double>(perMinute) / 1000);
    return ClientText(RatePlainText, perMinute);
}

} // namespace game::main_line
