#pragma once

#include "base/List.h"
#include "framework/Singleton.h"

namespace game {

/// The widget by which a screen names its music.
class ISoundGraphic {
public:
    virtual ~ISoundGraphic() = default;
    /// Below 1 when the screen has no track of its own.
    virtual int SoundId() const = 0;
    /// That of its screen; the highest is on top.
    virtual int Depth() const = 0;
    virtual bool IsActiveAndEnabled() const = 0;
};

/// Queues the music of the topmost screen, once, in the frame after any number of changes.
class SoundGraphicMgr final : public Singleton<SoundGraphicMgr> {
public:
    void AddOrUpdateGraphic(const Ref<ISoundGraphic>& sg);
    void RemoveGraphic(const Ref<ISoundGraphic>& sg);
    void CheckGraphic();

    const Ref<ISoundGraphic>& CurSoundGraphic() const { return current; }
    void SetCurSoundGraphic(const Ref<ISoundGraphic>& graphic);

private:
    void ChangeGraphicMusic();

    List<Ref<ISoundGraphic>> soundImages;
    Ref<ISoundGraphic> current;
    bool frameCheckGraphic = false;
};

} // namespace game
