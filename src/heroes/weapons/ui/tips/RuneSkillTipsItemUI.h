#pragma once

#include "heroes/weapons/WeaponRecords.h"
#include "ui/windows/View.h"

namespace game {
class ImgBindStringID;
}

namespace game::weapon {

class SkillSmallItemUI;

/// The tip of a weapon skill: its levels, its energy and the pips towards the top level.
class RuneSkillTipsItemUI final : public UIItemWidget {
public:
    static void Describe(Class<RuneSkillTipsItemUI>& c);
    static constexpr const char* Path = "UI/Weapon/SkillTipsItemUI";

    /// With `noChoose` no level is marked.
    void Show(const Ref<WeaponSkillData>& skillData, bool noChoose);

    Ref<ImgBindStringID> m_bg;
    Ref<Label> lvText;
    Ref<Image> bg1;
    Color currentSkillColor = Color::Yellow;
    Color otherSkillColor = Color::Grey;
    Ref<Image> skillIcon;
    Ref<Label> nameText;
    Ref<Node> energyRoots;
    Ref<Label> overDesc;
    Ref<Label> skillDesText;
    Ref<Label> skillLevel1Text;
    Ref<Label> skillLevel2Text;
    Ref<Label> skillLevel3Text;
    Ref<Image> energyIcon;
    List<Ref<Image>> energyIcons;
    List<Ref<Node>> chooseObjs;
    Ref<Label> energyUpText;
    Ref<Node> maxLvObj;
};

/// A skill's tip beside the icon that was tapped.
class RuneSkillTipsViewUI final : public View {
public:
    static void Describe(Class<RuneSkillTipsViewUI>& c);

    void SetData(const Ref<SkillSmallItemUI>& grid, bool noChoose);
    void OnClickClose() { Close(); }

    Ref<RuneSkillTipsItemUI> runeSkill;
};

/// Where a tip of `tipSize` goes beside a cell: right of its top right corner, else left of it, and never below the
/// bottom of a screen of `screenSize`. Both in the canvas's units, the centre at 0.
Vector2 CentreOn(const Ref<Canvas>& canvas, const Ref<Node>& cell);
Vector2 PlaceBesideCell(Vector2 cellCentre, Vector2 cellSize, Vector2 tipSize, Vector2 screenSize);

} // namespace game::weapon
