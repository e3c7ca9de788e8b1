/*
 * Gives several processes orderly access to one file through an own descriptor and advisory locks
 * on bytes outside its content. One byte registers users for as long as the object lives, another
 * guards access for the length of an operation, and a further range has one byte for each record
 * number. Lock requests are tried without blocking, and those for access and rows are repeated
 * until the patience runs out. Replacing the content writes a second file, renames it over the
 * first and takes over its descriptor.
 */
#include "platform/tables/storage/file.h"

#include "platform/core/files.h"
#include "platform/tables/errors.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

namespace zur::storage {
namespace {

// Locks lie on bytes far beyond any content, each with one meaning.
constexpr qint64 users_byte = qint64{1} << 40;
constexpr qint64 access_byte = users_byte + 1;
// Record n is locked at byte 2^41 + n, well clear of the two bytes at 2^40.
constexpr qint64 row_bytes = users_byte * 2;

Error read_failure(const QString& path)
{
    // Taken first, because building the message could change `errno`. In `write_failure` the
    // default argument does the same, being evaluated at the call.
    const QString reason = qt_error_string();
    return {errors::cannot_read_file, "Soubor " + path + " nelze přečíst: " + reason};
}

Error write_failure(const QString& path, const QString& reason = qt_error_string())
{
    return {errors::cannot_write_file, "Do souboru " + path + " nelze zapsat: " + reason};
}

bool set_lock(int descriptor, qint64 byte, short type)
{
    // These locks belong to the open file description, not to the process, so two `File` objects
    // in one process exclude each other as well. The system requires `l_pid` to be 0, which the
    // initializer leaves it.
    struct flock range = {.l_type = type, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
    return ::fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

} // namespace

File::File(const QString& path, Duration patience) : path_{native_path(path)}, patience_{patience}
{
    open();
}

File::~File()
{
    ::close(descriptor_);
}

void File::open()
{
    const QByteArray name = QFile::encodeName(path_);
    int descriptor = ::open(name, O_RDWR | O_CLOEXEC);
    writable_ = descriptor >= 0;
    // Falls back to reading only when writing is what was refused; a missing file goes straight to
    // the errors below.
    if (!writable_ && (errno == EACCES || errno == EPERM || errno == EROFS))
        descriptor = ::open(name, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw Error{errors::file_not_found, "Soubor " + path_ + " neexistuje"};
        const QString reason = qt_error_string();
        throw Error{errors::access_denied, "Soubor " + path_ + " není přístupný: " + reason};
    }
    // The old descriptor is closed only once a new one is open, so a failed reopening leaves the
    // object as it was. Closing it ends the locks held through it.
    if (const int previous = std::exchange(descriptor_, descriptor); previous >= 0)
        ::close(previous);
}

void File::hold(Sharing sharing)
{
    // A lock on a file that has been replaced guards nothing that others can see, so it counts
    // only if the file still has a name once the lock is had. Otherwise the path is opened and
    // locked anew.
    while (try_lock(users_byte, sharing)) {
        if (!superseded())
            return;
        open(); // somebody replaced the file between our opening and locking it
    }
    throw Error{errors::access_denied, "Soubor " + path_ + " používá někdo jiný"};
}

bool File::superseded() const
{
    struct stat status = {};
    // Renaming another file over this one takes away its last link, which leaves a count of 0.
    return ::fstat(descriptor_, &status) == 0 && status.st_nlink == 0;
}

bool File::try_claim_row(int recno)
{
    return try_lock(row_bytes + recno, Sharing::exclusive);
}

bool File::try_lock(qint64 byte, Sharing sharing)
{
    if (set_lock(descriptor_, byte, sharing == Sharing::shared ? F_RDLCK : F_WRLCK))
        return true;
    // These two codes mean that somebody else holds the byte. Any other failure is an error that
    // waiting would not cure, such as an exclusive lock on a descriptor open for reading.
    if (errno == EAGAIN || errno == EACCES)
        return false;
    const QString reason = writable_ ? qt_error_string() : "je jen pro čtení";
    throw Error{errors::access_denied, "Soubor " + path_ + " nelze zamknout: " + reason};
}

bool File::wait_for_lock(qint64 byte, Sharing sharing)
{
    if (try_lock(byte, sharing))
        return true;
    // The system's own wait has no time-out, and one stopped process would freeze every workstation.
    for (const QDeadlineTimer deadline{patience_}; !try_lock(byte, sharing);) {
        // Checked after a failed attempt, so there is one more try after the last sleep.
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

void File::lock(Sharing sharing)
{
    if (!wait_for_lock(access_byte, sharing))
        throw Error{errors::table_locked, "Soubor " + path_ + " je zamčen jiným uživatelem"};
}

void File::unlock() noexcept
{
    // Calls `set_lock` directly, since `try_lock` may throw and this must not.
    set_lock(descriptor_, access_byte, F_UNLCK);
}

void File::lock_row(int recno)
{
    if (!wait_for_lock(row_bytes + recno, Sharing::exclusive)) {
        throw Error{errors::row_locked,
                    "Záznam " + QString::number(recno) + " souboru " + path_ + " je zamčen jiným uživatelem"};
    }
}

void File::unlock_row(int recno) noexcept
{
    set_lock(descriptor_, row_bytes + recno, F_UNLCK);
}

Medium::State File::state() const
{
    struct stat status = {};
    if (::fstat(descriptor_, &status) != 0)
        throw read_failure(path_);
    return {status.st_size, status.st_ctim.tv_sec * 1'000'000'000 + status.st_ctim.tv_nsec};
}

void File::read(qint64 offset, char* bytes, qint64 size) const
{
    for (qint64 done = 0; done < size;) {
        const qint64 got = TEMP_FAILURE_RETRY(::pread(descriptor_, bytes + done, size - done, offset + done));
        // A read may bring less than was asked for and is then continued. Getting nothing means
        // that the file ends before the requested range does.
        if (got <= 0)
            throw got == 0 ? damaged(path_, "je zkrácen") : read_failure(path_);
        done += got;
    }
}

void File::write(qint64 offset, QByteArrayView bytes)
{
    while (!bytes.empty()) {
        const qint64 put = TEMP_FAILURE_RETRY(::pwrite(descriptor_, bytes.data(), bytes.size(), offset));
        if (put <= 0)
            throw write_failure(path_);
        bytes = bytes.sliced(put);
        offset += put;
    }
}

void File::replace(const QByteArray& bytes)
{
    // Resolves symbolic links, so that the file itself is replaced and not the link to it. The
    // draft lies in the same directory because a rename cannot cross file systems.
    const QString target = QFileInfo{path_}.canonicalFilePath();
    QTemporaryFile draft{target + ".XXXXXX"};
    if (!draft.open() || !draft.setPermissions(QFile::permissions(target)))
        throw write_failure(path_, draft.errorString());
    File successor{draft.fileName()};
    successor.hold(Sharing::exclusive); // before anybody can find it under our name
    successor.write(0, bytes);
    // The content must be on the disk before the rename, or a crash could leave the name on an
    // incomplete file.
    successor.sync();
    if (std::rename(QFile::encodeName(successor.path_), QFile::encodeName(target)) != 0)
        throw write_failure(path_);
    // Up to here a failure throws and the draft is removed. Now its old name no longer belongs to
    // it.
    draft.setAutoRemove(false);
    // The successor leaves with the old descriptor and closes it. Our new one holds the exclusive
    // user lock, but no access or row locks that were held on the old.
    std::swap(descriptor_, successor.descriptor_);
}

void File::sync()
{
    if (::fdatasync(descriptor_) != 0)
        throw write_failure(path_);
}

} // namespace zur::storage
