/*
 * Checks that host paths, with backslashes and in any letter case, reach the file that is already
 * on disk, and that failed reads and writes raise errors with their own numbers.
 */
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "tests/support/printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zur {
namespace {

TEST(Files, HostPathsFindTheirFilesInAnyCase)
{
    const QTemporaryDir root;
    ASSERT_TRUE(make_folder(join_path(root.path(), "016\\Free")));
    write_text_file(join_path(root.path(), "016\\FREE\\Poznámka.txt"), "Příliš");
    append_text_file(join_path(root.path() + '\\', "016\\free\\POZNÁMKA.TXT"), " žluťoučký");

    EXPECT_EQ(read_text_file(root.filePath("016/Free/Poznámka.txt")), "Příliš žluťoučký");
    // Folders that exist take their spelling from the disk, so fREE becomes Free; New and File do
    // not exist and stay as written.
    EXPECT_EQ(native_path(join_path(root.path(), "016\\fREE\\New\\File")), root.filePath("016/Free/New/File"));
    EXPECT_TRUE(remove_file(root.filePath("016/free/poznámka.txt")));
    EXPECT_FALSE(file_exists(root.filePath("016/Free/Poznámka.txt")));
}

TEST(Files, FailuresAreErrors)
{
    const QTemporaryDir root;
    EXPECT_EQ(guarded([&] { read_file(root.filePath("none")); }).value().number, errors::file_not_found);
    // The path exists but is a folder, hence another number than for a missing file.
    EXPECT_EQ(guarded([&] { read_file(root.path()); }).value().number, errors::cannot_read_file);
    EXPECT_EQ(guarded([&] { write_file(root.filePath("no/folder"), "x"); }).value().number, errors::cannot_write_file);
}

} // namespace
} // namespace zur
