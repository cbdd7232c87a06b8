/*
 * Builds the XMP metadata packet of a Factur-X PDF as UTF-8 bytes with QXmlStreamWriter.
 * facturXMetadata opens the packet header, xmpmeta and rdf:RDF, then writes one rdf:Description
 * per schema through XmpWriter. XmpWriter remembers the namespace of the Description it opened
 * last, so its text and inContainer calls must fall between the beginDescription and
 * endDescription of the schema they belong to. Empty values are skipped, so a PdfDocumentInfo
 * field left empty produces no element at all.
 */
#include "invoicing/documents/FacturXMetadata.h"

#include "invoicing/documents/XmlText.h"

#include <QXmlStreamWriter>

namespace tolm {

namespace {

// Namespace of every RDF element and attribute, declared with the prefix rdf on xmpmeta.
const QString kRdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
// Used twice: as the namespaceURI the extension schema declares and as the namespace of the fx
// Description, which must be the same text.
const QString kFacturX = QStringLiteral("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#");

struct ExtensionProperty {
    const char *name;
    const char *description;
};

// The Factur-X properties as the PDF/A extension schema declares them.
constexpr ExtensionProperty kFacturXProperties[] = {
    {"DocumentFileName", "The name of the embedded XML document"},
    {"DocumentType", "The type of the hybrid document in capital letters, e.g. INVOICE or ORDER"},
    {"Version", "The actual version of the standard applying to the embedded XML document"},
    {"ConformanceLevel", "The conformance level of the embedded XML document"},
};

// Auto-formatting puts line breaks and indentation between elements, which is why facturXMetadata
// trims the result.
class XmpWriter {
public:
    explicit XmpWriter(QByteArray *out) : m_xml(out) { m_xml.setAutoFormatting(true); }

    // Each Description has an empty rdf:about and declares its own prefix; text and inContainer
    // write into ns until the next beginDescription.
    void beginDescription(const QString &prefix, const QString &ns)
    {
        m_xml.writeStartElement(kRdf, QStringLiteral("Description"));
        m_xml.writeAttribute(kRdf, QStringLiteral("about"), QString());
        m_xml.writeNamespace(ns, prefix);
        m_prefixNs = ns;
    }
    void endDescription() { m_xml.writeEndElement(); }

    void text(const QString &name, const QString &value)
    {
        // An empty value writes nothing; every written value passes through xmlSafeText first.
        if (!value.isEmpty())
            m_xml.writeTextElement(m_prefixNs, name, xmlSafeText(value));
    }
    // A property held in an RDF container (Alt with a default language, Seq or Bag).
    void inContainer(const QString &name, const char *container, const QString &value)
    {
        if (value.isEmpty())
            return;
        m_xml.writeStartElement(m_prefixNs, name);
        m_xml.writeStartElement(kRdf, QLatin1String(container));
        m_xml.writeStartElement(kRdf, QStringLiteral("li"));
        // Only an Alt item gets xml:lang="x-default"; Seq and Bag items carry no language. A title
        // becomes dc:title, rdf:Alt, rdf:li with that attribute.
        if (qstrcmp(container, "Alt") == 0)
            m_xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
        m_xml.writeCharacters(xmlSafeText(value));
        // The three end calls close li, the container and the property, matching the three starts
        // above.
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    // Lets the callers write structures that XmpWriter has no helper for, on the same stream.
    QXmlStreamWriter &xml() { return m_xml; }

private:
    QXmlStreamWriter m_xml;
    QString m_prefixNs;
};

// Declares the fx properties in a PDF/A extension schema so that a PDF/A reader accepts them in
// the last Description. The nesting is schemas, Bag, li with schema, namespaceURI, prefix and
// property, Seq, one li per property; the five end calls after the loop close those levels in
// reverse.
void writeExtensionSchema(XmpWriter &xmp)
{
    const QString ext = QStringLiteral("http://www.aiim.org/pdfa/ns/extension/");
    const QString schema = QStringLiteral("http://www.aiim.org/pdfa/ns/schema#");
    const QString property = QStringLiteral("http://www.aiim.org/pdfa/ns/property#");
    QXmlStreamWriter &xml = xmp.xml();
    xmp.beginDescription(QStringLiteral("pdfaExtension"), ext);
    // Both prefixes are declared on the pdfaExtension Description so that the nested elements
    // below can use them.
    xml.writeNamespace(schema, QStringLiteral("pdfaSchema"));
    xml.writeNamespace(property, QStringLiteral("pdfaProperty"));
    xml.writeStartElement(ext, QStringLiteral("schemas"));
    xml.writeStartElement(kRdf, QStringLiteral("Bag"));
    xml.writeStartElement(kRdf, QStringLiteral("li"));
    xml.writeAttribute(kRdf, QStringLiteral("parseType"), QStringLiteral("Resource"));
    xml.writeTextElement(schema, QStringLiteral("schema"), QStringLiteral("Factur-X PDFA Extension Schema"));
    xml.writeTextElement(schema, QStringLiteral("namespaceURI"), kFacturX);
    // Must equal the prefix that facturXMetadata passes to beginDescription together with
    // kFacturX.
    xml.writeTextElement(schema, QStringLiteral("prefix"), QStringLiteral("fx"));
    xml.writeStartElement(schema, QStringLiteral("property"));
    xml.writeStartElement(kRdf, QStringLiteral("Seq"));
    // Each of the four rows becomes one parseType Resource item with value type Text and category
    // external.
    for (const ExtensionProperty &p : kFacturXProperties) {
        xml.writeStartElement(kRdf, QStringLiteral("li"));
        xml.writeAttribute(kRdf, QStringLiteral("parseType"), QStringLiteral("Resource"));
        xml.writeTextElement(property, QStringLiteral("name"), QLatin1String(p.name));
        xml.writeTextElement(property, QStringLiteral("valueType"), QStringLiteral("Text"));
        xml.writeTextElement(property, QStringLiteral("category"), QStringLiteral("external"));
        xml.writeTextElement(property, QStringLiteral("description"), QLatin1String(p.description));
        xml.writeEndElement();
    }
    xml.writeEndElement(); // Seq
    xml.writeEndElement(); // property
    xml.writeEndElement(); // li
    xml.writeEndElement(); // Bag
    xml.writeEndElement(); // schemas
    xmp.endDescription();
}

} // namespace

// Writes six Descriptions in a fixed order (PDF/A identification, Dublin Core, PDF, XMP basic,
// extension schema, Factur-X), then closes RDF and xmpmeta and adds the trailer.
QByteArray facturXMetadata(const PdfDocumentInfo &info)
{
    QByteArray out;
    XmpWriter xmp(&out);
    QXmlStreamWriter &xml = xmp.xml();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"%1\" id=\"W5M0MpCehiHzreSzNTczkc9d\"").arg(QChar(0xFEFF)));
    // Declaring x and rdf before the first start element puts both declarations on xmpmeta.
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeNamespace(kRdf, QStringLiteral("rdf"));
    xml.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    xml.writeStartElement(kRdf, QStringLiteral("RDF"));

