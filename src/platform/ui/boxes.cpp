#include "platform/ui/boxes.h"

#include "platform/ui/box_text.h"

namespace zur {
namespace {

constexpr int widest_default = 40;

/// How many characters a box of this field shows without scrolling.
int characters_of(const std::optional<Field>& field)
{
    if (!field)
        return 17;
    switch (field->type) {
    case FieldType::text:
        return field->width > 0 ? std::clamp(field->width, 3, widest_default) : 17;
    case FieldType::numeric:
        return std::clamp(field->width, 3, 20);
    case FieldType::integer:
        return 10;
    case FieldType::currency:
        return 14;
    case FieldType::date:
        return 10;
    case FieldType::date_time:
        return 19;
    case FieldType::logical:
        return 3;
    default:
        return widest_default;
    }
}

FieldType type_of(const Bound& value)
{
    const std::optional<Field> field = value.field();
    return field ? field->type : FieldType::text;
}

class LineBox final : public QLineEdit {
public:
    explicit LineBox(Bound value) : value_{std::move(value)}
    {
        connect(this, &QLineEdit::editingFinished, this, [this] {
            if (isModified() && !isReadOnly())
                handle_input(*this, [this] { store(); });
        });
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (upper_case_ && text != text.toUpper()) {
                const int cursor = cursorPosition();
                setText(text.toUpper());
                setCursorPosition(cursor);
                setModified(true);
            }
        });
        on_refresh(*this, [this] { show_value(); });
    }

