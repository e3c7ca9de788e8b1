#pragma once

// How text becomes markup, for the writer and for a document that is written out again. In all of it, a character
// that XML cannot hold becomes a blank.

#include <QString>

namespace zur {

/// What an "&" in a value stands for.
enum class Ampersand { itself, reference };

/// Appends `text` as the content of an element.
void append_text(QString& out, QStringView text, Ampersand ampersand = Ampersand::itself);
/// How many characters `append_text` appends.
qsizetype text_size(QStringView text, Ampersand ampersand = Ampersand::itself);
/// Appends ` name="value"`.
void append_attribute(QString& out, QStringView name, QStringView value, Ampersand ampersand = Ampersand::itself);
/// Appends `text` with nothing escaped, for a comment or a CDATA section.
void append_verbatim(QString& out, QStringView text);

} // namespace zur
