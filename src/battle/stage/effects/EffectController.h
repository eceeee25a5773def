#pragma once

// One battle effect: an empty holder under the effect root with the effect's resource loaded below it. It counts down
// its life once loaded, keeps a bound effect on its node or on its fighter every frame, pauses and resumes what moves
// in it, and goes, with a short fade when its row asks for one.
//
// It lives under the effect root and only borrows its posture parent's frame: positional values are relative to the
// posture parent and are applied in the effect root's frame.

#include "base/Callback.h"
#include "engine/math/Matrix.h"
#include "ui/core/UIItemWidget.h"

#include <cmath>

namespace game {
struct FightEffect_TableItem;
class Animation;
class Material;
class ParticleSystem;
class Renderer;
class TrailRenderer;
} // namespace game

namespace game::stage {

class Role;

class EffectController final : public UIItemWidget {
public:
    static void Describe(Class<EffectController>& c);

    void LoadAsync(int effectId);

    Ref<Node> Parent() const { return parentPosture; }
    void SetParent(const Ref<Node>& value);
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);
    Vector3 Position();
    void SetPosition(Vector3 value);
    int Id() const { return id; }
    void SetId(int value) { id = value; }

    void SetLifeTime(float lt) { time = timeCounter = lt; }
    void BindRole(int roleID) { m_BindRoleID = roleID; }
    void PlayDefault();
    static void PlayEffectSound(const FightEffect_TableItem& data);
    void Pause();
    void Resume();
    void ChangePlaySpeed(float speed);
    void DoDestroyCallBack();
    void ShowDestory();
    void NowDestory();
    void DestoryConnect(Ref<Node> t);
    bool loaded() const { return _loadOver; }
    bool paused() const { return isPause; }
    /// Whether it waits in the manager's pool: hidden, and deaf to Destroy.
    bool pooled() const { return inPool; }

    int tmpID = 0;
    Ref<Animation> anime;
    Ref<Node> parentPosture;
    List<Ref<ParticleSystem>> particles;
    float time = INFINITY;
    float timeCounter = INFINITY;
    Action<const Ref<EffectController>&> destroyCallBack;
    float playSpeed = 1;
    Ref<FightEffect_TableItem> fightEffectData;
    Ref<TrailRenderer> trail;
    int m_BindRoleID = -1;
    Ref<Node> bindPosTrans;
    Weak<Role> owner;
    bool IsAutoDestroy = false;

private:
    friend class EffectManager;

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void Loaded(const Ref<Node>& instance);
    /// What a freshly loaded effect does with its content: the layers, the trail, the sound, the pause.
    void Show();
    /// Gives each renderer its own material, which the fade changes, with the colours the fade sets.
    void OwnFadedColors();
    void Fade(float x);
    /// Whether the content loaded and can serve again.
    bool Reusable() const;
    /// Hidden, holding nothing of the battle, every value as a new effect has it.
    void Recycle();
    /// Back from the pool as a new effect of `row` at that place in the world.
    void Revive(const Ref<FightEffect_TableItem>& row, Vector3 pos, Quaternion rot);
    Matrix PostureToWorld() const;
    /// Under the effect root, where the world placement stays.
    void Settle();
    static Ref<Node> Root();

    int id = -1;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One;
    bool isPause = false;
    bool _loadOver = false;
    bool reusable = false;
    bool mirrored = false;
    bool inPool = false;
    float fadeElapsed = -1; // seconds into the fade at its end; negative while not fading
    // Found at loading, for the fade and for giving back what playing changed.
    List<Ref<Renderer>> renderers;
    List<Ref<Material>> materials;
    List<float> startSpeeds;
    Ref<Node> content;
};

} // namespace game::stage
