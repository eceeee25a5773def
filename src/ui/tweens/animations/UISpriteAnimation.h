#pragma once

#include "engine/scene/Component.h"

namespace game {

class Sprite;

/// Shows sprites in turn on the image of its node, at most one a frame.
class UISpriteAnimation final : public Component {
public:
    static void Describe(Class<UISpriteAnimation>& c);

    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    /// Both go back to the first frame.
    void Stop();
    void Rewind();

    void SetSprite(int index);
    int FrameCount() const { return SpriteFrames.Count(); }

    float FPS = 5;
    List<Ref<Sprite>> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    int mCurFrame = 0;
    float mDelta = 0;
};

} // namespace game
