#pragma once

// The names and data of the grow-up feature's windows. "HeroGrowUp" is in IHeroGrowUp.h, "RelationUI" and
// "AttributeUpUI" in IAttributeUp.h.

#include "heroes/hero/api/IHero.h"
#include "ui/windows/WindowData.h"

namespace game::grow_up {

/// A hero's portrait, full screen; opened with the template id as its value.
constexpr const char* CardShowUIName = "CardShowUI";
constexpr const char* HeroOneKeyLevelUpUIName = "HeroOneKeyLevelUpUI";
constexpr const char* TuPoSuccessUIName = "TuPoSuccessUI";
constexpr const char* JueXingSuccessUIName = "JueXingSuccessUI";

class JueXingSuccessWindowData final : public WindowData {
public:
    static void Describe(Class<JueXingSuccessWindowData>& c) {
        c.Base<WindowData>();
        c.Field<&JueXingSuccessWindowData::oldQuality>();
    }

    int oldQuality = 0;
    Ref<hero::IHero> hero;
};

class TuPoSuccessWindowData final : public WindowData {
public:
    static void Describe(Class<TuPoSuccessWindowData>& c) { c.Base<WindowData>(); }

    Ref<hero::IHero> hero;
};

} // namespace game::grow_up
