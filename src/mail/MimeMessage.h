#pragma once

#include "mail/EmailMessage.h"
#include "mail/SmtpSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

namespace tolm {

// What makes each message unique: the multipart boundary, the Message-ID and the Date header.
struct MimeStamp {
    QUuid boundaryId = QUuid::createUuid();
    QUuid messageId = QUuid::createUuid();
    QDateTime date = QDateTime::currentDateTime();
};

// The message as the bytes of an RFC 5322 / MIME document, every line ended by CR LF:
// Date, From, To, Message-ID, Subject, MIME-Version, X-Mailer, then either a base64 text/plain body or,
// when the message has both a PDF and its file name, a multipart/mixed of the text and the PDF
// (both base64 in lines of 76 characters). There is never a Bcc header.
//
// The addresses must have passed isSingleEmailAddress(); every other text is made safe for its header:
// line breaks in the subject and the sender's name become spaces, texts with non-ASCII characters
// become one RFC 2047 encoded word, a display name holding a comma or another special character is
// quoted, and the attachment's file name loses control characters, quotes, backslashes and slashes
// and is written in RFC 2231 form when it is not ASCII.
QByteArray buildMimeMessage(const EmailMessage &message, const SmtpSettings &settings,
                            const MimeStamp &stamp = MimeStamp());

// True when `text` can stand as one address in a header and an SMTP command: not empty, and without
// blanks, control characters, "<", ">" or ",", which could end the address, start another one or
// inject a header line.
bool isSingleEmailAddress(const QString &text);

// Helpers of the builder, for its tests.
namespace mime {
// The text with CR and LF replaced by spaces.
QString singleLine(const QString &text);
// One RFC 2047 encoded word ("=?UTF-8?B?…?=") when the text has a character outside ASCII, else the text.
QString encodedWord(const QString &text);
// The "From" value: the address alone, or the (encoded or quoted) display name and the address in "<>".
QString senderValue(const QString &displayName, const QString &address);
// The Date value: "Mon, 05 Jan 2026 09:00:00 +0100".
QString dateValue(const QDateTime &moment);
// The bytes in base64, cut into lines of 76 characters joined by CR LF.
QByteArray base64Lines(const QByteArray &bytes);
// The file name as it may stand in a header parameter (see buildMimeMessage).
QString safeFileName(const QString &name);
// `parameter`="name" for an ASCII name, `parameter`*=UTF-8''percent-encoded-name otherwise.
QString fileNameParameter(const char *parameter, const QString &safeName);
} // namespace mime

} // namespace tolm