    // PDF/A-3b is stated as part 3 with conformance B; these are fixed and do not come from info.
    xmp.beginDescription(QStringLiteral("pdfaid"), QStringLiteral("http://www.aiim.org/pdfa/ns/id/"));
    xmp.text(QStringLiteral("part"), QStringLiteral("3"));
    xmp.text(QStringLiteral("conformance"), QStringLiteral("B"));
    xmp.endDescription();

    xmp.beginDescription(QStringLiteral("dc"), QStringLiteral("http://purl.org/dc/elements/1.1/"));
    xmp.text(QStringLiteral("format"), QStringLiteral("application/pdf"));
    // Title and description are language alternatives and the author is an ordered list; any of
    // them is left out when empty.
    xmp.inContainer(QStringLiteral("title"), "Alt", info.title);
    xmp.inContainer(QStringLiteral("creator"), "Seq", info.author);
    xmp.inContainer(QStringLiteral("description"), "Alt", info.subject);
    xmp.endDescription();

    xmp.beginDescription(QStringLiteral("pdf"), QStringLiteral("http://ns.adobe.com/pdf/1.3/"));
    xmp.text(QStringLiteral("Producer"), info.producer);
    xmp.text(QStringLiteral("Keywords"), info.keywords);
    xmp.endDescription();

    xmp.beginDescription(QStringLiteral("xmp"), QStringLiteral("http://ns.adobe.com/xap/1.0/"));
    xmp.text(QStringLiteral("CreatorTool"), info.creator);
    xmp.text(QStringLiteral("CreateDate"), info.createDate);
    xmp.text(QStringLiteral("ModifyDate"), info.modifyDate);
    xmp.endDescription();

    writeExtensionSchema(xmp);

    xmp.beginDescription(QStringLiteral("fx"), kFacturX);
    // The file name repeats as a literal the text of kFacturXFileName, and ConformanceLevel shares
    // its constant with the guideline identifier, so every place names the same profile.
    xmp.text(QStringLiteral("DocumentType"), QStringLiteral("INVOICE"));
    xmp.text(QStringLiteral("DocumentFileName"), QStringLiteral("factur-x.xml"));
    xmp.text(QStringLiteral("Version"), QStringLiteral("1.0"));
    xmp.text(QStringLiteral("ConformanceLevel"), QString::fromLatin1(kFacturXConformanceLevel));
    xmp.endDescription();

    xml.writeEndElement(); // RDF
    xml.writeEndElement(); // xmpmeta
    xml.writeCharacters(QStringLiteral("\n"));
    // The end="w" trailer closes the packet after the line break written just above.
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    // The packet starts with its header: no line break of the writer's formatting before it.
    return out.trimmed();
}

} // namespace tolm
