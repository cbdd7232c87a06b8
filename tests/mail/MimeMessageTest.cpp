// The message the sender writes: header lines, encodings, the multipart layout and what keeps
// outside text from adding headers or recipients.
#include "mail/MimeMessage.h"
#include "mail/EmailPrinters.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringDecoder>

using namespace tolm;

namespace {

// The username doubles as the sender's address, as the From lines below show; an empty fromName
// gives the bare address.
SmtpSettings account(const QString &fromName = {})
{
    SmtpSettings settings;
    settings.host = QStringLiteral("smtp.example.test");
    settings.username = QStringLiteral("jana@example.test");
    settings.fromName = fromName;
    return settings;
}

// Fixed values make the output byte for byte the same on every run; the boundary below is made
// from boundaryId in upper case with no dashes, and the Message-ID from messageId.
MimeStamp fixedStamp()
{
    MimeStamp stamp;
    stamp.boundaryId = QUuid(QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));
    stamp.messageId = QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    stamp.date = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    return stamp;
}

// The header block and the rest.
std::pair<QStringList, QByteArray> split(const QByteArray &mime)
{
    // The first blank line ends the header block; the 4 bytes of "\r\n\r\n" belong to neither
    // part.
    const qsizetype end = mime.indexOf("\r\n\r\n");
    return {QString::fromUtf8(mime.left(end)).split(QStringLiteral("\r\n")), mime.mid(end + 4)};
}

class TimeZoneScope {
public:
    // Both the old value and whether TZ was set at all are kept, so the destructor can tell an
    // empty value from no value.
    explicit TimeZoneScope(const char *zone) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
    }
    ~TimeZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
    }

private:
    QByteArray m_old;
    bool m_had;
};

} // namespace

TEST(MimeMessage, TextMessageHasTheHeadersInOrderAndABase64Body)
{
    EmailMessage message;
    message.to = QStringLiteral("klient@example.test");
    message.subject = QStringLiteral("Invoice F2025001");
    message.body = QStringLiteral("Hello");
    const QByteArray mime = buildMimeMessage(message, account(), fixedStamp());

    const auto [headers, body] = split(mime);
    ASSERT_EQ(headers.size(), 9);
    EXPECT_TRUE(headers[0].startsWith(QStringLiteral("Date: ")));
    EXPECT_EQ(headers[1], QStringLiteral("From: jana@example.test"));
    EXPECT_EQ(headers[2], QStringLiteral("To: klient@example.test"));
    EXPECT_EQ(headers[3], QStringLiteral("Message-ID: <11111111-2222-3333-4444-555555555555@morvanetolm>"));
    EXPECT_EQ(headers[4], QStringLiteral("Subject: Invoice F2025001"));
    EXPECT_EQ(headers[5], QStringLiteral("MIME-Version: 1.0"));
    EXPECT_EQ(headers[6], QStringLiteral("X-Mailer: FENNRO Tolm"));
    EXPECT_EQ(headers[7], QStringLiteral("Content-Type: text/plain; charset=UTF-8"));
    EXPECT_EQ(headers[8], QStringLiteral("Content-Transfer-Encoding: base64"));
    // The body ends in CRLF, which base64Lines itself does not add after its last line (see the
    // 57-byte case below).
    EXPECT_EQ(body, QByteArray("SGVsbG8=\r\n"));
}

TEST(MimeMessage, DateIsEnglishWithTheZoneOffset)
{
    const TimeZoneScope zone("Europe/Bratislava");
    // 08:00 UTC in January is 09:00 at +0100 in Bratislava's winter; 21:30:05 UTC in July is
    // 23:30:05 at +0200 in summer.
    EXPECT_EQ(mime::dateValue(QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC)),
              QStringLiteral("Mon, 05 Jan 2026 09:00:00 +0100"));
    EXPECT_EQ(mime::dateValue(QDateTime(QDate(2025, 7, 9), QTime(21, 30, 5), Qt::UTC)),
              QStringLiteral("Wed, 09 Jul 2025 23:30:05 +0200"));
}

