#include "platform/xml/document.h"

#include "platform/xml/markup.h"

#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <deque>

namespace zur {

/// The nodes of a document in one array, in document order, with all their text in a few large blocks.
struct XmlTree {
    /// An element, or a run of text.
    struct Node {
        /// An element's name, or the text.
        QStringView content;
        /// The index of the first node that is not inside this one.
        size_t end = 0;
        size_t first_attribute = 0;
        quint32 attribute_count = 0;
        bool is_text = false;
    };

    /// A copy of `text` that lives as long as the tree.
    QStringView keep(QStringView text)
    {
        constexpr qsizetype block_size = qsizetype{16} * 1024;
        if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < text.size())
            blocks.emplace_back().reserve(std::max(block_size, text.size()));
        return QStringView{blocks.back().append(text)}.last(text.size());
    }

    std::span<const XmlAttribute> attributes_of(const Node& node) const
    {
        return std::span{attributes}.subspan(node.first_attribute, node.attribute_count);
    }

    std::vector<Node> nodes;
    std::vector<XmlAttribute> attributes;
    std::deque<QString> blocks;
    bool has_declaration = false;
};

namespace {

class TreeBuilder {
public:
    explicit TreeBuilder(QXmlStreamReader& reader) : reader_{reader} {}

    std::shared_ptr<const XmlTree> build(QString* why)
    {
        reader_.setNamespaceProcessing(false);
        tree_->nodes.emplace_back();
        while (!reader_.atEnd())
            take(reader_.readNext());
        if (!reader_.hasError() && tree_->nodes.size() == 1)
            reader_.raiseError("The document has no element.");
        if (reader_.hasError()) {
            if (why)
                *why = QString{"Line %1: %2"}.arg(reader_.lineNumber()).arg(reader_.errorString());
            return nullptr;
        }
        tree_->nodes.front().end = tree_->nodes.size();
        return tree_;
    }

private:
    void take(QXmlStreamReader::TokenType token)
    {
        auto& nodes = tree_->nodes;
        switch (token) {
        case QXmlStreamReader::StartDocument:
            tree_->has_declaration = !reader_.documentVersion().isEmpty();
            break;
        case QXmlStreamReader::StartElement:
            open_element();
            break;
        case QXmlStreamReader::EndElement:
            nodes[open_.back()].end = nodes.size();
            open_.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open_.empty())
                nodes.push_back({.content = tree_->keep(reader_.text()), .end = nodes.size() + 1, .is_text = true});
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            reader_.raiseError("A DTD and its entities are not accepted.");
            break;
        default:
            break;
        }
    }

    void open_element()
    {
        if (open_.size() == XmlDocument::nesting_limit)
            return reader_.raiseError("The elements are nested too deeply.");
        const QXmlStreamAttributes attributes = reader_.attributes();
        open_.push_back(tree_->nodes.size());
        tree_->nodes.push_back({.content = shared_name(reader_.qualifiedName()),
                                .first_attribute = tree_->attributes.size(),
                                .attribute_count = static_cast<quint32>(attributes.size())});
        for (const QXmlStreamAttribute& attribute : attributes)
            tree_->attributes.push_back({shared_name(attribute.qualifiedName()), tree_->keep(attribute.value())});
    }

    QStringView shared_name(QStringView name)
    {
        const auto known = names_.constFind(name);
        return known != names_.cend() ? *known : *names_.insert(tree_->keep(name));
    }

    QXmlStreamReader& reader_;
    std::shared_ptr<XmlTree> tree_ = std::make_shared<XmlTree>();
    std::vector<size_t> open_;
    QSet<QStringView> names_;
};

QStringView without_prefix(QStringView name)
{
    return name.sliced(name.indexOf(u':') + 1);
}

auto named(QStringView name)
{
    return [name](QStringView candidate) { return candidate == name; };
}

auto locally_named(QStringView name)
{
    return [name](QStringView candidate) { return without_prefix(candidate) == name; };
}

