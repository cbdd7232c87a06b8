/*
 * Checks an EInvoiceDocument against what each electronic format needs and returns translated
 * sentences in the order the checks run. Shared helpers check names, countries, lines and the
 * document type, and each format function combines them with its own extra checks. peppolEndpoint
 * derives a party's PEPPOL address from its tax or VAT number, using Belgian and Greek check-digit
 * tests and a country-to-scheme table. facturaeTaxIdentifier picks the identifier that the
 * Facturae check measures.
 */
#include "invoicing/documents/EInvoiceProblems.h"

#include "invoicing/documents/EInvoiceDocument.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <utility>

namespace tolm {

namespace {

// Translates under the context "EInvoiceProblems". The QT_TRANSLATE_NOOP calls mark each literal
// under that same context, and both must agree for a translation to be found.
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
    // Trimming makes a country of blanks count as unfilled. For a buyer this adds nothing, as the
    // comment above the function explains.
    if (party.countryText.trimmed().isEmpty()) {
        if (role == Role::seller)
            problems.append(text(QT_TRANSLATE_NOOP("EInvoiceProblems", "Štát dodávateľa nie je vyplnený.")));
        return;
    }
    // %1 gets the country text exactly as stored, so the user sees what they typed.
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

// A format that knows invoices and credit notes only: a quote or a proforma written as an invoice
// would be taken for one.
void checkInvoiceOrCreditNote(QStringList &problems, const EInvoiceDocument &document, const QString &format)
{
    // The proforma test comes first and the else makes the two exclusive, so at most one type
    // message is added. "331" is the code eInvoiceTypeCode gives a quote.
    if (document.isProforma)
        problems.append(text(QT_TRANSLATE_NOOP("EInvoiceProblems",
                                               "Zálohovú faktúru formát %1 neprenáša: pozná len faktúry a dobropisy."))
                            .arg(format));
    else if (document.typeCode == QLatin1String("331"))
        problems.append(text(QT_TRANSLATE_NOOP("EInvoiceProblems",
                                               "Cenovú ponuku formát %1 neprenáša: pozná len faktúry a dobropisy."))
                            .arg(format));
}

void checkParties(QStringList &problems, const EInvoiceDocument &document)
{
    // This call order fixes the message order: seller name, seller country, buyer name, buyer
    // country.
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
        // isLetterOrNumber also keeps non-ASCII letters and digits. The later isDigits and
        // isUpperAlphanumeric tests reject those. For example, "SK-2020.123" becomes "SK2020123".
        if (c.isLetterOrNumber())
            compact.append(c.toUpper());
    }
    return compact;
}

bool isDigits(const QString &text, qsizetype length)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // Both the length and the all-digits test must hold: "0123456789" passes with length 10, while
    // "012345678" fails it. The regex is compiled once, on the first call.
    return text.size() == length && digits.match(text).hasMatch();
}

// The schemes of VAT numbers that PEPPOL's list of electronic address schemes keeps, by the
// country letters the number starts with.
QString vatNumberScheme(const QString &country)
{
    // The table is built once, on the first call, by the static initialiser. For a country not in
    // it, value() returns an empty string, which the caller treats as having no scheme.
    static const QHash<QString, QString> schemes = [] {
        QHash<QString, QString> table;
        const std::pair<const char *, const char *> pairs[] = {
            {"AD", "9922"}, {"AL", "9923"}, {"AT", "9914"}, {"BA", "9924"}, {"BE", "9925"}, {"BG", "9926"},
            {"CH", "9927"}, {"CY", "9928"}, {"CZ", "9929"}, {"DE", "9930"}, {"EE", "9931"}, {"ES", "9920"},
            {"FR", "9957"}, {"GB", "9932"}, {"HR", "9934"}, {"HU", "9910"}, {"IE", "9935"}, {"LI", "9936"},
            {"LT", "9937"}, {"LU", "9938"}, {"LV", "9939"}, {"MC", "9940"}, {"ME", "9941"}, {"MK", "9942"},
            {"MT", "9943"}, {"NL", "9944"}, {"PL", "9945"}, {"PT", "9946"}, {"RO", "9947"}, {"RS", "9948"},
            {"SI", "9949"}, {"SK", "9950"}, {"SM", "9951"}, {"TR", "9952"}, {"VA", "9953"}};
        for (const auto &[code, scheme] : pairs)
            table.insert(QString::fromLatin1(code), QString::fromLatin1(scheme));
        return table;
    }();
    return schemes.value(country);
}

bool isUpperAlphanumeric(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Z]+$"));
    // The + makes an empty string fail, and lower-case or non-ASCII characters fail as well.
    return pattern.match(text).hasMatch();
}

// A Belgian enterprise number: its last two digits are 97 less the first eight modulo 97.
bool belgianCheckDigitsHold(const QString &digits)
{
    // Expects exactly ten digits. Worked example: the first eight digits "00000100" are 100, and
    // 100 % 97 = 3, so the check is 97 − 3 = 94; "0000010094" holds.
    return 97 - digits.left(8).toLongLong() % 97 == digits.mid(8).toLongLong();
}

// A Greek tax number: its ninth digit is the weighted sum of the first eight modulo 11, modulo 10.
bool greekCheckDigitHolds(const QString &digits)
{
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += digits.at(i).digitValue() << (8 - i);
    return sum % 11 % 10 == digits.at(8).digitValue();
}

} // namespace

QString facturaeTaxIdentifier(const EInvoiceParty &party)
{
    // Both numbers are trimmed, and the registration number wins whenever it has any characters
    // left. If both are blank the result is empty, which fails the three-character test in
    // facturaeProblems.
    const QString registration = party.registrationNumber.trimmed();
    return registration.isEmpty() ? party.vatNumber.trimmed() : registration;
}

