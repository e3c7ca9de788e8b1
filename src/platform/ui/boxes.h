#pragma once

// Boxes bound to a value (see bound.h). Each shows its value anew at every refresh of its window and, unless it is
// read-only or disabled, writes what the user has changed when the user leaves it, as a handler of the window: a text
// that is no value of the field's type is refused with a message, and the box shows the value again.

#include "platform/ui/bound.h"
#include "platform/ui/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zur {

/// A box of one line. Numbers stand on the right; it is as wide as its field, or as its mask.
class TextBox : public Control<TextBox, QLineEdit> {
public:
    TextBox(const QString& name, const Bound& value);

    /// Shows and can be selected and copied, but not changed.
    TextBox read_only() const;
    /// Wide enough for this many characters.
    TextBox width(int characters) const;
    /// Shapes a number, as `masked` does: "999 999 999.99".
    TextBox mask(const QString& mask) const;
    TextBox centred() const;
    TextBox right_aligned() const;
    /// A number that names something, as an id, read from the left as a text is: a window opened over the box's right
    /// part leaves it in view, where a number at the right would leave the box looking empty.
    TextBox left_aligned() const;
    /// What the user types becomes capitals.
    TextBox upper_case() const;
    /// The user types no more than this many characters. A text field's width is the limit anyway.
    TextBox max_length(int characters) const;
};

TextBox box(const QString& name, const QString& caption, const Bound& value);
TextBox box(const QString& name, const Bound& value);

/// A box of several lines, which breaks long lines and takes the spare width.
class EditBox : public Control<EditBox, QPlainTextEdit> {
public:
    EditBox(const QString& name, const Bound& value);

    EditBox read_only() const;
    /// As tall as this many lines; three at first.
    EditBox lines(int count) const;
};

EditBox edit_box(const QString& name, const QString& caption, const Bound& value);
EditBox edit_box(const QString& name, const Bound& value);

/// A tick with its text beside it. It writes true or false, or 1 or 0 where the value is a number.
class CheckBox : public Control<CheckBox, QCheckBox> {
public:
    CheckBox(const QString& name, const QString& text, const Bound& value);

    /// Shows the value; the user cannot change it.
    CheckBox read_only() const;
};

CheckBox check_box(const QString& name, const QString& text, const Bound& value);

struct ComboItem {
    QString text;
    Value value;
};

/// A choice among fixed items. It shows the item whose value the bound value equals, none when there is no such item,
/// and writes the value of the item that the user chooses.
class ComboBox : public Control<ComboBox, QComboBox> {
public:
    ComboBox(const QString& name, const std::vector<ComboItem>& items, const Bound& value);
};

ComboBox combo_box(const QString& name, const QString& caption, const std::vector<ComboItem>& items,
                   const Bound& value);

} // namespace zur
