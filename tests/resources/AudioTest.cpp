/*
 * Plays music, effects and voices through one shared `AudioHost` and reads the outcome from its
 * sources, the playing voices and the counts in the resource cache. Time passes in whole frames
 * through `Play`, so the fades are checked to the exact frame. The last test feeds screens to a
 * `SoundGraphicMgr` and looks at which music follows.
 */
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/Voices.h"
#include "resources/_ResourceMgr.h"
#include "resources/audio/AudioManager.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "resources/audio/SoundGraphicMgr.h"
#include "resources/audio/SoundRows.h"
#include "tests/resources/support/ResourceTest.h"

namespace game {
namespace {

// The ids have to match rows of the loaded tables. They start at 1, and the screen test uses 0 for
// a screen without music.
enum SoundId { Home = 1, Battle, Click, Open, Reward };

class Audio : public ResourceTest {
protected:
    Audio() {
        LoadTables();
        host->soundOpen = host->audioOpen = host->voiceOpen = true;
    }
    // The fade moves on through `UpdateSoundVolume`, called here once after each frame; `Step`
    // alone would not make these frame counts hold.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            music->UpdateSoundVolume();
        }
    }

    // Declared first because members are initialised in this order and the three below are built
    // from it.
    Ref<AudioHost> host = Node::Create()->Add<AudioHost>();
    Ref<AudioManager> effects = New<AudioManager>(host);
    Ref<BackgroundAudioManager> music = New<BackgroundAudioManager>(host);
    Ref<SoundSource> musicSource = host->backgroundAudioSource();
};

TEST_F(Audio, MusicFadesByFramesAndDucksUnderAnUltimate) {
    const float full = FindSound(Home)->volume;
    music->PlaySound(Home);
    // The fade in takes 51 updates: after 50 the volume is still below full, and the next one
    // lands on it exactly.
    Play(50);
    EXPECT_LT(musicSource->volume, full);
    Play(1);
    EXPECT_EQ(musicSource->volume, full);

    // Changes the loaded row itself, so that the effect played next counts as an ultimate. At a
    // full volume of 1 the music drops to 0.6 within a frame and is back at 1 after 30 more.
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
        // A call that reports a length of 0 adds nothing, so `starts` counts real starts.
        effects->PlayVoice(Reward, [&](float length) { starts += length > 0; });
        Play(1);
    }
    EXPECT_EQ(starts, 1);
    effects->StopVoice(Open);
    EXPECT_TRUE(host->voiceSource()->isPlaying());
    effects->StopVoice(Reward);
    EXPECT_FALSE(host->voiceSource()->isPlaying());
}

TEST_F(Audio, AKeptEffectClipPlaysAgainAsItselfWithoutALoadUntilTheEffectsStop) {
    const auto entry = [](int id) { return _ResourceMgr::singleton()->FindResourceInCache(FindSound(id)->sound); };
    List<Ref<Sound>> heard;
    const auto play = [&](int id) {
        effects->PlayAudio(id);
        Play(1);
        const List<Ref<Voice>>& voices = Engine::Service<Voices>().playing();
        // A play that produced no voice is kept as null, so it shows as a wrong element in the
        // comparison below.
        heard.Add(voices.IsEmpty() ? nullptr : voices.Last()->sound);
    };
    play(Click);
    play(Open);
    play(Click);
    play(Open);
    ASSERT_TRUE(entry(Click) && entry(Open));
    const Ref<Sound> click = As<Sound>(entry(Click)->GetResObject());
    const Ref<Sound> open = As<Sound>(entry(Open)->GetResObject());
    ASSERT_TRUE(click && open && click != open);
    EXPECT_THAT(heard, testing::ElementsAre(click, open, click, open));
    // One count each, however often they played.
    EXPECT_EQ(entry(Click)->refCount(), 1);
    EXPECT_EQ(entry(Open)->refCount(), 1);

    effects->StopAudio();
    // After the stop an entry may have left the cache or stay there unheld; both are accepted.
    EXPECT_TRUE(!entry(Click) || entry(Click)->refCount() == 0);
    EXPECT_TRUE(!entry(Open) || entry(Open)->refCount() == 0);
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
    // The deeper screen goes in first, so the result depends on depth and not on the order of
    // adding.
    const auto top = New<Screen>(Battle, 2);
    screens->AddOrUpdateGraphic(top);
    screens->AddOrUpdateGraphic(New<Screen>(Home, 1));
    Play(4);
    EXPECT_EQ(musicSource->sound->name, "battle");
    screens->RemoveGraphic(top);
    Play(4);
    EXPECT_EQ(musicSource->sound->name, "home");
    // Depth 3 makes this the topmost screen, but its id 0 leaves the music of the screen below
    // playing.
    screens->AddOrUpdateGraphic(New<Screen>(0, 3));
    Play(4);
    EXPECT_EQ(musicSource->sound->name, "home");
}

} // namespace
} // namespace game
