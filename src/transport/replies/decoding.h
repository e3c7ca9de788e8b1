#pragma once

// How a reply's text becomes a document, and a reply's names and values become fields.

#include "platform/tables/layout.h"
#include "platform/tables/value.h"

#include <QString>

namespace zur {

/// How deep the inner document of a servlet reply lies in the text of its envelope.
enum class Escaping {
    none,  ///< the elements stand in the text as elements, as in the replies of the SOAP services
    once,  ///< each "<" of the inner document is written "&lt;"
    twice, ///< each "<" of the inner document is written "&amp;lt;"
};

/// Judges the text of a reply. A text that holds `root` (under any prefix) or a SOAP fault as markup is read as it
/// stands, whatever its values hold; one that holds "&lt;Zur:ROOT" is escaped once, whatever else it holds.
Escaping escaping_of(const QString& text, const QString& root);

/// The inner document: from its first "<" to its last ">", both written as the escaping writes them, with the
/// references in between decoded. A text that is not escaped comes back unchanged.
QString unescape_reply(const QString& text, Escaping escaping);

/// `unescape_reply` made a piece at a time, so that a large reply need not be held a second time whole. The text must
/// outlive it.
class InnerDocument {
public:
    InnerDocument(const QString& text, Escaping escaping);

    /// The next piece of the inner document, of about `piece_size` characters; false when all of it has been given.
    bool next(QString& piece);

    static constexpr qsizetype piece_size = qsizetype{64} * 1024;

private:
    /// What is done to the text: it stays as it stands, or only its references are decoded, or its markup is put back
    /// first.
    enum class Stage { as_it_stands, references, markup_once, markup_twice };

    QStringView source_;
    Stage stage_ = Stage::references;
    qsizetype made_ = 0;
    /// What may begin markup, or a reference, that the next piece of the text ends.
    QString markup_pending_;
    QString references_pending_;
};

/// "Unhash": decodes the character references of ZUR's table, each once, in one pass over the text. "&amp;" stands for
/// "&" even when it is escaped twice, and "&quot;" and reference 34 for an apostrophe, so that no value can end an
/// attribute. What would break the document stays escaped: a decoded "<" and an "&" that begins no reference.
QString odhesovani(QStringView text);

/// The letter by which the typing rule knows a field's type: "T", "D", "L", "N" (also integers), "Y" or "C".
char type_letter(FieldType type);
/// The same for a value that is held without a field: a number counts as "N".
char type_letter(const Value& value);

/// "Previous value": a reply's text read for a field of that type letter. What cannot be read is the field's blank
/// value; a text is not cut here.
Value prev_val(const QString& value, char type);

/// The field name of a reply's XML name, at most 10 characters: "TitleBefore" gives "TitleBefor", "PhonePrivat2"
/// "PP2", "ContactPersonFirstName" "CPFN", "AgreementVersion" "AgrVer".
QString convuppe(QString name);
/// The same with at most 12 characters, for the fleet contracts: "L_CustomerId" stays, "ConCustomerId" gives "CCI".
QString convuppe2(QString name);

} // namespace zur
