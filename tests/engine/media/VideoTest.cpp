#include "base/File.h"
#include "base/Format.h"
#include "engine/assets/Texture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Samples.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "engine/device/Device.h"
#include "engine/films/VideoDecoder.h"
#include "engine/render/VideoSurface.h"
#include "engine/scene/GameTime.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/paths/Paths.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace game {
namespace {

/// Three seconds of twelve pictures a second, 320 by 180, with a sound track.
std::string OpeningFilm() {
    return ContentDir() + "/StreamingAssets/Video/GameOP.mp4";
}

std::string Fixture(const char* name) {
    return SourceDir() + "/tests/engine/media/films/" + name;
}

/// A copy of the opening film in the data folder whose headers state `seconds` as its length, 0 stating none; its
/// pictures and sound still run for 3 s.
std::string OpeningFilmStating(double seconds) {
    Bytes bytes = File::ReadBytes(OpeningFilm());
    const auto put = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    };
    const auto boxes = [&](std::string_view name, const std::function<void(size_t)>& each) {
        const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        for (size_t at = all.find(name); at != std::string_view::npos; at = all.find(name, at + 4))
            each(at + 4);
    };
    // Version 0 boxes: the film's header counts in thousandths, after its flags and two dates and its time scale.
    boxes("mvhd", [&](size_t body) { put(body + 16, static_cast<uint32_t>(seconds * 1000)); });
    if (seconds == 0) {
        boxes("tkhd", [&](size_t body) { put(body + 20, 0); });
        boxes("mdhd", [&](size_t body) { put(body + 16, 0); });
    }
    const std::string path = Device::Current().dataFolder() + Format("/stating-{0}.mp4", seconds);
    File::WriteBytes(path, bytes);
    return path;
}

/// A figure of /proc/self/status, in kilobytes.
long StatusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":"))
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

/// How far above what the process holds before `run` its peak rose while `run` ran, in megabytes. Starts the peak
/// afresh, which Linux allows a process to do to itself.
double PeakGrowthMb(const std::function<void()>& run) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKb("VmRSS");
    run();
    return static_cast<double>(StatusKb("VmHWM") - before) / 1024;
}

class VideoTest : public EngineTest {
protected:
    VideoTest() {
        RegisterAudio();
        video->onStarted.Add(video.get(), [this] { events += "started "; });
        video->onFailed.Add(video.get(), [this](const std::string& why) {
            events += "failed ";
            reason = why;
        });
        video->onFinished.Add(video.get(), [this] { events += "finished "; });
    }

    /// Plays `url` and takes the frame in which it starts.
    void Start(const std::string& url) {
        video->url = url;
        video->Play();
        Step();
    }

    Ref<Node> screen = Node::Create();
    Ref<SoundSource> speaker = screen->Add<SoundSource>();
    Ref<VideoSurface> video = screen->Add<VideoSurface>();
    std::string events;
    std::string reason;
};

TEST_F(VideoTest, AFilmShowsItsPicturesAtItsOwnRateAndItsSoundWithThem) {
    const Ref<Texture> picture = New<Texture>(32, 18);
    video->target = picture;
    Start(OpeningFilm());
    EXPECT_EQ(events, "started ");
    EXPECT_NEAR(video->length(), 3.0, 0.01);
    EXPECT_EQ(video->frameIndex(), 1) << "the first picture shows as it starts";
    ASSERT_EQ(picture->pixels.size(), 32u * 18 * 4);
    EXPECT_EQ(picture->pixels[3], 255) << "opaque";
    EXPECT_GT(picture->pixels[0], picture->pixels[2] + 10) << "the hall's brown wall, red before blue";
    const uint32_t drawn = picture->version;
    EXPECT_GT(drawn, 0u);
    ASSERT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->sound->length, 3.0, 0.05);
    ASSERT_TRUE(speaker->sound->samples);
    EXPECT_EQ(speaker->sound->samples->rate, 22050);
    EXPECT_EQ(speaker->sound->samplesFrom, 0u);

    // Pictures fall due at 0, 1/12, 2/12...: by 0.45 s five more have.
    StepSeconds(0.45);
    EXPECT_EQ(video->frameIndex(), 6);
    EXPECT_EQ(picture->version, drawn + 5);
    StepSeconds(1.0);
    EXPECT_EQ(video->frameIndex(), 18);

    const uint32_t before = picture->version;
    backend.frameSeconds = 0.25;
    Step();
    EXPECT_EQ(video->frameIndex(), 21) << "at 18/12, 19/12 and 20/12 s";
    EXPECT_EQ(picture->version, before + 1) << "of the pictures due at once only the last is drawn";
}