TEST(MimeMessage, AttachmentMakesAMultipartWithTheTextAndThePdf)
{
    EmailMessage message;
    message.to = QStringLiteral("klient@example.test");
    message.subject = QStringLiteral("F2025001");
    message.body = QStringLiteral("Hello");
    message.pdfAttachment = QByteArray("%PDF-1.4 tiny");
    message.pdfFilename = QStringLiteral("F2025001.pdf");
    const QByteArray mime = buildMimeMessage(message, account(), fixedStamp());
    // Parts are separated by "--" plus the boundary and closed by the boundary with "--" after it;
    // the long Content-Type is folded onto a line starting with a blank.
    const QByteArray expectedTail =
        "Content-Type: multipart/mixed;\r\n boundary=\"MORVANETolm_0F1E2D3C4B5A69788796A5B4C3D2E1F0\"\r\n"
        "\r\n"
        "--MORVANETolm_0F1E2D3C4B5A69788796A5B4C3D2E1F0\r\n"
        "Content-Type: text/plain; charset=UTF-8\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "\r\n"
        "SGVsbG8=\r\n"
        "\r\n"
        "--MORVANETolm_0F1E2D3C4B5A69788796A5B4C3D2E1F0\r\n"
        "Content-Type: application/pdf; name=\"F2025001.pdf\"\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "Content-Disposition: attachment; filename=\"F2025001.pdf\"\r\n"
        "\r\n"
        "JVBERi0xLjQgdGlueQ==\r\n"
        "--MORVANETolm_0F1E2D3C4B5A69788796A5B4C3D2E1F0--\r\n";
    EXPECT_TRUE(mime.endsWith(expectedTail)) << mime.toStdString();
    EXPECT_FALSE(mime.contains("Bcc")) << "a blind copy is never named in the message";
}

TEST(MimeMessage, AttachmentNeedsAFileNameButAnEmptyNameStillAttaches)
{
    EmailMessage message;
    message.to = QStringLiteral("klient@example.test");
    message.pdfAttachment = QByteArray("%PDF");
    // pdfFilename not yet assigned: the PDF bytes alone do not attach.
    EXPECT_FALSE(buildMimeMessage(message, account(), fixedStamp()).contains("multipart"));
    // Assigning even an empty name attaches, with filename="".
    message.pdfFilename = QString();
    const QByteArray withEmptyName = buildMimeMessage(message, account(), fixedStamp());
    EXPECT_TRUE(withEmptyName.contains("multipart/mixed"));
    EXPECT_TRUE(withEmptyName.contains("filename=\"\"\r\n"));
}

TEST(MimeMessage, Base64LinesAreCutAt76Characters)
{
    EXPECT_EQ(mime::base64Lines(QByteArray()), QByteArray());
    // 57 bytes make exactly 76 base64 characters (57 / 3 × 4), a full line with no break after it.
    const QByteArray line57 = mime::base64Lines(QByteArray(57, 'a'));
    EXPECT_EQ(line57.size(), 76);
    EXPECT_FALSE(line57.contains("\r\n"));
    // One byte more spills into a second line of 4 characters with padding; split at LF, the first
    // part keeps its CR.
    const QByteArray lines58 = mime::base64Lines(QByteArray(58, 'a'));
    const QList<QByteArray> parts = lines58.split('\n');
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].size(), 77) << "76 characters and the CR";
    EXPECT_TRUE(parts[0].endsWith('\r'));
    EXPECT_EQ(parts[1], QByteArray("YQ=="));
}

// The text of encoded words and whether each one holds whole UTF-8 characters.
QString decodedWords(const QString &value, bool *wholeCharacters)
{
    QString text;
    *wholeCharacters = true;
    for (const QString &word : value.split(u' ', Qt::SkipEmptyParts)) {
        if (!word.startsWith(QStringLiteral("=?UTF-8?B?")) || !word.endsWith(QStringLiteral("?="))) {
            *wholeCharacters = false;
            return QStringLiteral("<not an encoded word: %1>").arg(word);
        }
        const QByteArray bytes = QByteArray::fromBase64(word.mid(10, word.size() - 12).toLatin1());
        // A fresh decoder per word, so a character split between two words shows as an error in
        // the word that starts mid-character.
        QStringDecoder utf8(QStringDecoder::Utf8);
        // Words are joined with nothing between them, so the blanks of the text must be inside the
        // encoded words.
        text += utf8.decode(bytes);
        if (utf8.hasError())
            *wholeCharacters = false;
    }
    return text;
}

