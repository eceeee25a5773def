/*
 * Moves a film between stopped, playing and paused. Play opens the file and decodes one picture
 * ahead; OnUpdate calls Begin in a later frame, and from then on advances the playhead and shows
 * what is due. The reader thus holds a decoded picture that is not yet shown: TakePicture keeps it
 * and decodes the one after, and DrawPicture writes the kept one into the target. An error in
 * opening is stored until Begin passes it to Fail.
 */
#include "engine/render/VideoSurface.h"

#include "base/Class.h"
#include "base/Error.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/Texture.h"
#include "engine/audio/Samples.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/VideoReader.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

constexpr std::string_view FileScheme = "file://";
// A picture stamped at a frame's time is due in that frame, whatever the rounding of the clock.
constexpr double Slack = 1e-6;

} // namespace

void VideoSurface::Describe(Class<VideoSurface>& c) {
    c.Base<Component>();
    c.Field<&VideoSurface::url>();
    c.Field<&VideoSurface::playOnEnable>();
}

VideoSurface::VideoSurface() = default;

VideoSurface::~VideoSurface() = default;

double VideoSurface::length() const {
    return filmLength;
}

Ref<Texture> VideoSurface::MakeTarget(int width, int height) {
    target = New<Texture>(std::max(width, 1), std::max(height, 1));
    // With pixels from the start it is a picture, never a camera's target, so that the back end uploads each one.
    target->pixels.assign(static_cast<size_t>(target->width) * target->height * 4, 0);
    return target;
}

void VideoSurface::Play() {
    if (state == State::Paused) {
        state = State::Playing;
        // A film paused before Begin has no sound to take up again; Begin starts it later.
        if (begun)
            PlaySound();
        return;
    }
    if (state == State::Playing)
        return;
    Open();
    state = State::Playing;
    // OnUpdate waits for another frame number, even if it still runs in this frame, so handlers
    // added right after Play hear how it went.
    playFrame = GameTime::frame();
    begun = false;
}

void VideoSurface::Pause() {
    if (!isPlaying())
        return;
    state = State::Paused;
    StopSound();
}

void VideoSurface::Stop() {
    state = State::Stopped;
    StopSound();
    film.reset();
}

void VideoSurface::StepForward() {
    if (!isPaused() || !film || !picturesLeft)
        return;
    try {
        TakePicture();
        DrawPicture();
        // The playhead moves to the picture shown, so that after Play the sound and the next
        // pictures go on from there.
        playhead = lastPicture;
    } catch (const Error& error) {
        Fail(error.message());
    }
}

void VideoSurface::OnEnable() {
    if (playOnEnable)
        Play();
}

void VideoSurface::OnDestroy() {
    StopSound();
    film.reset();
}

void VideoSurface::Open() {
    StopSound();
    film.reset();
    failure.clear();
    filmLength = playhead = lastPicture = soundLength = 0;
    picturesLeft = false;
    shownFrames = 0;

    std::string path = url;
    if (path.starts_with(FileScheme))
        path.erase(0, FileScheme.size());
    else if (Contains(path, "://")) {
        // Only files are played: a stream from elsewhere would need bounds in size and time of its own.
        failure = "cannot play an address: " + url;
        return;
    }
    try {
        film = VideoReader::Open(path);
        // Decoding the first picture here makes its time known to ShowDue, and lets an error in it
        // count as a failure to open.
        picturesLeft = film->Next();
    } catch (const Error& error) {
        film.reset();
        failure = error.message();
        return;
    }
    filmLength = film->length() > 0 ? std::min(film->length(), VideoReader::MaxSeconds) : 0;
    const Samples& sound = *film->sound();
    // The values of all channels are counted together: 96000 values in 2 channels at a rate of
    // 48000 last 1 s.
    if (sound.rate > 0 && sound.channels > 0)
        soundLength = static_cast<double>(sound.values.size()) / sound.channels / sound.rate;
}

