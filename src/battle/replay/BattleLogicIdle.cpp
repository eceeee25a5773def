// The idle show fights of the main-line screen and the dungeon screen: each is a field of its own kind, made under
// the screen's fight root when no field exists.

#include "battle/replay/BattleLogic.h"
#include "battle/replay/idle/DxcHookFightManager.h"
#include "battle/replay/idle/OnHookFightManager.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "resources/sets/ResourceMgr.h"

namespace game::replay {
namespace {

constexpr const char* OnHookFightPath = "Prefabs/Battles/OnHookFight";
constexpr const char* DxcFightPath = "Prefabs/Battles/DxcFight";

/// The field, made from `path` under `parent` when there is none yet.
Ref<PlaceFightManager> FieldOrNew(const char* path, const Ref<Node>& parent) {
    if (const Ref<PlaceFightManager> field = PlaceFightManager::singleton())
        return field;
    Ref<Node> show;
    try {
        show = ResourceMgr::singleton()->AddGameInstanceAsSubObject(path, parent);
    } catch (const std::exception& error) {
        MyLog::LogWarning("{0}: {1}", path, error.what());
    }
    if (show) {
        show->SetLocalPosition(Vector3::Zero);
        show->SetLocalScale(Vector3::One);
    }
    return PlaceFightManager::singleton();
}

} // namespace

Ref<BattleDxcHookAction> BattleLogic::AddDxcHook(int id, const List<int>& heroTmpIDs, int monsterId, bool isBoss,
                                                 Action<> loadSuc, Action<int> monsterDie, const Ref<Node>& parent) {
    const Ref<DxcHookFightManager> show = As<DxcHookFightManager>(FieldOrNew(DxcFightPath, parent));
    if (!show)
        return nullptr;
    const Ref<BattleDxcHookAction> action = show->SetAllAction(std::move(loadSuc), std::move(monsterDie));
    show->InitMsg(id, heroTmpIDs, monsterId, isBoss);
    return action;
}

Ref<BattleMainLineHookAction> BattleLogic::AddMainLineHook(int stageID, const List<int>& heroTmpIDs, Action<> loadSuc,
                                                           const Ref<Node>& parent) {
    const Ref<OnHookFightManager> show = As<OnHookFightManager>(FieldOrNew(OnHookFightPath, parent));
    if (!show)
        return nullptr;
    const Ref<BattleMainLineHookAction> action = show->SetAllAction(std::move(loadSuc));
    show->InitMsg(std::vector<int>(heroTmpIDs.begin(), heroTmpIDs.end()), stageID);
    return action;
}

} // namespace game::replay
