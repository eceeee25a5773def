#pragma once

#include "engine/canvas/layout/LayoutGroup.h"
#include "ui/widgets/lists/LoopListBase.h"

namespace game {

/// The recycled list with one cell template. A grid layout on its node is switched off, and gives the list its cell
/// size, spacing and padding.
class ALoopList : public LoopListBase {
public:
    static void Describe(Class<ALoopList>& c);

    Padding m_Padding;
    Ref<Node> m_Cell;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Node> TakeCell(int index) override;
    void ParkCell(const Ref<Node>& cell) override { itemPool.Add(cell); }
    void OnCellShown(Node& cell) override;
    bool ChecksKeptPosition(int formerCount) const override { return formerCount != Count(); }
    void SetContentSize(Vector2 size) override;
    void PlaceCell(Node& cell, Vector2 position) const override;
    Vector2 CellRect() const override;

    List<Ref<Node>> itemPool;
};

} // namespace game