TEST_F(VideoTest, APausedFilmStandsStillAndStepsOnePictureAtATime) {
    Start(OpeningFilm());
    StepSeconds(0.45);
    video->Pause();
    EXPECT_FALSE(speaker->isPlaying());
    StepSeconds(1);
    EXPECT_EQ(video->frameIndex(), 6);
    video->StepForward();
    video->StepForward();
    EXPECT_EQ(video->frameIndex(), 8);
    EXPECT_TRUE(video->isPaused());

    video->Play();
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->sound->length, 3.0 - 7.0 / 12, 0.05) << "the sound goes on from the picture shown";
    EXPECT_EQ(speaker->sound->samplesFrom, 22050u * 7 / 12);
    StepSeconds(0.2);
    EXPECT_EQ(video->frameIndex(), 10) << "from the stepped picture on, at 8/12 and 9/12 s";
    video->Stop();
    video->Play();
    EXPECT_EQ(video->frameIndex(), 0) << "a new start counts from the beginning";
    EXPECT_EQ(events, "started ");
}

TEST_F(VideoTest, AFilmFinishesOnceAtItsEnd) {
    Start(OpeningFilm());
    StepSeconds(2.9);
    EXPECT_EQ(events, "started ");
    EXPECT_TRUE(video->isPlaying());
    StepSeconds(0.2);
    EXPECT_EQ(events, "started finished ");
    EXPECT_EQ(video->frameIndex(), 36);
    EXPECT_FALSE(video->isPlaying());
    StepSeconds(1);
    EXPECT_EQ(events, "started finished ");

    video->Play();
    video->Stop();
    StepSeconds(1);
    EXPECT_EQ(events, "started finished ") << "stopped, it does not finish";

    // Nor does one whose window closes while it plays: the window's close would run twice.
    events.clear();
    Start(OpeningFilm());
    StepSeconds(1);
    screen->DestroyNow();
    StepSeconds(3);
    EXPECT_EQ(events, "started ");
}

TEST_F(VideoTest, AFilmThatCannotBePlayedFailsAndFinishesOnTheNextFrame) {
    const std::string folder = Device::Current().dataFolder();
    File::WriteText(folder + "/garbage.mp4", std::string(4096, 'x'));
    // Past the bound on a file's size, without writing that much.
    const std::string large = folder + "/large.mp4";
    File::WriteBytes(large, File::ReadBytes(OpeningFilm()));
    std::filesystem::resize_file(large, VideoDecoder::MaxFileBytes + 1);

    const struct {
        std::string url;
        const char* reason;
    } cases[] = {
        {folder + "/missing.mp4", "no such video"},
        {folder + "/garbage.mp4", "no film"},
        {ContentDir() + "/Sound/click.wav", "no film"},
        {"https://a.test/op.mp4", "cannot play an address"},
        {large, "268435457 bytes, more than the 268435456"},
        {Fixture("too-wide.mp4"), "4098 by 2 pixels, where a side has at most 4096"},
        {Fixture("huge-picture.mp4"), "16000 by 16000 pixels, where a side has at most 4096"},
        {Fixture("too-long-sound.mp4"), "a sound track longer than 600 seconds"},
    };
    for (const auto& [url, expected] : cases) {
        events.clear();
        video->url = url;
        video->Play();
        EXPECT_EQ(video->length(), 0) << url;
        EXPECT_EQ(events, "") << url;
        Step();
        EXPECT_EQ(events, "failed finished ") << url;
        EXPECT_THAT(reason, testing::HasSubstr(expected)) << url;
        EXPECT_FALSE(video->isPlaying());
    }
}

TEST_F(VideoTest, AFileAddressIsAFile) {
    Start("file://" + OpeningFilm());
    EXPECT_EQ(events, "started ");
}

TEST_F(VideoTest, AFilmRunsOnTheUnscaledClockFromItsFirstPicturesStamp) {
    GameTime::SetScale(0.25f);
    Start(Fixture("late-start.mp4"));
    EXPECT_EQ(events, "started ");
    EXPECT_EQ(video->frameIndex(), 1) << "its first picture is stamped at 5 s, and shows as it starts";
    EXPECT_NEAR(video->length(), 1.0, 0.01) << "from that picture on";
    StepSeconds(0.45);
    EXPECT_EQ(video->frameIndex(), 6) << "twelve pictures a second, whatever the game's time scale";
    StepSeconds(0.6);
    EXPECT_EQ(events, "started finished ");
    GameTime::SetScale(1);
}

TEST_F(VideoTest, AFilmEndsAtTheLengthItStatesAndAfterTenMinutesAtMost) {
    // Its second picture is stamped at 100,000 s, in a track that counts whole seconds.
    backend.frameSeconds = GameTime::LongestFrame;
    Start(Fixture("far-picture.mp4"));
    EXPECT_EQ(events, "started ");
    EXPECT_EQ(video->length(), VideoReader::MaxSeconds);
    StepSeconds(599);
    EXPECT_TRUE(video->isPlaying());
    StepSeconds(1.5);
    EXPECT_EQ(events, "started finished ");
    EXPECT_EQ(video->frameIndex(), 1);
}

