/*
 * Checks that the bytes, text and stream readers of the file service agree on the same name, on a
 * missing file and when a subclass supplies the bytes. The fixture registers one text asset, and
 * each test reaches the service through its singleton. The last test swaps that singleton, so its
 * reads go through the LoadBytes of the replacement.
 */
#include "framework/files/FileSystem.h"
#include "tests/resources/support/ResourceTest.h"

#include <iterator>

namespace game {
namespace {

std::string ReadAll(std::istream& stream) {
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

class FileSystemTest : public ResourceTest {
protected:
    FileSystemTest() { Assets::Get().AddFile("Text/Notes.txt", "built in"); }

    static Ref<FileSystem> files() { return FileSystem::singleton(); }
};

TEST_F(FileSystemTest, ANameWithOrWithoutItsExtensionInAnyCaseReadsTheOneFile) {
    for (const std::string name : {"Text/Notes.txt", "Text/Notes", "text/notes.TXT", "TEXT/NOTES"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files()->LoadBytes(name), ToBytes("built in"));
        EXPECT_EQ(files()->LoadTxt(name), "built in");
        const std::unique_ptr<std::istream> stream = files()->Load(name);
        // A stream handed over at any later position would make ReadAll lose the beginning.
        EXPECT_EQ(stream->tellg(), 0);
        EXPECT_EQ(ReadAll(*stream), "built in");
    }
}

TEST_F(FileSystemTest, AMissingFileReadsAsEmptyEveryWay) {
    EXPECT_TRUE(files()->LoadBytes("Text/Missing.txt").empty());
    EXPECT_EQ(files()->LoadTxt("Text/Missing.txt"), "");
    EXPECT_EQ(files()->Load("Text/Missing.txt")->peek(), std::istream::traits_type::eof());
}

/// A service that finds its bytes elsewhere.
struct ReplacedFiles : FileSystem {
    Bytes LoadBytes(const std::string& fileName) override { return ToBytes("replaced " + fileName); }
};

TEST_F(FileSystemTest, AServiceThatReplacesTheBytesReplacesWhatItsStreamsRead) {
    // The old singleton has to go first, so that the object made next becomes the one that files()
    // gives; the assertion confirms this before the reads rely on it.
    files()->ClearSingleton();
    const Ref<FileSystem> replaced = New<ReplacedFiles>();
    ASSERT_EQ(files(), replaced);
    EXPECT_EQ(ReadAll(*files()->Load("Text/Notes.txt")), "replaced Text/Notes.txt");
    EXPECT_EQ(files()->LoadTxt("Text/Notes.txt"), "replaced Text/Notes.txt");
}

} // namespace
} // namespace game
