#pragma once

// The templates of the hero widgets, and the windows that other features may open.

namespace game::hero_widgets {

constexpr const char* SimpleHeroHeadCardPath = "UI/Hero/SimpleHeroHeadCard";
constexpr const char* HeroStarGroupPath = "UI/Hero/HeroStarGroup";
constexpr const char* HeroCardPath = "UI/Hero/HeroCard";
constexpr const char* HeroCardNotOwnPath = "UI/Hero/HeroCardUI_NotOwn";

} // namespace game::hero_widgets
