#pragma once

// Phone numbers, sex and salutation between the host's customer card and ZUR's customer record.

#include <QString>

namespace zur {

/// The host's kinds of customer (`Z_PF`).
namespace customer_kind {
constexpr int person = 10;
constexpr int firm = 20;
constexpr int person_with_business_id = 30;
constexpr int institution = 40;
} // namespace customer_kind

/// What becomes of `& # : . ,` in a phone text. Only the host customer view keeps them.
enum class PhonePunctuation { removed, kept };

/// A phone or fax text in capitals, without blanks, slashes, hyphens and the letters that words are made of.
QString telefon(const QString& text, PhonePunctuation punctuation = PhonePunctuation::removed);

/// ZUR's sex letter for the host's number: "M" for 1, "F" for 2, else nothing.
QString sex(qint64 zk_pohlavi);
/// The host's sex number for a text that begins with ZUR's letter; 0 for any other.
int sex_revert(const QString& letter);

/// ZUR's salutation code, in digits, from a customer's kind, salutation text and sex.
QString salutation(qint64 Z_PF, const QString& zk_oslov, qint64 zk_pohlavi);
/// The word that windows show for one of ZUR's salutation codes; empty for 0 and for an unknown code.
QString salutation_word(qint64 code);
/// The host's salutation text for one of ZUR's codes: the word shown, but "Společnost" for a firm.
QString salutation_text(qint64 code);

} // namespace zur
