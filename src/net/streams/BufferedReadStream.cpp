#include "net/streams/BufferedReadStream.h"

#include <algorithm>

namespace game {

size_t BufferedReadStream::Read(std::span<uint8_t> target) {
    size_t done = 0;
    while (done < target.size()) {
        if (unread.empty())
            unread = mBuff.span().first(mStream.Read(mBuff.span()));
        if (unread.empty())
            break;
        const ByteView run = unread.first(std::min(unread.size(), target.size() - done));
        std::ranges::copy(run, target.begin() + done);
        unread = unread.subspan(run.size());
        done += run.size();
        if (OnRead)
            OnRead(run);
    }
    return done;
}

void BufferedReadStream::Write(ByteView bytes) {
    mStream.Write(bytes);
    if (OnWrite)
        OnWrite(bytes);
}

} // namespace game