std::optional<XmlElement> first_of(const std::vector<XmlElement>& elements)
{
    return elements.empty() ? std::nullopt : std::optional{elements.front()};
}

void write_node(QString& out, const XmlTree& tree, size_t index)
{
    const XmlTree::Node& node = tree.nodes[index];
    if (node.is_text)
        return append_text(out, node.content);
    out.append(u'<').append(node.content);
    for (const XmlAttribute& attribute : tree.attributes_of(node))
        append_attribute(out, attribute.name, attribute.value);
    if (node.end == index + 1) {
        out.append(u"/>");
        return;
    }
    out.append(u'>');
    for (size_t child = index + 1; child < node.end; child = tree.nodes[child].end)
        write_node(out, tree, child);
    out.append(u"</").append(node.content).append(u'>');
}

} // namespace

template <typename Match>
std::vector<XmlElement> XmlElement::find(Depth depth, Match match, size_t at_most) const
{
    const auto& nodes = tree_->nodes;
    std::vector<XmlElement> found;
    for (size_t at = index_ + 1; at < nodes[index_].end && found.size() < at_most;
         at = depth == Depth::any ? at + 1 : nodes[at].end) {
        if (!nodes[at].is_text && match(nodes[at].content))
            found.push_back(XmlElement{tree_, at}); // NOLINT(modernize-use-emplace): the constructor is protected
    }
    return found;
}

QString XmlElement::name() const
{
    return tree_->nodes[index_].content.toString();
}

QString XmlElement::local_name() const
{
    return without_prefix(tree_->nodes[index_].content).toString();
}

std::span<const XmlAttribute> XmlElement::attributes() const
{
    return tree_->attributes_of(tree_->nodes[index_]);
}

bool XmlElement::has_attribute(const QString& name) const
{
    return std::ranges::any_of(attributes(), named(name), &XmlAttribute::name);
}

QString XmlElement::attribute(const QString& name) const
{
    const auto list = attributes();
    const auto found = std::ranges::find_if(list, named(name), &XmlAttribute::name);
    return found == list.end() ? QString{} : found->value.toString();
}

QString XmlElement::text() const
{
    const auto& nodes = tree_->nodes;
    QString text;
    for (size_t at = index_ + 1; at < nodes[index_].end; ++at) {
        if (nodes[at].is_text)
            text.append(nodes[at].content);
    }
    return text;
}

std::vector<XmlElement> XmlElement::children() const
{
    return find(Depth::children, [](QStringView) { return true; });
}

std::vector<XmlElement> XmlElement::children(const QString& name) const
{
    return find(Depth::children, named(name));
}

std::optional<XmlElement> XmlElement::child(const QString& name) const
{
    return first_of(find(Depth::children, named(name), 1));
}

std::vector<XmlElement> XmlElement::all(const QString& name) const
{
    return find(Depth::any, named(name));
}

std::optional<XmlElement> XmlElement::first(const QString& name) const
{
    return first_of(find(Depth::any, named(name), 1));
}

std::vector<XmlElement> XmlElement::all_local(const QString& local_name) const
{
    return find(Depth::any, locally_named(local_name));
}

std::optional<XmlDocument> XmlDocument::parse(const QString& text, QString* why)
{
    QXmlStreamReader reader{text};
    auto tree = TreeBuilder{reader}.build(why);
    return tree ? std::optional{XmlDocument{std::move(tree)}} : std::nullopt;
}

std::optional<XmlDocument> XmlDocument::from_bytes(const QByteArray& bytes, QString* why)
{
    QXmlStreamReader reader{bytes};
    auto tree = TreeBuilder{reader}.build(why);
    return tree ? std::optional{XmlDocument{std::move(tree)}} : std::nullopt;
}

QString XmlDocument::to_text() const
{
    QString out = tree().has_declaration ? "<?xml version=\"1.0\"?>\n" : "";
    write_node(out, tree(), 1);
    return out;
}

} // namespace zur
