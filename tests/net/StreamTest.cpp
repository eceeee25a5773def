/*
 * Runs the chunked streams, the seven-bit integer code and the checksum on inputs of a few bytes.
 * The buffers are only two or four bytes long in the stream tests, so short texts already cross
 * chunk borders.
 */
#include "base/File.h"
#include "net/streams/Binary.h"
#include "net/streams/BufferedReadStream.h"
#include "net/streams/CRC.h"
#include "net/streams/ChunkedMemoryStream.h"
#include "tests/framework/support/ManualClock.h"
#include "tests/support/Expect.h"

namespace game {
namespace {

TEST(ChunkedStream, PatchesCutsAndPopsAcrossChunks) {
    ChunkedQueueMemoryStream stream(BufferPool::OfLength<4>());
    EXPECT_EQ(stream.ReadByte(), -1);
    stream.Write(AsBytes("a frame that fails"));
    // Drops the whole first text, so the next write starts again at the front.
    stream.SetLength(0);

    stream.Write(AsBytes("0123456789ab"));
    EXPECT_ERROR(stream.SetPosition(13), Index);
    stream.SetPosition(3);
    // Positions 3 and 4 are the last byte of the first chunk and the first byte of the second.
    // Overwriting there leaves the length at 12.
    stream.Write(AsBytes("xy"));
    EXPECT_EQ(stream.Length(), 12u);
    stream.SetLength(10);

    std::vector<std::string> chunks;
    // Chunks come off the front until none is left. Each text is copied into a string because the
    // chunk ends with its turn of the loop.
    while (std::optional<BuffChunk> chunk = stream.PopFirstChunk())
        chunks.emplace_back(AsText(chunk->bytes()));
    EXPECT_THAT(chunks, testing::ElementsAre("012x", "y567", "89"));
}

TEST(Binary, CodesSevenBitIntegers) {
    // Low groups of seven bits go first: 300 is 2 * 128 + 44, hence ac (44 with the top bit set)
    // and 02. Negative values go as unsigned 32-bit numbers and take five bytes.
    for (const auto [value, hex] :
         {std::pair{127, "7f"}, {300, "ac02"}, {-1, "ffffffff0f"}, {INT32_MIN, "8080808008"}}) {
        ChunkedMemoryStream stream(BufferPool::DefaultBufferPool());
        BinaryWriter(stream).Write7BitEncodedInt(value);
        EXPECT_EQ(ToHex(stream.ToBytes()), hex);
        EXPECT_EQ(BinaryReader(FromHex(hex)).Read7BitEncodedInt(), value);
    }
    // The fifth byte still announces another, which is more than a 32-bit value can need.
    EXPECT_ERROR(BinaryReader(FromHex("808080808000")).Read7BitEncodedInt(), Format);
}

TEST(Checksum, IsTheSameWhileWritingAndWhenReadBack) {
    constexpr uint32_t Abc = 0xA6FFBC4F; // standard CRC-32 would give 0x352441C2
    const std::string folder = Directory::CreateTemporary();
    CRC written, seen;
    {
        ChunkedMemoryStream source(BufferPool::OfLength<2>());
        source.Write(AsBytes("abc"));
        // The copy reads from the current position, so it must go back to the start.
        source.SetPosition(0);
        FileStream file = StreamHelper::TryOpenOrCreateFile(folder + "/f", 1);
        BufferedReadStream observed(file, BufferPool::OfLength<2>());
        observed.OnWrite = [&](ByteView bytes) { written.write(bytes); };
        StreamHelper::CopyStream(source, observed);
    }
    EXPECT_EQ(written.crc(), Abc);

    // The writing streams ended with the scope above, so the file is opened again only after they
    // are gone.
    FileStream file(folder + "/f", FileStream::Mode::Read);
    BufferedReadStream observed(file, BufferPool::OfLength<2>());
    observed.OnRead = [&](ByteView bytes) { seen.write(bytes); };
    uint8_t buffer[3];
    EXPECT_EQ(CRC::ComputeCrc(observed, buffer).crc(), Abc);
    EXPECT_EQ(seen.crc(), Abc);

    const ManualClock clock;
    // The folder does not exist, so opening keeps failing until three seconds have passed on the
    // manual clock.
    EXPECT_ERROR(StreamHelper::TryOpenOrCreateFile(folder + "/missing/f", 3), Io);
    EXPECT_EQ(clock.Elapsed(), TimeSpan::FromSeconds(3));
    Directory::Remove(folder);
}

} // namespace
} // namespace game
