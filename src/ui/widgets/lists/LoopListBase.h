#pragma once

// A recycled list sits on the content of a scroll view. However many entries it is given, it keeps one page of cells
// and a few lines more, and moves whole lines from one end to the other as the content scrolls.
//
//     list->SetData(heroes);          // any List<T>; a cell gets its T in ILoopItem::SetData
//     list->SetData(heroes, false);   // after a change, keeping the scroll position
//
// A line is a row of a vertical list and a column of a horizontal one. The list keeps its own copy of the entries.

#include "base/Callback.h"
#include "base/Class.h"
#include "base/Enum.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {

GAME_ENUM(Direction, Horizontal, Vertical);

class LoopListBase : public Component {
public:
    static void Describe(Class<LoopListBase>& c);

    void SetData(List<Value> data, bool resetPos = true);
    template <class T>
    void SetData(const List<T>& data, bool resetPos = true) {
        List<Value> entries;
        entries.Reserve(data.Count());
        for (const T& entry : data)
            entries.Add(entry);
        SetData(std::move(entries), resetPos);
    }
    int Count() const { return m_Datas.Count(); }

    Vector2 cellSize() const { return m_CellSize; }
    Vector2 cellSpace() const { return m_CellSpace; }
    /// The content's position along the scroll axis.
    float DirectionPos() const { return ContentPosition()[ScrollAxis()]; }
    /// Times DirectionPos, this is 0 at the start of the list and falls towards its end.
    float scale() const { return direction == Direction::Vertical ? -1 : 1; }
    /// How far the first line of the last page lies from the start.
    float MaxPrevPos() const { return CellScale() * LastPageLine(); }

    Vector2 m_CellSize{100, 100};
    Vector2 m_CellSpace;
    /// The rows and the columns that can be seen at once.
    Vector2 m_Page{1, 1};
    Direction direction = Direction::Vertical;
    int m_BufferNo = 2;
    /// Prepares each cell that joins the list, new or out of the pool, before it is given an entry.
    Action<const Ref<Node>&> CreateItemCallBack;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// A named cell for the entry, or null if it can have none.
    virtual Ref<Node> TakeCell(int index) = 0;
    virtual void ParkCell(const Ref<Node>& cell) = 0;
    virtual void OnCellShown(Node&) {}
    /// Whether a SetData that is to keep the position goes back to the start when that lies beyond the end.
    virtual bool ChecksKeptPosition(int /*formerCount*/) const { return true; }

    // Where things are. By default, cells and content are rectangles.
    virtual Vector2 ContentPosition() const;
    virtual void SetContentPosition(Vector2 position);
    virtual void SetContentSize(Vector2 size);
    virtual void PlaceCell(Node& cell, Vector2 position) const;
    /// The pitch of the grid.
    virtual Vector2 CellRect() const { return m_CellSize + m_CellSpace; }

    Ref<Node> InstantiateRect(const Ref<Node>& cellTemplate) const;

    List<Value> m_Datas;

private:
    void OnUpdate() override { Recycle(); }
    void Recycle();
    void MoveWindow(int firstLine);
    void FitCellCount();
    void createItem(int slot, int index);
    void moveItemToIndex(int slot, int index);
    void updateItem(int index, const Ref<Node>& cell);
    void setBound();
    Vector2 getPosByIndex(int index) const;

    int ScrollAxis() const { return direction == Direction::Vertical ? 1 : 0; }
    float ScrolledDistance() const { return -scale() * DirectionPos(); }
    float CellScale() const { return CellRect()[ScrollAxis()]; }
    /// The cells of one line.
    int PageScale() const;
    int PageLines() const;
    int LineCount() const { return (Count() + PageScale() - 1) / PageScale(); }
    int LastPageLine() const { return LineCount() - PageLines(); }

    /// Slot k shows entry `m_CurrentIndex * PageScale() + k`. It is null while its entry can have no cell.
    List<Ref<Node>> m_InstantiateItems;
    int m_CurrentIndex = 0;
    /// The most cells there will be; settled by the first SetData.
    int InstantiateCount = 0;
};

} // namespace game
