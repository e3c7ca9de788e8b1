#pragma once

// The two ways in which ZUR expects particular values to be escaped. Neither trims.

#include "platform/xml/writer.h"

namespace zur {

/// Writes punctuation, signs and national letters as numeric references, for VINs and customer searches. The number
/// is the code point, but the Windows-1250 byte for Ž, š, ť, ž, the euro sign and the typographic marks.
Escaped convtrans(QStringView text);

/// For the values of customer and car updates: entity references for `& < > "`, and a hyphen for either slash.
Escaped conv_and(const QString& text);

} // namespace zur
