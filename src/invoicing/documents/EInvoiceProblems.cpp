#include "invoicing/documents/EInvoiceProblems.h"

#include "invoicing/documents/EInvoiceDocument.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tolm {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("EInvoiceProblems", source);
}

enum class Role { seller, buyer };

void checkName(QStringList &problems, const EInvoiceParty &party, Role role)
{
    if (!party.name.isEmpty()) // a name of blanks is the user's choice (see eInvoiceDocument)
        return;
    problems.append(role == Role::seller
                        ? text(QT_TRANSLATE_NOOP("EInvoiceProblems", "Chýba meno alebo názov dodávateľa."))
                        : text(QT_TRANSLATE_NOOP("EInvoiceProblems", "Chýba meno alebo firma odberateľa.")));
}

// The country must name one country of the table. A buyer without a country counts as being in the
// seller's country, so only the seller's may be left empty to no avail.
void checkCountry(QStringList &problems, const EInvoiceParty &party, Role role)
{
    if (!party.countryCode.isEmpty())
        return;
    if (party.countryText.trimmed().isEmpty()) {
        if (role == Role::seller)
            problems.append(text(QT_TRANSLATE_NOOP("EInvoiceProblems", "Štát dodávateľa nie je vyplnený.")));
        return;
    }
    problems.append(
        (role == Role::seller
             ? text(QT_TRANSLATE_NOOP("EInvoiceProblems",
                                      "Štát dodávateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO "
                                      "(napríklad SK)."))
             : text(QT_TRANSLATE_NOOP("EInvoiceProblems",
                                      "Štát odberateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO "
                                      "(napríklad SK).")))
            .arg(party.countryText));
}

void checkLines(QStringList &problems, const EInvoiceDocument &document)
{
    if (document.lines.isEmpty())
        problems.append(text(
            QT_TRANSLATE_NOOP("EInvoiceProblems", "Doklad nemá žiadnu položku s cenou (nadpisy sekcií sa nerátajú).")));
}

void checkParties(QStringList &problems, const EInvoiceDocument &document)
{
    checkName(problems, document.seller, Role::seller);
    checkCountry(problems, document.seller, Role::seller);
    checkName(problems, document.buyer, Role::buyer);
    checkCountry(problems, document.buyer, Role::buyer);
}

// Letters and digits of an identifier, upper case: "sk 2020 123 456" gives "SK2020123456".
QString compactIdentifier(const QString &identifier)
{
    QString compact;
    for (QChar c : identifier) {
        if (c.isLetterOrNumber())
            compact.append(c.toUpper());
    }
    return compact;
}

bool isDigits(const QString &text, qsizetype length)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return text.size() == length && digits.match(text).hasMatch();
}

} // namespace

QString facturaeTaxIdentifier(const EInvoiceParty &party)
{
    const QString registration = party.registrationNumber.trimmed();
    return registration.isEmpty() ? party.vatNumber.trimmed() : registration;
}

std::optional<PeppolEndpoint> peppolEndpoint(const EInvoiceParty &party)
{
    const QString vat = compactIdentifier(party.vatNumber);
    if (party.countryCode == QLatin1String("SK")) {
        const QString taxNumber = compactIdentifier(party.taxNumber);
        if (isDigits(taxNumber, 10))
            return PeppolEndpoint{QStringLiteral("0245"), taxNumber};
        if (vat.startsWith(QLatin1String("SK")) && isDigits(vat.mid(2), 10))
            return PeppolEndpoint{QStringLiteral("0245"), vat.mid(2)};
    }
    if (party.countryCode == QLatin1String("BE") && vat.startsWith(QLatin1String("BE")) && isDigits(vat.mid(2), 10))
        return PeppolEndpoint{QStringLiteral("0208"), vat.mid(2)};
    return std::nullopt;
}

QStringList en16931Problems(const EInvoiceDocument &document)
{
    QStringList problems;
    checkParties(problems, document);
    checkLines(problems, document);
    return problems;
}

QStringList peppolProblems(const EInvoiceDocument &document)
{
    QStringList problems = en16931Problems(document);
    if (document.isProforma)
        problems.append(text(QT_TRANSLATE_NOOP(
            "EInvoiceProblems", "Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.")));
    if (document.paymentReference.trimmed().isEmpty())
        problems.append(text(QT_TRANSLATE_NOOP("EInvoiceProblems",
                                               "PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.")));
    if (!document.seller.countryCode.isEmpty() && !peppolEndpoint(document.seller))
        problems.append(text(QT_TRANSLATE_NOOP(
            "EInvoiceProblems", "Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa zo slovenského DIČ "
                                "(alebo IČ DPH) alebo z belgického IČ DPH; dodávateľ nemá ani jedno.")));
    if (!document.buyer.countryCode.isEmpty() && !peppolEndpoint(document.buyer))
        problems.append(text(QT_TRANSLATE_NOOP(
            "EInvoiceProblems", "Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa zo slovenského DIČ "
                                "(alebo IČ DPH) alebo z belgického IČ DPH; odberateľ nemá ani jedno.")));
    return problems;
}

QStringList fatturaPAProblems(const EInvoiceDocument &document)
{
    return en16931Problems(document);
}

QStringList facturaeProblems(const EInvoiceDocument &document)
{
    QStringList problems;
    checkCountry(problems, document.seller, Role::seller);
    checkCountry(problems, document.buyer, Role::buyer);
    if (facturaeTaxIdentifier(document.seller).size() < 3)
        problems.append(text(
            QT_TRANSLATE_NOOP("EInvoiceProblems",
                              "Dodávateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.")));
    if (facturaeTaxIdentifier(document.buyer).size() < 3)
        problems.append(text(
            QT_TRANSLATE_NOOP("EInvoiceProblems",
                              "Odberateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.")));
    checkLines(problems, document);
    if (document.isCreditNote && document.relatedNumber.trimmed().isEmpty())
        problems.append(text(QT_TRANSLATE_NOOP(
            "EInvoiceProblems", "Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.")));
    return problems;
}

} // namespace tolm
