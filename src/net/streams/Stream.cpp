#include "net/streams/Stream.h"

#include "base/File.h"
#include "framework/log/MyLog.h"
#include "framework/time/Clock.h"
#include "net/streams/BufferPool.h"

#include <cerrno>
#include <system_error>

namespace game {

int Stream::ReadByte() {
    uint8_t value = 0;
    return Read({&value, 1}) == 1 ? value : -1;
}

FileStream::FileStream(std::string filePath, Mode mode) : path(std::move(filePath)), file(nullptr, std::fclose) {
    const bool keep = mode == Mode::OpenOrCreate && File::Exists(path);
    file.reset(std::fopen(path.c_str(), mode == Mode::Read ? "rb" : keep ? "r+b" : "w+b"));
    Check(file != nullptr);
}

size_t FileStream::Read(std::span<uint8_t> buffer) {
    const size_t count = buffer.empty() ? 0 : std::fread(buffer.data(), 1, buffer.size(), file.get());
    Check(!std::ferror(file.get()));
    return count;
}

void FileStream::Write(ByteView bytes) {
    Check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
}

void FileStream::Flush() {
    Check(std::fflush(file.get()) == 0);
}

void FileStream::Check(bool success) const {
    if (!success)
        Throw(ErrorKind::Io, Format("\"{0}\": {1}", path, std::generic_category().message(errno)));
}

FileStream StreamHelper::TryOpenOrCreateFile(const std::string& path, int tries) {
    std::string failure;
    for (int attempt = 0; attempt < tries; ++attempt) {
        try {
            return FileStream(path, FileStream::Mode::OpenOrCreate);
        } catch (const Error& error) {
            failure = error.ToString();
        }
        Clock::Current().Sleep(1000);
        MyLog::Log("try load file:" + path);
    }
    Throw(ErrorKind::Io, Format("try load file{0} error!{1}", path, failure));
}

void StreamHelper::CopyStream(Stream& source, Stream& target, std::span<uint8_t> buffer) {
    while (const size_t count = source.Read(buffer))
        target.Write(buffer.first(count));
}

void StreamHelper::CopyStream(Stream& source, Stream& target) {
    CopyStream(source, target, PooledBuffer(BufferPool::BufferPool_4096()).span());
}

} // namespace game
