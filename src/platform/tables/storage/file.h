#pragma once

#include "platform/tables/storage/medium.h"

namespace zur::storage {

/// A file that several processes use. Its locks belong to this object's own descriptor: they end when it is destroyed
/// or its process dies, and never because the same file is closed somewhere else.
class File final : public Medium {
public:
    /// Opens for writing, or only for reading where no more is permitted.
    explicit File(const QString& path, Duration patience = default_patience);
    ~File() override;

    File(const File&) = delete;
    File& operator=(const File&) = delete;

    /// Registers as a user of the file, or as its only user, from now on; `errors::access_denied` when others object.
    void hold(Sharing sharing);
    /// Claims a record number from now on, unless another descriptor has.
    bool try_claim_row(int recno);

    QString path() const override { return path_; }
    State state() const override;
    bool writable() const override { return writable_; }
    void read(qint64 offset, char* bytes, qint64 size) const override;
    void write(qint64 offset, QByteArrayView bytes) override;
    /// Nobody else may have the file open, since they would keep the old one.
    void replace(const QByteArray& bytes) override;
    void sync() override;
    void lock(Sharing sharing) override;
    void unlock() noexcept override;
    void lock_row(int recno) override;
    void unlock_row(int recno) noexcept override;

private:
    void open();
    bool try_lock(qint64 byte, Sharing sharing);
    /// Waits as long as our patience lasts; false when the lock is not had by then.
    bool wait_for_lock(qint64 byte, Sharing sharing);
    /// Whether the path has come to name another file than the one that is open.
    bool superseded() const;

    QString path_;
    Duration patience_;
    int descriptor_ = -1;
    bool writable_ = false;
};

} // namespace zur::storage
