#include "platform/xml/document.h"
#include "platform/xml/markup.h"
#include "platform/xml/writer.h"
#include "tests/support/printing.h"

#include <gtest/gtest.h>

namespace zur {
namespace {

TEST(XmlWriter, WritesOneElementToALineAndEscapesEachValueOnce)
{
    XmlWriter xml{"<?xml version=\"1.0\" ?>"};
    {
        const auto set = xml.open("Set", {{"Count", 2}, {"Name", Escaped{"A &#38; B"}}});
        xml.empty("Car", XmlAttributes{{"Val", "\"A\" & <B>"}}.add_filled("No", "").add_if(true, "Yes", ""));
        xml.element("Note", "\"A\" & <B>");
    }
    EXPECT_EQ(xml.text(), R"(<?xml version="1.0" ?>
<Set Count="2" Name="A &#38; B">
  <Car Val="&quot;A&quot; &amp; &lt;B&gt;" Yes=""/>
  <Note>"A" &amp; &lt;B&gt;</Note>
</Set>)");
}

TEST(XmlWriter, NoValueBreaksTheDocument)
{
    const QString unholdable = QString{"a\x01"} + QChar{0} + QChar{0xD800} + QChar{0xFFFF} + "😀";
    const std::pair<QString, QString> cases[] = {
        {"]]><x/>", "]]><x/>"}, {"---><x/>-", "---><x/>-"}, {"\" x=\"", "\" x=\""},
        {"1\t2\n3", "1\t2\n3"}, {unholdable, "a    😀"},
    };
    for (const auto& [value, read_back] : cases) {
        XmlWriter xml;
        {
            const auto root = xml.open("r", {{"plain", value}, {"escaped", Escaped{value}}});
            xml.comment(value);
            xml.element("text", value);
            xml.cdata("cdata", value);
        }
        const auto document = XmlDocument::parse(xml.text());
        ASSERT_TRUE(document) << xml.text().toStdString();
        EXPECT_FALSE(document->first("x"));
        EXPECT_EQ(document->root().attribute("plain"), read_back);
        EXPECT_EQ(document->root().attribute("escaped"), read_back);
        EXPECT_EQ(document->first("text")->text(), read_back);
        EXPECT_EQ(document->first("cdata")->text(), read_back);
        // The room that a large text is given is what it takes.
        for (const Ampersand ampersand : {Ampersand::itself, Ampersand::reference}) {
            QString appended;
            append_text(appended, value + "&amp;", ampersand);
            EXPECT_EQ(text_size(value + "&amp;", ampersand), appended.size());
        }
    }
}

} // namespace
} // namespace zur
