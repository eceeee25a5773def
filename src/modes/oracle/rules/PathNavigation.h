#pragma once

// The route of the avatar on a layer: every simple route from its tile to the tapped one over tiles that may be
// crossed, depth first with the neighbours in rising order, and the shortest of them; among equals the one found last.
// The board has nine tiles, so the search is exhaustive. Make a new one for each query.

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"

#include <climits>

namespace game::oracle {

class OracleMapGrid;

/// A node of the search: a tile and its neighbours.
class PosIndex : public Object {
public:
    PosIndex(int pos, Ref<OracleMapGrid> grid) : pos(pos), grid(std::move(grid)) {}

    List<Weak<PosIndex>> aroundPosList; // weak: the nodes point at each other
    int pos = 0;
    Ref<OracleMapGrid> grid;
};

/// A route: the tiles from the start to the last reached, in walking order.
class PosPath : public Object {
public:
    static Ref<PosPath> Create(const PosPath& p);
    void AddNode(int node) { Nodes.Add(node); }

    List<int> Nodes;
};

class PathNavigationBase : public Object {
public:
    void InitPos(const List<Ref<OracleMapGrid>>& grids);
    /// The route with the fewest nodes, the later among equals; null for no list or an empty one.
    static Ref<PosPath> CalculMinPath(const List<Ref<PosPath>>* paths);

    Dict<int, Ref<PosIndex>> allPodDic;
    List<Ref<PosPath>> allPaths;
    int minPathPointCount = INT_MAX;
};

class PathNavigation : public PathNavigationBase {
public:
    /// Null when there is no route.
    Ref<PosPath> GetMinPath(const List<Ref<OracleMapGrid>>& grids, int startPos, int endPos);
    /// The search's own list.
    List<Ref<PosPath>>& GetAllPath(const List<Ref<OracleMapGrid>>& grids, int startPos, int endPos);

    void GenerateAllPath(int startPos, int endPos);
    void GetAroundPos(const Ref<PosIndex>& cur, const Ref<PosIndex>& end, const Ref<PosPath>& path);
    /// Resolved ground, a revealed empty tile, or a revealed tile that ends the route.
    bool CanMove(int pos, int endPos) const;
};

} // namespace game::oracle
