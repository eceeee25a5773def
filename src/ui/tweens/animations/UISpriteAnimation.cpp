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
    mDelta = 0;

    const int next = mCurFrame + (Foward ? 1 : -1);
    if (!SpriteFrames.HasIndex(next) && !Loop) {
        Pause();
        return;
    }
    mCurFrame = next < 0 ? FrameCount() - 1 : next >= FrameCount() ? 0 : next;
    SetSprite(mCurFrame);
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
    Stop();
    Play();
}

void UISpriteAnimation::SetSprite(int index) {
    node()->Get<Image>()->SetSprite(SpriteFrames[index]);
}

} // namespace game
