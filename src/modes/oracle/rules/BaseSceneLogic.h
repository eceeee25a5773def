#pragma once

// The client's queries of one layer: its tiles and their neighbours, what kind of layer it is, and the effect that its
// layout puts on it. It keeps no tiles of its own, so it follows every answer that replaces the layer's map. The layer
// holds it, and it holds the layer weakly.

#include "base/List.h"
#include "base/Ref.h"
#include "modes/oracle/rules/Kinds.h"
#include <optional>

namespace game::oracle {

class BaseScene;
class OracleMapGrid;
struct oracle_ITEM;
struct Oracle_formwork_item;
struct Oracle_specialEffect_item;

class BaseSceneLogic : public Object {
public:
    virtual ~BaseSceneLogic() = default;

    virtual Ref<BaseScene> baseScnen() const { return scene.Lock(); }
    virtual void Init(const Ref<BaseScene>& baseScnen);

    // The rows of the layer, kept once found.
    Ref<oracle_ITEM> OracleTable();
    Ref<Oracle_formwork_item> FormworkTable();
    /// Null when the layout names no effect.
    Ref<Oracle_specialEffect_item> SpecialEffectTable();
    OracleEnum::SpecialEffectType specialEffectType();

    bool IsMysticalLayer() const;
    bool IsMainLayer() const;
    /// The chapter's last layer; false when a row is missing.
    bool IsLastLayer();

    Ref<OracleMapGrid> GetGridByPos(int pos) const;
    /// In the order of the board's adjacency; a place without a tile is skipped. Null, logged, outside the board.
    std::optional<List<Ref<OracleMapGrid>>> GetNearGridDataArr(int pos) const;
    /// The revealed, unresolved neighbours of that kind.
    List<Ref<OracleMapGrid>> GetNearOpenGridByType(int pos, OracleEnum::eOracleGridType type) const;
    List<Ref<OracleMapGrid>> GetNearOpenGridByType(int pos, const List<OracleEnum::eOracleGridType>& types) const;
    /// The empty tiles, in the order of the map.
    List<Ref<OracleMapGrid>> GetNoneList() const;
    /// For a mystical layer, the main layer that its red door leads to; otherwise -1.
    int GetMysticalConnectLayer() const;

private:
    Weak<BaseScene> scene;
    Ref<oracle_ITEM> m_oracleTable;
    Ref<Oracle_formwork_item> m_formworkTable;
    Ref<Oracle_specialEffect_item> m_specialEffectTable;
};

} // namespace game::oracle
