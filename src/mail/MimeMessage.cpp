#include "mail/MimeMessage.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>

namespace tolm {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 128)
            return false;
    }
    return true;
}

// Control characters and the Unicode line and paragraph separators, which a reader would take for a
// line break even inside an encoded word.
bool isDroppedFromHeaders(QChar c)
{
    return c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029';
}

} // namespace

bool isSingleEmailAddress(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c == u'<' || c == u'>' || c == u',')
            return false;
    }
    return true;
}

namespace mime {

namespace {

// The UTF-8 length of the character starting at `at`, and how many UTF-16 units it takes.
std::pair<int, int> characterAt(const QString &text, qsizetype at)
{
    const char16_t c = text.at(at).unicode();
    if (QChar::isHighSurrogate(c) && at + 1 < text.size() && QChar::isLowSurrogate(text.at(at + 1).unicode()))
        return {4, 2};
    if (c < 0x80)
        return {1, 1};
    if (c < 0x800)
        return {2, 1};
    return {3, 1};
}

// The longest run of characters without a blank.
qsizetype longestRun(const QString &text)
{
    qsizetype longest = 0;
    for (const QString &run : text.split(u' '))
        longest = std::max(longest, run.size());
    return longest;
}

QString encodedWord(const QByteArray &utf8)
{
    return QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(utf8.toBase64()) + QStringLiteral("?=");
}

// How many bytes of UTF-8 one encoded word of `length` characters holds: its base64 (whole groups of
// four) within the length, less "=?UTF-8?B?" and "?=".
int bytesInWord(int length)
{
    return (length - 12) / 4 * 3;
}

} // namespace

QString singleLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\t')
            line += u' ';
        else if (!isDroppedFromHeaders(c))
            line += c;
    }
    return line;
}

QString encodedText(const QString &text, int firstColumn)
{
    // A run without blanks cannot be folded; beyond what a line holds it goes into encoded words.
    if (isAscii(text) && !text.contains(QLatin1String("=?")) &&
        firstColumn + longestRun(text) <= kMaxLineLength - 2)
        return text;
    QStringList words;
    QByteArray word;
    int room = bytesInWord(std::clamp(kFoldedLineLength - firstColumn, 16, kMaxEncodedWordLength));
    for (qsizetype at = 0; at < text.size();) {
        const auto [bytes, units] = characterAt(text, at);
        if (!word.isEmpty() && word.size() + bytes > room) {
            words << encodedWord(word);
            word.clear();
            room = bytesInWord(kMaxEncodedWordLength);
        }
        word += text.mid(at, units).toUtf8();
        at += units;
    }
    if (!word.isEmpty() || words.isEmpty())
        words << encodedWord(word);
    return words.join(u' ');
}

QString foldedHeader(const QString &name, const QString &value)
{
    const QString line = name + QStringLiteral(": ") + value;
    // A line breaks before a blank that is followed by text, never inside the name or right after it.
    const qsizetype firstBreak = name.size() + 2;
    const auto canBreakAt = [&](qsizetype at) {
        return at > firstBreak && line.at(at) == u' ' && at + 1 < line.size() && line.at(at + 1) != u' ';
    };
    QStringList lines;
    qsizetype start = 0;
    while (line.size() - start > kFoldedLineLength) {
        qsizetype cut = -1;
        for (qsizetype at = start + kFoldedLineLength; at > start && cut < 0; --at) {
            if (canBreakAt(at))
                cut = at;
        }
        // No blank within the line: the first one after it.
        for (qsizetype at = start + kFoldedLineLength + 1; at < line.size() && cut < 0; ++at) {
            if (canBreakAt(at))
                cut = at;
        }
        if (cut < 0)
            break;
        lines << line.mid(start, cut - start);
        start = cut;
    }
    lines << line.mid(start);
    return lines.join(QLatin1String(kCrLf));
}

