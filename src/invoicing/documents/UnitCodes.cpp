/*
 * Maps a unit typed on an invoice line to a UN/ECE Recommendation 20 code. kUnits lists each
 * code's names, and unitTable turns them into a hash from key(name) to code, built once on first
 * use. unitCodeForText first accepts an exact code from kCodes, then looks up the key of the text,
 * and falls back to C62.
 */
#include "invoicing/documents/UnitCodes.h"

#include "model/BlankTrimming.h"

#include <QHash>

namespace tolm {

namespace {

struct UnitNames {
    const char *code;
    const char *names; // '|'-separated, lower case, UTF-8
};

// Names are matched after lower-casing, trimming and dropping one final full stop.
constexpr UnitNames kUnits[] = {
    {"HUR", "h|hod|hodina|hodiny|hodín|hodin|hour|hours|hr|hrs|std|stunde|stunden|heure|heures|hora|horas|ora|ore"},
    {"MIN", "min|minúta|minúty|minút|minuta|minuty|minut|minute|minutes|minuten|minuto|minutos|minuti"},
    {"DAY", "d|deň|dni|dní|den|dny|dnů|day|days|tag|tage|jour|jours|día|días|dia|dias|giorno|giorni|md|človekodeň"},
    {"WEE", "týždeň|týždne|týždňov|týden|týdny|týdnů|week|weeks|woche|wochen|semaine|semaines|semana|semanas|settimana|settimane"},
    {"MON", "mes|mesiac|mesiace|mesiacov|měsíc|měsíce|měsíců|month|months|monat|monate|mois|mese|mesi|meses"},
    {"ANN", "r|rok|roky|rokov|let|year|years|jahr|jahre|an|ans|année|années|año|años|anno|anni"},
    {"H87", "ks|kus|kusy|kusov|kusů|pc|pcs|piece|pieces|stk|stück|pièce|pièces|pz|pezzo|pezzi|ud|uds|unidad|unidades"},
    {"SET", "set|sety|súprava|súpravy|sada|sady|satz|sätze|ensemble|juego|juegos"},
    {"LS", "paušál|paušal|pauš|lump sum|flat|flat rate|pauschal|pauschale|forfait|a corpo"},
    {"KMT", "km|kilometer|kilometre|kilometers|kilometres|kilometrov|kilometrů"},
    {"MTR", "m|meter|metre|meters|metres|metrov|metrů"},
    {"MTK", "m2|m²|štvorcový meter|square meter|square metre"},
    {"MTQ", "m3|m³|kubický meter|cubic meter|cubic metre"},
    {"KGM", "kg|kilogram|kilogramy|kilogramov|kilograms"},
    {"GRM", "g|gram|gramy|gramov|grams"},
    {"LTR", "l|liter|litre|liters|litres|litrov|litrů"},
    {"E48", "služba|služby|service|services|dienstleistung|servicio|servizio"},
    {"C62", "c62|jednotka|unit|units|einheit"},
};

// Codes a user may type directly.
constexpr const char *kCodes[] = {"HUR", "MIN", "DAY", "WEE", "MON", "ANN", "H87", "SET", "LS", "KMT", "MTR",
                                  "MTK", "MTQ", "KGM", "GRM", "LTR", "E48", "C62", "XPP"};

// Table names and user text both pass through here, so they meet as the same key. NFC composes
// accented letters; only one final full stop is dropped, and blanks are trimmed again for the case
// where it followed a space: "h ." becomes "h" and then "h".
QString key(const QString &text)
{
    QString result = trimBlanks(text.normalized(QString::NormalizationForm_C)).toLower();
    if (result.endsWith(QLatin1Char('.')))
        result.chop(1);
    return trimBlanks(result);
}

const QHash<QString, QString> &unitTable()
{
    // A function-local static, which C++ initialises only once. A name listed under two codes
    // would keep the code listed later, since insert replaces.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> names;
        for (const UnitNames &unit : kUnits) {
            for (const QString &name : QString::fromUtf8(unit.names).split(QLatin1Char('|')))
                names.insert(key(name), QLatin1String(unit.code));
        }
        return names;
    }();
    return table;
}

} // namespace

QString unitCodeForText(const QString &unit)
{
    const QString trimmed = trimBlanks(unit);
    // The comparison is case-sensitive, so "hur" is not accepted here; it goes through the name
    // table, where it is not listed, and yields C62.
    for (const char *code : kCodes) {
        if (trimmed == QLatin1String(code))
            return trimmed;
    }
    return unitTable().value(key(unit), QStringLiteral("C62"));
}

} // namespace tolm
