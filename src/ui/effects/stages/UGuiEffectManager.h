#pragma once

// Owns the cameras of all stages and what stands before them. It is made on first use, and cleared before every scene
// load.
//
//     Ref<UGuiEffect> widget = UGuiEffectManager::Instance()->createRole("Knight", frame, {0, 0}, {400, 400});
//     widget->GeteffectData(0)->PlayAction("stand", WrapMode::Loop);

#include "base/Dict.h"
#include "engine/math/Vector.h"
#include "ui/NodeSingleton.h"

namespace game {

class Camera;
class EffectEntry;
class EffectStage;
class ResourceSet;
class UGuiEffect;
class UUEffect;

class UGuiEffectManager final : public NodeSingleton<UGuiEffectManager> {
public:
    static void Describe(Class<UGuiEffectManager>& c);

    /// Null, with an error, if its template is missing. `singleton()` never makes one.
    static Ref<UGuiEffectManager> Instance();
    static bool isValied() { return static_cast<bool>(singleton()); }

    UGuiEffectManager();
    /// Destroys the manager with its cameras and all that it has loaded.
    void ClearSingleton() override;

    /// A widget without parent or entries.
    Ref<UGuiEffect> Create();
    /// Null when there is no such effect.
    Ref<UGuiEffect> Create(const std::string& effectId);
    Ref<UGuiEffect> Create(const std::string& effectId, const Ref<Node>& parent, Vector2 pos, Vector2 size);
    Ref<UGuiEffect> createRole(const std::string& tt, const Ref<Node>& parent, Vector2 pos, Vector2 size);

    Ref<UUEffect> GetUUEffect(const std::string& effectKey) const { return m_uueffects.Get(effectKey); }
    void AddUUEffect(const std::string& effectKey, const Ref<UUEffect>& effect);
    void RemoveUUEffect(const std::string& effectKey) { m_uueffects.Remove(effectKey); }

    // For the stages.

    /// Reserves the lowest free slot.
    int GetCameraIndex();
    void ReleaseCameraIndex(int index);
    void InitEffectCamera(UGuiEffect& effect);
    void UnInitEffectCamera(UGuiEffect& effect);
    void InitUUEffectCamera(UUEffect& effect);
    void UnInitUUEffectCamera(UUEffect& effect);
    void ShowEffectNode(EffectEntry& data);
    static void HideEffectNode(EffectEntry& data);

    /// The root of the effect's template, or null.
    Ref<Node> LoadEffectPFB(const std::string& id);
    const Ref<ResourceSet>& RES() const { return res; }

    Ref<Node> pfb_camera;
    Ref<Node> pfb_effect;

private:
    struct CameraSlot {
        bool reserved = false;
        Weak<Camera> m_camera;
    };

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Camera> BuildCamera(EffectStage& stage, std::string_view operation);
    /// False, with an error, when the stage's slot is not reserved.
    bool DestroyCamera(EffectStage& stage, std::string_view operation);

    Ref<ResourceSet> res;
    Dict<std::string, Ref<UUEffect>> m_uueffects;
    List<CameraSlot> m_cameras;
};

} // namespace game
