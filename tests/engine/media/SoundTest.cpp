/*
 * Tests sound from the bytes of a file to the output device: measuring and decoding, playing
 * through a source, and following the playing voices with a speaker. The fixture gives each test a
 * one-second sound and a source to play it. Most tests start and stop voices through the source,
 * move time on with StepSeconds and then look at the list kept by the Voices service, which is the
 * same list the speaker is handed.
 */
#include "base/File.h"
#include "base/KeptBlocks.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Samples.h"
#include "engine/audio/Voices.h"
#include "engine/backend/desktop/Speaker.h"
#include "engine/device/Device.h"
#include "tests/engine/support/EngineTest.h"

#include <sndfile.h>

namespace game {
namespace {

/// 8-bit mono at 8000 Hz, all at one level.
std::string Wave(uint32_t frames) {
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // 0x10001 packs two 16-bit fields, format 1 (PCM) and one channel; 0x80001 packs one byte a
    // frame and 8 bits a sample. So `frames` is also the data size, and 36 counts the header past
    // its first 8 bytes. The words are copied as they lie in memory, which needs a little-endian
    // host.
    return "RIFF" + word(36 + frames) + "WAVEfmt " + word(16) + word(0x10001) + word(8000) + word(8000) +
           word(0x80001) + "data" + word(frames) + std::string(frames, '\xc0');
}

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        // Member initializers run before this body, so `source` is made before RegisterAudio is
        // called. The file has to be added before Load can find it.
        RegisterAudio();
        Assets::Get().AddFile("Second.wav", Wave(8000));
        second = Assets::Get().Load<Sound>("Second");
    }

    Ref<Sound> second;
    Ref<SoundSource> source = Node::Create()->Add<SoundSource>();
};

TEST_F(SoundTest, FilesAreMeasuredAndDecoded) {
    EXPECT_EQ(second->length, 1);
    const Samples samples = DecodeSound(second->encoded);
    ASSERT_EQ(samples.values.size(), 8000u);
    // 8-bit WAV samples are unsigned around 128: 0xc0 is 192, and (192 - 128) * 256 = 16384.
    EXPECT_NEAR(samples.values[77], 16384, 2);
    // Twenty bytes end just after the format chunk's size, before its first field.
    EXPECT_ERROR(MeasureSound(AsBytes(Wave(10).substr(0, 20))), Format);
}

TEST_F(SoundTest, AStreamThatIsCutShortIsAnErrorAndNotEndless) {
    const std::string path = Device::Current().dataFolder() + "/second.ogg";
    SF_INFO format{};
    format.samplerate = 8000;
    format.channels = 1;
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    sf_write_float(file, std::vector(8000, 0.5f).data(), 8000);
    // Closing writes the end of the stream, so the file is read only after it.
    sf_close(file);

    Bytes stream = File::ReadBytes(path);
    EXPECT_EQ(MeasureSound(stream), 1);
    stream.pop_back();
    EXPECT_ERROR(MeasureSound(stream), Format);
}

