/*
 * Fills the floating tip of a weapon skill and places it beside the tapped icon. The view's
 * SetData is the entry: it has the item show the skill, then reads the tip's size, turns the
 * icon's position into canvas coordinates and hands both to PlaceBesideCell. The two placement
 * functions keep no state, and the rune tip's window uses them too. Positions count from the
 * centre of the canvas, so the screen's edges lie at plus and minus half its size.
 */
#include "heroes/weapons/ui/tips/RuneSkillTipsItemUI.h"

#include "engine/canvas/Canvas.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"
#include "ui/widgets/text/ImgBindStringID.h"

namespace game::weapon {

void RuneSkillTipsItemUI::Describe(Class<RuneSkillTipsItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RuneSkillTipsItemUI::m_bg>();
    c.Field<&RuneSkillTipsItemUI::lvText>();
    c.Field<&RuneSkillTipsItemUI::bg1>();
    c.Field<&RuneSkillTipsItemUI::currentSkillColor>();
    c.Field<&RuneSkillTipsItemUI::otherSkillColor>();
    c.Field<&RuneSkillTipsItemUI::skillIcon>();
    c.Field<&RuneSkillTipsItemUI::nameText>();
    c.Field<&RuneSkillTipsItemUI::energyRoots>();
    c.Field<&RuneSkillTipsItemUI::overDesc>();
    c.Field<&RuneSkillTipsItemUI::skillDesText>();
    c.Field<&RuneSkillTipsItemUI::skillLevel1Text>();
    c.Field<&RuneSkillTipsItemUI::skillLevel2Text>();
    c.Field<&RuneSkillTipsItemUI::skillLevel3Text>();
    c.Field<&RuneSkillTipsItemUI::energyIcon>();
    c.Field<&RuneSkillTipsItemUI::energyIcons>();
    c.Field<&RuneSkillTipsItemUI::chooseObjs>();
    c.Field<&RuneSkillTipsItemUI::energyUpText>();
    c.Field<&RuneSkillTipsItemUI::maxLvObj>();
}

void RuneSkillTipsItemUI::Show(const Ref<WeaponSkillData>& skillData, bool noChoose) {
    if (!skillData)
        return;
    const Values& values = Values::Get();
    // The skill holds its rune weakly, so the rune can be gone by now. Only the pictures and the
    // background depend on it; the texts below come from the skill itself.
    const Ref<RuneItem> rune = skillData->rune.Lock();
    if (const Ref<rune_attribute_ITEM> row = rune ? tmpItem(*rune) : nullptr) {
        const std::string energy = IconPath(row->iconset, row->iconimg + values.energrySuffix);
        SetPicture(energyIcon, energy);
        for (const Ref<Image>& icon : energyIcons)
            SetPicture(icon, energy);
        SetPicture(skillIcon, IconPath(row->iconset, row->iconimg + values.skillSuffix));
        SetText(energyUpText, skillData->GetNextLevelEnergy());
        if (m_bg)
            m_bg->SetID(row->bg_type);
    }
    SetActive(maxLvObj, skillData->GetIsMaxLevel());
    SetText(nameText, skillData->GetName());
    SetText(lvText, Format("Lv.{0}", skillData->skillLevel()));
    // Levels count from 1 and the marks from 0, so level 3 marks index 2. Level 0 and noChoose
    // both give -1, which equals no index and switches every mark off.
    const int chosen = noChoose ? -1 : skillData->skillLevel() - 1;
    if (chosen < chooseObjs.Count())
        for (int i = 0; i < chooseObjs.Count(); ++i)
            SetActive(chooseObjs[i], i == chosen);
    SetText(overDesc, skillData->overDesc());
    SetText(skillDesText, skillData->GetRefSkillLvDesc());
    if (energyRoots) {
        // The pips are rebuilt on each call, so the old ones must go first. With an energyAmount
        // of 2, pips 1 and 2 are normal and the rest are background.
        ClearChildren(energyRoots);
        for (int pip = 1; pip <= values.skillEnergyMax(); ++pip)
            AddWidget<EnergyItemUI>(EnergyItemUI::Path, energyRoots)
                ->SetType(skillData->energyAmount >= pip ? EEnergyType::Energy_Normal : EEnergyType::Energy_Background);
    }
    SetText(skillLevel1Text, skillData->lv1Desc());
    SetText(skillLevel2Text, skillData->lv2Desc());
    SetText(skillLevel3Text, skillData->lv3Desc());
}

Vector2 CentreOn(const Ref<Canvas>& canvas, const Ref<Node>& cell) {
    const Vector3 point = canvas->node()->InverseTransformPoint(cell->position());
    return {point.x, point.y};
}

Vector2 PlaceBesideCell(Vector2 cellCentre, Vector2 cellSize, Vector2 tipSize, Vector2 screenSize) {
    // The tip hangs right and down from this point: a cell of 80 by 80 centred on (400, 50) gives
    // (440, 90).
    Vector2 p = cellCentre + cellSize / 2;
    // On a screen 1000 wide the right edge is at 500. A tip 300 wide starting at 440 would pass
    // it, so it starts at 400 - 40 - 300 = 60 and ends at the cell's left edge, 360.
    if (p.x + tipSize.x > screenSize.x / 2)
        p.x = cellCentre.x - cellSize.x / 2 - tipSize.x;
    // On a screen 600 high, a tip 400 high with its top at 90 would reach -310. The top moves to
    // 400 - 300 = 100, so the bottom sits exactly on -300.
    if (p.y - tipSize.y < -screenSize.y / 2)
        p.y = tipSize.y - screenSize.y / 2;
    return p;
}

void RuneSkillTipsViewUI::Describe(Class<RuneSkillTipsViewUI>& c) {
    c.Base<View>();
    c.Field<&RuneSkillTipsViewUI::runeSkill>();
    c.Method<&RuneSkillTipsViewUI::OnClickClose>();
}

void RuneSkillTipsViewUI::SetData(const Ref<SkillSmallItemUI>& grid, bool noChoose) {
    if (!runeSkill || !grid)
        return;
    runeSkill->Show(grid->refSkillData(), noChoose);
    const Vector2 tipSize = runeSkill->bg1 ? runeSkill->bg1->node()->size() : runeSkill->node()->size();
    const Ref<Canvas> canvas = grid->canvas();
    // Without a canvas the cell counts as lying at the centre of the screen.
    const Vector2 centre = canvas ? CentreOn(canvas, grid->rect()) : Vector2{};
    runeSkill->node()->SetAnchoredPosition(
        PlaceBesideCell(centre, grid->rect()->size(), tipSize, RootCanvas()->node()->size()));
}

} // namespace game::weapon
