/*
 * Shows a rune's tip beside the tapped cell: it fills the tip from the cell's rune, then moves
 * moveTrans to the spot that CentreOn and PlaceBesideCell work out in canvas units.
 */
#include "heroes/weapons/ui/tips/RuneTipsViewUI.h"

#include "engine/canvas/Canvas.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tips/RuneSkillTipsItemUI.h"
#include "heroes/weapons/ui/tips/RuneTipsItemUI.h"

namespace game::weapon {

void RuneTipsViewUI::Describe(Class<RuneTipsViewUI>& c) {
    c.Base<View>();
    c.Field<&RuneTipsViewUI::runeSkill>();
    c.Field<&RuneTipsViewUI::moveTrans>();
    c.Method<&RuneTipsViewUI::OnClickClose>();
}

void RuneTipsViewUI::SetData(const Ref<RuneItemUI>& grid) {
    if (!runeSkill || !grid)
        return;
    // The null weapon hides the action buttons, and the index of 0 is there only to pass the range
    // check in Show.
    runeSkill->Show(nullptr, 0, grid->refRune(), nullptr);
    const Ref<Canvas> canvas = grid->canvas();
    const Vector2 centre = canvas ? CentreOn(canvas, grid->rect()) : Vector2{};
    const Vector2 tipSize = runeSkill->bg1 ? runeSkill->bg1->node()->size() : runeSkill->node()->size();
    if (moveTrans)
        moveTrans->SetAnchoredPosition(
            PlaceBesideCell(centre, grid->rect()->size(), tipSize, RootCanvas()->node()->size()));
}

} // namespace game::weapon
