#include "platform/core/text.h"
#include "platform/xml/document.h"
#include "tests/support/printing.h"

#include <gtest/gtest.h>

namespace zur {
namespace {

QString ids(const std::vector<XmlElement>& elements)
{
    QString ids;
    for (const XmlElement& element : elements)
        ids += element.attribute("id");
    return ids;
}

TEST(XmlDocument, FindsElementsByTheNameTheyBearInDocumentOrder)
{
    const auto document = XmlDocument::parse(
        R"(<a:R id="0"><a:X id="1"><a:X id="2"/><b:X id="3"/></a:X>text<X id="4"/><a:X id="5"/></a:R>)");
    ASSERT_TRUE(document);
    EXPECT_EQ(ids(document->all("a:R")), "0");
    EXPECT_EQ(ids(document->all("a:X")), "125");
    EXPECT_EQ(ids(document->all_local("X")), "12345");
    EXPECT_EQ(ids(document->root().children()), "145");
    EXPECT_EQ(ids(document->root().children("a:X")), "15");
    EXPECT_EQ(ids(document->first("a:X")->all("a:X")), "2");
    EXPECT_EQ(document->first("b:X")->local_name(), "X");
    EXPECT_FALSE(document->root().child("b:X"));
    EXPECT_FALSE(document->first("a:x"));
}

TEST(XmlDocument, AnElementOutlivesItsDocumentWithItsAttributesInOrderAndItsText)
{
    const XmlElement root =
        XmlDocument::parse(R"(<r z="&#268;&amp;" xmlns:p="u" a="">1<b>&lt;2</b><!--no--><![CDATA[&3]]></r>)")->root();
    QStringList attributes;
    for (const auto& [name, value] : root.attributes())
        attributes << name.toString() + "=" + value.toString();
    EXPECT_EQ(attributes.join(' '), "z=Č& xmlns:p=u a=");
    EXPECT_TRUE(root.has_attribute("a"));
    EXPECT_FALSE(root.has_attribute("b"));
    EXPECT_EQ(root.text(), "1<2&3");
}

TEST(XmlDocument, RefusesWhatIsNotWellFormedOrNotSafe)
{
    const QString deep = QString{"<a>"}.repeated(100'000) + QString{"</a>"}.repeated(100'000);
    for (const QString& text :
         QStringList{"", "text", "<a>", "<a></b>", "<a/><a/>", "<a/>rest", "<a>A & B</a>", "<a b='<'/>",
                     "<a b='1' b='2'/>", "<a>&nbsp;</a>", "<a>\x01</a>", "<?xml version='1.0'?>",
                     "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>", deep}) {
        QString why;
        EXPECT_FALSE(XmlDocument::parse(text, &why)) << text.left(60).toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
}

TEST(XmlDocument, BytesFollowTheirDeclarationAndTextIgnoresIt)
{
    const QString text = R"(<?xml version="1.0" encoding="Windows-1250"?><a>TĚŠANY</a>)";
    EXPECT_EQ(XmlDocument::parse(text).value().text(), "TĚŠANY");
    EXPECT_EQ(XmlDocument::from_bytes(to_cp1250(text)).value().text(), "TĚŠANY");
    EXPECT_EQ(XmlDocument::from_bytes("<a>TĚŠANY</a>").value().text(), "TĚŠANY");
    EXPECT_FALSE(XmlDocument::from_bytes(to_cp1250(u"<a>Řidič</a>")));
}

TEST(XmlDocument, IsWrittenOutWithABareDeclarationAndEscapedText)
{
    const auto document = XmlDocument::parse(
        R"(<?xml version="1.0" encoding="UTF-8"?><p:a xmlns:p='u' q='"&lt;'> <b></b><![CDATA[<c d="&">]]></p:a>)");
    EXPECT_EQ(document.value().to_text(), "<?xml version=\"1.0\"?>\n"
                                          R"(<p:a xmlns:p="u" q="&quot;&lt;"> <b/>&lt;c d="&amp;"&gt;</p:a>)");
    EXPECT_EQ(XmlDocument::parse("<a/>").value().to_text(), "<a/>");
}

// The envelope of a reply is only written out again, without its tree: to the same text, or to the same refusal.
TEST(XmlDocument, IsRewrittenWithoutItsTreeAsItsTreeWritesIt)
{
    const QByteArray large = "<?xml version=\"1.0\"?><r a='x'>" + QByteArray(3 * XmlDocument::reading_piece, 'x') +
                             "<![CDATA[<]]&>]]>&lt;&amp;&#x10D;</r>";
    const QByteArray cases[]{
        R"(<?xml version="1.0" encoding="UTF-8"?><p:a xmlns:p='u' q='"&lt;	'> <b></b><![CDATA[<c d="&">]]></p:a>)",
        "<a/>",
        "<a><!-- only a comment --><?pi inside?></a>",
        "<a><![CDATA[]]></a>",
        "\n<!-- before --><a>\n  <b c=\"1\"/>\n</a>\n<!-- after -->\n",
        "<?xml version=\"1.0\" encoding=\"Windows-1250\"?><a>\xC8\xE8</a>",
        "<a>\r\n\x01</a>",
        large,
        large + "<r/>",
        large.first(large.size() - 2),
        "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>",
        QByteArray{"<a>"}.repeated(300) + "</a>",
        "",
        "<?xml version=\"1.0\"?><!-- no element -->",
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(80).toStdString());
        QString tree_why;
        QString why;
        const auto document = XmlDocument::from_bytes(bytes, &tree_why);
        const auto text = XmlDocument::rewrite(bytes, &why);
        ASSERT_EQ(text.has_value(), document.has_value());
        EXPECT_EQ(why, tree_why);
        if (document) {
            EXPECT_EQ(*text, document->to_text());
        }
    }
}

/// A document of a long text, with `fragment` set so that the end of its third reading piece falls `before`
/// characters ahead of the fragment's end. By then the reader has used up what it was given ahead within the text, so
/// that it runs out of data there: the fragment is split where the reader stops, at each position in turn.
qsizetype filler_of(const QString& fragment, qsizetype before, const QString& head = {})
{
    return 3 * XmlDocument::reading_piece - head.size() - 3 - fragment.size() + before;
}

QString across_a_piece(const QString& fragment, qsizetype before, const QString& tail = "</r>",
                       const QString& head = {})
{
    return head + "<r>" + QString{filler_of(fragment, before, head), u'x'} + fragment + tail;
}

/// The document of `text`, handed to the reader in the pieces that a caller would pull, as long as the reader's own.
std::optional<XmlDocument> pulled_in_pieces(const QString& text)
{
    qsizetype at = 0;
    return XmlDocument::parse_pieces([&](QString& piece) {
        piece = QStringView{text}.sliced(at).left(XmlDocument::reading_piece).toString();
        at += piece.size();
        return !piece.isEmpty();
    });
}

QByteArray utf16_with_byte_order_mark(const QString& text)
{
    return "\xFF\xFE" + QByteArray{reinterpret_cast<const char*>(text.utf16()), text.size() * 2};
}

TEST(XmlDocument, ALargeTextReadInPiecesGivesWhatItGivesReadWhole)
{
    struct Case {
        QString fragment;
        /// The text of the root after the filler; null when the document is refused.
        QString text;
        QString tail = "</r>";
        /// The attribute c of the root's last element, when it is checked.
        QString attribute;
        /// Whether the reader reports the end of the document before its last piece, so that pulled pieces give
        /// nothing and the caller reads the whole text.
        bool ends_early = false;
    };
    const QString spaces{300'000, u' '};
    const Case cases[]{
        {"a]]>b", {}},
        {"<![CDATA[a]]b]]>", "a]]b"},
        {"<b c='1]]>2'/>", "", "</r>", "1]]>2"},
        {"&amp;&#x10D;&lt;", "&č<"},
        {"a\r\nb\rc", "a\nb\nc"},
        {"\U0001F600\U0001F600", "\U0001F600\U0001F600"},
        {"<!-- c --><?p i?>", ""},
        {"<b>&nbsp;</b>", {}},
        {"y", "y", "</r><!-- after -->\n"},
        {"y", {}, "</r>junk"},
        {"y", {}, "</r><r/>"},
        {"y", {}, "</r>" + spaces + "x"},
        {"y", "y", "</r>" + spaces, {}, true},
    };
    for (const Case& given : cases) {
        for (qsizetype before = 0; before <= given.fragment.size() + 1; ++before) {
            const QString text = across_a_piece(given.fragment, before, given.tail);
            SCOPED_TRACE(given.fragment.toStdString() + given.tail.left(20).toStdString() + " split " +
                         std::to_string(before) + " before its end");
            for (const auto& document : {XmlDocument::parse(text), XmlDocument::from_bytes(text.toUtf8()),
                                         XmlDocument::from_bytes(utf16_with_byte_order_mark(text))}) {
                ASSERT_EQ(document.has_value(), !given.text.isNull());
                if (!document)
                    continue;
                const QString read = document->root().text();
                const qsizetype filler = filler_of(given.fragment, before);
                EXPECT_EQ(read.first(filler).count(u'x'), filler);
                EXPECT_EQ(read.sliced(filler), given.text);
                if (!given.attribute.isNull()) {
                    EXPECT_EQ(document->root().children().back().attribute("c"), given.attribute);
                }
            }
            const auto pulled = pulled_in_pieces(text);
            ASSERT_EQ(pulled.has_value(), !given.text.isNull() && !given.ends_early);
            if (pulled) {
                EXPECT_EQ(pulled->to_text(), XmlDocument::parse(text)->to_text());
            }
        }
    }
}

TEST(XmlDocument, ALargeDocumentInPiecesKeepsItsEncodingAndItsReason)
{
    const QString declared = R"(<?xml version="1.0" encoding="Windows-1250"?>)";
    const QString text = across_a_piece("TĚŠANY", 3, "</r>", declared);
    EXPECT_TRUE(XmlDocument::parse(text).value().root().text().endsWith("xTĚŠANY"));
    EXPECT_TRUE(XmlDocument::from_bytes(to_cp1250(text)).value().root().text().endsWith("xTĚŠANY"));
    EXPECT_TRUE(XmlDocument::from_bytes(utf16_with_byte_order_mark(across_a_piece("Řidič", 2)))
                    .value()
                    .root()
                    .text()
                    .endsWith("xŘidič"));
    // A UTF-8 byte order mark before a declaration of Windows-1250 is refused, however long the declaration.
    const QByteArray long_declaration = "\xEF\xBB\xBF<?xml version=\"1.0\"" + QByteArray(200'000, ' ') +
                                        "encoding=\"Windows-1250\"?><r>" + QByteArray(200'000, 'x') + "</r>";
    EXPECT_FALSE(XmlDocument::from_bytes(long_declaration));

    QString why;
    EXPECT_FALSE(XmlDocument::from_bytes("<r>\n" + QByteArray(3 * XmlDocument::reading_piece, 'x') + "\xFF</r>", &why));
    EXPECT_EQ(why, "Line 1: Encountered incorrectly encoded content.");
}

} // namespace
} // namespace zur
