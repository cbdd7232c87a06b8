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

QString singleLine(const QString &text)
{
    QString line = text;
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

QString encodedWord(const QString &text)
{
    if (isAscii(text))
        return text;
    return QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(text.toUtf8().toBase64()) + QStringLiteral("?=");
}

QString senderValue(const QString &displayName, const QString &address)
{
    const QString name = singleLine(displayName);
    if (name.isEmpty())
        return address;
    QString shown;
    if (!isAscii(name)) {
        shown = encodedWord(name);
    } else if (name.contains(QRegularExpression(QStringLiteral(R"([()<>\[\]:;@\\,."])")))) {
        // A special character (a comma would split the name into two addresses) needs a quoted string.
        QString quoted = name;
        quoted.replace(u'\\', QStringLiteral("\\\\"));
        quoted.replace(u'"', QStringLiteral("\\\""));
        shown = u'"' + quoted + u'"';
    } else {
        shown = name;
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
        if (c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029')
            continue;
        safe += (c == u'"' || c == u'\\' || c == u'/') ? u'_' : c;
    }
    return safe;
}

QString fileNameParameter(const char *parameter, const QString &safeName)
{
    if (isAscii(safeName))
        return QLatin1String(parameter) + QStringLiteral("=\"") + safeName + u'"';
    // RFC 2231: the UTF-8 bytes, percent-encoded except for the attribute characters.
    static const QByteArray attributeChars = QByteArrayLiteral("!#$&+-.^_`|~");
    return QLatin1String(parameter) + QStringLiteral("*=UTF-8''") +
           QString::fromLatin1(safeName.toUtf8().toPercentEncoding(attributeChars));
}

} // namespace mime

QByteArray buildMimeMessage(const EmailMessage &message, const SmtpSettings &settings, const MimeStamp &stamp)
{
    const QString boundary =
        QStringLiteral("MORVANETolm_") + stamp.boundaryId.toString(QUuid::WithoutBraces).toUpper().remove(u'-');
    const QString messageId =
        u'<' + stamp.messageId.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral("@morvanetolm>");

    QStringList lines;
    lines << QStringLiteral("Date: ") + mime::dateValue(stamp.date)
          << QStringLiteral("From: ") + mime::senderValue(settings.fromName, settings.username)
          << QStringLiteral("To: ") + message.to << QStringLiteral("Message-ID: ") + messageId
          << QStringLiteral("Subject: ") + mime::encodedWord(mime::singleLine(message.subject))
          << QStringLiteral("MIME-Version: 1.0") << QStringLiteral("X-Mailer: FENNRO Tolm");

    QByteArray bytes = lines.join(QLatin1String(kCrLf)).toUtf8() + kCrLf;
    const QByteArray body = mime::base64Lines(message.body.toUtf8());
    if (message.pdfAttachment && message.pdfFilename) {
        const QString name = mime::safeFileName(*message.pdfFilename);
        const QByteArray separator = "--" + boundary.toLatin1();
        bytes += "Content-Type: multipart/mixed; boundary=\"" + boundary.toLatin1() + "\"" + kCrLf + kCrLf;
        bytes += separator + kCrLf;
        bytes += "Content-Type: text/plain; charset=UTF-8" + kCrLf;
        bytes += "Content-Transfer-Encoding: base64" + kCrLf + kCrLf;
        bytes += body + kCrLf + kCrLf;
        bytes += separator + kCrLf;
        bytes += "Content-Type: application/pdf; " + mime::fileNameParameter("name", name).toUtf8() + kCrLf;
        bytes += "Content-Transfer-Encoding: base64" + kCrLf;
        bytes += "Content-Disposition: attachment; " + mime::fileNameParameter("filename", name).toUtf8() + kCrLf;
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
