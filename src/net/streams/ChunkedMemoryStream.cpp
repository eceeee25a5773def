#include "net/streams/ChunkedMemoryStream.h"

#include "base/Error.h"

#include <algorithm>
#include <cstring>

namespace game {

std::span<uint8_t> ChunkedMemoryStream::Advance(size_t wanted) {
    const size_t offset = position % chunkSize;
    const std::span run = chunks[position / chunkSize].span().subspan(offset, std::min(wanted, chunkSize - offset));
    position += run.size();
    return run;
}

size_t ChunkedMemoryStream::Read(std::span<uint8_t> buffer) {
    const size_t count = std::min(buffer.size(), length - position);
    for (size_t done = 0; done < count;) {
        const std::span run = Advance(count - done);
        std::memcpy(buffer.data() + done, run.data(), run.size());
        done += run.size();
    }
    return count;
}

void ChunkedMemoryStream::Write(ByteView bytes) {
    while (!bytes.empty()) {
        if (position == chunks.size() * chunkSize)
            chunks.emplace_back(_bufferPool);
        const std::span run = Advance(bytes.size());
        std::memcpy(run.data(), bytes.data(), run.size());
        bytes = bytes.subspan(run.size());
    }
    length = std::max(length, position);
}

void ChunkedMemoryStream::WriteTo(Stream& target) {
    while (position < length)
        target.Write(Advance(length - position));
}

Bytes ChunkedMemoryStream::ToBytes() {
    Bytes content(length);
    const size_t before = std::exchange(position, 0);
    Read(content);
    position = before;
    return content;
}

void ChunkedMemoryStream::SetPosition(size_t value) {
    if (value > length)
        ThrowIndex(static_cast<long long>(value), static_cast<long long>(length));
    position = value;
}

void ChunkedMemoryStream::SetLength(size_t value) {
    if (value > length)
        ThrowIndex(static_cast<long long>(value), static_cast<long long>(length));
    length = value;
    position = std::min(position, length);
}

void ChunkedMemoryStream::Clear() {
    chunks.clear();
    length = position = 0;
}

std::optional<BuffChunk> ChunkedQueueMemoryStream::PopFirstChunk() {
    if (length == 0)
        return std::nullopt;
    BuffChunk chunk{std::move(chunks.front()), std::min(length, chunkSize)};
    chunks.pop_front();
    length -= chunk.size;
    position -= std::min(position, chunk.size);
    return chunk;
}

} // namespace game