TEST_F(SoundTest, OneShotsOverlapInRealTimeAtTheSourcesPitch) {
    GameTime::SetScale(0);
    source->pitch = 2;
    source->PlayOneShot(second);
    // At pitch 2 the sound lasts 0.5 s: the first shot runs to 0.5 s and the second from 0.3 to
    // 0.8 s. One is left at 0.75 s and none at 0.85 s, though the game's time stands still.
    StepSeconds(0.3);
    source->PlayOneShot(second);
    EXPECT_EQ(Engine::Service<Voices>().playing().Count(), 2);
    StepSeconds(0.45);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundTest, MusicLoopsAndFollowsTheSwitch) {
    source->sound = second;
    source->loop = true;
    source->Play();
    // Unlike a one-shot, a repeated Play adds no voice.
    source->Play();
    StepSeconds(2.5);
    EXPECT_EQ(Engine::Service<Voices>().playing().Count(), 1);
    source->SetEnabled(false);
    source->PlayOneShot(second);
    EXPECT_FALSE(source->isPlaying());
    // The music comes back without a new Play.
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundTest, AVoiceServesAgainAfreshOnlyOnceNothingHoldsIt) {
    const auto& voices = Engine::Service<Voices>().playing();
    const Ref<SoundSource> other = Node::Create()->Add<SoundSource>();
    source->PlayOneShot(second, 0.5f);
    other->PlayOneShot(second);
    source->PlayOneShot(second);
    StepSeconds(0.5);
    Ref<Voice> held = voices[0];
    // A bare pointer, to recognise the voice later without counting as a holder.
    const Voice* const stopped = held.get();
    const Ref<Voice> kept = voices[1];
    source->Stop();
    ASSERT_EQ(voices.Count(), 1);
    EXPECT_EQ(voices[0], kept);
    EXPECT_TRUE(held->stopped);

    // A holder of a stopped voice, as the device is until its sound is cut, keeps it to itself.
    source->PlayOneShot(second);
    EXPECT_NE(voices.Last().get(), stopped);
    source->Stop();
    // Let go after Stop has released the newer voice, this one is expected to serve next.
    held = nullptr;
    source->PlayOneShot(second, 0.25f);
    const Voice& again = *voices.Last();
    if (kept::Keeping)
        EXPECT_EQ(&again, stopped);
    EXPECT_EQ(again.volumeScale, 0.25f);
    EXPECT_FALSE(again.stopped);
    EXPECT_EQ(again.position, 0);
    // Had the voice kept its earlier 0.5 s, it would end within this step; from 0 it has 0.25 s
    // left.
    StepSeconds(0.75);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundTest, AnEndedVoiceKeepsItsSourceOnlyWhileAHolderReadsIt) {
    const auto& voices = Engine::Service<Voices>().playing();
    Ref<SoundSource> gone = Node::Create()->Add<SoundSource>();
    const Weak<SoundSource> watch = gone;
    gone->PlayOneShot(second);
    Ref<Voice> held = voices[0]; // as the device does while the sound rings out
    gone->node()->DestroyNow();
    gone = nullptr;
    StepSeconds(1.5);
    ASSERT_TRUE(voices.IsEmpty());
    EXPECT_TRUE(held->source.get() == watch.Lock().get());
    EXPECT_GT(held->volume(), 0);

    held = nullptr;
    Step();
    EXPECT_TRUE(watch.Lock().IsNull());
    // Serving again, the voice names its new source only.
    source->PlayOneShot(second);
    EXPECT_TRUE(voices[0]->source == source);
}

TEST_F(SoundTest, TheDevicePlaysWhatTheEngineDoes) {
    // OpenAL Soft reads this when it starts up, so it is set before the Speaker is made; the null
    // driver needs no sound hardware.
    setenv("ALSOFT_DRIVERS", "null", true);
    Speaker speaker;
    const auto& voices = Engine::Service<Voices>().playing();
    source->sound = second;
    source->loop = true;
    source->Play();
    speaker.Follow(voices);
    speaker.Follow(voices);
    EXPECT_EQ(speaker.SoundingCount(), 1);
    source->node()->DestroyNow();
    speaker.Follow(voices);
    EXPECT_EQ(speaker.SoundingCount(), 0);
}

TEST_F(SoundTest, TheDevicePlaysSamplesDecodedAlready) {
    setenv("ALSOFT_DRIVERS", "null", true);
    Speaker speaker;
    const auto& voices = Engine::Service<Voices>().playing();
    const Ref<Sound> track = New<Sound>();
    // Two channels at 8000 Hz make 16000 values last 1 s. Starting at value 8000 leaves 4000
    // pairs, the 0.5 s given as the length.
    track->samples = std::make_shared<const Samples>(Samples{2, 8000, std::vector<int16_t>(16000, 1000)});
    track->samplesFrom = 8000;
    track->length = 0.5f;
    source->sound = track;
    source->Play();
    speaker.Follow(voices);
    EXPECT_EQ(speaker.SoundingCount(), 1) << "without a file to decode";
}

} // namespace
} // namespace game
