#pragma once

#include "platform/tables/storage/medium.h"

#include <memory>

namespace zur::storage {

/// The long texts of one table, each in whole blocks. A text is never overwritten, only superseded by a new one at the
/// end, so reading needs no lock and a write that is cut short harms nothing. Writers hold their table's lock.
class MemoFile {
public:
    /// Where the memo file of a table lies.
    static QString path_beside(const QString& table_path);
    static QByteArray empty_content();

    explicit MemoFile(std::unique_ptr<Medium> medium);

    /// Block 0 stands for the empty text.
    QString read(quint32 block) const;
    quint32 add(const QString& text);
    /// Makes sure that the texts added through this object are on the disk.
    void sync();
    /// Nobody else may have the table open.
    void clear();

private:
    qint64 read_block_size() const;
    qint64 first_free_block() const;

    std::unique_ptr<Medium> medium_;
    qint64 block_size_;
    bool unsynced_ = false;
};

} // namespace zur::storage
