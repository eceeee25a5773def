#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "resources/_ResourceMgr.h"
#include "resources/audio/AudioManager.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "resources/audio/SoundGraphicMgr.h"
#include "resources/audio/SoundRows.h"
#include "tests/resources/support/ResourceTest.h"

namespace game {
namespace {

enum SoundId { Home = 1, Battle, Click, Open, Reward };

class Audio : public ResourceTest {
protected:
    Audio() {
        LoadTables();
        host->soundOpen = host->audioOpen = host->voiceOpen = true;
    }
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            music->UpdateSoundVolume();
        }
    }

    Ref<AudioHost> host = Node::Create()->Add<AudioHost>();
    Ref<AudioManager> effects = New<AudioManager>(host);
    Ref<BackgroundAudioManager> music = New<BackgroundAudioManager>(host);
    Ref<SoundSource> musicSource = host->backgroundAudioSource();
};

TEST_F(Audio, MusicFadesByFramesAndDucksUnderAnUltimate) {
    const float full = FindSound(Home)->volume;
    music->PlaySound(Home);
    Play(50);
    EXPECT_LT(musicSource->volume, full);
    Play(1);
    EXPECT_EQ(musicSource->volume, full);

    FindSound(Click)->isUlt = 1;
    effects->PlayAudio(Click);
    Play(1);
    EXPECT_FLOAT_EQ(musicSource->volume, full * 0.6f);
    Play(30);
    EXPECT_EQ(musicSource->volume, full);

    music->StopSound();
    Play(50);
    EXPECT_TRUE(musicSource->isPlaying());
    Play(1);
    EXPECT_FALSE(musicSource->isPlaying());
}

TEST_F(Audio, AnEffectLoadsOnceAFrameAndAVoiceIsNotRestarted) {
    effects->PlayAudio(Click);
    effects->PlayAudio(Click);
    EXPECT_EQ(_ResourceMgr::singleton()->FindResourceInCache(FindSound(Click)->sound)->refCount(), 1);

    int starts = 0;
    for (int i = 0; i < 2; ++i) {
        effects->PlayVoice(Reward, [&](float length) { starts += length > 0; });
        Play(1);
    }
    EXPECT_EQ(starts, 1);
    effects->StopVoice(Open);
    EXPECT_TRUE(host->voiceSource()->isPlaying());
    effects->StopVoice(Reward);
    EXPECT_FALSE(host->voiceSource()->isPlaying());
}

TEST_F(Audio, TheTopmostScreenChoosesTheMusic) {
    struct Screen : Object, ISoundGraphic {
        Screen(int id, int depth) : id(id), depth(depth) {}
        int SoundId() const override { return id; }
        int Depth() const override { return depth; }
        bool IsActiveAndEnabled() const override { return true; }
        int id, depth;
    };
    const auto screens = New<SoundGraphicMgr>();
    const auto top = New<Screen>(Battle, 2);
    screens->AddOrUpdateGraphic(top);
    screens->AddOrUpdateGraphic(New<Screen>(Home, 1));
    Play(4);
    EXPECT_EQ(musicSource->sound->name, "battle");
    screens->RemoveGraphic(top);
    Play(4);
    EXPECT_EQ(musicSource->sound->name, "home");
    screens->AddOrUpdateGraphic(New<Screen>(0, 3));
    Play(4);
    EXPECT_EQ(musicSource->sound->name, "home");
}

} // namespace
} // namespace game
