/*
 * Finds routes in two steps: InitPos turns the tiles into nodes linked by the step rule, then
 * GetAroundPos walks them recursively and leaves in allPaths the routes that reach the end. The
 * steps share allPodDic and allPaths, so GetAllPath rebuilds the one and clears the other before
 * it searches.
 */
#include "modes/oracle/rules/PathNavigation.h"

#include "modes/oracle/api/OracleRules.h"
#include "modes/oracle/rules/Values.h"
#include "records/oracle/GridData.h"

namespace game::oracle {

Ref<PosPath> PosPath::Create(const PosPath& p) {
    const Ref<PosPath> copy = New<PosPath>();
    copy->Nodes = p.Nodes;
    return copy;
}

void PathNavigationBase::InitPos(const List<Ref<OracleMapGrid>>& grids) {
    allPodDic.Clear();
    for (const Ref<OracleMapGrid>& grid : grids)
        allPodDic.Set(grid->pos, New<PosIndex>(grid->pos, grid));
    const Dict<int, List<int>>& stepRule = Values::Get().step_rule;
    // Links are made in a second pass, when all nodes exist; a neighbour without a tile in the
    // list is skipped.
    for (const auto& [pos, node] : allPodDic)
        if (const List<int>* near = stepRule.Find(pos))
            for (int next : *near)
                if (const Ref<PosIndex>* around = allPodDic.Find(next))
                    node->aroundPosList.Add(*around);
}

Ref<PosPath> PathNavigationBase::CalculMinPath(const List<Ref<PosPath>>* paths) {
    if (!paths)
        return nullptr;
    Ref<PosPath> best;
    for (const Ref<PosPath>& path : *paths)
        if (!best || path->Nodes.Count() <= best->Nodes.Count())
            best = path;
    return best;
}

Ref<PosPath> PathNavigation::GetMinPath(const List<Ref<OracleMapGrid>>& grids, int startPos, int endPos) {
    return CalculMinPath(&GetAllPath(grids, startPos, endPos));
}

List<Ref<PosPath>>& PathNavigation::GetAllPath(const List<Ref<OracleMapGrid>>& grids, int startPos, int endPos) {
    InitPos(grids);
    allPaths.Clear();
    GenerateAllPath(startPos, endPos);
    return allPaths;
}

void PathNavigation::GenerateAllPath(int startPos, int endPos) {
    const Ref<PosIndex>* start = allPodDic.Find(startPos);
    const Ref<PosIndex>* end = allPodDic.Find(endPos);
    if (!start || !end)
        return;
    // The first path must be listed before the recursion, since GetAroundPos takes out the path it
    // extends.
    const Ref<PosPath> path = New<PosPath>();
    allPaths.Add(path);
    GetAroundPos(*start, *end, path);
}

// A path stays listed only if it ends at the target; otherwise one copy per enterable neighbour
// replaces it, and a dead end leaves nothing. If 1 leads to 2 and 4, and both lead to 5, then [1]
// ends as [1,2,5] and [1,4,5].
void PathNavigation::GetAroundPos(const Ref<PosIndex>& cur, const Ref<PosIndex>& end, const Ref<PosPath>& path) {
    path->AddNode(cur->pos);
    if (cur->pos == end->pos)
        return;
    allPaths.Remove(path);
    for (const Weak<PosIndex>& weak : cur->aroundPosList) {
        const Ref<PosIndex> next = weak.Lock();
        // Refusing tiles already on the path keeps routes simple and makes the recursion end.
        if (path->Nodes.Contains(next->pos) || !CanMove(next->pos, end->pos))
            continue;
        const Ref<PosPath> copy = PosPath::Create(*path);
        allPaths.Add(copy);
        GetAroundPos(next, end, copy);
    }
}

// Asked only about tiles to be entered, so the start tile is never tested.
bool PathNavigation::CanMove(int pos, int endPos) const {
    const OracleMapGrid& grid = *allPodDic[pos]->grid;
    return MayStepOn(grid.state, grid.type, pos == endPos);
}

} // namespace game::oracle
