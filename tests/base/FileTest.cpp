#include "base/File.h"
#include "tests/support/Expect.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(File, WritesListsAndRemovesWithoutLeavingPartialFiles) {
    const std::string root = Directory::CreateTemporary();
    const std::string file = Path::Combine(root, "a/b.txt");
    File::WriteText(file, "old");
    File::WriteText(file, "\xEF\xBB\xBFnew");
    File::AppendText(file, "er");
    EXPECT_EQ(File::ReadText(file), "newer");

    EXPECT_ERROR(File::WriteText(root + "/a", "a folder is in the way"), Io);
    EXPECT_ERROR(File::ReadBytes(root + "/a"), Io);
    EXPECT_ERROR(File::ReadBytes(root + "/missing"), Io);
    EXPECT_EQ(Directory::FilesRecursive(root + "/"), List<std::string>{"a/b.txt"});
    EXPECT_EQ(Directory::Folders(root), List<std::string>{"a"});

    EXPECT_TRUE(File::Remove(file));
    EXPECT_FALSE(File::Remove(file));
    EXPECT_TRUE(Directory::Remove(root));
}

TEST(Path, KnowsWhichNamesLeaveTheirFolder) {
    for (const char* inside : {"a", "a/../b", "./a/..b"})
        EXPECT_TRUE(Path::StaysInside(inside)) << inside;
    for (const char* outside : {"", ".", "/a", "../a", "a/../../a", "..\\a", "a\\b/../../c", "C:/a"})
        EXPECT_FALSE(Path::StaysInside(outside)) << outside;
}

} // namespace
} // namespace game
