#pragma once

// The delivery files in which the maker sends reference data to the dealer (extension ".da0"): text in Windows-1250,
// one record to a line, values separated by commas, texts enclosed in apostrophes, whole numbers as plain digits. The
// first line names the columns and is always skipped; the columns are taken by position.

#include "platform/tables/table.h"

namespace zur {

/// The values of each data line, in column order. A text in apostrophes ends only at an apostrophe that stands before a
/// comma or at the end of the line, so that an apostrophe inside a text is kept. Blank lines are passed over.
std::vector<QStringList> parse_delivery(const QString& text);
/// The same, one line at a time.
void parse_delivery(QStringView text, const std::function<void(const QStringList&)>& take);

/// The data lines of the file at `path`, by position into a table in memory of `layout`: a text is cut to its field's
/// width, a number read from its digits, and surplus columns are dropped. The file stays where it is.
///
/// Raises an `Error` when the file cannot be read or is empty: a well-formed delivery has at least its first line.
Table read_delivery_file(const QString& path, const Layout& layout);

} // namespace zur
