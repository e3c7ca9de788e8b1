/*
 * Checks the two directions between a field's value and the text in a box. Values go out through
 * `masked` and `box_text`; typed text comes back through `box_value`, which picks its rules by
 * field type. Nothing here opens a window or shares state, so a failure points at the conversion
 * itself.
 */
#include "platform/core/error.h"
#include "platform/ui/box_text.h"
#include "tests/support/printing.h"

#include <gmock/gmock.h>

namespace zur {
namespace {

using namespace fields;

TEST(BoxText, AMaskGroupsDigitsAndKeepsItsPlaces)
{
    const QString money = "999 999 999.99";
    const struct {
        Decimal number;
        QString mask;
        QString shown;
    } cases[] = {
        {1234.5_d, money, "1 234.50"},
        {0, money, "0.00"},
        {-5, money, "-5.00"},
        {-123, money, "-123.00"},
        {-1234.5_d, money, "-1 234.50"},
        {999999999.994_d, money, "999 999 999.99"},
        {0.125_d, money, "0.13"},
        {-0.004_d, money, "0.00"},
        {1000000000, money, "**************"},
        {-999999999, money, "**************"},
        {42, "999", "42"},
        {1234, "9,999", "1,234"},
    };
    for (const auto& [number, mask, shown] : cases)
        EXPECT_EQ(masked(number, mask), shown) << number.to_text().toStdString() << " in " << mask.toStdString();
}

// The field decides the form, not the value's own type: the string "12.5" in a currency field
// reads 12.50, while the number 12.5 without a field stays 12.5. An empty date shows as an empty
// box.
TEST(BoxText, EachKindReadsAsUsersExpect)
{
    const struct {
        Value value;
        std::optional<Field> field;
        QString mask;
        QString shown;
    } cases[] = {
        {Value{" 12.5"}, text("Model", 30), {}, " 12.5"},
        {Value{"12.5"}, currency("Price"), {}, "12.50"},
        {Value{12.5_d}, numeric("Rate", 8, 2), {}, "12.50"},
        {Value{1234.5_d}, currency("Price"), {}, "1234.50"},
        {Value{1234.5_d}, currency("Price"), "999 999 999.99", "1 234.50"},
        {Value{7}, integer("Number"), {}, "7"},
        {Value{12.5_d}, std::nullopt, {}, "12.5"},
        {Value(Date(2004, 3, 4)), date("DateInv"), {}, "04.03.2004"},
        {Value{Date{}}, date("DateInv"), {}, ""},
        {Value(DateTime(2004, 3, 4, 7, 5, 9)), date_time("Stamp"), {}, "04.03.2004 07:05:09"},
        {Value{true}, logical("Valid"), {}, "Ano"},
        {Value{false}, logical("Valid"), {}, "Ne"},
        {Value{}, std::nullopt, {}, ""},
    };
    for (const auto& [value, field, mask, shown] : cases)
        EXPECT_EQ(box_text(value, field, mask), shown) << shown.toStdString();
}

TEST(BoxText, TypedTextBecomesAValueOfTheFieldsType)
{
    // Spaces at the ends and between groups are dropped, and a comma counts as the decimal point.
    EXPECT_EQ(box_value(" 1 234,50 ", FieldType::currency), Value{1234.5_d});
    EXPECT_EQ(box_value("-7", FieldType::integer), Value{-7});
    // An emptied number box means zero and an emptied date box means the empty date; neither is
    // refused.
    EXPECT_EQ(box_value("", FieldType::numeric), Value{0});
    EXPECT_EQ(box_value("4.3.2004", FieldType::date), Value(Date(2004, 3, 4)));
    EXPECT_EQ(box_value("", FieldType::date), Value{Date{}});
    EXPECT_EQ(box_value("04.03.2004 7:05:09", FieldType::date_time), Value(DateTime(2004, 3, 4, 7, 5, 9)));
    EXPECT_EQ(box_value("Ano", FieldType::logical), Value{true});
    EXPECT_EQ(box_value(" Octavia ", FieldType::text), Value{" Octavia "});

    // Each of these must be refused with a message that quotes the typed text. 31.2.2024 has the
    // right form but names no real day; 2024-03-04 is a real day in the wrong form.
    for (const auto& [typed, type] :
         {std::pair{"12x", FieldType::numeric}, std::pair{"31.2.2024", FieldType::date},
          std::pair{"2024-03-04", FieldType::date}, std::pair{"4.3.2004 25:00:00", FieldType::date_time}}) {
        // Captured by name, as clang before 16 cannot capture a structured binding.
        const auto error = guarded([typed = typed, type = type] { box_value(typed, type); });
        ASSERT_TRUE(error) << typed;
        EXPECT_THAT(error->message.toStdString(), testing::HasSubstr(typed));
    }
}

} // namespace
} // namespace zur
