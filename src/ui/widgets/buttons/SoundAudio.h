#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"
#include "tables/rows/media/Sounds.h"

namespace game {

class IEventHandle;
class UINodeBaseTween;

/// Manual ignores the start and enable triggers. Template takes the sound and its trigger from the table of UI sounds.
GAME_ENUM(AudioPlayMode, Auto, Manual, Template);
GAME_ENUM(AutoPlayMode, OnStart, OnEnable, OnPointClick, Custom);

/// Plays a sound when its node starts, is shown or is clicked, when the node's list animation begins, or on request.
class SoundAudio final : public Component {
public:
    static void Describe(Class<SoundAudio>& c);

    /// Its own sound, after `mDelay`.
    void Play();
    void Play(int audioID) const;
    void SetAudio(int audioID) { audioId = audioID; }
    void SetAudioCloseState(bool isClose) { CloseAudio = isClose; }
    /// For a node that handles its clicks without a click widget.
    void OnPointerClick() { PlayOn(AutoPlayMode::OnPointClick); }

    int audioId = 0;
    AudioPlayMode playMode = AudioPlayMode::Auto;
    AutoPlayMode autoPlayMode = AutoPlayMode::OnStart;
    SoundAudioModelEnum audioModel = SoundAudioModelEnum::PopWindow;
    float mDelay = 0;
    bool CloseAudio = false;

private:
    void OnCreate() override;
    void OnEnable() override { PlayOn(AutoPlayMode::OnEnable); }
    void OnStart() override { PlayOn(AutoPlayMode::OnStart); }
    void OnDisable() override;

    void TakeFromTable();
    void ListenToClicks();
    void PlayOn(AutoPlayMode trigger);
    void OnListAnimation(const Ref<UINodeBaseTween>& tween);

    Ref<IEventHandle> delayPlayEvt;
    Ref<IEventHandle> delayPlayEvt2;
};

} // namespace game
