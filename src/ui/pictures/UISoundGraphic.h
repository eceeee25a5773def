#pragma once

#include "resources/audio/SoundGraphicMgr.h"
#include "ui/core/UIItemWidget.h"

namespace game {

class View;
enum class SoundImageEnum;

/// Auto: the music of the picture that is shown. Fix: that of the window. Manual: whatever code sets.
GAME_ENUM(SoundSetEnum, Auto, Fix, Manual);

/// A picture that chooses the music while it is the topmost of its kind.
class UISoundGraphic final : public UIItemWidget, public ISoundGraphic {
public:
    static void Describe(Class<UISoundGraphic>& c);

    void StartPlay(bool activate);
    /// Chooses the music of the picture of that name.
    void SetImgName(std::string name);
    void SetSound(int soundid);
    /// Shows the picture of that row of the sound-image table, and queues its music.
    void SetSoundImage(int id);
    void SetMaskableGraphic(const std::string& respath);

    bool AutoPlay() const { return playMode == SoundSetEnum::Auto; }
    int SoundId() const override { return soundId; }
    int Depth() const override;
    bool IsActiveAndEnabled() const override { return running(); }

    SoundImageEnum type{};
    SoundSetEnum playMode = SoundSetEnum::Auto;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void TryPlayImageSound();
    std::string ShownName() const;

    Weak<Graphic> targetGraphic;
    Weak<View> v;
    std::string mImgName;
    int soundId = 0;
};

} // namespace game
