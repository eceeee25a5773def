#pragma once

// Reads a film: an MP4 file, its pictures one after another and its whole sound track. This is the one place that
// knows the decoding library; nothing else includes it, and only the programs that play films link it.
//
// A film comes from the package or a download, so it is outside input with bounds of its own: a larger file, a wider
// or taller picture, or a longer sound track than the bounds below fails to open, as does a file that is no MP4. A
// picture past the bound is refused before its decoder allocates it, whatever size the file's header gives it. The
// sound is converted as it is read, to two channels and `MaxSoundRate` at most, so that a track that opens holds at
// most 600 s × 48,000 × 2 channels × 2 bytes = 115.2 MB. The file is read by this class alone, so a film cannot name
// another file or an address to be read in its place.

#include "engine/audio/Samples.h"
#include "engine/render/VideoReader.h"

#include <functional>

namespace game {

class VideoDecoder final : public VideoReader {
public:
    static constexpr int64_t MaxFileBytes = int64_t{256} << 20;
    /// Of the picture, in pixels.
    static constexpr int MaxSide = 4096;
    static constexpr double MaxSoundSeconds = 600;
    /// A sound of a higher rate is kept at this one.
    static constexpr int MaxSoundRate = 48000;

    /// Throws Format, with the reason, for a file that is missing, past a bound or cannot be decoded.
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder() override;
    VideoDecoder(const VideoDecoder&) = delete;

    double length() const override { return duration; }
    double frameRate() const override { return rate; }
    int width() const override;
    int height() const override;

    bool Next() override;
    double time() const override { return frameTime; }
    void Keep() override;
    void Draw(Bytes& pixels, int width, int height) override;

    const std::shared_ptr<const Samples>& sound() const override { return soundTrack; }

private:
    struct Library;

    void CheckHeaders();
    void FindStreams();
    void OpenVideo();
    void ReadSound();
    /// Reads every packet once, from where the file stands, calling `each` with the packet read, and notes where the
    /// pictures end.
    void ReadPackets(const std::function<void()>& each);
    void MeasureLength();
    void Rewind();

    std::unique_ptr<Library> library;
    double duration = 0;
    double rate = 0;
    /// Of the packets read, from the first picture on.
    double picturesEnd = 0;
    double frameTime = 0;
    std::shared_ptr<const Samples> soundTrack = std::make_shared<const Samples>();
};

/// Has VideoReader open films with this decoder, from now on.
void UseVideoDecoder();

} // namespace game