    void show_value()
    {
        // What the user is typing is not taken away before it is written.
        if (hasFocus() && isModified())
            return;
        const std::optional<Field> field = value_.field();
        const Value value = value_.read();
        if (const QString shown = box_text(value, field, mask_); shown != text()) {
            setText(shown);
            setCursorPosition(0);
        }
        setModified(false);
        const bool amount = field ? is_amount(field->type) : value.is_number();
        if (!aligned_)
            setAlignment((amount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (field && field->type == FieldType::text && field->width > 0 && !limited_)
            setMaxLength(field->width);
    }

    /// The box's own size for seventeen characters, made as wide as its value needs.
    QSize sizeHint() const override
    {
        const int characters = characters_       ? characters_
                               : mask_.isEmpty() ? characters_of(value_.field())
                                                 : static_cast<int>(mask_.size());
        const QFontMetrics& metrics = fontMetrics();
        const QSize own = QLineEdit::sizeHint();
        const int text = metrics.horizontalAdvance('0') * characters + metrics.horizontalAdvance('M');
        return {std::max(own.width() - 17 * metrics.horizontalAdvance('x') + text, 24), own.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    Bound value_;
    QString mask_;
    int characters_ = 0;
    bool aligned_ = false;
    bool upper_case_ = false;
    bool limited_ = false;

private:
    void store()
    {
        const Value typed = box_value(text(), type_of(value_));
        setModified(false);
        if (value_.writable())
            value_.write(typed);
    }
};

LineBox& line_box(const TextBox& box)
{
    return static_cast<LineBox&>(*box);
}

class TextArea final : public QPlainTextEdit {
public:
    explicit TextArea(Bound value) : value_{std::move(value)}
    {
        setTabChangesFocus(true);
        on_refresh(*this, [this] { show_value(); });
    }

    void show_value()
    {
        if (hasFocus() && document()->isModified())
            return;
        const QString text = box_text(value_.read(), value_.field());
        if (text != toPlainText())
            setPlainText(text);
        document()->setModified(false);
    }

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth() + static_cast<int>(2 * document()->documentMargin());
        return {fontMetrics().horizontalAdvance('0') * widest_default + frame,
                fontMetrics().lineSpacing() * lines_ + frame};
    }
    QSize minimumSizeHint() const override { return {sizeHint().width() / 2, sizeHint().height()}; }

    Bound value_;
    int lines_ = 3;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        if (document()->isModified() && !isReadOnly())
            handle_input(*this, [this] {
                document()->setModified(false);
                if (value_.writable())
                    value_.write(box_value(toPlainText(), type_of(value_)));
            });
    }
};

TextArea& text_area(const EditBox& box)
{
    return static_cast<TextArea&>(*box);
}

void show_as_read_only(QWidget& box)
{
    set_background(box, colours::read_only);
    box.setProperty("readOnlyBox", true);
}

} // namespace

TextBox::TextBox(const QString& name, const Bound& value) : Control{new LineBox{value}}
{
    named(name);
    if (!value.writable())
        read_only();
}

TextBox TextBox::read_only() const
{
    (*this)->setReadOnly(true);
    show_as_read_only(**this);
    return *this;
}

TextBox TextBox::width(int characters) const
{
    line_box(*this).characters_ = characters;
    return *this;
}

TextBox TextBox::mask(const QString& mask) const
{
    line_box(*this).mask_ = mask;
    line_box(*this).show_value();
    return *this;
}

TextBox TextBox::centred() const
{
    line_box(*this).aligned_ = true;
    (*this)->setAlignment(Qt::AlignCenter);
    return *this;
}

TextBox TextBox::right_aligned() const
{
    line_box(*this).aligned_ = true;
    (*this)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return *this;
}

TextBox TextBox::left_aligned() const
{
    line_box(*this).aligned_ = true;
    (*this)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return *this;
}

TextBox TextBox::upper_case() const
{
    line_box(*this).upper_case_ = true;
    return *this;
}

TextBox TextBox::max_length(int characters) const
{
    line_box(*this).limited_ = true;
    (*this)->setMaxLength(characters);
    return *this;
}

TextBox box(const QString& name, const QString& caption, const Bound& value)
{
    return TextBox{name, value}.caption(caption);
}

TextBox box(const QString& name, const Bound& value)
{
    return {name, value};
}

EditBox::EditBox(const QString& name, const Bound& value) : Control{new TextArea{value}, Qt::Horizontal}
{
    named(name);
    if (!value.writable())
        read_only();
}

EditBox EditBox::read_only() const
{
    (*this)->setReadOnly(true);
    show_as_read_only(**this);
    return *this;
}

EditBox EditBox::lines(int count) const
{
    text_area(*this).lines_ = count;
    (*this)->updateGeometry();
    return *this;
}

EditBox edit_box(const QString& name, const QString& caption, const Bound& value)
{
    return EditBox{name, value}.caption(caption);
}

EditBox edit_box(const QString& name, const Bound& value)
{
    return {name, value};
}

CheckBox::CheckBox(const QString& name, const QString& text, const Bound& value) : Control{new QCheckBox{text}}
{
    named(name);
    QCheckBox* tick = operator->();
    on_refresh(*tick, [tick, value] { tick->setChecked(value.read().logical()); });
    QObject::connect(tick, &QCheckBox::clicked, tick, [tick, value](bool checked) {
        handle_input(*tick, [&] {
            if (!value.writable())
                return;
            const FieldType type = type_of(value);
            value.write(is_amount(type) ? Value{checked ? 1 : 0} : Value{checked});
        });
    });
    if (!value.writable())
        read_only();
}

CheckBox CheckBox::read_only() const
{
    (*this)->setAttribute(Qt::WA_TransparentForMouseEvents);
    (*this)->setFocusPolicy(Qt::NoFocus);
    return *this;
}

CheckBox check_box(const QString& name, const QString& text, const Bound& value)
{
    return {name, text, value};
}

ComboBox::ComboBox(const QString& name, const std::vector<ComboItem>& items, const Bound& value)
    : Control{new QComboBox}
{
    named(name);
    QComboBox* list = operator->();
    for (const ComboItem& item : items)
        list->addItem(item.text);
    on_refresh(*list, [list, items, value] {
        const Value current = value.read();
        const auto found = std::ranges::find(items, current, &ComboItem::value);
        list->setCurrentIndex(found == items.end() ? -1 : static_cast<int>(found - items.begin()));
    });
    QObject::connect(list, &QComboBox::activated, list, [list, items, value](int index) {
        handle_input(*list, [&] {
            if (value.writable() && index >= 0 && index < std::ssize(items))
                value.write(items[index].value);
        });
    });
    if (!value.writable())
        list->setEnabled(false);
}

ComboBox combo_box(const QString& name, const QString& caption, const std::vector<ComboItem>& items, const Bound& value)
{
    return ComboBox{name, items, value}.caption(caption);
}

} // namespace zur
