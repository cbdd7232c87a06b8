#include "model/CountryTable.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <unicode/udata.h>
#include <unicode/uloc.h>
#include <unicode/ures.h>

#include <algorithm>
#include <array>

namespace tolm {

namespace {

// The ICU locales of the document languages; English stands for both its variants.
constexpr std::array kNameLocales{"sk", "cs", "en", "de", "fr", "es", "it", "ja", "pt_BR", "ru"};

// Regions ICU lists among the countries that ISO 3166-1 does not assign (Diego Garcia, Ceuta and
// Melilla, the Canary Islands, Kosovo): no electronic invoice accepts them.
constexpr std::array kNotIsoRegions{"DG", "EA", "IC", "XK"};

// Names users type that ICU does not give.
struct ExtraName {
    const char *code;
    const char *name;
};
constexpr std::array kExtraNames{
    ExtraName{"GB", "Veľká Británia"},
    ExtraName{"GB", "Velká Británie"},
    ExtraName{"GB", "Great Britain"},
    ExtraName{"GB", "Großbritannien"},
    ExtraName{"GB", "Grande-Bretagne"},
    ExtraName{"GB", "Gran Bretaña"},
    ExtraName{"GB", "Gran Bretagna"},
    ExtraName{"GB", "Grã-Bretanha"},
    ExtraName{"US", "United States of America"},
    ExtraName{"US", "Spojené štáty americké"},
    ExtraName{"US", "Spojené státy americké"},
    ExtraName{"US", "Vereinigte Staaten von Amerika"},
    ExtraName{"US", "États-Unis d'Amérique"},
    ExtraName{"US", "Estados Unidos de América"},
    ExtraName{"US", "Stati Uniti d'America"},
    ExtraName{"US", "Estados Unidos da América"},
    ExtraName{"US", "Соединённые Штаты Америки"},
};

// The names the invoice prints for these codes: each country's name for itself.
struct PrintedName {
    const char *code;
    const char *name;
};
constexpr std::array kPrintedNames{
    PrintedName{"SK", "Slovensko"},     PrintedName{"CZ", "Česká republika"}, PrintedName{"DE", "Deutschland"},
    PrintedName{"AT", "Österreich"},    PrintedName{"HU", "Magyarország"},    PrintedName{"PL", "Polska"},
    PrintedName{"US", "United States"}, PrintedName{"GB", "United Kingdom"},  PrintedName{"FR", "France"},
    PrintedName{"IT", "Italia"},        PrintedName{"ES", "España"},          PrintedName{"NL", "Nederland"},
    PrintedName{"BE", "België"},
};

// Words of the long official forms ("Slovenská republika", "Bundesrepublik Deutschland", "Kingdom of
// the Netherlands"), and the small words between them, compared in the folded form of countryKey.
const QSet<QString> &longFormWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char *word : {"republika",
                                 "republic",
                                 "republik",
                                 "republique",
                                 "repubblica",
                                 "republica",
                                 "республика",
                                 "rzeczpospolita",
                                 "bundesrepublik",
                                 "spolkova",
                                 "federal",
                                 "federale",
                                 "federativa",
                                 "federative",
                                 "федеративная",
                                 "kingdom",
                                 "kralovstvo",
                                 "kralovstvi",
                                 "konigreich",
                                 "royaume",
                                 "reino",
                                 "regno",
                                 "королевство",
                                 "of",
                                 "the",
                                 "de",
                                 "du",
                                 "des",
                                 "la",
                                 "le",
                                 "del",
                                 "di",
                                 "der",
                                 "von",
                                 "do",
                                 "da",
                                 "dos"})
            set.insert(QString::fromUtf8(word));
        return set;
    }();
    return words;
}

// Words that join the parts of a name ("Bosnia and Herzegovina", "Bosna a Hercegovina"); left out of
// every key so that "&" and "and" compare equal.
bool isJoiningWord(const QString &word)
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char *word : {"and", "und", "et", "y", "e", "a", "i", "и"})
            set.insert(QString::fromUtf8(word));
        return set;
    }();
    return words.contains(word);
}

// The form in which country texts are compared: accents and other combining marks removed, case
// folded, compatibility forms unified, every run of characters that are neither letters nor digits
// turned into one space, joining words left out.
QString countryKey(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QStringList words;
    QString word;
    const auto endWord = [&] {
        if (!word.isEmpty() && !isJoiningWord(word))
            words.append(word);
        word.clear();
    };
    for (QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        if (!c.isLetterOrNumber()) {
            endWord();
            continue;
        }
        if (c == u'ß')
            word.append(QStringLiteral("ss"));
        else
            word.append(c.toCaseFolded());
    }
    endWord();
    return words.join(u' ');
}

