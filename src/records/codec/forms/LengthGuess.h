#pragma once

#include "records/codec/RecordWriter.h"

#include <atomic>

namespace game::codec {

/// How many bytes the length of one kind of sub-message took last time: the room that the next one is opened with, so
/// that a long payload need not move when it is closed. Threads that write at once only make the guess worse.
class LengthGuess {
public:
    RecordWriter::Token Open(RecordWriter& writer, const void* object = nullptr) const {
        return writer.Open(object, last.load(std::memory_order_relaxed));
    }
    RecordWriter::Token OpenField(RecordWriter& writer, int number, const void* object = nullptr) const {
        return writer.OpenField(number, object, last.load(std::memory_order_relaxed));
    }
    void Close(RecordWriter& writer, RecordWriter::Token token) const {
        if (const int used = writer.Close(token); used != token.lengthBytes)
            last.store(used, std::memory_order_relaxed);
    }

private:
    mutable std::atomic<int> last = 1;
};

} // namespace game::codec
