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

} // namespace
} // namespace zur
