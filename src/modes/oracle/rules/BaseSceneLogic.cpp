/*
 * Answers questions about one layer by reading the layer's live data on each call, so nothing has
 * to be told when its tiles change. Only the table rows are kept: each is looked up on first need,
 * and SpecialEffectTable goes through FormworkTable for its id. The neighbour queries build on one
 * another, from the board's adjacency to the tiles and then to a filter by state and kind. Init
 * must run first and the layer must outlive the calls, since baseScnen() is used without a null
 * test.
 */
#include "modes/oracle/rules/BaseSceneLogic.h"

#include "framework/log/MyLog.h"
#include "modes/oracle/rules/Formwork.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "records/oracle/OraclePublicDatas.h"

namespace game::oracle {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;

void BaseSceneLogic::Init(const Ref<BaseScene>& baseScnen) {
    scene = baseScnen;
    baseScnen->logicScene = this;
}

Ref<oracle_ITEM> BaseSceneLogic::OracleTable() {
    // A lookup that finds nothing leaves the member null, so the next call asks the table again. A
    // row once found stays, even if the layer's oracle_itemid changes later.
    if (!m_oracleTable)
        m_oracleTable = oracle_Table::Find(baseScnen()->oracle_itemid);
    return m_oracleTable;
}

Ref<Oracle_formwork_item> BaseSceneLogic::FormworkTable() {
    if (!m_formworkTable)
        m_formworkTable = Oracle_formwork_Table::Find(baseScnen()->oracle_formworkId);
    return m_formworkTable;
}

Ref<Oracle_specialEffect_item> BaseSceneLogic::SpecialEffectTable() {
    const Ref<Oracle_formwork_item> layout = FormworkTable();
    // An id below 1 means that the layout has no effect, so the effect table is not asked.
    if (!layout || layout->specialEffectId < 1)
        return nullptr;
    if (!m_specialEffectTable)
        m_specialEffectTable = Oracle_specialEffect_Table::Find(layout->specialEffectId);
    return m_specialEffectTable;
}

OracleEnum::SpecialEffectType BaseSceneLogic::specialEffectType() {
    const Ref<Oracle_specialEffect_item> effect = SpecialEffectTable();
    return effect ? effect->effectType() : OracleEnum::SpecialEffectType::None;
}

bool BaseSceneLogic::IsMysticalLayer() const {
    return baseScnen()->layer >= Values::Get().MysticalLayerNum;
}

bool BaseSceneLogic::IsMainLayer() const {
    return baseScnen()->layer == Values::Get().MainLayerNum;
}

bool BaseSceneLogic::IsLastLayer() {
    const Ref<oracle_ITEM> chapter = OracleTable();
    // The layout row only has to exist here; the comparison uses the chapter row alone.
    if (!FormworkTable() || !chapter)
        return false;
    return baseScnen()->layer == chapter->AllLayer();
}

Ref<OracleMapGrid> BaseSceneLogic::GetGridByPos(int pos) const {
    return baseScnen()->allGridDic.Get(pos);
}

std::optional<List<Ref<OracleMapGrid>>> BaseSceneLogic::GetNearGridDataArr(int pos) const {
    const List<int>* near = Values::GetNearPosArr(pos);
    if (!near) {
        MyLog::LogError("OracleLogic ply={0} GetNearGridDataArr pos={1} posArr=null", "BaseSceneLogic", pos);
        return std::nullopt;
    }
    List<Ref<OracleMapGrid>> grids;
    const Ref<BaseScene> layer = baseScnen();
    for (int next : *near)
        if (const Ref<OracleMapGrid> grid = layer->allGridDic.Get(next))
            grids.Add(grid);
    return grids;
}

List<Ref<OracleMapGrid>> BaseSceneLogic::GetNearOpenGridByType(int pos, eOracleGridType type) const {
    return GetNearOpenGridByType(pos, List<eOracleGridType>{type});
}

List<Ref<OracleMapGrid>> BaseSceneLogic::GetNearOpenGridByType(int pos, const List<eOracleGridType>& types) const {
    List<Ref<OracleMapGrid>> found;
    // A place outside the board gives an empty list here, the same answer as a place with no
    // matching neighbour.
    if (const std::optional<List<Ref<OracleMapGrid>>> near = GetNearGridDataArr(pos))
        for (const Ref<OracleMapGrid>& grid : *near)
            if (grid->state == eOracleGridState::Opened && types.Contains(grid->type))
                found.Add(grid);
    return found;
}

List<Ref<OracleMapGrid>> BaseSceneLogic::GetNoneList() const {
    List<Ref<OracleMapGrid>> empty;
    for (const auto& [pos, grid] : baseScnen()->allGridDic)
        if (grid && grid->IsEmptyGrid())
            empty.Add(grid);
    return empty;
}

int BaseSceneLogic::GetMysticalConnectLayer() const {
    if (!IsMysticalLayer())
        return -1;
    for (const auto& [pos, grid] : baseScnen()->allGridDic)
        if (grid && grid->type == eOracleGridType::RedTreasureDoor) {
            // The first red door met decides: if its data or its target place is missing the
            // answer is -1, and no further door is tried.
            const Ref<oracle::TransferDoorData> door = grid->TransferDoorData();
            return door && door->gridPos ? door->gridPos->layer : -1;
        }
    return -1;
}

} // namespace game::oracle
