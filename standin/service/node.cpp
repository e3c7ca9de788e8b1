/*
 * Reads XML into a tree of nodes, writes such a tree back, and looks up elements and attributes by
 * name. Parsing goes over the text twice: once to check it, and once to build the tree with
 * prefixes kept as written. Element look-ups share one depth-first walk, which gives document
 * order.
 */
#include "standin/service/node.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace zur::standin {
namespace {

// The reader must stand on a start tag, and is left on the matching end tag. Each child thus uses
// up its own end tag, and the one that stops the loop is this element's.
Node read_element(QXmlStreamReader& reader)
{
    Node node{reader.qualifiedName().toString()};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        node.attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            node.children.push_back(read_element(reader));
        else if (reader.isCharacters())
            node.text += reader.text();
    }
    // Drops the indentation between children, and with it any other text beside them.
    if (!node.children.empty())
        node.text.clear();
    return node;
}

bool well_formed(const QString& xml)
{
    // Read to the very end, because read_element stops at the root's end tag and would miss what
    // is wrong after it.
    QXmlStreamReader reader{xml};
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

void write_element(QXmlStreamWriter& writer, const Node& node)
{
    writer.writeStartElement(node.name);
    for (const auto& [name, value] : node.attributes)
        writer.writeAttribute(name, value);
    // Writing even an empty text would turn <a/> into <a></a>.
    if (!node.text.isEmpty())
        writer.writeCharacters(node.text);
    for (const Node& child : node.children)
        write_element(writer, child);
    writer.writeEndElement();
}

// Goes on below a match, so nested elements of one name are all found. The pointers lead into the
// tree and hold while it is unchanged.
void collect(const Node& node, const QString& name, std::vector<const Node*>& found)
{
    if (node.name == name || node.local_name() == name)
        found.push_back(&node);
    for (const Node& child : node.children)
        collect(child, name, found);
}

} // namespace

std::optional<Node> Node::parse(const QString& xml)
{
    if (!well_formed(xml))
        return std::nullopt;
    // The check above has found any undeclared prefix. From here on a declaration is an attribute like any other.
    QXmlStreamReader reader{xml};
    reader.setNamespaceProcessing(false);
    // Skips the prolog, as read_element starts from a start tag.
    reader.readNextStartElement();
    return read_element(reader);
}

// Writes no XML declaration, so the result can be placed inside another document.
QString Node::to_xml() const
{
    QString xml;
    QXmlStreamWriter writer{&xml};
    write_element(writer, *this);
    return xml;
}

QString Node::local_name() const
{
    // Without a colon indexOf gives -1, and mid(0) is the whole name; "Zur:OrgId" gives "OrgId".
    return name.mid(name.indexOf(':') + 1);
}

bool Node::has(const QString& attribute) const
{
    // Also true for an attribute with an empty value, which operator[] cannot tell from a missing
    // one.
    return std::ranges::count(attributes, attribute, &Attributes::value_type::first) > 0;
}

QString Node::operator[](const QString& attribute) const
{
    const auto found = std::ranges::find(attributes, attribute, &Attributes::value_type::first);
    return found == attributes.end() ? QString{} : found->second;
}

Node& Node::set(const QString& attribute, const QString& value)
{
    // A known attribute keeps its place, a new one goes to the end.
    const auto found = std::ranges::find(attributes, attribute, &Attributes::value_type::first);
    if (found == attributes.end())
        attributes.emplace_back(attribute, value);
    else
        found->second = value;
    return *this;
}

Node& Node::set(const Attributes& values)
{
    // Merges: attributes that are not among the values stay as they are.
    for (const auto& [attribute, value] : values)
        set(attribute, value);
    return *this;
}

const Node& Node::first(const QString& element) const
{
    // Static, so that the reference outlives the call and look-ups can be chained through a
    // missing element.
    static const Node none;
    std::vector<const Node*> found;
    collect(*this, element, found);
    return found.empty() ? none : *found.front();
}

std::vector<Node> Node::all(const QString& element) const
{
    std::vector<const Node*> found;
    collect(*this, element, found);
    std::vector<Node> copies;
    copies.reserve(found.size());
    for (const Node* node : found)
        copies.push_back(*node);
    return copies;
}

} // namespace zur::standin
