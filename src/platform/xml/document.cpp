#include "platform/xml/document.h"

#include "platform/xml/markup.h"

#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <deque>
#include <type_traits>

namespace zur {

/// The nodes of a document in one array, in document order, with all their text in a few large blocks.
struct XmlTree {
    /// An element, or a run of text.
    struct Node {
        /// An element's name, or the text.
        QStringView content;
        /// The index of the first node that is not inside this one.
        size_t end = 0;
        const XmlAttribute* first_attribute = nullptr;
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

    static std::span<const XmlAttribute> attributes_of(const Node& node)
    {
        return {node.first_attribute, node.attribute_count};
    }

    /// Room for an element's `count` attributes, side by side in one block. The blocks never move, so that a large
    /// document is not copied again and again as it grows; they grow from a small one, so that a small document does
    /// not take a large one.
    std::vector<XmlAttribute>& attribute_block(size_t count)
    {
        constexpr size_t first_block = 16;
        constexpr size_t largest_block = 4096;
        if (attribute_blocks.empty() || attribute_blocks.back().capacity() - attribute_blocks.back().size() < count) {
            // Sized before the list grows: growing moves the vectors of the list, though not the attributes they hold.
            const size_t room = attribute_blocks.empty()
                                    ? std::max(first_block, count)
                                    : std::max(std::min(2 * attribute_blocks.back().capacity(), largest_block), count);
            attribute_blocks.emplace_back().reserve(room);
        }
        return attribute_blocks.back();
    }

    std::vector<Node> nodes;
    std::vector<std::vector<XmlAttribute>> attribute_blocks;
    std::deque<QString> blocks;
    bool has_declaration = false;
};

namespace {

/// Reads the tokens of a document into a sink, with the rules of every reading: no DTD and no entity of one, no
/// deeper nesting than the limit, and at least one element. The sink is told of each element and of each run of text
/// inside one; whatever lies outside the root but its declaration is passed over.
template <typename Sink>
class TokenReader {
public:
    TokenReader(QXmlStreamReader& reader, Sink& sink) : reader_{reader}, sink_{sink} {}

    /// `feed` hands the reader its text: all at once, or piece by piece. False when the reader refuses the document,
    /// with its reason in `why`.
    template <typename Feed>
    bool read(Feed& feed, QString* why)
    {
        reader_.setNamespaceProcessing(false);
        for (;;) {
            feed.keep_ahead();
            const QXmlStreamReader::TokenType token = reader_.readNext();
            if (reader_.error() == QXmlStreamReader::PrematureEndOfDocumentError && feed.add())
                continue;
            take(token);
            if (reader_.atEnd())
                break;
        }
        if (!reader_.hasError() && !any_element_)
            reader_.raiseError("The document has no element.");
        if (reader_.hasError()) {
            if (why)
                *why = QString{"Line %1: %2"}.arg(reader_.lineNumber()).arg(reader_.errorString());
            return false;
        }
        return true;
    }

private:
    void take(QXmlStreamReader::TokenType token)
    {
        switch (token) {
        case QXmlStreamReader::StartDocument:
            sink_.declaration(!reader_.documentVersion().isEmpty());
            break;
        case QXmlStreamReader::StartElement:
            if (depth_ == XmlDocument::nesting_limit)
                return reader_.raiseError("The elements are nested too deeply.");
            ++depth_;
            any_element_ = true;
            sink_.open(reader_.qualifiedName(), reader_.attributes());
            break;
        case QXmlStreamReader::EndElement:
            --depth_;
            sink_.close();
            break;
        case QXmlStreamReader::Characters:
            if (depth_ > 0)
                sink_.characters(reader_.text());
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            reader_.raiseError("A DTD and its entities are not accepted.");
            break;
        default:
            break;
        }
    }

    QXmlStreamReader& reader_;
    Sink& sink_;
    size_t depth_ = 0;
    bool any_element_ = false;
};

/// Makes the tree of a document.
class TreeBuilder {
public:
    TreeBuilder() { tree_->nodes.emplace_back(); }