QString fromUChars(const UChar *text, int32_t length)
{
    return QString(reinterpret_cast<const QChar *>(text), length);
}

QString icuLocale(const QString &language)
{
    QString locale = language;
    return locale.replace(u'-', u'_');
}

QString icuCountryName(const QString &alpha2, const char *locale)
{
    const QByteArray region = "_" + alpha2.toLatin1();
    std::array<UChar, 128> buffer{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uloc_getDisplayCountry(region.constData(), locale, buffer.data(), int32_t(buffer.size()), &status);
    // Without data for the region ICU returns the code itself.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0)
        return {};
    const QString name = fromUChars(buffer.data(), length);
    return name == alpha2 ? QString() : name;
}

// The alternative names ICU keeps for some regions ("Countries%variant": "Czech Republic";
// "Countries%short": "UK", "USA") in one locale, by alpha-2 code.
QList<std::pair<QString, QString>> icuAlternativeNames(const char *locale)
{
    QList<std::pair<QString, QString>> names;
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle *bundle = ures_open(U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "region", locale, &status);
    if (U_FAILURE(status))
        return names;
    for (const char *table : {"Countries%variant", "Countries%short"}) {
        UErrorCode tableStatus = U_ZERO_ERROR;
        UResourceBundle *entries = ures_getByKey(bundle, table, nullptr, &tableStatus);
        if (U_SUCCESS(tableStatus)) {
            const int32_t size = ures_getSize(entries);
            for (int32_t i = 0; i < size; ++i) {
                UErrorCode entryStatus = U_ZERO_ERROR;
                int32_t length = 0;
                const char *key = nullptr;
                const UChar *text = ures_getNextString(entries, &length, &key, &entryStatus);
                if (U_SUCCESS(entryStatus) && key)
                    names.append({QString::fromLatin1(key), fromUChars(text, length)});
            }
        }
        ures_close(entries);
    }
    ures_close(bundle);
    return names;
}

// The language most used in a country ("nl" for Belgium, "de" for Switzerland), for its own name.
QByteArray mainLanguage(const QString &alpha2)
{
    const QByteArray undetermined = "und_" + alpha2.toLatin1();
    std::array<char, ULOC_FULLNAME_CAPACITY> likely{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(undetermined.constData(), likely.data(), int32_t(likely.size()), &status);
    if (U_FAILURE(status))
        return {};
    std::array<char, ULOC_LANG_CAPACITY> language{};
    uloc_getLanguage(likely.data(), language.data(), int32_t(language.size()), &status);
    if (U_FAILURE(status) || QByteArray(language.data()) == "und")
        return {};
    return QByteArray(language.data());
}

class CountryIndex {
public:
    CountryIndex()
    {
        for (const char *const *iso = uloc_getISOCountries(); *iso; ++iso) {
            const QString code = QString::fromLatin1(*iso);
            if (std::find_if(kNotIsoRegions.begin(), kNotIsoRegions.end(),
                             [&](const char *region) { return code == QLatin1String(region); }) != kNotIsoRegions.end())
                continue;
            codes.append(code);
            const QString alpha3 = QString::fromLatin1(uloc_getISO3Country(QByteArray("_" + code.toLatin1())));
            alpha3ByAlpha2.insert(code, alpha3);
            alpha2ByAlpha3.insert(alpha3, code);
        }
        codes.sort();

        for (const QString &code : std::as_const(codes)) {
            for (const char *locale : kNameLocales)
                addName(code, icuCountryName(code, locale));
            const QByteArray own = mainLanguage(code);
            if (!own.isEmpty())
                addName(code, icuCountryName(code, own.constData()));
        }
        for (const char *locale : kNameLocales) {
            for (const auto &[code, name] : icuAlternativeNames(locale)) {
                if (alpha3ByAlpha2.contains(code))
                    addName(code, name);
            }
        }
        for (const ExtraName &extra : kExtraNames)
            addName(QString::fromLatin1(extra.code), QString::fromUtf8(extra.name));
    }

    std::optional<QString> codeOf(const QString &text) const
    {
        const QString upper = text.trimmed().toUpper();
        if (alpha3ByAlpha2.contains(upper))
            return upper;
        if (const auto alpha2 = alpha2ByAlpha3.constFind(upper); alpha2 != alpha2ByAlpha3.constEnd())
            return *alpha2;
        const QString key = countryKey(text);
        if (key.isEmpty())
            return std::nullopt;
        if (const std::optional<QString> code = uniqueCodeOfName(key))
            return code;
        return codeOfLongForm(key);
    }

    QStringList codes;
    QHash<QString, QString> alpha3ByAlpha2;

private:
    void addName(const QString &code, const QString &name)
    {
        const QString key = countryKey(name);
        if (key.isEmpty())
            return;
        // A short form that is another country's code ("RU" is Spanish for the United Kingdom)
        // would shadow that code; codes are read as codes.
        const QString upper = key.toUpper();
        if ((alpha3ByAlpha2.contains(upper) || alpha2ByAlpha3.contains(upper)) && upper != code &&
            alpha3ByAlpha2.value(code) != upper)
            return;
        codesByName[key].insert(code);
    }

    std::optional<QString> uniqueCodeOfName(const QString &key) const
    {
        const auto found = codesByName.constFind(key);
        if (found == codesByName.constEnd() || found->size() != 1)
            return std::nullopt;
        return *found->constBegin();
    }

    // "Slovenská republika", "Republic of Austria", "Bundesrepublik Deutschland": the generic words
    // are left out and what remains must name one country alone, either as one of its names that no
    // other country's name contains ("Republic of China" is not China: "China" is part of the names
    // of Hong Kong and Macao too), or as the stem of its one-word name ("Slovenská" and "Slovensko",
    // "Slovak" and "Slovakia").
    std::optional<QString> codeOfLongForm(const QString &key) const
    {
        const QStringList words = key.split(u' ');
        QStringList rest;
        for (const QString &word : words) {
            if (!longFormWords().contains(word))
                rest.append(word);
        }
        if (rest.isEmpty() || rest.size() == words.size())
            return std::nullopt;
        const QString remainder = rest.join(u' ');

        if (const std::optional<QString> code = uniqueCodeOfName(remainder)) {
            const QString padded = u' ' + remainder + u' ';
            for (auto it = codesByName.constBegin(); it != codesByName.constEnd(); ++it) {
                if (!it->contains(*code) && (u' ' + it.key() + u' ').contains(padded))
                    return std::nullopt;
            }
            return code;
        }
        if (codesByName.contains(remainder) || rest.size() != 1)
            return std::nullopt;

        QSet<QString> candidates;
        for (auto it = codesByName.constBegin(); it != codesByName.constEnd(); ++it) {
            const QString &name = it.key();
            if (name.contains(u' '))
                continue;
            qsizetype common = 0;
            while (common < name.size() && common < remainder.size() && name.at(common) == remainder.at(common))
                ++common;
            if (common >= 4 && remainder.size() - common <= 2 && name.size() - common <= 2)
                candidates.unite(*it);
        }
        if (candidates.size() != 1)
            return std::nullopt;
        return *candidates.constBegin();
    }

    QHash<QString, QString> alpha2ByAlpha3;
    QHash<QString, QSet<QString>> codesByName; // by countryKey of the name
};

const CountryIndex &countryIndex()
{
    static const CountryIndex index;
    return index;
}

} // namespace

const QStringList &isoCountryCodes()
{
    return countryIndex().codes;
}

bool isIsoCountryCode(const QString &code)
{
    return countryIndex().alpha3ByAlpha2.contains(code);
}

QString alpha3CountryCode(const QString &alpha2)
{
    return countryIndex().alpha3ByAlpha2.value(alpha2);
}

bool isEuMemberState(const QString &alpha2)
{
    static const QStringList members = {
        QStringLiteral("AT"), QStringLiteral("BE"), QStringLiteral("BG"), QStringLiteral("CY"), QStringLiteral("CZ"),
        QStringLiteral("DE"), QStringLiteral("DK"), QStringLiteral("EE"), QStringLiteral("ES"), QStringLiteral("FI"),
        QStringLiteral("FR"), QStringLiteral("GR"), QStringLiteral("HR"), QStringLiteral("HU"), QStringLiteral("IE"),
        QStringLiteral("IT"), QStringLiteral("LT"), QStringLiteral("LU"), QStringLiteral("LV"), QStringLiteral("MT"),
        QStringLiteral("NL"), QStringLiteral("PL"), QStringLiteral("PT"), QStringLiteral("RO"), QStringLiteral("SE"),
        QStringLiteral("SI"), QStringLiteral("SK")};
    return members.contains(alpha2);
}

std::optional<QString> countryCode(const QString &text)
{
    return countryIndex().codeOf(text);
}

QString countryName(const QString &alpha2, const QString &language)
{
    if (!isIsoCountryCode(alpha2))
        return {};
    return icuCountryName(alpha2, icuLocale(language).toLatin1().constData());
}

QString countryDisplayName(const QString &country)
{
    const QString upper = country.toUpper();
    for (const PrintedName &printed : kPrintedNames) {
        if (upper == QLatin1String(printed.code))
            return QString::fromUtf8(printed.name);
    }
    return country;
}

} // namespace tolm
