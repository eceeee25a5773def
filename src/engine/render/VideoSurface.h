#pragma once

// Plays a film into a texture. Play opens the file at once, so that its length is known; the next frame says whether
// it started or failed, and shows its first picture. From then on each picture is shown when it is due on the engine's
// unscaled clock, counted from the first picture's stamp, as the sound is heard, and the film finishes once its last
// picture and its sound have had their time, or sooner: at the length it states, and after 600 s of playing at most,
// whatever its pictures are stamped with. Its sound plays through the SoundSource on the same node, when there is one;
// without one the film is silent. The film is read through the VideoReader that the program installed.
//
// The pictures are decoded and counted with or without a screen; they are drawn into `target` when there is one, at
// the target's size.

#include "base/Event.h"
#include "engine/scene/Component.h"

#include <memory>

namespace game {

class Sound;
class Texture;
class VideoReader;

class VideoSurface final : public Component {
public:
    static void Describe(Class<VideoSurface>& c);

    VideoSurface();
    ~VideoSurface() override;

    /// Plays `url` from its start, or goes on after Pause.
    void Play();
    void Pause();
    /// Ends without `onFinished`.
    void Stop();
    bool isPlaying() const { return state == State::Playing; }
    bool isPaused() const { return state == State::Paused; }
    /// Shows the next picture of a paused film, which stays paused; otherwise nothing.
    void StepForward();
    /// The pictures shown since Play began.
    int frameIndex() const { return shownFrames; }
    /// In seconds, from Play on: where the film ends, the least of where its pictures and sound are over, the length
    /// that it states and 600 s; 0 before, and for a film that cannot be played.
    double length() const;
    /// Makes `target` a picture of that size, transparent until the film's first picture is drawn into it.
    Ref<Texture> MakeTarget(int width, int height);

    std::string url; // a file, also as a "file://" address
    Ref<Texture> target;
    bool playOnEnable = false;

    Event<> onStarted{this};
    /// In place of `onStarted`, with the reason.
    Event<std::string> onFailed{this};
    /// After a failure too, so that nobody waits for ever.
    Event<> onFinished{this};

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Open();
    void Begin();
    void Fail(const std::string& reason);
    /// Shows every picture that is due by `playhead`, and draws the last of them.
    void ShowDue();
    void TakePicture();
    void DrawPicture();
    void PlaySound();
    void StopSound();
    /// When the pictures and the sound are over.
    double end() const;
    /// When the film ends, however much of it is left.
    double cutOff() const;

    State state = State::Stopped;
    std::unique_ptr<VideoReader> film;
    /// Why the film cannot be played, said at the next frame.
    std::string failure;
    Ref<Sound> sound;
    double filmLength = 0;
    bool begun = false;
    int playFrame = 0;
    /// Seconds of the film that have been played.
    double playhead = 0;
    bool picturesLeft = false;
    double lastPicture = 0;
    double soundLength = 0;
    int shownFrames = 0;
};

} // namespace game
