#pragma once

// A carousel: a page of cells on an arc of an ellipse, with a few more bunched up at either end. It turns by an angle
// instead of scrolling. The page's cells glide with the angle, and each time that passes one slot every cell is given
// the next entry. Angles are in degrees.

#include "base/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/CellData.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {

class ALoops3DAngleList final : public Component {
public:
    static void Describe(Class<ALoops3DAngleList>& c);

    void SetData(List<Ref<ILoopData>> data, bool resetPos = true);
    /// Positive turns back towards the start.
    void ChangeAngle(float angle);
    /// Turns as little as brings the entry into the page.
    void ShowIndex(int index);
    /// The entry in the middle slot.
    int GetCenterIndex() const { return m_CurrentIndex + m_Page / 2; }

    List<CellData> m_Cells;
    float m_CellStartAngle = 0;
    float m_CellAngle = 0;
    int m_Page = 0;
    /// The slots beyond each end of the page, and the angle between them.
    int m_overNum = 3;
    float m_overAngle = 0;

    float m_xWidth = 300;
    float m_yHeight = 100;
    Vector2 m_centerPos;
    float m_xRadianScale = 1;
    float m_yRadianScale = 1;
    /// Unless 0, x goes by this much a slot instead of following the ellipse, drawn towards the middle by `m_xOffsets`.
    float m_xOffset = 0;
    List<float> m_xOffsets;
    /// Unless 0, y goes by this much for each degree from the middle.
    float m_yOffset = 0;
    /// A cell's rotation for each degree from the middle.
    Vector3 m_rotationScale;
    float m_offsetIndexZ = 0;

    Action<const Ref<Node>&> CreateItemCallBack;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    float MinAngle() const { return std::min(m_CellStartAngle, m_CellStartAngle + m_CellAngle * m_Page); }
    float MaxAngle() const { return m_CellStartAngle + m_CellAngle * (m_Page - 1); }
    float MidAngle() const { return (MinAngle() + MaxAngle()) / 2; }
    /// A short list is centred on the arc.
    float ShowStartAngle() const;
    int InstantiateCount() const { return m_Page + 2 * m_overNum; }
    int GetLeftUIOverNum() const;
    int GetDataStartIndex() const { return std::max(0, m_CurrentIndex - GetLeftUIOverNum()); }

    float SlotAngle(int slot) const;
    Vector2 PointAt(float angle) const;
    void PlaceCells();
    void BindCells();
    Ref<Node> MakeCell(int slot, int index);

    /// A slot is null while its entry can have no cell.
    List<Ref<Node>> m_InstantiateItems;
    List<Ref<ILoopData>> m_Datas;
    float m_nowAngle = 0;
    /// The entry in the first slot of the page.
    int m_CurrentIndex = 0;
};

} // namespace game
