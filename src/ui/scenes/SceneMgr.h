#pragma once

// The client shows one game scene at a time: the home or a battle. A feature registers a creator for its kind of scene,
// and whoever wants to go there calls CreateScene. The new scene is current at once and loads behind the loading
// screen; the old one lives until that load has begun, so at most two exist.
//
// The login scene is not made here, so there is no current scene before a player is selected.

#include "base/Dict.h"
#include "base/Event.h"
#include "framework/Singleton.h"

#include <string>

namespace game {

class Component;
class ResourceCacheSet;
class SceneAsyncData;
class SceneBase;
class SceneDesc;
struct FrameTimer;

class ICreater {
public:
    virtual ~ICreater() = default;
    virtual std::string typeName() const = 0;
    /// A scene that is not started yet.
    virtual Ref<SceneBase> Create(const Ref<SceneDesc>& desc) = 0;
};

class SceneMgr final : public Singleton<SceneMgr> {
public:
    enum class SceneType { Login, MainScene, BattleScene };

    static constexpr const char* LoginName = "Login";
    static constexpr const char* MainSceneName = "MainScene";
    static constexpr const char* BattleSceneName = "BattleScene";

    /// `loadHost` runs the loads, so its node has to be kept across scenes.
    explicit SceneMgr(const Ref<Component>& loadHost);
    void ClearSingleton() override;

    /// False while there is no manager or no scene.
    static bool IsIn(SceneType type);

    /// Throws for a type that has a creator already.
    void RegCreator(const Ref<ICreater>& creator);
    /// Throws, and changes nothing, for a type without a creator.
    Ref<SceneBase> CreateScene(const Ref<SceneAsyncData>& sceneData);
    void SetCurScene(const Ref<SceneBase>& newScene);
    void DestroyOldScene();

    Ref<SceneBase> curScene() const { return _curScene; }
    Ref<Component> loadHost() const { return host; }

    // The shell calls neither: a feature whose scene needs them does.
    void Update(const FrameTimer& ft);
    void FixedUpdate();

    /// Only the first call raises `onCache`.
    void Cache(const Ref<ResourceCacheSet>& cacheSet);
    /// Raises `onCacheEnd` once, and only after Cache.
    void CacheEnd();

    Event<const Ref<ResourceCacheSet>&> onCache;
    Event<> onCacheEnd;

private:
    void ServeResourceLayer();
    std::string CurrentSceneName() const;
    bool IsOutsideBattle() const;

    const Weak<Component> host;
    Ref<SceneBase> _curScene;
    Ref<SceneBase> _oldScene;
    Dict<std::string, Ref<ICreater>> creators;
    bool hasCache = false;
    bool hasCacheEnd = false;
};

} // namespace game
