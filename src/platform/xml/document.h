#pragma once

// A strict, read-only XML tree. Names are taken as they are written, prefix included, and a prefix need not be
// declared; `xmlns` declarations are attributes like any other. Comments and processing instructions are dropped.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zur {

struct XmlTree;

/// Valid as long as the document or any of its elements lives.
struct XmlAttribute {
    QStringView name;
    QStringView value;
};

/// A cheap reference to an element, which keeps its document alive. Every list is in document order.
class XmlElement {
public:
    QString name() const;
    /// The name without its prefix.
    QString local_name() const;

    std::span<const XmlAttribute> attributes() const;
    bool has_attribute(const QString& name) const;
    /// Empty when there is no such attribute.
    QString attribute(const QString& name) const;

    /// All the text inside the element, that of nested elements and CDATA sections included. It is not trimmed.
    QString text() const;

    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(const QString& name) const;
    std::optional<XmlElement> child(const QString& name) const;

    // These search the descendants at any depth.

    std::vector<XmlElement> all(const QString& name) const;
    std::optional<XmlElement> first(const QString& name) const;
    /// Whatever the prefix.
    std::vector<XmlElement> all_local(const QString& local_name) const;

protected:
    XmlElement(std::shared_ptr<const XmlTree> tree, size_t index) : tree_{std::move(tree)}, index_{index} {}
    const XmlTree& tree() const { return *tree_; }

private:
    enum class Depth { children, any };
    template <typename Match>
    std::vector<XmlElement> find(Depth depth, Match match, size_t at_most = SIZE_MAX) const;

    std::shared_ptr<const XmlTree> tree_;
    size_t index_;
};

/// A well-formed document: a nameless element around the root, so that its searches find the root too.
class XmlDocument : public XmlElement {
public:
    /// A document that nests its elements deeper than this is refused, as is one with a DTD.
    static constexpr size_t nesting_limit = 256;
    /// A text longer than this, in characters or bytes, is handed to the reader in pieces of about this size.
    static constexpr qsizetype reading_piece = qsizetype{64} * 1024;

    /// The encoding that `text` declares is ignored. Nothing when it is refused, with the reason in `why`.
    static std::optional<XmlDocument> parse(const QString& text, QString* why = nullptr);
    /// As `parse` for the text that `next` hands over a piece at a time until it returns false, so that a large text
    /// need never be held whole. Nothing when it is refused, or when the document ends before the last piece; no
    /// reason is given, and a caller who needs the verdict and its reason of the whole text then reads it with `parse`.
    static std::optional<XmlDocument> parse_pieces(const std::function<bool(QString& piece)>& next);
    /// As `parse`, but the byte order mark or the declaration decides the encoding, and UTF-8 failing both.
    static std::optional<XmlDocument> from_bytes(const QByteArray& bytes, QString* why = nullptr);

    /// `from_bytes(bytes)->to_text()`, the same verdict and the same text, without the tree: for a document that is
    /// only to be written out again, such as the envelope of a reply, which then is not held once more in its tree.
    static std::optional<QString> rewrite(const QByteArray& bytes, QString* why = nullptr);

    XmlElement root() const { return children().front(); }

    /// The document written out again, CDATA sections as escaped text and a declaration as `<?xml version="1.0"?>`.
    QString to_text() const;
    /// The same text handed to `take` a piece of about `reading_piece` characters at a time, in order, so that a large
    /// document is never written out whole.
    void write_text(const std::function<void(QStringView piece)>& take) const;

private:
    explicit XmlDocument(std::shared_ptr<const XmlTree> tree) : XmlElement{std::move(tree), 0} {}
};

} // namespace zur