void VideoSurface::Begin() {
    begun = true;
    if (!film) {
        Fail(failure);
        return;
    }
    RunGuarded("VideoSurface", [this] { onStarted.Raise(); });
    // A handler may have stopped or paused it.
    if (!isPlaying())
        return;
    PlaySound();
    ShowDue();
}

void VideoSurface::Fail(const std::string& reason) {
    // The state is settled and the film let go before the events, so a handler of onFailed finds
    // the surface stopped.
    state = State::Stopped;
    StopSound();
    film.reset();
    RunGuarded("VideoSurface", [this, &reason] { onFailed.Raise(reason); });
    onFinished.Raise();
}

void VideoSurface::OnUpdate() {
    if (!isPlaying())
        return;
    if (!begun) {
        if (GameTime::frame() != playFrame)
            Begin();
        return;
    }
    playhead += GameTime::unscaledDelta();
    try {
        ShowDue();
    } catch (const Error& error) {
        Fail(error.message());
        return;
    }
    // The cut-off ends the film even with pictures left; otherwise the pictures must have run out
    // and end() must be reached.
    const bool over = playhead + Slack >= cutOff() || (!picturesLeft && playhead + Slack >= end());
    if (!over)
        return;
    state = State::Stopped;
    StopSound();
    film.reset();
    onFinished.Raise();
}

void VideoSurface::ShowDue() {
    bool due = false;
    // After a long frame several pictures may be due. With the playhead at 0.1 and stamps of 0,
    // 0.04, 0.08 and 0.12, three are taken and counted, only the third is drawn, and the fourth
    // waits.
    while (picturesLeft && film->time() <= playhead + Slack) {
        TakePicture();
        due = true;
    }
    if (due)
        DrawPicture();
}

void VideoSurface::TakePicture() {
    ++shownFrames;
    // The time and Keep refer to the picture decoded last, so both must come before Next replaces
    // it.
    lastPicture = film->time();
    film->Keep();
    picturesLeft = film->Next();
}

void VideoSurface::DrawPicture() {
    if (!target)
        return;
    film->Draw(target->pixels, target->width, target->height);
    ++target->version;
}

double VideoSurface::end() const {
    const double rate = film ? film->frameRate() : 0;
    // The last picture is given its own time on screen: stamped 9.96 s at 25 pictures a second, it
    // is over at 10 s, or later if the sound runs longer.
    return std::max(shownFrames > 0 && rate > 0 ? lastPicture + 1 / rate : lastPicture, soundLength);
}

double VideoSurface::cutOff() const {
    return filmLength > 0 ? filmLength : VideoReader::MaxSeconds;
}

void VideoSurface::PlaySound() {
    const Ref<SoundSource> source = node()->Get<SoundSource>();
    // Stepped forward while paused, the playhead may stand past where the film ends.
    if (!source || !film || playhead + Slack >= std::min(soundLength, cutOff()))
        return;
    // The speaker takes the film's own samples, from the picture shown on.
    const std::shared_ptr<const Samples>& track = film->sound();
    sound = New<Sound>();
    sound->samples = track;
    // The playhead is cut to a whole sample before multiplying by the channels, so the sound
    // starts on the first channel: 0.5 s at 44100 in stereo gives 44100. The minimum keeps the
    // start within the track.
    sound->samplesFrom = std::min(track->values.size(), static_cast<size_t>(playhead * track->rate) * track->channels);
    sound->length = static_cast<float>(std::min(soundLength, cutOff()) - playhead);
    source->sound = sound;
    source->loop = false;
    source->Play();
}

void VideoSurface::StopSound() {
    if (!sound)
        return;
    // The source is stopped only while it still holds this film's sound, as it may have been given
    // another since.
    if (const Ref<SoundSource> source = node()->Get<SoundSource>(); source && source->sound == sound)
        source->Stop();
    sound = nullptr;
}

} // namespace game