std::optional<PeppolEndpoint> peppolEndpoint(const EInvoiceParty &party)
{
    // A Slovak party is reached by its tax number (DIČ) alone: the Slovak network registers no other.
    if (party.countryCode == QLatin1String("SK")) {
        // Compacting accepts a tax number typed with blanks, such as "2020 123 456". If it is not
        // exactly ten digits, the VAT number path below is tried instead.
        const QString taxNumber = compactIdentifier(party.taxNumber);
        if (isDigits(taxNumber, 10))
            return PeppolEndpoint{QStringLiteral("0245"), taxNumber};
    }
    const QString vat = compactIdentifier(party.vatNumber);
    // Four characters at least: two country letters and some digits. This also guarantees that
    // at(0) and at(1) below exist.
    if (vat.size() < 4)
        return std::nullopt;
    // The VAT number names its country in its first two letters; a number typed without them
    // belongs to the party's country.
    const bool prefixed = vat.at(0).isLetter() && vat.at(1).isLetter();
    // "SK2020123456" gives country SK and digits "2020123456". The unprefixed "2020123456" of a
    // party whose code is SK gives the same result.
    const QString country = prefixed ? vat.left(2) : party.countryCode;
    const QString digits = prefixed ? vat.mid(2) : vat;
    // The country-specific cases are tried before the generic table; the first one that matches
    // returns.
    if (country == QLatin1String("SK") && isDigits(digits, 10))
        return PeppolEndpoint{QStringLiteral("0245"), digits}; // the DIČ is the VAT number's digits
    if (country == QLatin1String("BE") && isDigits(digits, 10) && belgianCheckDigitsHold(digits))
        return PeppolEndpoint{QStringLiteral("0208"), digits}; // the enterprise number
    if (country == QLatin1String("IT") && isDigits(digits, 11))
        return PeppolEndpoint{QStringLiteral("0211"), digits}; // the partita IVA
    // Unlike the other specific cases, the Danish identifier keeps its country letters.
    if (country == QLatin1String("DK") && isDigits(digits, 8))
        return PeppolEndpoint{QStringLiteral("0184"), QStringLiteral("DK") + digits}; // the CVR number
    if ((country == QLatin1String("EL") || country == QLatin1String("GR")) && isDigits(digits, 9) &&
        greekCheckDigitHolds(digits))
        return PeppolEndpoint{QStringLiteral("9933"), digits}; // the tax number (AFM)
    // Generic case: "CZ12345678" gives the table's scheme for CZ and the identifier "CZ12345678".
    // An unprefixed number of a party with no country code finds no scheme and gives nullopt.
    const QString scheme = vatNumberScheme(country);
    if (scheme.isEmpty() || !isUpperAlphanumeric(digits))
        return std::nullopt;
    return PeppolEndpoint{scheme, country + digits};
}

QStringList en16931Problems(const EInvoiceDocument &document)
{
    // Party problems come first, then the line problem, matching the field order the header
    // promises.
    QStringList problems;
    checkParties(problems, document);
    checkLines(problems, document);
    return problems;
}

QStringList facturXProblems(const EInvoiceDocument &document)
{
    QStringList problems = en16931Problems(document);
    // Only the quote is refused here; a proforma passes Factur-X.
    if (document.typeCode == QLatin1String("331"))
        problems.append(text(QT_TRANSLATE_NOOP(
            "EInvoiceProblems", "Cenovú ponuku formát Factur-X neprenáša: jeho profil nepozná typ dokladu 331.")));
    return problems;
}

QStringList peppolProblems(const EInvoiceDocument &document)
{
    QStringList problems = en16931Problems(document);
    if (document.isProforma)
        problems.append(text(QT_TRANSLATE_NOOP(
            "EInvoiceProblems", "Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.")));
    // Trimmed, so a variable symbol of blanks counts as missing.
    if (document.paymentReference.trimmed().isEmpty())
        problems.append(text(QT_TRANSLATE_NOOP("EInvoiceProblems",
                                               "PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.")));
    // The endpoint is tested only when the country code is known. A party without one either
    // already has a country problem or, as a buyer with a blank country, is not reported.
    if (!document.seller.countryCode.isEmpty() && !peppolEndpoint(document.seller))
        problems.append(text(QT_TRANSLATE_NOOP(
            "EInvoiceProblems", "Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH "
                                "(slovenskému dodávateľovi z DIČ), no dodávateľ nemá IČ DPH, ktoré sieť PEPPOL "
                                "prijíma ako adresu.")));
    if (!document.buyer.countryCode.isEmpty() && !peppolEndpoint(document.buyer))
        problems.append(text(QT_TRANSLATE_NOOP(
            "EInvoiceProblems", "Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH "
                                "(slovenskému odberateľovi z DIČ), no odberateľ nemá IČ DPH, ktoré sieť PEPPOL "
                                "prijíma ako adresu.")));
    return problems;
}

QStringList fatturaPAProblems(const EInvoiceDocument &document)
{
    QStringList problems = en16931Problems(document);
    // The same checks as EN 16931, plus refusing proformas and quotes.
    checkInvoiceOrCreditNote(problems, document, QStringLiteral("FatturaPA"));
    return problems;
}

QStringList facturaeProblems(const EInvoiceDocument &document)
{
    // Facturae skips the name checks of en16931Problems. Its order is countries, tax identifiers,
    // lines, document type, then the related number.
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
    checkInvoiceOrCreditNote(problems, document, QStringLiteral("Facturae"));
    // Trimmed, so a related number of blanks counts as missing.
    if (document.isCreditNote && document.relatedNumber.trimmed().isEmpty())
        problems.append(text(QT_TRANSLATE_NOOP(
            "EInvoiceProblems", "Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.")));
    return problems;
}

} // namespace tolm
