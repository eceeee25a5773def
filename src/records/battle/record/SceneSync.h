#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"

namespace game::battle {

/// One player in a frame of a real-time fight.
class PlayerSync : public Object {
public:
    static void Describe(Class<PlayerSync>& c);

    Guid id;
    float speedRate = 1;
};

/// One frame of a real-time fight.
class SceneSync : public Object {
public:
    static void Describe(Class<SceneSync>& c);

    List<Ref<PlayerSync>> players;
    int frame = 0;
};

} // namespace game::battle
