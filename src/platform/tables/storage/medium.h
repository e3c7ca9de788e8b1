#pragma once

#include "platform/tables/access.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace zur::storage {

/// The bytes of a table or of its memos, in a file or in memory: the one seam between tables and the operating system.
/// Every failure is an `Error`.
class Medium {
public:
    /// What is known of the content without reading it.
    struct State {
        qint64 size = 0;
        qint64 modified = 0;

        bool operator==(const State&) const = default;
    };

    virtual ~Medium() = default;

    /// Empty in memory.
    virtual QString path() const = 0;
    virtual State state() const = 0;
    virtual bool writable() const = 0;

    /// Fills `bytes`. Content that ends too early is damaged.
    virtual void read(qint64 offset, char* bytes, qint64 size) const = 0;
    virtual void write(qint64 offset, QByteArrayView bytes) = 0;
    /// Exchanges the whole content in one step.
    virtual void replace(const QByteArray& bytes) = 0;
    /// Returns when all that was written is on the disk.
    virtual void sync() = 0;

    /// Keeps other writers out, and with `exclusive` other readers too, for the length of one read or write.
    virtual void lock(Sharing sharing) = 0;
    virtual void unlock() noexcept = 0;
    /// Claims one record for the length of one write, waiting for whoever holds it; `errors::row_locked` when they
    /// keep it.
    virtual void lock_row(int recno) = 0;
    virtual void unlock_row(int recno) noexcept = 0;

    QByteArray bytes_at(qint64 offset, qint64 size) const;
};

class [[nodiscard]] MediumLock {
public:
    MediumLock(Medium& medium, Sharing sharing) : medium_{medium} { medium_.lock(sharing); }
    ~MediumLock() { medium_.unlock(); }

    MediumLock(const MediumLock&) = delete;
    MediumLock& operator=(const MediumLock&) = delete;

private:
    Medium& medium_;
};

class [[nodiscard]] RowClaim {
public:
    RowClaim(Medium& medium, int recno) : medium_{medium}, recno_{recno} { medium_.lock_row(recno_); }
    ~RowClaim() { medium_.unlock_row(recno_); }

    RowClaim(const RowClaim&) = delete;
    RowClaim& operator=(const RowClaim&) = delete;

private:
    Medium& medium_;
    int recno_;
};

class Memory final : public Medium {
public:
    explicit Memory(const QByteArray& bytes) { Memory::replace(bytes); }

    QString path() const override { return {}; }
    State state() const override { return {size_}; }
    bool writable() const override { return true; }
    void read(qint64 offset, char* bytes, qint64 size) const override;
    void write(qint64 offset, QByteArrayView bytes) override;
    void replace(const QByteArray& bytes) override;
    void sync() override {}
    void lock(Sharing) override {}
    void unlock() noexcept override {}
    void lock_row(int) override {}
    void unlock_row(int) noexcept override {}

private:
    /// The content lies in blocks of this size but the last, which grows to it: a large table grows without being
    /// copied again and again, and never needs one large stretch of free memory, while a small one takes no more
    /// than it holds.
    static constexpr qint64 block_size = qint64{1024} * 1024;

    /// Makes the content `end` bytes long; what is added holds no bytes yet.
    void grow(qint64 end);
    /// Copies between the content from `offset` on and `size` bytes outside it.
    template <typename Copy>
    void each_stretch(qint64 offset, qint64 size, Copy copy) const;

    std::vector<QByteArray> blocks_;
    qint64 size_ = 0;
};

} // namespace zur::storage