TEST(MimeMessage, NonAsciiTextBecomesEncodedWordsOfWholeCharactersAndAsciiStaysAsItIs)
{
    // 9 is the length of "Subject: ", the text that goes before the first word on its line.
    EXPECT_EQ(mime::encodedText(QStringLiteral("Faktúra"), 9), QStringLiteral("=?UTF-8?B?RmFrdMO6cmE=?="));
    EXPECT_EQ(mime::encodedText(QStringLiteral("Invoice, March"), 9), QStringLiteral("Invoice, March"));
    struct Row {
        const char *name;
        QString text;
    };
    // An ASCII text that looks like an encoded word must itself be encoded, since decodedWords
    // would otherwise read it as one and get different text; 1200 'x's without a blank must still
    // be cut into words.
    const QList<Row> rows{
        {"two-byte letters", QString(60, u'č')},
        {"long subject", QStringLiteral("Faktúra F2026001 za grafické práce — ďakujeme! ").repeated(10)},
        {"four-byte characters", QStringLiteral("a😀").repeated(40)},
        {"three-byte characters", QStringLiteral("請求書").repeated(30)},
        {"looks like an encoded word", QStringLiteral("=?UTF-8?B?SGk=?=")},
        {"a run no line holds", QString(1200, u'x')},
    };
    for (const Row &row : rows) {
        const QString value = mime::encodedText(row.text, 9);
        const QStringList words = value.split(u' ');
        ASSERT_FALSE(words.isEmpty()) << row.name;
        // The first word shares its line with the header name.
        EXPECT_LE(9 + words.first().size(), mime::kFoldedLineLength) << row.name;
        for (const QString &word : words)
            EXPECT_LE(word.size(), mime::kMaxEncodedWordLength) << row.name << ": " << word.toStdString();
        bool whole = false;
        EXPECT_EQ(decodedWords(value, &whole), row.text) << row.name;
        EXPECT_TRUE(whole) << row.name << ": a word ends inside a character";
    }
}

TEST(MimeMessage, LongHeadersAreFoldedAtBlanksIntoShortLines)
{
    EmailMessage message;
    message.to = QStringLiteral("klient@example.test");
    message.subject = QStringLiteral("Invoice F2026001 for design work in March ").repeated(28).trimmed();
    message.pdfAttachment = QByteArray("%PDF");
    message.pdfFilename = QStringLiteral("Faktúra za grafické práce a ilustrácie ").repeated(6) + QStringLiteral(".pdf");
    const QByteArray mime =
        buildMimeMessage(message, account(QStringLiteral("Jana Nováková, grafické štúdio ").repeated(5)), fixedStamp());
    // The header block of the whole message ends where the first blank line is followed by a
    // boundary.
    const QByteArray head = mime.left(mime.indexOf("\r\n\r\n--"));
    // Every line, with its CR, fits kFoldedLineLength + 1; a continuation line never holds only
    // blanks.
    for (const QByteArray &line : mime.split('\n')) {
        EXPECT_LE(line.size(), mime::kFoldedLineLength + 1) << line.toStdString(); // with its CR
        EXPECT_FALSE(line.trimmed().isEmpty() && line.startsWith(' ')) << "a folded line holds text";
    }
    // Unfolding (removing each CR LF before a blank) gives the subject back whole.
    QString unfolded = QString::fromUtf8(head);
    // Folding only adds a CRLF before a blank already in the text, so this brings back the subject
    // exactly.
    unfolded.replace(QStringLiteral("\r\n "), QStringLiteral(" "));
    EXPECT_TRUE(unfolded.split(QStringLiteral("\r\n")).contains(QStringLiteral("Subject: ") + message.subject));
    // The file name in RFC 2231 continuations.
    EXPECT_TRUE(mime.contains("filename*0*=UTF-8''Fakt%C3%BAra")) << mime.toStdString();
    EXPECT_TRUE(mime.contains("filename*1*=")) << mime.toStdString();
}

TEST(MimeMessage, LineBreaksInSubjectAndSenderNameBecomeSpacesAndOtherControlsAreDropped)
{
    EmailMessage message;
    message.to = QStringLiteral("klient@example.test");
    // CR and LF each turn into a blank, as does the tab, giving "Invoice  Bcc" with two blanks;
    // NUL, ESC, DEL and U+009B go, while the printable "[31m" stays.
    message.subject = QStringLiteral("Invoice\r\nBcc: evil@example.test\tnow") + QChar(0) + QStringLiteral("\x1b[31m") +
                      QChar(0x7f) + QChar(0x9b) + QStringLiteral("!");
    const QByteArray mime = buildMimeMessage(
        message, account(QStringLiteral("Jana\nBcc: x@example.test") + QChar(0) + QStringLiteral("\x1b")), fixedStamp());
    const auto [headers, body] = split(mime);
    EXPECT_TRUE(headers.contains(QStringLiteral("Subject: Invoice  Bcc: evil@example.test now[31m!")))
        << headers.join(u'|').toStdString();
    // Kept inside the quoted name, the text after the line break cannot start a header of its own.
    EXPECT_TRUE(headers.contains(QStringLiteral("From: \"Jana Bcc: x@example.test\" <jana@example.test>")));
    for (const QString &header : headers)
        EXPECT_FALSE(header.startsWith(QStringLiteral("Bcc"))) << header.toStdString();
    // Every byte of the header block is CR, LF or at least 0x20; UTF-8 bytes of non-ASCII text are
    // above 0x7f and pass.
    for (const char c : mime.left(mime.indexOf("\r\n\r\n")))
        EXPECT_TRUE(c == '\r' || c == '\n' || uchar(c) >= 0x20) << "control " << int(c);

    // Line and paragraph separators go too, also from a text that ends up in encoded words.
    message.subject = QStringLiteral("Faktúra\u2028Bcc: evil@example.test\u2029!");
    const auto [encodedHeaders, encodedBody] =
        split(buildMimeMessage(message, account(QStringLiteral("Jána\u2029Nová\u2028")), fixedStamp()));
    bool whole = false;
    EXPECT_TRUE(encodedHeaders.contains(QStringLiteral("Subject: ") +
                                        mime::encodedText(QStringLiteral("FaktúraBcc: evil@example.test!"), 9)))
        << encodedHeaders.join(u'|').toStdString();
    for (const QString &header : encodedHeaders) {
        if (!header.startsWith(QStringLiteral("Subject: ")) && !header.startsWith(QStringLiteral("From: ")))
            continue;
        // The value after "Subject: " or "From: ", cut before " <" so the From address is left
        // out.
        const QString value = header.mid(header.indexOf(u' ') + 1).section(QStringLiteral(" <"), 0, 0);
        const QString text = decodedWords(value, &whole);
        EXPECT_TRUE(whole) << header.toStdString();
        EXPECT_FALSE(text.contains(u'\u2028') || text.contains(u'\u2029')) << header.toStdString();
    }
}

