/*
 * Checks `sending_blocked_until` at one fixed moment, 08:30:15, against pairs of start and end
 * files: whether sending is blocked, until when, and which files are left afterwards.
 */
#include "platform/core/files.h"
#include "transport/block_window.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zur {
namespace {

TEST(BlockWindow, BlocksBetweenItsTimesAndClearsItselfAway)
{
    constexpr auto before = "20240702083014";
    constexpr auto now = "20240702083015";
    // The line end has to be ignored: the result is the bare number 20240702083016.
    constexpr auto after = "20240702083016\r\n";
    // A null pointer means no file. A start or end equal to the moment does not block, and an
    // unreadable start counts as begun. The files go when the start has passed and the end is
    // reached, empty or missing.
    const struct {
        const char* start;
        const char* end;
        bool blocks;
        bool files_stay;
    } cases[] = {
        {before, after, true, true},     {"od rána", after, true, true}, {now, after, false, true},
        {after, before, false, true},    {nullptr, before, false, true}, {before, now, false, false},
        {before, nullptr, false, false}, {before, "", false, false},
    };
    for (const auto& [start, end, blocks, files_stay] : cases) {
        SCOPED_TRACE(testing::Message{} << start << " to " << end);
        const QTemporaryDir root;
        const QString start_file = root.filePath("service/cdblock_od.txt");
        const QString end_file = root.filePath("service/cdblock_do.txt");
        make_folder(root.filePath("service"));
        if (start)
            write_text_file(start_file, start);
        if (end)
            write_text_file(end_file, end);

        EXPECT_EQ(sending_blocked_until(root.path(), {2024, 7, 2, 8, 30, 15}),
                  blocks ? std::optional<qint64>{20240702083016} : std::nullopt);
        EXPECT_EQ(file_exists(start_file), start && files_stay);
        EXPECT_EQ(file_exists(end_file), end && files_stay);
    }
}

} // namespace
} // namespace zur
