#pragma once

#include "base/Dict.h"
#include "ui/widgets/lists/CellData.h"
#include "ui/widgets/lists/LoopListBase.h"

namespace game {

/// A recycled list of ILoopData entries, each of which names its cell template. A cell keeps the template it was made
/// from, whatever entry it is recycled to. A null entry, or one of an unknown kind, leaves a gap.
class ALoopsList : public LoopListBase {
public:
    static void Describe(Class<ALoopsList>& c);

    List<CellData> m_Cells;

protected:
    void OnDestroy() override;
    virtual Ref<Node> Instantiate(const Ref<Node>& cellTemplate) const { return InstantiateRect(cellTemplate); }

private:
    Ref<Node> TakeCell(int index) override;
    void ParkCell(const Ref<Node>& cell) override;

    /// From a cell's id to its place in `m_Cells`.
    Dict<int, int> templateOfCell;
};

/// The same for cells in the world: it works with local positions, and sizes nothing.
class ALoops3List final : public ALoopsList {
private:
    Ref<Node> Instantiate(const Ref<Node>& cellTemplate) const override;
    Vector2 ContentPosition() const override;
    void SetContentPosition(Vector2 position) override;
    void SetContentSize(Vector2) override {}
    void PlaceCell(Node& cell, Vector2 position) const override;
};

} // namespace game