QString senderValue(const QString &displayName, const QString &address)
{
    const QString name = singleLine(displayName);
    if (name.isEmpty())
        return address;
    QString shown = encodedText(name, int(qstrlen("From: ")));
    if (shown == name && name.contains(QRegularExpression(QStringLiteral(R"([()<>\[\]:;@\\,."])")))) {
        // A special character (a comma would split the name into two addresses) needs a quoted string.
        QString quoted = name;
        quoted.replace(u'\\', QStringLiteral("\\\\"));
        quoted.replace(u'"', QStringLiteral("\\\""));
        shown = u'"' + quoted + u'"';
    }
    return shown + QStringLiteral(" <") + address + u'>';
}

QString dateValue(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    const int offsetMinutes = local.offsetFromUtc() / 60;
    const QChar sign = offsetMinutes < 0 ? u'-' : u'+';
    const int magnitude = std::abs(offsetMinutes);
    return QLocale::c().toString(local, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) + sign +
           QStringLiteral("%1%2")
               .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
               .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QByteArray base64Lines(const QByteArray &bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QByteArray lines;
    lines.reserve(encoded.size() + encoded.size() / 76 * 2);
    for (qsizetype at = 0; at < encoded.size(); at += 76) {
        if (at > 0)
            lines += kCrLf;
        lines += encoded.mid(at, 76);
    }
    return lines;
}

QString safeFileName(const QString &name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        if (isDroppedFromHeaders(c))
            continue;
        safe += (c == u'"' || c == u'\\' || c == u'/') ? u'_' : c;
    }
    return safe;
}

QString fileNameParameter(const char *parameter, const QString &safeName)
{
    // A parameter that does not fit after the header's name goes on a folded line of its own: one blank
    // before it, the ";" after it.
    constexpr qsizetype kRoom = kFoldedLineLength - 2;
    const QString name = QLatin1String(parameter);
    if (isAscii(safeName) && safeName.size() + name.size() + 3 <= kRoom)
        return name + QStringLiteral("=\"") + safeName + u'"';
    // RFC 2231: the UTF-8 bytes, percent-encoded except for the attribute characters.
    static const QByteArray attributeChars = QByteArrayLiteral("!#$&+-.^_`|~");
    const QString encoded = QString::fromLatin1(safeName.toUtf8().toPercentEncoding(attributeChars));
    const QString charset = QStringLiteral("UTF-8''");
    if (name.size() + 2 + charset.size() + encoded.size() <= kRoom)
        return name + QStringLiteral("*=") + charset + encoded;
    // Continuations of at most kRoom characters each, never splitting a "%XX".
    QStringList pieces;
    qsizetype at = 0;
    for (int n = 0; at < encoded.size(); ++n) {
        const QString key = name + u'*' + QString::number(n) + QStringLiteral("*=") + (n == 0 ? charset : QString());
        qsizetype end = std::min(encoded.size(), at + std::max<qsizetype>(9, kRoom - key.size()));
        if (end < encoded.size()) {
            const qsizetype percent = encoded.lastIndexOf(u'%', end - 1);
            if (percent >= at && percent + 3 > end)
                end = percent;
        }
        pieces << key + encoded.mid(at, end - at);
        at = end;
    }
    return pieces.join(QStringLiteral("; "));
}

} // namespace mime

QByteArray buildMimeMessage(const EmailMessage &message, const SmtpSettings &settings, const MimeStamp &stamp)
{
    const QString boundary =
        QStringLiteral("MORVANETolm_") + stamp.boundaryId.toString(QUuid::WithoutBraces).toUpper().remove(u'-');
    const QString messageId =
        u'<' + stamp.messageId.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral("@morvanetolm>");

    const QStringList lines = {
        mime::foldedHeader(QStringLiteral("Date"), mime::dateValue(stamp.date)),
        mime::foldedHeader(QStringLiteral("From"), mime::senderValue(settings.fromName, settings.username)),
        mime::foldedHeader(QStringLiteral("To"), message.to),
        mime::foldedHeader(QStringLiteral("Message-ID"), messageId),
        mime::foldedHeader(QStringLiteral("Subject"),
                           mime::encodedText(mime::singleLine(message.subject), int(qstrlen("Subject: ")))),
        QStringLiteral("MIME-Version: 1.0"),
        QStringLiteral("X-Mailer: FENNRO Tolm"),
    };
    const auto header = [](const char *name, const QString &value) {
        return mime::foldedHeader(QLatin1String(name), value).toUtf8() + kCrLf;
    };

    QByteArray bytes = lines.join(QLatin1String(kCrLf)).toUtf8() + kCrLf;
    const QByteArray body = mime::base64Lines(message.body.toUtf8());
    if (message.pdfAttachment && message.pdfFilename) {
        const QString name = mime::safeFileName(*message.pdfFilename);
        const QByteArray separator = "--" + boundary.toLatin1();
        bytes += header("Content-Type", QStringLiteral("multipart/mixed; boundary=\"") + boundary + u'"') + kCrLf;
        bytes += separator + kCrLf;
        bytes += "Content-Type: text/plain; charset=UTF-8" + kCrLf;
        bytes += "Content-Transfer-Encoding: base64" + kCrLf + kCrLf;
        bytes += body + kCrLf + kCrLf;
        bytes += separator + kCrLf;
        bytes += header("Content-Type", QStringLiteral("application/pdf; ") + mime::fileNameParameter("name", name));
        bytes += "Content-Transfer-Encoding: base64" + kCrLf;
        bytes += header("Content-Disposition",
                        QStringLiteral("attachment; ") + mime::fileNameParameter("filename", name));
        bytes += kCrLf;
        bytes += mime::base64Lines(*message.pdfAttachment) + kCrLf;
        bytes += separator + "--" + kCrLf;
    } else {
        bytes += "Content-Type: text/plain; charset=UTF-8" + kCrLf;
        bytes += "Content-Transfer-Encoding: base64" + kCrLf + kCrLf;
        bytes += body + kCrLf;
    }
    return bytes;
}

} // namespace tolm
