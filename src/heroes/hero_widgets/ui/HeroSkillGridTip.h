#pragma once

#include "engine/input/PointerEvents.h"
#include "heroes/hero/api/HeroData.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

#include <optional>

namespace game {
class Canvas;
class TextImage;
} // namespace game

namespace game::hero_widgets {

class SkillGrid;

/// One keyword of a skill's description and what it means.
class HeroSkillKeyDesItem final : public UIItemWidget {
public:
    static void Describe(Class<HeroSkillKeyDesItem>& c);

    void SetData(const std::string& key, const std::string& desc);

    Ref<Label> keyText;
    Ref<Label> descText;
};

/// The tip of a skill: name, kind, energy cost, cool-down, star, the description with its keywords and one line per
/// keyword. Any touch closes it.
class HeroSkillGridTip final : public View, public IPointerClickHandler {
public:
    static void Describe(Class<HeroSkillGridTip>& c);

    void SetData(const Ref<SkillGrid>& grid, const Ref<hero::ISkill>& data);
    /// Puts the tip at the target, as the canvas sees it, and within the screen; nothing without either.
    void SetLocateTarget(const Ref<Canvas>& targetCanvas, const Ref<Node>& target);

    void OnPointerClick(const PointerEvent& event) override;

    /// The energy amounts of a description as energy icons.
    static std::string EnergyIcons(std::string text);

    Ref<Label> name;
    Ref<Label> typeText;
    Ref<TextImage> msg;
    Ref<Label> desc;
    Ref<Node> descObj;
    Ref<Node> levelTipObj;
    Ref<Node> bg;
    Ref<Node> expendColdRootObj;
    Ref<Node> expendObj;
    Ref<Node> expendContent;
    Ref<Node> coldObj;
    Ref<Label> coldText;
    Ref<Image> StarImage;
    Ref<Node> keyObj;
    int offsetY = 0;
    int minHeight = 0;
    Ref<HeroSkillKeyDesItem> LianJiItem;
    Ref<HeroSkillKeyDesItem> YuanHuItem;
    Ref<Node> rect;

private:
    void ShowContent(const std::string& text);
    Routine ShowEnergyIcons(std::string text);
    void Resize();
};

} // namespace game::hero_widgets
