#pragma once

#include "base/Bytes.h"

#include <cstdio>
#include <memory>

namespace game {

/// A sequence of bytes that is read or written in pieces, by one thread at a time.
class Stream {
public:
    virtual ~Stream() = default;

    /// Gives how many bytes it filled in; 0 only at the end.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual void Write(ByteView bytes) = 0;

    /// -1 at the end.
    int ReadByte();
    void WriteByte(uint8_t value) { Write({&value, 1}); }
};

/// Failures throw Io.
class FileStream final : public Stream {
public:
    enum class Mode { Read, Replace, OpenOrCreate };

    FileStream(std::string path, Mode mode);

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(ByteView bytes) override;
    /// Call it before trusting what was written: the destructor cannot report a full disk.
    void Flush();

private:
    void Check(bool success) const;

    std::string path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

namespace StreamHelper {

/// Opens for reading and writing, with a second's pause after each failed attempt.
FileStream TryOpenOrCreateFile(const std::string& path, int tries);

/// Copies the rest of `source`.
void CopyStream(Stream& source, Stream& target, std::span<uint8_t> buffer);
void CopyStream(Stream& source, Stream& target);

} // namespace StreamHelper

} // namespace game
