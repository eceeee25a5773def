#pragma once

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Task.h"
#include "engine/scene/Component.h"

namespace game {

class Animation;
class Material;
class Tween;
class View;

GAME_ENUM(EffectEvent, E1, E2, E3, E4, E5);

/// On the root of every effect in a window: sorts it, fades it, plays its clips and ends its life.
class UIEffect final : public Component {
public:
    static void Describe(Class<UIEffect>& c);

    using Callback = Action<const Ref<UIEffect>&>;
    static constexpr float Forever = -1;

    /// Gives the particles the sorting order `d` above the depth of the view's camera; for 0 or less they keep their
    /// own order above it. With `m_addDepth`, every call raises them further.
    void SetDepth(int d);
    /// Starts the lifetime again, in scaled seconds.
    void SetTime(float t) { m_time = m_nowTime = t; }

    void FadeIn(float t, Callback action = {}) { Fade(true, t, std::move(action)); }
    void FadeOut(float t, Callback action = {}) { Fade(false, t, std::move(action)); }
    void Fade(bool show, float t, Callback action = {});

    // These change the own materials of the active renderers, where they have the property.
    void Alpha(float a);
    /// A negative offset keeps the present one.
    void SetTextureOffset(std::string_view propertyName, float offsetx, float offsety);
    void SetProperty(std::string_view propertyName, float value);

    /// The first at or below the node, or null.
    Ref<Animation> animation() const;
    /// Both end after the clip's length, and at once without an animation. The first always starts the clip over.
    Task<> PlayAnimator(std::string n);
    Task<> PlayAnimation(std::string n);
    /// 0 for an unknown clip.
    float GetActionLengthByName(std::string_view name) const;
    /// For the cues of its clips.
    void DoEvent(EffectEvent effectEvent) { Invoke(eventCallBack, effectEvent); }

    int m_depth = 0; // applies at the start unless SetDepth was called before
    float m_time = Forever;
    int m_addDepth = 0;
    Weak<View> view;
    Callback destroyCallBack;
    Action<EffectEvent> eventCallBack;
    std::string animatorPlayName;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    int CameraDepth() const;
    void ForMaterialsWith(std::string_view property, const Action<Material&>& change) const;

    float m_nowTime = Forever;
    bool _init = false;
};

} // namespace game
