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
// line breaks and tabs in the subject and the sender's name become spaces and other control
// characters (the line and paragraph separators among them) are dropped; texts with non-ASCII characters (or an unbreakable run too long for a line)
// become RFC 2047 encoded words of at most 75 characters, each holding whole characters; a display name
// holding a comma or another special character is quoted; and the attachment's file name loses
// control characters, quotes, backslashes and slashes and is written in RFC 2231 form when it is not
// ASCII or too long for a line. Header lines are folded at blanks to at most 78 characters where the
// text allows, and no line is ever longer than 998.
QByteArray buildMimeMessage(const EmailMessage &message, const SmtpSettings &settings,
                            const MimeStamp &stamp = MimeStamp());

// True when `text` can stand as one address in a header and an SMTP command: not empty, and without
// blanks, control characters, "<", ">" or ",", which could end the address, start another one or
// inject a header line.
bool isSingleEmailAddress(const QString &text);

// Helpers of the builder, for its tests.
namespace mime {
// The length a header line is kept to where its text allows, and the length no line may pass.
constexpr int kFoldedLineLength = 78;
constexpr int kMaxLineLength = 998;
constexpr int kMaxEncodedWordLength = 75;

// A user's text as it may stand in one header: CR, LF and tab become spaces, other control characters
// (NUL, ESC, DEL, C1) and the line and paragraph separators (U+2028, U+2029) are dropped.
QString singleLine(const QString &text);
// The text for a header whose value starts `firstColumn` characters into its line: ASCII text as it
// is; text with a character outside ASCII (or with "=?", or a run without blanks that no line could
// hold) as RFC 2047 encoded words ("=?UTF-8?B?…?="), separated by blanks, each at most 75 characters
// and the first one short enough to end by column 78.
QString encodedText(const QString &text, int firstColumn);
// The "From" value: the address alone, or the (encoded or quoted) display name and the address in "<>".
QString senderValue(const QString &displayName, const QString &address);
// "Name: value" folded at blanks into lines of at most 78 characters where a blank allows it (a line
// break before the blank, RFC 5322 folding), joined by CR LF.
QString foldedHeader(const QString &name, const QString &value);
// The Date value: "Mon, 05 Jan 2026 09:00:00 +0100".
QString dateValue(const QDateTime &moment);
// The bytes in base64, cut into lines of 76 characters joined by CR LF.
QByteArray base64Lines(const QByteArray &bytes);
// The file name as it may stand in a header parameter (see buildMimeMessage).
QString safeFileName(const QString &name);
// `parameter`="name" for a short ASCII name, `parameter`*=UTF-8''percent-encoded-name otherwise, and
// RFC 2231 continuations (`parameter`*0*=…; `parameter`*1*=…) separated by "; " when one parameter
// would not fit on a folded line.
QString fileNameParameter(const char *parameter, const QString &safeName);
} // namespace mime

} // namespace tolm
