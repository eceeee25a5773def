/*
 * Holds one opener for the whole process and opens films through it; until one is installed,
 * opening throws.
 */
#include "engine/render/VideoReader.h"

#include "base/Error.h"

namespace game {

namespace {

VideoReader::Opener installed = nullptr;

} // namespace

void VideoReader::Install(Opener opener) {
    installed = opener;
}

std::unique_ptr<VideoReader> VideoReader::Open(const std::string& path) {
    if (!installed)
        Throw(ErrorKind::Format, path + ": this program reads no films");
    return installed(path);
}

} // namespace game
