/*
 * Reads and writes files under paths whose separators and letter case may differ from those on
 * disk. The functions that touch the disk first pass their path through `native_path`, and error
 * messages quote the path as the caller wrote it. The text functions add the conversion to or from
 * Windows-1250 on top of the byte-wise work.
 */
#include "platform/core/files.h"

#include "platform/core/error.h"
#include "platform/core/text.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>

namespace zur {
namespace {

/// How `folder`, which is empty or ends in a slash, spells its entry `name`.
QString spelling_in(const QString& folder, const QString& name)
{
    // An empty name comes from a leading or doubled slash and is kept, so an absolute path stays
    // absolute.
    if (name.isEmpty() || QFileInfo::exists(folder + name))
        return name;
    QDirIterator entries{folder.isEmpty() ? "." : folder, QDir::AllEntries | QDir::Hidden | QDir::System};
    while (entries.hasNext()) {
        entries.next();
        // If several entries differ only in case, the first one listed wins.
        if (same_name(entries.fileName(), name))
            return entries.fileName();
    }
    return name;
}

Error write_failure(const QString& path, const QFileDevice& file)
{
    return {errors::cannot_write_file, "Do souboru " + path + " nelze zapsat: " + file.errorString()};
}

} // namespace

QString join_path(const QString& folder, const QString& rest)
{
    const bool separated = folder.isEmpty() || folder.endsWith('\\') || folder.endsWith('/');
    return separated ? folder + rest : folder + '\\' + rest;
}

QString native_path(const QString& path)
{
    QString as_written = QString{path}.replace('\\', '/');
    // The usual case: when the path exists as written, no folder has to be searched.
    if (QFileInfo::exists(as_written))
        return as_written;
    QString native;
    // Each round leaves `native` ending in a slash, as `spelling_in` requires; the last slash is
    // cut off below. With "data/Log" on disk, "DATA\log" becomes "data/Log".
    for (const QString& step : as_written.split('/'))
        native += spelling_in(native, step) + '/';
    return native.chopped(1);
}

bool file_exists(const QString& path)
{
    return QFileInfo{native_path(path)}.isFile();
}

bool folder_exists(const QString& path)
{
    return QFileInfo{native_path(path)}.isDir();
}

bool make_folder(const QString& path)
{
    return QDir{}.mkpath(native_path(path));
}

bool remove_file(const QString& path)
{
    const QString native = native_path(path);
    // Removing a missing file fails too, so the second test decides whether that still counts as
    // gone.
    return QFile::remove(native) || !QFileInfo::exists(native);
}

QByteArray read_file(const QString& path)
{
    QFile file{native_path(path)};
    if (!file.exists())
        throw Error{errors::file_not_found, "Soubor " + path + " neexistuje"};
    // A failed open also gives empty bytes; only `file.error()` tells it from an empty file.
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
    if (file.error() != QFile::NoError)
        throw Error{errors::cannot_read_file, "Soubor " + path + " nelze přečíst: " + file.errorString()};
    return bytes;
}

void write_file(const QString& path, const QByteArray& bytes)
{
    QSaveFile file{native_path(path)};
    // The old file is replaced only by `commit`. If an earlier part of the chain fails, `commit`
    // is not reached and the new content is dropped.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw write_failure(path, file);
}

QString read_text_file(const QString& path)
{
    return from_cp1250(read_file(path));
}

void write_text_file(const QString& path, const QString& text)
{
    write_file(path, to_cp1250(text));
}

void append_text_file(const QString& path, const QString& text)
{
    QFile file{native_path(path)};
    const QByteArray bytes = to_cp1250(text);
    // Without a buffer the bytes go out during `write`, so a failure shows in its result and not
    // unnoticed at closing.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
        throw write_failure(path, file);
}

} // namespace zur
