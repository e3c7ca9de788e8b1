/*
 * Drives text, edit, check and combo boxes the way a user would and looks at what they write. A
 * box reads its source when the window shows it, writes it back when the input is finished, and
 * reads it again after `window.handle`. A source may be a field of the table's current row, a
 * variable or a getter. Changes made by the code itself therefore go through `window.handle`
 * before a box is looked at.
 */
#include "platform/ui/boxes.h"
#include "tests/platform/ui/screen.h"

#include <QTest>

namespace zur {
namespace {

using namespace fields;
using testing::ElementsAre;

// One customer row that is current from the start. Note and BirthDay get no value, so the birthday
// begins as the empty date.
struct BoxesTest : Screen {
    BoxesTest()
    {
        customer.append({{"LastName", "Nováková"}, {"Vynutit", 0}, {"Salutation", "2"}, {"Limit", 1500}});
        customer.go_top();
    }

    Table customer{Layout{text("LastName", 30), integer("Vynutit"), text("Salutation", 1), currency("Limit"),
                          memo("Note"), date("BirthDay")}};
    const RecordSource card{customer};
};

// Selecting everything first makes the typed text replace the old one instead of joining it.
// Return finishes the input, which is when the box writes its source.
void type_into(QLineEdit& box, const QString& text)
{
    box.selectAll();
    type_text(box, text);
    QTest::keyClick(&box, Qt::Key_Return);
}

TEST_F(BoxesTest, TextBoxesWriteTheFieldOfTheCurrentRow)
{
    const TextBox surname = box("txtLastName", "Příjmení", card["LastName"]);
    const TextBox limit = box("txtLimit", "Limit", card["Limit"]).mask("999 999.99");
    const TextBox born = box("txtBirthDay", "Narozen", card["BirthDay"]);
    window.set_body(Column{surname, limit, born});
    window.show();
    EXPECT_EQ(surname->text(), "Nováková");
    // The limit of 30 characters comes from the field's declared length, as the box itself is
    // given none.
    EXPECT_EQ(surname->maxLength(), 30);
    EXPECT_EQ(limit->text(), "1 500.00");
    EXPECT_EQ(limit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(surname->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    type_into(*surname, "Dvořáková");
    type_into(*limit, "2 000,5");
    type_into(*born, "7.1.1985");
    EXPECT_EQ(customer["LastName"], Value{"Dvořáková"});
    EXPECT_EQ(customer["Limit"], Value{2000.5_d});
    EXPECT_EQ(customer["BirthDay"], Value(Date(1985, 1, 7)));
    // After writing, the box shows the stored value through its mask again: "2 000,5" was typed,
    // "2 000.50" is shown.
    EXPECT_EQ(limit->text(), "2 000.50");
    EXPECT_TRUE(user.box_texts().isEmpty());
}

TEST_F(BoxesTest, AValueOfTheWrongKindIsRefusedAndNothingIsWritten)
{
    const TextBox limit = box("txtLimit", "Limit", card["Limit"]);
    const TextBox born = box("txtBirthDay", "Narozen", card["BirthDay"]);
    window.set_body(Column{limit, born});
    window.show();

    // Both inputs are finished with Return, so each refusal brings its own message, in this order.
    // The old values, 1500 and the empty date, stay in the row.
    type_into(*limit, "12x");
    type_into(*born, "31.2.1985");
    EXPECT_THAT(user.box_texts(), ElementsAre("„12x“ není číslo.\n\n(chyba 11)",
                                              "„31.2.1985“ není datum: pište je jako 31.12.2024.\n\n(chyba 11)"));
    EXPECT_EQ(customer["Limit"], Value{1500});
    EXPECT_EQ(customer["BirthDay"], Value{Date{}});
}

TEST_F(BoxesTest, VariablesAndGettersAreBoundLikeFields)
{
    int ZUR_CustID = 4711;
    QString note = "první";
    Decimal total = 10;
    // The box is bound to the variable itself, so typing 815 changes `ZUR_CustID` directly.
    const TextBox id = box("txtCustId", "ZUR ID", ZUR_CustID);
    const EditBox memo_box = edit_box("edtNote", "Poznámka", note).lines(4);
    const TextBox sum = box("txtProdej", [&] { return total * 2; });
    window.set_body(Column{id, memo_box, sum});
    window.show();
    EXPECT_EQ(id->text(), "4711");
    EXPECT_EQ(memo_box->toPlainText(), "první");
    EXPECT_EQ(sum->text(), "20");
    EXPECT_TRUE(sum->isReadOnly()) << "a getter cannot be written";
    EXPECT_EQ(sum->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << "an amount, though of no field";

    type_into(*id, "815");
    EXPECT_EQ(ZUR_CustID, 815);
    // The getter is asked again once the handler has run, so a total of 7 shows as 14.
    window.handle([&] { total = 7; });
    EXPECT_EQ(sum->text(), "14");

    // In a box of several lines Return starts a new line, so it cannot finish the input. Leaving
    // the box does, and sending the focus events directly spares the test from depending on which
    // window is active.
    QFocusEvent enter{QEvent::FocusIn};
    QCoreApplication::sendEvent(&*memo_box, &enter);
    memo_box->selectAll();
    type_text(*memo_box, "druhá");
    QFocusEvent leave{QEvent::FocusOut};
    QCoreApplication::sendEvent(&*memo_box, &leave);
    EXPECT_EQ(note, "druhá");
}

TEST_F(BoxesTest, CheckAndComboBoxesWriteTheirValues)
{
    const CheckBox force = check_box("chkVynutit", "Vynutit odeslání zákazníka", card["Vynutit"]);
    // Each item pairs the text shown with the value stored: the field holds "2", so "Paní" is
    // selected.
    const ComboBox salutation =
        combo_box("cboSalutation", "Oslovení", {{"Pan", "1"}, {"Paní", "2"}, {"Firma", "3"}}, card["Salutation"]);
    bool fixed_flag = true;
    // A const variable can be shown but not written, hence a check box that lets mouse clicks pass
    // through it.
    const CheckBox shown_only = check_box("chkFixed", "Pevně", std::as_const(fixed_flag));
    window.set_body(Column{force, salutation, shown_only});
    window.show();
    EXPECT_FALSE(force->isChecked());
    EXPECT_EQ(salutation->currentText(), "Paní");
    EXPECT_TRUE(shown_only->isChecked());

    force->click();
    EXPECT_EQ(customer["Vynutit"], Value{1}) << "a number field takes 1, not true";
    force->click();
    EXPECT_EQ(customer["Vynutit"], Value{0});

    // One step down from "2" reaches the third item, and its value "3" is stored, not its text.
    QTest::keyClick(&*salutation, Qt::Key_Down);
    EXPECT_EQ(customer["Salutation"], Value{"3"});

    window.handle([&] { customer.update({{"Salutation", "9"}}); });
    EXPECT_EQ(salutation->currentIndex(), -1) << "a value that no item has";

    EXPECT_TRUE(shown_only->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
} // namespace zur
