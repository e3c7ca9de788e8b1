#include "platform/ui/box_text.h"

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace zur {
namespace {

/// The places of a number that has no field: as many as it needs.
QString plain_number(Decimal number, const std::optional<Field>& field)
{
    if (!field)
        return number.to_text();
    switch (field->type) {
    case FieldType::currency:
        return number.to_text(2);
    case FieldType::numeric:
        return number.to_text(field->decimals);
    default:
        return number.to_text();
    }
}

Date typed_date(const QString& text)
{
    const QStringList parts = text.split('.');
    bool day_ok = false;
    bool month_ok = false;
    bool year_ok = false;
    const Date date = parts.size() == 3 ? Date{parts[2].trimmed().toInt(&year_ok), parts[1].trimmed().toInt(&month_ok),
                                               parts[0].trimmed().toInt(&day_ok)}
                                        : Date{};
    if (!day_ok || !month_ok || !year_ok || !date.isValid() || date.year() < 1000)
        throw Error{errors::invalid_argument, "„" + text + "“ není datum: pište je jako 31.12.2024."};
    return date;
}

} // namespace

QString masked(Decimal number, const QString& mask)
{
    const qsizetype point = mask.indexOf('.');
    const int places = point < 0 ? 0 : static_cast<int>(mask.size() - point - 1);
    const Decimal rounded = number.rounded(places);
    const QString digits = rounded.abs().to_text(places).remove('.');

    // The digits fill the mask from the right. A sign needs a digit's place that is left over.
    QString shown;
    qsizetype next = digits.size() - 1;
    int spare = 0;
    for (qsizetype at = mask.size() - 1; at >= 0; --at) {
        if (mask[at] != '9')
            shown.prepend(next >= 0 ? mask[at] : QChar{' '});
        else if (next >= 0)
            shown.prepend(digits[next--]);
        else
            shown.prepend(' '), ++spare;
    }
    if (next >= 0 || (rounded < 0 && spare == 0))
        return {mask.size(), '*'};
    return (rounded < 0 ? "-" : "") + shown.trimmed();
}

QString box_text(const Value& value, const std::optional<Field>& field, const QString& mask)
{
    if (value.is_number())
        return mask.isEmpty() ? plain_number(value.number(), field) : masked(value.number(), mask);
    if (value.is_date())
        return display(value.date());
    if (value.is_date_time())
        return display(value.date_time());
    if (value.is_logical())
        return value.logical() ? "Ano" : "Ne";
    if (value.is_text() && field && is_amount(field->type))
        return box_text(value.number(), field, mask);
    return value.text();
}

Value box_value(const QString& text, FieldType type)
{
    const QString typed = text.trimmed();
    switch (type) {
    case FieldType::numeric:
    case FieldType::integer:
    case FieldType::currency: {
        if (typed.isEmpty())
            return Decimal{};
        const std::optional<Decimal> number = Decimal::parse(without(typed, u" \u00a0"));
        if (!number)
            throw Error{errors::invalid_argument, "„" + typed + "“ není číslo."};
        return *number;
    }
    case FieldType::date:
        return typed.isEmpty() ? Date{} : typed_date(typed);
    case FieldType::date_time: {
        if (typed.isEmpty())
            return DateTime{};
        const qsizetype blank = typed.indexOf(' ');
        const Date day = typed_date(blank < 0 ? typed : typed.left(blank));
        const QTime time = blank < 0 ? QTime{0, 0} : QTime::fromString(typed.mid(blank + 1).trimmed(), "H:mm:ss");
        if (!time.isValid())
            throw Error{errors::invalid_argument,
                        "„" + typed + "“ není datum a čas: pište je jako 31.12.2024 8:30:00."};
        return DateTime{day, time};
    }
    case FieldType::logical:
        return typed == "Ano" || Value{typed}.logical();
    default:
        return text;
    }
}

bool is_amount(FieldType type)
{
    return type == FieldType::numeric || type == FieldType::integer || type == FieldType::currency;
}

} // namespace zur