TEST_F(VideoTest, AFilmEndsAtTheLengthItStatesOrWhereItsPicturesAndSoundEnd) {
    // Its pictures and sound run for 3 s, and it states 1 s.
    Start(OpeningFilmStating(1));
    EXPECT_NEAR(video->length(), 1.0, 0.01);
    ASSERT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->sound->length, 1.0, 0.01) << "its sound stops there too";
    StepSeconds(0.9);
    EXPECT_EQ(events, "started ");
    StepSeconds(0.2);
    EXPECT_EQ(events, "started finished ");
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_EQ(video->frameIndex(), 13) << "the pictures stamped up to 1 s";

    // Stepped past that length while paused, it plays on without its sound, and ends.
    events.clear();
    Start(OpeningFilmStating(1));
    StepSeconds(0.5);
    video->Pause();
    for (int i = 0; i < 7; ++i)
        video->StepForward();
    video->Play();
    EXPECT_FALSE(speaker->isPlaying()) << "it has no sound left to play";
    Step();
    EXPECT_EQ(events, "started finished ");

    // Stating none, it is as long as its pictures and sound.
    events.clear();
    Start(OpeningFilmStating(0));
    EXPECT_NEAR(video->length(), 3.0, 0.05);
    StepSeconds(2.9);
    EXPECT_EQ(events, "started ");
    StepSeconds(0.2);
    EXPECT_EQ(events, "started finished ");
    EXPECT_EQ(video->frameIndex(), 36);
}

// A length that the film states past where its pictures and sound end is not the length that a caller is told: its
// sound is heard with the pictures, whatever it is stamped with.
TEST_F(VideoTest, AFilmWhoseSoundIsStampedLateIsAsLongAsItPlays) {
    // Two seconds of pictures from 0 s, and two of sound stamped from 400 s: it states 402 s.
    Start(Fixture("late-sound.mp4"));
    const double length = video->length();
    EXPECT_NEAR(length, 2.05, 0.05);
    ASSERT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->sound->length, length, 0.01) << "its sound is heard from the first picture on";
    StepSeconds(length - 0.05);
    EXPECT_EQ(events, "started ");
    StepSeconds(0.1);
    EXPECT_EQ(events, "started finished ");
    EXPECT_EQ(video->frameIndex(), 24);
}

TEST_F(VideoTest, WithoutAReaderNoFilmPlays) {
    VideoReader::Install(nullptr);
    Start(OpeningFilm());
    UseVideoDecoder();
    EXPECT_EQ(events, "failed finished ");
    EXPECT_THAT(reason, testing::HasSubstr("this program reads no films"));
}

TEST(VideoDecoderTest, AFilmPastABoundIsRefusedBeforeItIsHeld) {
    // A picture of 16000 by 16000 took 650 MB to refuse, a sound of 599 s at 192 kHz 460 MB to keep, and one of 601 s
    // as much to refuse.
    const struct {
        const char* film;
        double mostMb;
        const char* why;
    } huge[] = {
        {"stated-huge-picture.mp4", 32, "its headers give its size: no decoder opens"},
        // Its headers say 16 by 16, so that the decoder that finding the streams opens is the first to meet its size.
        {"huge-picture.mp4", 160, "the decoder's tables for so many blocks, but no picture"},
    };
    std::string refused;
    std::vector<double> pictures;
    for (const auto& [name, mostMb, why] : huge) {
        refused.clear();
        pictures.push_back(PeakGrowthMb([&] {
            try {
                VideoDecoder film(Fixture(name));
            } catch (const Error& error) {
                refused = error.message();
            }
        }));
        EXPECT_THAT(refused, testing::HasSubstr("16000 by 16000")) << name;
        EXPECT_LT(pictures.back(), mostMb) << name << ": " << why;
    }

    // Ten pictures of 16 by 16, as its header says, and then one of 16000 by 16000 that comes too late for finding the
    // streams to see it: only its decoder learns its size, and skips it as a picture that cannot be decoded.
    int decoded = 0;
    const double grown = PeakGrowthMb([&] {
        VideoDecoder film(Fixture("grows-picture.mp4"));
        while (film.Next())
            ++decoded;
    });
    EXPECT_EQ(decoded, 10);
    EXPECT_LT(grown, 160);

    const double kept = PeakGrowthMb([] {
        const VideoDecoder film(Fixture("long-sound.mp4"));
        const Samples& sound = *film.sound();
        EXPECT_EQ(sound.rate, VideoDecoder::MaxSoundRate);
        EXPECT_EQ(sound.channels, 2);
        EXPECT_EQ(sound.values.size(), size_t{599} * 48000 * 2);
    });
    EXPECT_LT(kept, 115.2 + 16) << "599 × 48,000 × 2 × 2 B, once";

    refused.clear();
    const double longer = PeakGrowthMb([&] {
        try {
            VideoDecoder film(Fixture("too-long-sound.mp4"));
        } catch (const Error& error) {
            refused = error.message();
        }
    });
    EXPECT_THAT(refused, testing::HasSubstr("a sound track longer than 600 seconds"));
    EXPECT_LT(longer, 115.2 + 16);
    RecordProperty("peaks",
                   Format("{0:f1} {1:f1} {2:f1} {3:f1} {4:f1} MB", pictures[0], pictures[1], grown, kept, longer));
}

} // namespace
} // namespace game
