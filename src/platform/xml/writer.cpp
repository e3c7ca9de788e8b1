#include "platform/xml/writer.h"

namespace zur {

XmlAttributes& XmlAttributes::add(QString name, XmlValue value)
{
    entries_.push_back({std::move(name), std::move(value)});
    return *this;
}

XmlAttributes& XmlAttributes::add(const XmlAttributes& more)
{
    entries_.insert(entries_.end(), more.begin(), more.end());
    return *this;
}

XmlAttributes& XmlAttributes::add_if(bool wanted, QString name, XmlValue value)
{
    return wanted ? add(std::move(name), std::move(value)) : *this;
}

XmlAttributes& XmlAttributes::add_filled(QString name, XmlValue value)
{
    return value.text.isEmpty() ? *this : add(std::move(name), std::move(value));
}

XmlWriter::Scope::~Scope()
{
    --writer_.depth_;
    writer_.begin_line();
    writer_.end_tag(name_);
}

XmlWriter::Scope XmlWriter::open(const QString& name, const XmlAttributes& attributes)
{
    begin_tag(name, attributes);
    text_ += u'>';
    ++depth_;
    return Scope{*this, name};
}

void XmlWriter::empty(const QString& name, const XmlAttributes& attributes)
{
    begin_tag(name, attributes);
    text_ += u"/>";
}

void XmlWriter::element(const QString& name, const XmlValue& value, const XmlAttributes& attributes)
{
    begin_tag(name, attributes);
    text_ += u'>';
    append_text(text_, value.text, value.ampersand);
    end_tag(name);
}

void XmlWriter::cdata(const QString& name, const QString& text)
{
    begin_tag(name, {});
    text_ += u"><![CDATA[";
    append_verbatim(text_, QString{text}.replace("]]>", "]]]]><![CDATA[>"));
    text_ += u"]]>";
    end_tag(name);
}

void XmlWriter::comment(const QString& text)
{
    QString spaced = text;
    while (spaced.contains("--"))
        spaced.replace("--", "- -");
    if (spaced.endsWith(u'-'))
        spaced += u' ';
    begin_line();
    text_ += u"<!--";
    append_verbatim(text_, spaced);
    text_ += u"-->";
}

void XmlWriter::begin_line()
{
    if (!text_.isEmpty())
        text_ += u'\n';
    text_ += QString(qsizetype{2} * depth_, u' ');
}

void XmlWriter::begin_tag(const QString& name, const XmlAttributes& attributes)
{
    begin_line();
    text_ += u'<' + name;
    for (const auto& [attribute, value] : attributes)
        append_attribute(text_, attribute, value.text, value.ampersand);
}

void XmlWriter::end_tag(const QString& name)
{
    text_ += "</" + name + u'>';
}

} // namespace zur
