#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"

namespace game {

/// A scene to load.
class SceneDesc : public Object {
public:
    static void Describe(Class<SceneDesc>& c);

    NullableString sceneType;
    NullableString scene;
    NullableString switchScene; // the scene to pass through on the way
};

/// A battle state of a scene request. It carries nothing.
class BattleStateData : public Object {
public:
    static void Describe(Class<BattleStateData>& c);
};

/// A request to load a scene.
class SceneAsyncData : public Object {
public:
    static void Describe(Class<SceneAsyncData>& c);

    Ref<SceneDesc> desc;
    Guid guid;
    List<Ref<BattleStateData>> states;
};

} // namespace game
