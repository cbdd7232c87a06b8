/*
 * Validates the two JSON messages of the browser bridge and builds the path of the socket between
 * them. Extension messages and report lines both go through objectOf() for parsing and
 * acceptableUrl() for the address checks. Each function returns an empty optional and sets *error
 * through fail(). encodeReport() and decodeReport() are the two ends of the report line.
 */
#include "platform/linux/browserhost/BrowserTabReport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStandardPaths>

namespace tolm::browserhost {

namespace {

// Returns false so a bool check can end with `return fail(...)`. *error is written only when a
// pointer is given.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

bool acceptableUrl(const QJsonValue &value, QString *error)
{
    if (!value.isString())
        return fail(error, QStringLiteral("\"url\" is not a text"));
    const QString url = value.toString();
    // The size counts UTF-16 code units, so 8192 is a limit on QString length, not on bytes. An
    // empty address passes every check.
    if (url.size() > kMaxUrlLength)
        return fail(error, QStringLiteral("an address of %1 characters is over the limit").arg(url.size()));
    for (const QChar c : url)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return fail(error, QStringLiteral("the address holds control characters"));
    return true;
}

std::optional<QJsonObject> objectOf(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Unparsable text and a valid document that is not an object, such as an array, give different
    // reasons.
    if (parseError.error != QJsonParseError::NoError) {
        fail(error, QStringLiteral("not JSON: %1").arg(parseError.errorString()));
        return std::nullopt;
    }
    if (!document.isObject()) {
        fail(error, QStringLiteral("not a JSON object"));
        return std::nullopt;
    }
    return document.object();
}

} // namespace

std::optional<QString> parseExtensionMessage(const QByteArray &json, QString *error)
{
    const std::optional<QJsonObject> message = objectOf(json, error);
    if (!message)
        return std::nullopt;
    // Exactly one key: {"url":"x","tab":1} is refused for its extra key, and {} is refused for
    // having none.
    if (message->size() != 1 || !message->contains(QLatin1String("url"))) {
        fail(error, QStringLiteral("a message holds \"url\" and nothing else"));
        return std::nullopt;
    }
    if (!acceptableUrl(message->value(QLatin1String("url")), error))
        return std::nullopt;
    return message->value(QLatin1String("url")).toString();
}

QByteArray encodeReport(const BrowserTabReport &report)
{
    const QJsonObject object{{QStringLiteral("browserPid"), report.browserPid}, {QStringLiteral("url"), report.url}};
    // Compact JSON has no raw line breaks, so the trailing '\n' is the only one and each report is
    // exactly one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<BrowserTabReport> decodeReport(const QByteArray &line, QString *error)
{
    // The length is checked before parsing, so an overlong line is never handed to the JSON
    // parser.
    if (line.size() > kMaxReportLineBytes) {
        fail(error, QStringLiteral("a report of %1 bytes is over the limit").arg(line.size()));
        return std::nullopt;
    }
    const std::optional<QJsonObject> object = objectOf(line, error);
    if (!object)
        return std::nullopt;
    if (object->size() != 2) {
        fail(error, QStringLiteral("a report holds \"browserPid\" and \"url\" and nothing else"));
        return std::nullopt;
    }
    // A missing "browserPid" gives an undefined value that fails isDouble(), and a missing "url"
    // fails acceptableUrl(), so two wrong keys cannot pass the size check alone.
    const QJsonValue pid = object->value(QLatin1String("browserPid"));
    const double number = pid.toDouble(-1);
    // The id must be a whole number in 1..4194304. For 1234.5, qint64 truncates it to 1234, which
    // differs from 1234.5, so it is refused; 1234.0 passes.
    if (!pid.isDouble() || number < 1 || number > 4194304 || number != double(qint64(number))) {
        fail(error, QStringLiteral("\"browserPid\" is not a process id"));
        return std::nullopt;
    }
    if (!acceptableUrl(object->value(QLatin1String("url")), error))
        return std::nullopt;
    return BrowserTabReport{qint64(number), object->value(QLatin1String("url")).toString()};
}

QString browserTabSocketPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty path tells BrowserHostRelay::start() that there is no place to connect.
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("tolm-browser-tabs.socket"));
}

} // namespace tolm::browserhost
