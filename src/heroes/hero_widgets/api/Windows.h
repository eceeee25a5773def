#pragma once

// The templates of the hero widgets, and the windows that other features may open.

namespace game::hero_widgets {

constexpr const char* SimpleHeroHeadCardPath = "UI/Hero/SimpleHeroHeadCard";
constexpr const char* HeroStarGroupPath = "UI/Hero/HeroStarGroup";
constexpr const char* HeroCardPath = "UI/Hero/HeroCard";
constexpr const char* HeroCardNotOwnPath = "UI/Hero/HeroCardUI_NotOwn";
constexpr const char* HeroHeadCardPath = "UI/Hero/HeroHeadCard";
constexpr const char* HeroHeadCard2Path = "UI/Hero/HeroHeadCard_2";
constexpr const char* HeroHeadCard3Path = "UI/Hero/HeroHeadCard_3";
constexpr const char* HeroNotOwnHeadCardPath = "UI/Hero/HeroNotOwnHeadCard";
constexpr const char* HeroCardSpecailPath = "UI/Hero/HeroCardSpecail";
constexpr const char* SkillGridPath = "UI/Hero/SkillGrid";
constexpr const char* HeroSkillKeyDesItemPath = "UI/Hero/HeroSkillKeyDesItem";
constexpr const char* HeroCardModelPath = "UI/Hero/HeroCardModel";
constexpr const char* PublicCardModelPath = "UI/Public/CardModel";

/// Shows a hero's tip text beside a head card.
constexpr const char* HeroGridTipName = "HeroGridTip";
constexpr const char* HeroSkillGridTipName = "HeroSkillGridTip";
/// A hero's model, attributes and skills.
constexpr const char* HeroMessageUIName = "HeroMessageUI";

} // namespace game::hero_widgets
