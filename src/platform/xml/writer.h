#pragma once

#include "platform/xml/markup.h"

#include <QString>

#include <concepts>
#include <initializer_list>
#include <vector>

namespace zur {

/// Text in which every "&" begins a reference. The writer leaves those references as they are.
struct Escaped {
    QString markup;

    bool operator==(const Escaped&) const = default;
};

/// What an attribute or an element can hold: plain text, which the writer escapes, `Escaped` text, or a whole number.
struct XmlValue {
    XmlValue(QString plain) : text{std::move(plain)} {}
    XmlValue(const char* plain) : text{plain} {}
    XmlValue(Escaped escaped) : text{std::move(escaped.markup)}, ampersand{Ampersand::reference} {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) XmlValue(Integer number) : text{QString::number(number)} {}

    QString text;
    Ampersand ampersand = Ampersand::itself;
};

/// The attributes of one element, in the order in which they are written.
class XmlAttributes {
public:
    struct Entry {
        QString name;
        XmlValue value;
    };

    XmlAttributes() = default;
    XmlAttributes(std::initializer_list<Entry> entries) : entries_{entries} {}

    XmlAttributes& add(QString name, XmlValue value);
    XmlAttributes& add(const XmlAttributes& more);
    XmlAttributes& add_if(bool wanted, QString name, XmlValue value);
    /// Leaves the attribute out when the text of its value is empty.
    XmlAttributes& add_filled(QString name, XmlValue value);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

/// Writes a document with one element to a line. It is well-formed whatever the values are: a character that XML
/// cannot hold becomes a blank. Names are the caller's own constants and are written as they are.
class XmlWriter {
public:
    /// An element that is open until the end of the scope.
    class [[nodiscard]] Scope {
    public:
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class XmlWriter;
        Scope(XmlWriter& writer, QString name) : writer_{writer}, name_{std::move(name)} {}

        XmlWriter& writer_;
        QString name_;
    };

    XmlWriter() = default;
    /// Begins with this XML declaration, exactly as given.
    explicit XmlWriter(QString declaration) : text_{std::move(declaration)} {}

    Scope open(const QString& name, const XmlAttributes& attributes = {});
    /// `<name attributes/>`
    void empty(const QString& name, const XmlAttributes& attributes = {});
    /// `<name attributes>value</name>`
    void element(const QString& name, const XmlValue& value, const XmlAttributes& attributes = {});
    /// `<name><![CDATA[text]]></name>`; a "]]>" in the text is split over two sections.
    void cdata(const QString& name, const QString& text);
    /// `<!--text-->`, with a blank between adjacent hyphens.
    void comment(const QString& text);

    /// The document so far; it is complete once every scope has ended.
    const QString& text() const { return text_; }

private:
    void begin_line();
    void begin_tag(const QString& name, const XmlAttributes& attributes);
    void end_tag(const QString& name);

    QString text_;
    int depth_ = 0;
};

} // namespace zur
