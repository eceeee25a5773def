#pragma once

// The base of the components that animate a template's node. A run starts
//   - by itself with `m_auto`, once no loading screen is in front,
//   - whenever the component is enabled again, with `m_showRunTween`,
//   - or on RunTween,
// and ends in TweenEnd. A new run interrupts the one before, which then never ends.
//
// A member overrides Init to prepare the wait for auto play, and RunTween to build its tween; both call the base first.

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/effects/EffectAddData.h"
#include "ui/tweens/AutoPlayWait.h"

namespace game {

class UINodeEffects;

class UINodeBaseTween : public Component {
public:
    static void Describe(Class<UINodeBaseTween>& c);

    using NodeCallback = Action<const Ref<Node>&>;
    static constexpr float QuickEndSpeed = 100;

    UINodeBaseTween();
    ~UINodeBaseTween() override;

    virtual void Init() { _effecting = true; }
    virtual void RunTween();
    void TweenEnd();
    /// Stops the tween where it stands, without the end step.
    virtual void Kill();
    /// Hurries the run to its normal end.
    virtual void QuickEnd();
    virtual void Pause();
    /// Starts the tween over, delay included.
    virtual void Resume();

    /// For the present run only; without one they do nothing.
    virtual void AddOneStartCallBack(NodeCallback complete);
    virtual void AddOneEndCallBack(NodeCallback complete);

    /// These keep the effects that spawn with a run in line with `m_effectList`.
    virtual void AddUIEffects();
    virtual void ResetUIEffects();

    /// True already during the wait for auto play.
    bool effectIng() const { return _effecting; }
    bool isPause() const { return paused; }

    bool m_auto = true;
    float m_time = 0.4f;
    float m_delay = 0;
    bool m_showRunTween = true;
    List<EffectTweenAddData> m_effectList;
    bool ignoreEngineTimeScale = false; // only fades and scales honour it
    bool ignoreLoadingCheck = false;    // templates carry it; nothing reads it

    Ref<Tween> m_tween;
    Action<const Ref<UINodeBaseTween>&> endCallback;
    /// Raised before the run's tween is built.
    Event<const Ref<UINodeBaseTween>&> startEvent{this};

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Makes `tween` that of this run: it waits for `m_delay`, and ends the run when it completes.
    void Adopt(const Ref<Tween>& tween);

private:
    void OnUpdate() override;

    AutoPlayWait autoPlay;
    Ref<UINodeEffects> uINodeEffects;
    int enableNum = 0;
    bool _effecting = false;
    bool paused = false;
};

} // namespace game
