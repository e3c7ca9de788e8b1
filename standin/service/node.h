#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zur::standin {

/// An XML element, as the stand-in service reads and writes it. A name that is looked up with a prefix must match as
/// written; one without matches under any prefix.
struct Node {
    using Attributes = std::vector<std::pair<QString, QString>>;

    QString name;
    /// In document order, namespace declarations included.
    Attributes attributes;
    std::vector<Node> children;
    /// Of an element without children.
    QString text;

    /// The root element; nothing when the text is not well-formed. A declared encoding is ignored.
    static std::optional<Node> parse(const QString& xml);
    QString to_xml() const;

    /// False for the empty node that a failed look-up gives.
    explicit operator bool() const { return !name.isEmpty(); }
    QString local_name() const;

    bool has(const QString& attribute) const;
    /// The attribute's value; empty when there is none.
    QString operator[](const QString& attribute) const;
    Node& set(const QString& attribute, const QString& value);
    Node& set(const Attributes& values);

    /// The first element of that name, this one or below it; the empty node when there is none.
    const Node& first(const QString& element) const;
    /// Every element of that name, this one or below it, in document order.
    std::vector<Node> all(const QString& element) const;
};

} // namespace zur::standin
