/*
 * Runs the checks of the declared types on a timer and turns their counts into badges. Features
 * store checks by type, windows store anchors, and the server's counts lie in a dictionary of
 * their own; Excute brings the three together. It goes through allEvent to fill pointCount first,
 * and only then sums the types that have others connected to them. OnCreate must have built
 * allEventDic before a check can be registered, as registration looks the type up there.
 */
#include "ui/red_points/RedPointManager.h"

#include "base/Log.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "ui/red_points/RedPointEvent.h"
#include "ui/red_points/RedPointUI.h"
#include "ui/scenes/SceneMgr.h"

namespace game {

namespace {

constexpr double PassSeconds = 1;
constexpr double SlowMilliseconds = 2;
constexpr int SlowPassesToWarn = 3;
// Kept whole on one line each, so that they can be searched for as they appear in the log.
// clang-format off
// {0} the type, {1} the milliseconds.
constexpr const char* FirstSlowText = "one frame RedPointEnum.PointType:{0} one frame max cost time:{1} ms.严重警告：游戏帧率60，一帧运算耗时超过16ms就必然造成掉帧。";
constexpr const char* SlowerText = "gt RedPointEnum.PointType:{0} one frame max cost time:{1} ms.严重警告：游戏帧率60，一帧运算耗时超过16ms就必然造成掉帧。";
// {0} and {2} the type, {1} the milliseconds.
constexpr const char* SlowInARowText = ">=3  RedPointEnum.PointType:{0} one frame cost time:{1} ms.manager remove {2} listener need optimize.严重警告：游戏帧率60，一帧运算耗时超过16ms就必然造成掉帧。";
// clang-format on

} // namespace

void RedPointManager::RedPointConnect::Describe(Class<RedPointConnect>& c) {
    c.Field<&RedPointConnect::m_type>();
    c.Field<&RedPointConnect::m_connect>();
}

void RedPointManager::Describe(Class<RedPointManager>& c) {
    c.Base<Component>();
    c.Field<&RedPointManager::m_baseRed>();
    c.Field<&RedPointManager::allEvent>();
    c.Field<&RedPointManager::allConnectEvent>();
}

void RedPointManager::OnCreate() {
    NodeSingleton::OnCreate();
    // The first event of a type keeps the entry; TryAdd refuses a second one, which is logged.
    for (const Ref<RedPointEvent>& event : allEvent)
        if (!allEventDic.TryAdd(event->m_type, event))
            console::Error(EnumName(event->m_type) + "注册重复！");
    // Excute uses this set to hold back a parent's badge until its sum is known.
    for (const RedPointConnect& connect : allConnectEvent)
        connectEventDic.Add(connect.m_type);
}

void RedPointManager::OnStart() {
    passTimer = TimeMgr::singleton()->AddEvent(PassSeconds, Bind(this, [this] { Excute(); }));
}

void RedPointManager::OnDestroy() {
    if (passTimer)
        std::exchange(passTimer, nullptr)->Cancle();
    NodeSingleton::OnDestroy();
}

void RedPointManager::CreatePointTypeData() {
    // The match is on the node's name, not on m_type, so renaming a node makes its type look
    // undeclared here.
    Set<std::string> present;
    for (const Ref<RedPointEvent>& event : node()->GetAllBelow<RedPointEvent>(Search::All))
        present.Add(event->node()->name());
    for (const PointType type : EnumValues<PointType>())
        if (!present.Contains(EnumName(type)))
            allEvent.Add(Node::Create(EnumName(type), node())->Add<RedPointEvent>())->m_type = type;
}

Ref<RedPointEvent> RedPointManager::Declared(PointType t) const {
    const Ref<RedPointEvent> event = allEventDic.Get(t);
    if (!event)
        MyLog::LogError(EnumName(t) + "not init!");
    return event;
}

void RedPointManager::RegisterRedData(PointType t, const Ref<Object>& owner, Check check) {
    if (const auto manager = singion())
        manager->AddRedData(t, owner, std::move(check));
}

void RedPointManager::AddRedData(PointType t, const Ref<Object>& owner, Check check) {
    if (const auto event = Declared(t)) {
        // Without Clear the new check would join the old one in the event instead of taking its
        // place.
        event->m_checkCondition.Clear();
        event->m_checkCondition.Add(owner, std::move(check));
    }
}

void RedPointManager::AddRedChildData(PointType t, int id, bool showCount, const Ref<Object>& owner, Check check) {
    const auto event = Declared(t);
    if (!event)
        return;
    Ref<RedPointClientChild> child = event->FindChild(id);
    // An existing child is reused, so its badge and last count outlast the change of check.
    if (!child)
        child = event->m_childs.Add(New<RedPointClientChild>(t, id));
    child->m_showCount = showCount;
    child->m_checkCondition.Clear();
    child->m_checkCondition.Add(owner, std::move(check));
}

void RedPointManager::RemoveRedData(PointType t) {
    if (const auto event = Declared(t)) {
        // The badge goes at once instead of waiting for the next pass. The event stays declared,
        // so a new check can be registered later.
        event->RemoveUI();
        event->m_checkCondition.Clear();
    }
}

void RedPointManager::AddConnectEvent(PointType parent, PointType child) {
    const int index = allConnectEvent.FindIndex([&](const RedPointConnect& entry) { return entry.m_type == parent; });
    // A parent without an entry gets an empty one here. Contains then keeps a child from being
    // listed, and so summed, twice.
    RedPointConnect& connect = index >= 0 ? allConnectEvent[index] : allConnectEvent.Add({parent, {}});
    if (!connect.m_connect.Contains(child))
        connect.m_connect.Add(child);
}

int RedPointManager::GetRedChildCount(PointType t, int id) const {
    const Ref<RedPointEvent> event = allEventDic.Get(t);
    const Ref<RedPointClientChild> child = event ? event->FindChild(id) : nullptr;
    return child ? child->nowCount : 0;
}

void RedPointManager::AddPointParent(PointType t, const Ref<Node>& anchor) {
    pointParents.Set(t, anchor);
}

void RedPointManager::RemovePointParent(PointType t, const Ref<Node>& anchor) {
    if (pointParents.Get(t) == anchor)
        pointParents.Remove(t);
}

Ref<Node> RedPointManager::GetPointParent(PointType t) const {
    return pointParents.Get(t);
}

void RedPointManager::AddPointParentID(PointType t, int id, const Ref<Node>& anchor) {
    pointParentIDs.GetOrAdd(t).Set(id, anchor);
}

void RedPointManager::RemovePointParentID(PointType t, int id, const Ref<Node>& anchor) {
    if (auto* anchors = pointParentIDs.Find(t); anchors && anchors->Get(id) == anchor)
        anchors->Remove(id);
}

Ref<Node> RedPointManager::GetPointParentID(PointType t, int id) const {
    const auto* anchors = pointParentIDs.Find(t);
    // An unknown type, an unknown id and an anchor that has since been destroyed all read as null.
    return anchors ? anchors->Get(id).Lock() : nullptr;
}

void RedPointManager::Excute() {
    // Outside the main scene the timer still fires, but passCount, the counts and the badges stay
    // as the last pass left them.
    if (!SceneMgr::IsIn(SceneMgr::SceneType::MainScene))
        return;
    ++passCount;
    // Zeroed rather than cleared, which reads the same and keeps the memory for the next pass.
    for (auto& [type, count] : pointCount)
        count = 0;
    for (const Ref<RedPointEvent>& event : allEvent) {
        const TimeSpan start = Clock::Current().Elapsed();
        const int count = event->DoCheckCondition(*this);
        // Only the check is timed; making and updating badges is left out of the cost.
        const TimeSpan cost = Clock::Current().Elapsed() - start;
        pointCount.Set(event->m_type, count);
        // A parent waits for the second loop, since the types it sums may come later in allEvent.
        if (!connectEventDic.Contains(event->m_type))
            event->ShowCount(*this, count);
        WatchCost(event->m_type, cost.totalMilliseconds());
    }
    for (const RedPointConnect& connect : allConnectEvent)
        ShowWithConnected(connect);
}

void RedPointManager::ShowWithConnected(const RedPointConnect& connect) {
    const Ref<RedPointEvent> event = allEventDic.Get(connect.m_type);
    if (!event)
        return;
    // These are own counts, so connections do not chain: with A at 1 connected to B at 2, and B
    // connected to C at 4, A shows 3 and B shows 6.
    int sum = GetRedCount(connect.m_type);
    for (const PointType child : connect.m_connect)
        sum += GetRedCount(child);
    event->ShowCount(*this, sum);
}

void RedPointManager::WatchCost(PointType t, double milliseconds) {
    // A check that takes exactly 2 ms still counts as fast and ends the run of slow ones.
    if (milliseconds <= SlowMilliseconds) {
        hightCosts.Remove(t);
        return;
    }
    if (double* longest = hightCostTimes.Find(t); !longest) {
        hightCostTimes.Set(t, milliseconds);
        MyLog::LogDebugWarning(FirstSlowText, EnumName(t), milliseconds);
    } else if (milliseconds > *longest) {
        *longest = milliseconds;
        MyLog::LogDebugWarning(SlowerText, EnumName(t), milliseconds);
    }
    // Passes of 3, 5 and 4 ms log a first maximum, then a higher one, then this warning, as the
    // run reaches 3. The test is for equality, so a longer run does not repeat it; a fast pass has
    // to reset the run first.
    if (++hightCosts.GetOrAdd(t) == SlowPassesToWarn)
        MyLog::LogWarning(SlowInARowText, EnumName(t), milliseconds, EnumName(t));
}

} // namespace game