    void declaration(bool present) { tree_->has_declaration = present; }

    void open(QStringView name, const QXmlStreamAttributes& attributes)
    {
        open_.push_back(tree_->nodes.size());
        auto& element = tree_->nodes.emplace_back(XmlTree::Node{.content = shared_name(name)});
        if (attributes.isEmpty())
            return;
        auto& block = tree_->attribute_block(static_cast<size_t>(attributes.size()));
        element.first_attribute = block.data() + block.size();
        element.attribute_count = static_cast<quint32>(attributes.size());
        for (const QXmlStreamAttribute& attribute : attributes)
            block.push_back({shared_name(attribute.qualifiedName()), tree_->keep(attribute.value())});
    }

    void close()
    {
        tree_->nodes[open_.back()].end = tree_->nodes.size();
        open_.pop_back();
    }

    void characters(QStringView text)
    {
        auto& nodes = tree_->nodes;
        nodes.push_back({.content = tree_->keep(text), .end = nodes.size() + 1, .is_text = true});
    }

    std::shared_ptr<const XmlTree> result()
    {
        tree_->nodes.front().end = tree_->nodes.size();
        return tree_;
    }

private:
    QStringView shared_name(QStringView name)
    {
        const auto known = names_.constFind(name);
        return known != names_.cend() ? *known : *names_.insert(tree_->keep(name));
    }

    std::shared_ptr<XmlTree> tree_ = std::make_shared<XmlTree>();
    std::vector<size_t> open_;
    QSet<QStringView> names_;
};

/// Writes a document out again as it is read, just as `XmlDocument::to_text` writes its tree: the tree is never made.
class TextWriter {
public:
    void declaration(bool present)
    {
        if (present)
            out_ = declaration_line.toString();
    }

    void open(QStringView name, const QXmlStreamAttributes& attributes)
    {
        end_start_tag();
        out_.append(u'<').append(name);
        for (const QXmlStreamAttribute& attribute : attributes)
            append_attribute(out_, attribute.qualifiedName(), attribute.value());
        open_.push_back(name.toString());
        start_tag_open_ = true;
    }

    void close()
    {
        if (start_tag_open_)
            out_.append(u"/>");
        else
            out_.append(u"</").append(open_.back()).append(u'>');
        start_tag_open_ = false;
        open_.pop_back();
    }

    void characters(QStringView text)
    {
        end_start_tag();
        // A large text, as the inner document that the envelope of a reply carries, is given its room at once, with
        // some to spare for the rest of the document, rather than copied again and again as the text grows.
        if (text.size() > XmlDocument::reading_piece)
            out_.reserve(out_.size() + text_size(text) + XmlDocument::reading_piece);
        append_text(out_, text);
    }

    QString result()
    {
        out_.squeeze();
        return std::move(out_);
    }

    static constexpr QStringView declaration_line = u"<?xml version=\"1.0\"?>\n";

private:
    /// An element is written empty, "<a/>", until something is found inside it.
    void end_start_tag()
    {
        if (start_tag_open_)
            out_.append(u'>');
        start_tag_open_ = false;
    }

    QString out_;
    std::vector<QString> open_;
    bool start_tag_open_ = false;
};

/// The whole text, added when the reader is made.
struct AllAtOnce {
    static void keep_ahead() {}
    static bool add() { return false; }
};

/// Hands the reader the pieces that `next` gives, so that the reader never decodes the whole of a large text at once,
/// and keeps about a piece unread ahead of it. A piece never ends in "]": the reader lets a "]]>" pass in content when
/// the end of its data falls between the brackets and the ">"; nor in the first half of a surrogate pair. What would
/// end it so waits for the next piece.
template <typename Text, typename Next>
class InPieces {
public:
    InPieces(QXmlStreamReader& reader, Next next) : reader_{reader}, next_{std::move(next)} {}

    void keep_ahead()
    {
        while (characters_added_ - reader_.characterOffset() < XmlDocument::reading_piece && add()) {
        }
    }

