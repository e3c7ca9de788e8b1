#pragma once

// The host writes its paths with backslashes and in any letter case. Every function here takes such a path, and an
// ordinary one as well.

#include <QByteArray>
#include <QString>

namespace zur {

/// `folder` and `rest` with exactly one separator between them.
QString join_path(const QString& folder, const QString& rest);

/// The file-system path that `path` stands for. Each step takes the spelling of the entry that exists, whatever its
/// case; steps that do not exist stay as they are written. Only a step that is not spelt exactly costs a search of
/// its folder.
QString native_path(const QString& path);

bool file_exists(const QString& path);
bool folder_exists(const QString& path);

/// Makes the folder with its parents; true when it is there afterwards.
bool make_folder(const QString& path);
/// True when the file is gone afterwards.
bool remove_file(const QString& path);

// These raise an `Error` when they fail.

QByteArray read_file(const QString& path);
/// Replaces the file in one step: a reader finds the old content or the new, and a failure leaves the old.
void write_file(const QString& path, const QByteArray& bytes);

/// The content of a file in Windows-1250.
QString read_text_file(const QString& path);
/// `write_file` in Windows-1250.
void write_text_file(const QString& path, const QString& text);
/// Adds to the end of a file in Windows-1250, in one write, and makes the file when it is missing.
void append_text_file(const QString& path, const QString& text);

} // namespace zur
