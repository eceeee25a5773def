#pragma once

// Red points are the badges that tell the player where something waits. A feature says how many things wait, a window
// places an anchor (RedPointParent, RedPointParentID) where the badge belongs, and neither knows of the other:
//
//     RedPointManager::RegisterRedData(PointType::Mail, this, [this] { return UnreadCount(); });
//
// Once a second, in the main scene only, the manager runs every check and shows the counts. Checks must be cheap. One
// that throws is logged and counts 0. A check ends with its owner, so it may capture the owner bare.
//
// The types, and which of them count towards which, are declared in the manager's template. It is placed late in the
// start-up, after the plugins are created, so register from a player logic.

#include "base/Dict.h"
#include "base/Set.h"
#include "records/common/PointType.h"
#include "ui/NodeSingleton.h"

namespace game {

class IEventHandle;
class RedPointEvent;
class RedPointUI;

using RedPointEnum::PointType;

class RedPointManager final : public NodeSingleton<RedPointManager> {
public:
    static void Describe(Class<RedPointManager>& c);

    static constexpr const char* TemplatePath = "Prefabs/RedPoint/RedPointManager";

    using Check = std::function<int()>;

    /// The badge of `m_type` also shows the own counts of the types in `m_connect`.
    struct RedPointConnect {
        static void Describe(Class<RedPointConnect>& c);

        PointType m_type = PointType::None;
        List<PointType> m_connect;
    };

    static Ref<RedPointManager> singion() { return singleton(); }
    /// AddRedData, or nothing while there is no manager.
    static void RegisterRedData(PointType t, const Ref<Object>& owner, Check check);

    // Each replaces an earlier check. A type that is not declared is logged and ignored.
    void AddRedData(PointType t, const Ref<Object>& owner, Check check);
    /// A check for one item of a list. Items count only while their type has a check of its own.
    void AddRedChildData(PointType t, int id, bool showCount, const Ref<Object>& owner, Check check);
    void RemoveRedData(PointType t);
    void AddConnectEvent(PointType parent, PointType child);

    /// As of the last pass: the type's check, its items and the server's count, without the connected types.
    int GetRedCount(PointType t) const { return pointCount.Get(t); }
    int GetRedChildCount(PointType t, int id) const;

    void ServerRedPointData(PointType v, int c) { serverRedDic.Set(v, c); }
    int GetServerRedPointCount(PointType v) const { return serverRedDic.Get(v); }

    // The latest anchor wins, and removing an earlier one leaves it alone.
    void AddPointParent(PointType t, const Ref<Node>& anchor);
    void RemovePointParent(PointType t, const Ref<Node>& anchor);
    Ref<Node> GetPointParent(PointType t) const;
    void AddPointParentID(PointType t, int id, const Ref<Node>& anchor);
    void RemovePointParentID(PointType t, int id, const Ref<Node>& anchor);
    Ref<Node> GetPointParentID(PointType t, int id) const;

    /// One pass.
    void Excute();
    /// How many passes have run on the hub.
    int64_t passes() const { return passCount; }

    /// For authors: declares every type that has no node of its name below the manager.
    void CreatePointTypeData();

    Ref<RedPointUI> m_baseRed; // every badge is a copy of it
    List<Ref<RedPointEvent>> allEvent;
    List<RedPointConnect> allConnectEvent;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<RedPointEvent> Declared(PointType t) const;
    void ShowWithConnected(const RedPointConnect& connect);
    void WatchCost(PointType t, double milliseconds);

    Dict<PointType, Ref<RedPointEvent>> allEventDic;
    Set<PointType> connectEventDic; // the parents that the template declares
    Dict<PointType, int> serverRedDic;
    Dict<PointType, Weak<Node>> pointParents;
    Dict<PointType, Dict<int, Weak<Node>>> pointParentIDs;
    Dict<PointType, int> pointCount;
    Dict<PointType, int> hightCosts; // slow passes in a row
    Dict<PointType, double> hightCostTimes;
    Ref<IEventHandle> passTimer;
    int64_t passCount = 0;
};

} // namespace game