    /// False when the whole text has been added.
    bool add()
    {
        Text piece = std::move(held_);
        held_ = Text{};
        while (!ended_) {
            Text more;
            if (!next_(more)) {
                ended_ = true;
                break;
            }
            piece.append(more);
            qsizetype end = piece.size();
            while (end > 0 && !may_end_with(piece[end - 1]))
                --end;
            if (end > 0) {
                held_ = piece.sliced(end);
                piece.truncate(end);
                break;
            }
        }
        if (piece.isEmpty())
            return false;
        characters_added_ += characters_in(piece);
        reader_.addData(piece);
        return true;
    }

    bool added_all() const { return ended_ && held_.isEmpty(); }

private:
    static bool may_end_with(QChar last) { return last != u']' && !last.isHighSurrogate(); }
    static bool may_end_with(char last) { return last != ']'; }

    /// How many characters the reader makes of a piece, which its offset counts. Bytes are taken as UTF-8 until the
    /// document names another encoding, so the first piece of a document in another may be counted a little off, and
    /// the next piece added a little early or late; what the reader makes of the text does not depend on that.
    qsizetype characters_in(const Text& piece) const
    {
        if constexpr (std::is_same_v<Text, QString>) {
            return piece.size();
        } else {
            const QStringView encoding = reader_.documentEncoding();
            if (!encoding.isEmpty() && encoding.compare(u"UTF-8", Qt::CaseInsensitive) != 0)
                return piece.size();
            // A byte that begins a character counts one, one that begins a character beyond 16 bits two. Eight bytes
            // without a high bit are eight characters, which most of a reply is.
            const auto of_byte = [](char byte) { return int{(byte & 0xC0) != 0x80} + int{(byte & 0xF8) == 0xF0}; };
            constexpr quint64 high_bits = 0x8080808080808080;
            qsizetype characters = 0;
            qsizetype at = 0;
            for (; at + 8 <= piece.size(); at += 8) {
                quint64 word = 0;
                std::memcpy(&word, piece.constData() + at, sizeof word);
                if ((word & high_bits) == 0) {
                    characters += 8;
                    continue;
                }
                for (qsizetype in_word = at; in_word < at + 8; ++in_word)
                    characters += of_byte(piece[in_word]);
            }
            for (; at < piece.size(); ++at)
                characters += of_byte(piece[at]);
            return characters;
        }
    }

