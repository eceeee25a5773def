/*
 * The fields that Describe registers are the template's values; the others are run-time state. The
 * parts that act do so in private component callbacks, so other code has nothing to call on them
 * each frame.
 */
#pragma once

// Small parts that effect templates carry: showing or hiding nodes after delays, tinting fighters after delays,
// showing a node by its animation's clip, and a marker.

#include "base/Enum.h"
#include "base/List.h"
#include "battle/stage/fighters/Role.h"
#include "engine/scene/Component.h"

namespace game {
class Animation;
class AnimationClip;
} // namespace game

namespace game::stage {

class EffectController;

class EffectPlayDelay final : public Component {
public:
    static void Describe(Class<EffectPlayDelay>& c);

    List<Ref<Node>> gos;
    // Time left for the node at the same index in gos. It is counted down in place, and entries
    // beyond the shorter list are ignored.
    List<float> delaytime;
    bool hide = false;

private:
    void OnUpdate() override;
};

GAME_ENUM(TargetType, My = 0, Target = 1);

class EffectRoleDelay final : public Component {
public:
    static void Describe(Class<EffectRoleDelay>& c);

    struct colorInfo {
        static void Describe(Class<colorInfo>& c);

        TargetType m_targetType = TargetType::My;
        RoleColorType m_colorType = RoleColorType::EffectColor;
        Color m_color = Color::White;
        float m_delay = 0;
        // Filled when the delay ends; weak, so a tint does not keep its fighter alive.
        Weak<Role> m_target;
        float m_time = 0;
        bool m_doing = false;
    };

    List<colorInfo> m_colorInfo;
    // Looked up above this node at the first update that is not paused; until one is found, no
    // delay runs.
    Ref<EffectController> effectController;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void TargetGone(Ref<Node> t);
};

class EffectAnimationClipsState final : public Component {
public:
    static void Describe(Class<EffectAnimationClipsState>& c);

    Ref<Animation> m_anim;
    List<Ref<AnimationClip>> m_clips;
    bool m_isShow = true;

private:
    void OnUpdate() override;
};

class EffectTrigger final : public Component {
public:
    static void Describe(Class<EffectTrigger>& c);

    std::string attribute;
};

} // namespace game::stage
