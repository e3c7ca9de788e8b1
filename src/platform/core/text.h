#pragma once

// Text is Unicode in memory, and Windows-1250 in the host's files and tables.

#include <QByteArray>
#include <QString>

#include <optional>

namespace zur {

/// The character that Windows-1250 holds at `byte`. Its five unused bytes stand for the control characters of the
/// same number, so that any bytes survive being read and written back.
QChar cp1250_character(unsigned char byte);
/// The byte of `character` in Windows-1250, if it has one.
std::optional<unsigned char> cp1250_byte(QChar character);

QString from_cp1250(QByteArrayView bytes);
/// A character that the code page lacks becomes "?".
QByteArray to_cp1250(QStringView text);

/// Without leading and trailing blanks. Unlike `QString::trimmed`, it leaves tabs and line ends alone.
QString trim(const QString& text);
/// Without trailing blanks.
QString trim_end(const QString& text);
/// Without any of `characters`, wherever they stand.
QString without(QString text, QStringView characters);
/// Empty, or nothing but white space.
bool is_blank(QStringView text);

/// In capitals by the letter pairs of Windows-1250: the length never changes, and "ß" and "µ" stay.
QString upper(QString text);

/// Names of fields, tables, files and operations compare without regard to case.
bool same_name(const QString& a, const QString& b);

/// Whether `text` begins with a configured prefix. An empty prefix matches nothing.
bool has_prefix(const QString& text, const QString& prefix);

/// Whether `a` sorts before `b` in the Czech alphabet, where "ch" follows "h".
bool czech_less(const QString& a, const QString& b);

} // namespace zur
