#pragma once

// Accent folding and character filters. None of them trims.

#include <QString>

namespace zur {

/// Folds Czech, Slovak and German accented letters to plain capitals; all else stays, ó and ô included.
QString _prevcz(QString text);

/// A match pattern of the same length: all but ASCII letters and the characters of `pcVyjimka` becomes "?".
QString _preved_ceske(QString text, const QString& pcVyjimka = {});

/// Keeps digits, the letters of Windows-1250 and the characters of `pcVyjimka`.
QString _remove_not_09az(QString text, const QString& pcVyjimka = {});

/// Keeps the digits.
QString _remove_az(QString text);

} // namespace zur
