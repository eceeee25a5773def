/*
 * Shows one privilege as an icon cell and reports taps on it. SetData finds the row and loads its
 * picture, while the other setters let the owner place, size and scale the cell's node. A tap goes
 * to one of two events, never to both.
 */
#include "economy/privilege/ui/privilegeGrid.h"

#include "economy/privilege/Tables.h"
#include "engine/canvas/layout/GridLayout.h"

namespace game::privilege {

constexpr const char* VipIcons = "UI/Dynamic/VipIcon/";

void privilegeGrid::Describe(Class<privilegeGrid>& c) {
    c.Base<UIItemWidget>();
    c.Field<&privilegeGrid::icon>();
    c.Field<&privilegeGrid::board>();
}

void privilegeGrid::OnCreate() {
    UIItemWidget::OnCreate();
    // A cell in a grid takes the grid's size at once.
    if (const Ref<GridLayout> layout = node()->GetAbove<GridLayout>())
        node()->SetSize(layout->cellSize());
}

void privilegeGrid::SetData(int templateId) {
    mTeamplateId = templateId;
    if (!icon)
        return;
    // An unknown id leaves the picture as it was, although mTeamplateId already holds the new id.
    if (const Ref<privilege_ITEM> row = privilege_Table::Find(templateId))
        LoadImage(icon, VipIcons + row->iconImg.str());
}

void privilegeGrid::SetPos(Vector2 p) {
    node()->SetLocalPosition({p.x, p.y, 0});
}

void privilegeGrid::SetWH(Vector2 s) {
    node()->SetSize(s);
}

void privilegeGrid::SetScale(Vector2 s) {
    node()->SetLocalScale({s.x, s.y, node()->localScale().z});
}

void privilegeGrid::OnlyShowIcon() {
    if (node()->children().IsEmpty())
        return;
    // Goes through the direct children of the first child only, so the icon must be one of them to
    // stay visible. With no icon bound, they are all hidden.
    for (const Ref<Node>& child : node()->children()[0]->children())
        child->SetActive(icon && child == icon->node());
}

void privilegeGrid::OnPointerClick(const PointerEvent&) {
    if (!OnClickOnlyAction.IsEmpty())
        OnClickOnlyAction.Raise();
    else if (!clickAction.IsEmpty())
        clickAction.Raise(this);
}

void privilegeRewardActivityUI::Describe(Class<privilegeRewardActivityUI>& c) {
    c.Base<ComplexChildWidget>();
    c.Field<&privilegeRewardActivityUI::ItemRoot>();
}

} // namespace game::privilege
