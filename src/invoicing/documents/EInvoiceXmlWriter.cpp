/*
 * Wraps a QXmlStreamWriter that writes into m_bytes. The constructor writes the declaration.
 * Callers then open the root with startRoot, nest elements with start and end, add leaves with
 * text, optionalText or wrapped, and call finish once to get the text. Every value and attribute
 * value passes through xmlSafeText first.
 */
#include "invoicing/documents/EInvoiceXmlWriter.h"

#include "invoicing/documents/XmlText.h"

namespace tolm {

// m_xml keeps a pointer to m_bytes. m_bytes is declared before m_xml, so it is constructed first.
EInvoiceXmlWriter::EInvoiceXmlWriter() : m_xml(&m_bytes)
{
    m_xml.setAutoFormatting(true);
    m_xml.setAutoFormattingIndent(4);
    m_xml.writeStartDocument(QStringLiteral("1.0"));
}

void EInvoiceXmlWriter::startRoot(const QString &name, std::initializer_list<std::pair<QString, QString>> namespaces,
                                  Attributes attributes)
{
    m_xml.writeStartElement(name);
    for (const auto &[prefix, uri] : namespaces)
        m_xml.writeAttribute(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix, uri);
    writeAttributes(attributes);
}

void EInvoiceXmlWriter::start(const QString &name, Attributes attributes)
{
    m_xml.writeStartElement(name);
    writeAttributes(attributes);
}

void EInvoiceXmlWriter::end() { m_xml.writeEndElement(); }

void EInvoiceXmlWriter::text(const QString &name, const QString &value, Attributes attributes)
{
    m_xml.writeStartElement(name);
    writeAttributes(attributes);
    m_xml.writeCharacters(xmlSafeText(value));
    m_xml.writeEndElement();
}

void EInvoiceXmlWriter::optionalText(const QString &name, const QString &value, Attributes attributes)
{
    // Only an empty value is skipped; a value made only of blanks is still written.
    if (!value.isEmpty())
        text(name, value, attributes);
}

void EInvoiceXmlWriter::wrapped(const QString &outer, const QString &inner, const QString &value, Attributes attributes)
{
    start(outer);
    text(inner, value, attributes);
    end();
}

QString EInvoiceXmlWriter::finish()
{
    m_xml.writeEndDocument();
    QString document = QString::fromUtf8(m_bytes);
    // Trailing line breaks from auto-formatting are removed, so the text ends at the root's
    // closing tag.
    while (document.endsWith(QLatin1Char('\n')))
        document.chop(1);
    return document;
}

void EInvoiceXmlWriter::writeAttributes(Attributes attributes)
{
    for (const auto &[name, value] : attributes)
        m_xml.writeAttribute(QLatin1String(name), xmlSafeText(value));
}

} // namespace tolm
