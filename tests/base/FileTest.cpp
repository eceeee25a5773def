/*
 * Runs the File, Directory and Path calls against a real temporary folder and checks both the
 * result and what is left on disk. Each file test makes its own folder first and removes it at its
 * end, so the tests share nothing. Listing the folder after a write, failed or not, shows whether
 * a partial file stayed behind. Path::StaysInside is tested on text alone.
 */
#include "base/File.h"
#include "tests/support/Expect.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace game {
namespace {

TEST(File, WritesListsAndRemovesWithoutLeavingPartialFiles) {
    const std::string root = Directory::CreateTemporary();
    const std::string file = Path::Combine(root, "a/b.txt");
    // The folder "a" does not exist yet; writing the file creates it.
    File::WriteText(file, "old");
    // Replaces the old text and starts with a UTF-8 byte order mark, which ReadText leaves out of
    // what it returns.
    File::WriteText(file, "\xEF\xBB\xBFnew");
    File::AppendText(file, "er");
    EXPECT_EQ(File::ReadText(file), "newer");

    EXPECT_ERROR(File::WriteText(root + "/a", "a folder is in the way"), Io);
    EXPECT_ERROR(File::ReadBytes(root + "/a"), Io);
    EXPECT_ERROR(File::ReadBytes(root + "/missing"), Io);
    // The paths come back relative to the root, with no extra slash although the root is given
    // with one at its end.
    EXPECT_EQ(Directory::FilesRecursive(root + "/"), List<std::string>{"a/b.txt"});
    EXPECT_EQ(Directory::Folders(root), List<std::string>{"a"});

    EXPECT_TRUE(File::Remove(file));
    // The result tells whether there was a file to remove; a missing one is no error.
    EXPECT_FALSE(File::Remove(file));
    EXPECT_TRUE(Directory::Remove(root));
}

// The file written beside takes the name's bytes and more: a name of the bound is written, one byte more is not, and
// neither leaves a part.
TEST(File, WritesANameOfItsBoundAndNoLonger) {
    const std::string root = Directory::CreateTemporary();
    const std::string longest(File::WritableNameBytes, 'x');
    File::WriteText(Path::Combine(root, longest), "whole");
    EXPECT_EQ(File::ReadText(Path::Combine(root, longest)), "whole");
    EXPECT_ERROR(File::WriteText(Path::Combine(root, longest + "y"), "cut"), Io);
    // The listing holds the one whole file, so the refused name left nothing, not even the start
    // of its text.
    EXPECT_EQ(Directory::Files(root), List<std::string>{longest});
    EXPECT_TRUE(Directory::Remove(root));
}

// A rename would put a file in the place of a pipe, a link or a device; all made here are the test's own.
TEST(File, ReplacesOnlyAFileAndLeavesAnythingElseAsItWas) {
    namespace fs = std::filesystem;
    const std::string root = Directory::CreateTemporary();
    File::WriteText(root + "/source", "new");
    File::WriteText(root + "/kept/file", "kept");
    // Each maker puts something that is not a regular file at the path it is given.
    const std::pair<std::string, std::function<void(const std::string&)>> makers[] = {
        {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"link to a folder", [&](const std::string& path) { fs::create_directory_symlink(root + "/kept", path); }},
        {"dangling link", [&](const std::string& path) { fs::create_symlink(root + "/nothing", path); }},
    };
    const std::pair<std::string, std::function<void(const std::string&)>> writers[] = {
        {"write", [](const std::string& path) { File::WriteText(path, "new"); }},
        {"copy", [&](const std::string& path) { File::Copy(root + "/source", path); }},
        {"move", [&](const std::string& path) { File::Move(root + "/source", path); }},
    };
    for (const auto& [thing, make] : makers) {
        const std::string path = root + "/in the way";
        make(path);
        // Looks at the link itself and not at what it points to; a dangling link would otherwise
        // count as not found.
        const fs::file_type type = fs::symlink_status(path).type();
        for (const auto& [writer, write] : writers) {
            EXPECT_ERROR(write(path), Io) << writer << " over a " << thing;
            EXPECT_EQ(fs::symlink_status(path).type(), type) << writer << " over a " << thing;
        }
        // The source is still there, so the refused move did not take it away either.
        EXPECT_EQ(Directory::Files(root), List<std::string>{"source"}) << "nothing left beside the " << thing;
        // Removes the link and not its target, and clears the path for the next maker.
        fs::remove(path);
    }
    EXPECT_EQ(File::ReadText(root + "/kept/file"), "kept");

    // A link to a file is replaced by the file, and what it named keeps its content.
    fs::create_symlink(root + "/kept/file", root + "/link");
    File::WriteText(root + "/link", "new");
    EXPECT_FALSE(fs::is_symlink(root + "/link"));
    EXPECT_EQ(File::ReadText(root + "/kept/file"), "kept");
    EXPECT_TRUE(Directory::Remove(root));
}

TEST(Path, KnowsWhichNamesLeaveTheirFolder) {
    // Going up is allowed while it does not pass the start: "a/../b" goes down, back and down
    // again. "..b" is an ordinary name.
    for (const char* inside : {"a", "a/../b", "./a/..b"})
        EXPECT_TRUE(Path::StaysInside(inside)) << inside;
    // A backslash must not hide a way out under either reading. As a separator, "..\a" leaves the
    // folder; as part of a name, "a\b/../../c" goes down once and up twice. An empty path and "."
    // name the folder itself and are refused too.
    for (const char* outside : {"", ".", "/a", "../a", "a/../../a", "..\\a", "a\\b/../../c", "C:/a"})
        EXPECT_FALSE(Path::StaysInside(outside)) << outside;
}

} // namespace
} // namespace game
