#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <utility>

namespace tolm {

// The XML writer of the electronic invoices: UTF-8 with the declaration, indented by four spaces,
// every text and attribute escaped by the stream writer and stripped of the characters XML cannot
// carry. Elements are named by qualified name ("ram:ID"); the namespaces are declared on the root.
class EInvoiceXmlWriter {
public:
    using Attributes = std::initializer_list<std::pair<const char *, QString>>;

    EInvoiceXmlWriter();

    // Opens the root element with its namespace declarations (prefix, URI; an empty prefix is the
    // default namespace) and attributes.
    void startRoot(const QString &name, std::initializer_list<std::pair<QString, QString>> namespaces,
                   Attributes attributes = {});
    void start(const QString &name, Attributes attributes = {});
    void end();
    // A leaf element holding the text.
    void text(const QString &name, const QString &value, Attributes attributes = {});
    // A leaf element written only when the value is not empty.
    void optionalText(const QString &name, const QString &value, Attributes attributes = {});
    // An element holding one leaf: <outer><inner>value</inner></outer>.
    void wrapped(const QString &outer, const QString &inner, const QString &value, Attributes attributes = {});

    // Closes every open element and returns the document, without a line break after the root.
    QString finish();

private:
    void writeAttributes(Attributes attributes);

    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
};

} // namespace tolm
