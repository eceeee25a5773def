#pragma once

// Components that destroy or activate nodes after a while, in game time.

#include "engine/scene/Component.h"

namespace game {

class AutoDestroy final : public Component {
public:
    static void Describe(Class<AutoDestroy>& c);

    float LifeTime = 0;

private:
    void OnStart() override;
};

/// Hides its nodes when it starts, and shows each once its time has come.
class Delay final : public Component {
public:
    static void Describe(Class<Delay>& c);

    List<Ref<Node>> m_objs;
    List<float> m_times;

private:
    void OnStart() override;
    void OnUpdate() override;

    List<int> m_checks; // the indexes that are still hidden
    float timeCount = 0;
};

/// The same, but it hides nothing.
class PlayDelay final : public Component {
public:
    static void Describe(Class<PlayDelay>& c);

    List<Ref<Node>> gos;
    List<float> delaytime;

private:
    void OnStart() override;
};

} // namespace game