    QXmlStreamReader& reader_;
    Next next_;
    Text held_;
    bool ended_ = false;
    qsizetype characters_added_ = 0;
};

/// The pieces of a text held whole, each about `reading_piece` long.
template <typename Text>
auto pieces_of(const Text& text)
{
    return [&text, at = qsizetype{0}](Text& piece) mutable {
        if (at == text.size())
            return false;
        const qsizetype size = std::min(XmlDocument::reading_piece, text.size() - at);
        piece = text.sliced(at, size);
        at += size;
        return true;
    };
}

/// What `Sink` makes of the pieces that `next` gives; nothing when the reader refuses them, or reports the end of the
/// document before the last piece.
template <typename Sink, typename Text, typename Next>
auto read_pieces(Next next) -> std::optional<decltype(std::declval<Sink&>().result())>
{
    QXmlStreamReader reader;
    InPieces<Text, Next> pieces{reader, std::move(next)};
    Sink sink;
    if (TokenReader{reader, sink}.read(pieces, nullptr) && pieces.added_all())
        return sink.result();
    return std::nullopt;
}

/// Whether a document's bytes may be read in pieces: in an encoding whose "]" is a byte of its own, not UTF-16 or
/// UTF-32, which put a zero byte among the first four, and with its declaration, if any, within the first piece. The
/// reader decodes again what it holds when the declaration names the encoding, and that is all of it only when the
/// declaration is read from the first piece.
bool may_read_bytes_in_pieces(const QByteArray& bytes)
{
    if (bytes.first(std::min<qsizetype>(bytes.size(), 4)).contains('\0'))
        return false;
    const QByteArrayView text = QByteArrayView{bytes}.sliced(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    return !text.startsWith("<?xml") || text.first(std::min(text.size(), XmlDocument::reading_piece)).contains("?>");
}

/// What `Sink` makes of a document held as text or as bytes; nothing when the document is refused. A large one is read
/// in pieces; should the reader refuse it, or end before its last piece, it is read again whole, so that the verdict
/// and its reason are those of the whole text.
template <typename Sink, typename Text>
auto read_document(const Text& text, bool may_read_in_pieces, QString* why)
    -> std::optional<decltype(std::declval<Sink&>().result())>
{
    if (may_read_in_pieces && text.size() > XmlDocument::reading_piece) {
        if (auto result = read_pieces<Sink, Text>(pieces_of(text)))
            return result;
    }
    QXmlStreamReader reader{text};
    AllAtOnce whole;
    Sink sink;
    if (TokenReader{reader, sink}.read(whole, why))
        return sink.result();
    return std::nullopt;
}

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

/// Where a tree is written out: one text, or pieces handed on as they fill.
class NodeOut {
public:
    explicit NodeOut(const std::function<void(QStringView piece)>* take = nullptr) : take_{take} {}

    QString& text() { return text_; }

    /// Hands on what has been written, once it is a piece.
    void hand_on(bool last = false)
    {
        if (!take_ || (!last && text_.size() < XmlDocument::reading_piece))
            return;
        (*take_)(text_);
        text_.resize(0);
    }

private:
    const std::function<void(QStringView piece)>* take_;
    QString text_;
};

void write_node(NodeOut& out, const XmlTree& tree, size_t index)
{
    const XmlTree::Node& node = tree.nodes[index];
    if (node.is_text) {
        append_text(out.text(), node.content);
        return out.hand_on();
    }
    out.text().append(u'<').append(node.content);
    for (const XmlAttribute& attribute : XmlTree::attributes_of(node))
        append_attribute(out.text(), attribute.name, attribute.value);
    if (node.end == index + 1) {
        out.text().append(u"/>");
        return out.hand_on();
    }
    out.text().append(u'>');
    out.hand_on();
    for (size_t child = index + 1; child < node.end; child = tree.nodes[child].end)
        write_node(out, tree, child);
    out.text().append(u"</").append(node.content).append(u'>');
    out.hand_on();
}

/// Writes the whole tree, its declaration first.
void write_tree(NodeOut& out, const XmlTree& tree)
{
    if (tree.has_declaration)
        out.text() = TextWriter::declaration_line.toString();
    write_node(out, tree, 1);
    out.hand_on(true);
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
    return XmlTree::attributes_of(tree_->nodes[index_]);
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
    auto tree = read_document<TreeBuilder>(text, true, why);
    return tree ? std::optional{XmlDocument{std::move(*tree)}} : std::nullopt;
}

std::optional<XmlDocument> XmlDocument::parse_pieces(const std::function<bool(QString& piece)>& next)
{
    auto tree = read_pieces<TreeBuilder, QString>(std::cref(next));
    return tree ? std::optional{XmlDocument{std::move(*tree)}} : std::nullopt;
}

std::optional<XmlDocument> XmlDocument::from_bytes(const QByteArray& bytes, QString* why)
{
    auto tree = read_document<TreeBuilder>(bytes, may_read_bytes_in_pieces(bytes), why);
    return tree ? std::optional{XmlDocument{std::move(*tree)}} : std::nullopt;
}

std::optional<QString> XmlDocument::rewrite(const QByteArray& bytes, QString* why)
{
    return read_document<TextWriter>(bytes, may_read_bytes_in_pieces(bytes), why);
}

QString XmlDocument::to_text() const
{
    NodeOut out;
    write_tree(out, tree());
    return std::move(out.text());
}

void XmlDocument::write_text(const std::function<void(QStringView piece)>& take) const
{
    NodeOut out{&take};
    write_tree(out, tree());
}

} // namespace zur
