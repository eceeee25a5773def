#pragma once

#include "base/Guid.h"
#include "heroes/hero/api/IHero.h"
#include "ui/windows/WindowData.h"

namespace game::factor {

constexpr Guid FactorLogicId{"C0262D10-7E16-41F6-842D-4F6F3DF9F8BB"};

/// The tip of one slot of a board: the factor, its use, its synthesis and its sources.
constexpr const char* YinZiGridTipName = "YinZiGridTip";
/// What a combined section added.
constexpr const char* YinZiCombinTipName = "YinZiCombinTip";
/// The bonus of one section, beside its item.
constexpr const char* YinZiListGridTipName = "YinZiListGridTip";

class YinZiCombinWindowData final : public WindowData {
public:
    static void Describe(Class<YinZiCombinWindowData>& c) {
        c.Base<WindowData>();
        c.Field<&YinZiCombinWindowData::factor_link_id>();
    }

    int factor_link_id = 0;
    Ref<hero::IHero> hero;
};

} // namespace game::factor
