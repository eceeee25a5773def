#pragma once

// What a VideoSurface reads a film through: its pictures one after another and its whole sound track.
//
// The decoder that reads MP4 files (engine/films/VideoDecoder) sits in a library of its own, since the decoding library
// brings some eighty shared libraries with it. Only a program that plays films links it, and installs it at its start
// with UseVideoDecoder; the stand-in and the tools do neither. Where none is installed, every film fails to play.

#include "base/Bytes.h"

#include <memory>
#include <string>

namespace game {

struct Samples;

class VideoReader {
public:
    /// Of playing time: a film ends here, whatever its pictures are stamped with or it states as its length.
    static constexpr double MaxSeconds = 600;

    using Opener = std::unique_ptr<VideoReader> (*)(const std::string& path);
    /// Once for the process; what opens a film from then on.
    static void Install(Opener opener);
    /// Throws Format, with the reason, for a film that cannot be read, and where no reader is installed.
    static std::unique_ptr<VideoReader> Open(const std::string& path);

    virtual ~VideoReader() = default;

    /// In seconds, from the first picture's stamp on: as long as its pictures and its sound run, the sound counted from
    /// the first picture on whatever it is stamped with, or the length that the film states where that is shorter.
    virtual double length() const = 0;
    /// Pictures a second, as the film states it.
    virtual double frameRate() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    /// Decodes the next picture; false once there are no more. A picture that cannot be decoded is skipped.
    virtual bool Next() = 0;
    /// When the picture that Next decoded is due, in seconds from the start.
    virtual double time() const = 0;
    /// Makes the picture that Next decoded the one that Draw draws, so that of several pictures due at once only the
    /// last is drawn.
    virtual void Keep() = 0;
    /// Writes the kept picture, stretched to `width` by `height`, into `pixels` as RGBA, top row first; nothing
    /// before one is kept.
    virtual void Draw(Bytes& pixels, int width, int height) = 0;

    /// Two channels at most, shared with the sounds that play it; no values where the film is silent. Never null.
    virtual const std::shared_ptr<const Samples>& sound() const = 0;
};

} // namespace game
