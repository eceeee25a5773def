/*
 * Shows an item in the grid that is the first child of a node. The bag is asked to create a grid
 * only when the first child offers none, so a cell that is filled again reuses what it has.
 */
#include "heroes/holy_mark/ui/MarkGrid.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "engine/canvas/layout/GridLayout.h"
#include "shell/player/Player.h"

namespace game::holy_mark {

MarkGrid ShowInGrid(const Ref<Node>& root, const Ref<backpack::IItem>& item) {
    if (root->childCount() > 0)
        if (const Ref<backpack::IItemGrid> grid = root->children()[0]->GetBelow<backpack::IItemGrid>()) {
            grid->SetData(item);
            return {grid, false};
        }
    const Ref<backpack::IItemGrid> made = GetPlayerLogic<backpack::IBackPackLogic>()->CreatGrid(item, root);
    return {made, made != nullptr};
}

void ShowInCell(Object& cell, const Ref<Node>& root, const Ref<backpack::IItem>& item, std::function<void()> click) {
    const auto [grid, made] = ShowInGrid(root, item);
    // A reused grid keeps the listener it got when made; adding another would run the click twice.
    if (made)
        grid->clickAction.Add(&cell, [click = std::move(click)] { click(); });
    if (grid) {
        grid->SetTipsVisible(false);
        grid->SetCountVisible(false);
    }
    if (const Ref<GridLayout> layout = root->Get<GridLayout>())
        layout->SetCellSize(root->size());
}

} // namespace game::holy_mark
