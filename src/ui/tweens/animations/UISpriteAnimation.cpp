/*
 * Steps through a list of sprites and shows them in the node's Image. Separate flags for playing,
 * direction and looping are combined in OnUpdate, which moves by at most one frame per call, so a
 * rate above the game's own frame rate plays slower.
 */
#include "ui/tweens/animations/UISpriteAnimation.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game {

void UISpriteAnimation::Describe(Class<UISpriteAnimation>& c) {
    c.Base<Component>();
    c.Field<&UISpriteAnimation::FPS>();
    c.Field<&UISpriteAnimation::SpriteFrames>();
    c.Field<&UISpriteAnimation::Foward>();
    c.Field<&UISpriteAnimation::AutoPlay>();
    c.Field<&UISpriteAnimation::Loop>();
}

void UISpriteAnimation::OnStart() {
    if (AutoPlay)
        Play();
    else
        Pause();
}

void UISpriteAnimation::OnUpdate() {
    if (!IsPlaying || SpriteFrames.IsEmpty())
        return;
    mDelta += GameTime::delta();
    if (mDelta <= 1 / FPS)
        return;
    // The excess is dropped: at 10 FPS, a sum of 0.12 seconds changes the frame and counting
    // restarts from 0, not 0.02.
    mDelta = 0;

    // Without a loop the index stays one past the end it ran off, so turning back first shows that end again.
    mCurFrame += Foward ? 1 : -1;
    if (SpriteFrames.HasIndex(mCurFrame)) {
        SetSprite(mCurFrame);
    } else if (!Loop) {
        Pause();
    } else {
        // Running backwards off frame 0 gives -1 and wraps to the last frame; running off the end
        // wraps to 0.
        mCurFrame = mCurFrame < 0 ? FrameCount() - 1 : 0;
        SetSprite(mCurFrame);
    }
}

void UISpriteAnimation::Play() {
    IsPlaying = Foward = true;
}

void UISpriteAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void UISpriteAnimation::Stop() {
    mCurFrame = 0;
    SetSprite(mCurFrame);
    Pause();
}

void UISpriteAnimation::Rewind() {
    // Stop must come first, as it pauses; Play then lifts the pause.
    Stop();
    Play();
}

void UISpriteAnimation::SetSprite(int index) {
    node()->Get<Image>()->SetSprite(SpriteFrames[index]);
}

} // namespace game
