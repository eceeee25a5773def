#pragma once

// Reads a film: an MP4 file, its pictures one after another and its whole sound track. This is the one place that
// knows the decoding library; nothing else includes it.
//
// A film comes from the package or a download, so it is outside input with bounds of its own: a larger file, a wider
// or taller picture, or a longer sound track than the bounds below fails to open, as does a file that is no MP4. The
// file is read by this class alone, so a film cannot name another file or an address to be read in its place.

#include "base/Bytes.h"
#include "engine/audio/Samples.h"

#include <memory>
#include <string>

namespace game {

class VideoDecoder {
public:
    static constexpr int64_t MaxFileBytes = int64_t{256} << 20;
    /// Of the picture, in pixels.
    static constexpr int MaxSide = 4096;
    static constexpr double MaxSoundSeconds = 600;

    /// Throws Format, with the reason, for a file that is missing, past a bound or cannot be decoded.
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;

    /// In seconds.
    double length() const { return duration; }
    /// Pictures a second, as the film states it.
    double frameRate() const { return rate; }
    int width() const;
    int height() const;

    /// Decodes the next picture; false once there are no more. A picture that cannot be decoded is skipped.
    bool Next();
    /// When the picture that Next decoded is due, in seconds from the start.
    double time() const { return frameTime; }
    /// Makes the picture that Next decoded the one that Draw draws, so that of several pictures due at once only the
    /// last is drawn.
    void Keep();
    /// Writes the kept picture, stretched to `width` by `height`, into `pixels` as RGBA, top row first; nothing
    /// before one is kept.
    void Draw(Bytes& pixels, int width, int height);

    /// Two channels at most; none where the film is silent.
    const Samples& sound() const { return soundTrack; }

private:
    struct Library;

    void OpenVideo();
    void ReadSound();
    void Rewind();

    std::unique_ptr<Library> library;
    double duration = 0;
    double rate = 0;
    double frameTime = 0;
    Samples soundTrack;
};

/// A WAV file of `samples` from `fromSeconds` on, for a Sound that the engine's speaker plays.
Bytes WaveFile(const Samples& samples, double fromSeconds = 0);

} // namespace game
