#pragma once

#include "engine/scene/Component.h"
#include "ui/effects/stages/EffectEntry.h"
#include "ui/effects/stages/EffectStage.h"

namespace game {

class RawImage;

/// An entry of a UGuiEffect. It moves its node at once, goes back to "stand" after a clip that does not loop, and can
/// remove itself.
class UGuiEffectData final : public EffectEntry {
public:
    using EffectEntry::EffectEntry;

    float PlayAction(const std::string& name, WrapMode mode) override;
    /// After `duration` seconds of being shown.
    void SetAutioRemove(bool b, float duration);
    void SetAnims(List<std::string> ani) { anis = std::move(ani); }
    void Update();

    List<std::string> anis{"stand", "run", "attack"};

private:
    void OnPlacementChanged() override { PlaceObject(); }

    bool m_bAutioRemove = false;
    float m_fDuration = 0;
    float playTime = -1;
};

/// A stage that shows on the raw image of its node while it is enabled and has entries. Add those, and set its sizes,
/// in the frame in which it is made: later ones appear only when it starts showing again.
class UGuiEffect final : public Component, public EffectStage {
public:
    static void Describe(Class<UGuiEffect>& c);

    UGuiEffect() : EffectStage({0.411f, 0.38f, 0.5f, 0}) {}

    /// An entry without a template shows nothing.
    Ref<UGuiEffectData> AddEffectNode(const std::string& id) { return AddEffectNode(LoadTemplate(id)); }
    Ref<UGuiEffectData> AddEffectNode(const Ref<Node>& pfb);
    Ref<UGuiEffectData> AddPlayerNode(const std::string& tt);
    Ref<UGuiEffectData> GeteffectData(int index) const { return As<UGuiEffectData>(EntryAt(index)); }

    void StartShow();
    void StopShow();
    int FrameIndex() const { return _FrameIndex; }

    /// The tint of the picture while it shows.
    Color RawImageColor() const { return m_rawImageColor; }
    void SetRawImageColor(Color color);

    void SetClickCallBack(Action<const Ref<Node>&> a);
    /// Lets a drag turn the entries about their upright axis.
    void SetControlModel();
    /// Whether it takes the pointer.
    void SetEnable(bool b);

    Vector2 renderSize;     // in pixels; zero means twice the size delta
    bool ColorCull = false; // cuts the camera's background colour out of the picture
    float changeScale = 3;  // degrees for each pixel of a drag
    Action<const Ref<UGuiEffect>&> OnEffectEmpty;

private:
    void OnCreate() override;
    void OnEnable() override { StartShow(); }
    void OnStart() override { StartShow(); }
    void OnUpdate() override;
    void OnDisable() override { StopShow(); }
    void OnDestroy() override;
    void OnEmptied() override { Invoke(OnEffectEmpty, Ref(this)); }

    Ref<RawImage> rawImage() const;
    std::optional<float> DraggedPixels() const;

    Color m_rawImageColor = Color::White;
    int _FrameIndex = 0;
    bool isDown = false;
};

} // namespace game