TEST(MimeMessage, SenderNameIsEncodedQuotedOrLeftAsItIs)
{
    struct Row {
        const char *name;
        QString displayName;
        QString expected;
    };
    // A name with a comma, or with a quote or backslash, is quoted and those two are escaped; a
    // name with non-ASCII letters becomes an encoded word with the address after it.
    const QList<Row> rows{
        {"no name", QString(), QStringLiteral("jana@example.test")},
        {"plain", QStringLiteral("Jana Novak"), QStringLiteral("Jana Novak <jana@example.test>")},
        {"comma is quoted", QStringLiteral("Studio Nine, s.r.o."),
         QStringLiteral("\"Studio Nine, s.r.o.\" <jana@example.test>")},
        {"quote and backslash escaped", QStringLiteral(R"(Jana "JN" \ Studio)"),
         QStringLiteral(R"("Jana \"JN\" \\ Studio" <jana@example.test>)")},
        {"accented is an encoded word", QStringLiteral("Jana Nováková, s.r.o."),
         QStringLiteral("=?UTF-8?B?SmFuYSBOb3bDoWtvdsOhLCBzLnIuby4=?= <jana@example.test>")},
    };
    for (const Row &row : rows)
        EXPECT_EQ(mime::senderValue(row.displayName, QStringLiteral("jana@example.test")), row.expected) << row.name;
}

TEST(MimeMessage, AttachmentNameIsMadeSafeAndNonAsciiNamesUseRfc2231)
{
    // Slash, double quote and backslash become '_', and CR and LF are removed, so "X: y" stays
    // inside the name.
    EXPECT_EQ(mime::safeFileName(QStringLiteral("F/2025/001\".pdf\r\nX: y")), QStringLiteral("F_2025_001_.pdfX: y"));
    EXPECT_EQ(mime::safeFileName(QStringLiteral("a\\b.pdf")), QStringLiteral("a_b.pdf"));
    EXPECT_EQ(mime::fileNameParameter("filename", QStringLiteral("F2025001.pdf")),
              QStringLiteral("filename=\"F2025001.pdf\""));
    // A non-ASCII name uses the RFC 2231 form name*=UTF-8''…, percent-encoding ú and the blank.
    EXPECT_EQ(mime::fileNameParameter("name", QStringLiteral("Faktúra 7.pdf")),
              QStringLiteral("name*=UTF-8''Fakt%C3%BAra%207.pdf"));
}

TEST(MimeMessage, OnlyOnePlainAddressIsAccepted)
{
    struct Row {
        QString address;
        bool accepted;
    };
    // An accented local part and domain are accepted; empty text, any whitespace or control
    // character, a comma or angle brackets make it fail.
    const QList<Row> rows{
        {QStringLiteral("klient@example.test"), true},
        {QStringLiteral("ján.novák@príklad.sk"), true},
        {QString(), false},
        {QStringLiteral("a@example.test\r\nRCPT TO:<b@example.test>"), false},
        {QStringLiteral("a@example.test\nBcc: b@example.test"), false},
        {QStringLiteral("a@example.test b@example.test"), false},
        {QStringLiteral(" a@example.test"), false},
        {QStringLiteral("a@example.test,b@example.test"), false},
        {QStringLiteral("Jana <a@example.test>"), false},
        {QStringLiteral("a@example.test>"), false},
        {QStringLiteral("a@example.test\tx"), false},
        {QStringLiteral("a@example.test") + QChar(0), false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(isSingleEmailAddress(row.address), row.accepted) << row.address.toStdString();
}
