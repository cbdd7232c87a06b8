#include "InvoicePdfSupport.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace tolm::test {

std::shared_ptr<Invoice> studioInvoice(const QString &language)
{
    Invoice::Fields fields;
    fields.typeRaw = QStringLiteral("invoice");
    fields.number = QStringLiteral("F2024017");
    fields.issueDate = QDateTime(QDate(2024, 3, 12), QTime(10, 0));
    fields.deliveryDate = QDateTime(QDate(2024, 3, 11), QTime(10, 0));
    fields.dueDate = QDateTime(QDate(2024, 3, 26), QTime(10, 0));
    fields.sellerName = QStringLiteral("Štúdio Ďurčo s.r.o.");
    fields.sellerAddress = QStringLiteral("Šancová 42, Bratislava, 831 04");
    fields.sellerCountry = QStringLiteral("Slovensko");
    fields.sellerICO = QStringLiteral("51234567");
    fields.sellerDIC = QStringLiteral("2120987654");
    fields.sellerICDPH = QStringLiteral("SK2120987654");
    fields.sellerIBAN = QStringLiteral("SK31 1200 0000 1987 4263 7541");
    fields.sellerSWIFT = QStringLiteral("TATRSKBX");
    fields.sellerPhone = QStringLiteral("+421 905 123 456");
    fields.sellerEmail = QStringLiteral("studio@durco.sk");
    fields.sellerWeb = QStringLiteral("durco.sk");
    fields.sellerRegister =
        QStringLiteral("Zapísaná v Obchodnom registri Mestského súdu Bratislava III, oddiel Sro, vložka č. 145678/B");
    fields.buyerName = QStringLiteral("Mgr. Jana Kováčová");
    fields.buyerCompany = QStringLiteral("Kaviareň Žltá ruža s.r.o.");
    fields.buyerAddress = QStringLiteral("Hlavná 18, Košice, 040 01");
    fields.buyerCountry = QStringLiteral("SK");
    fields.buyerICO = QStringLiteral("47654321");
    fields.buyerDIC = QStringLiteral("2023456789");
    fields.buyerICDPH = QStringLiteral("SK2023456789");
    fields.isVatPayer = true;
    fields.vatRate = 20;
    fields.currency = QStringLiteral("EUR");
    fields.paymentMethod = QStringLiteral("Bankový prevod");
    fields.deliveryMethod = QStringLiteral("Elektronicky");
    fields.variableSymbol = QStringLiteral("2024017");
    fields.notes = QStringLiteral("Ďakujeme za spoluprácu. Zdrojové súbory odovzdáme po úhrade faktúry.");
    fields.invoiceLanguage = language;

    std::shared_ptr<Invoice> invoice = Invoice::create(fields);
    setLines(*invoice,
             {
                 headingLine(QStringLiteral("Vizuálna identita")),
                 itemLine(QStringLiteral("Návrh loga a logomanuálu"), 1, QStringLiteral("ks"), 1200),
                 itemLine(QStringLiteral("Tlačoviny — vizitky, menu, plagáty"), 14.5, QStringLiteral("hod."), 45),
                 headingLine(QStringLiteral("Video")),
                 itemLine(QStringLiteral("Strih reklamného spotu 30 s"), 12, QStringLiteral("hod."), 55),
                 itemLine(QStringLiteral("Licencia hudby"), 1, QStringLiteral("ks"), 89.9, 10.5),
             });
    return invoice;
}

QString keepSample(const QString &fileName, const QByteArray &pdf)
{
    const QString path = QDir(artifactsDir(QStringLiteral("invoices"))).filePath(fileName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(pdf);
    return path;
}

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList pageRange(int page)
{
    if (page <= 0)
        return {};
    return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)};
}

} // namespace

QString pdfText(const QString &file, int page)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("text.txt"));
    runProgram(QStringLiteral("pdftotext"), pageRange(page) + QStringList{QStringLiteral("-layout"), file, out});
    return QString::fromUtf8(readAll(out));
}

QList<PdfWord> pdfWords(const QString &file, int page)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("words.html"));
    runProgram(QStringLiteral("pdftotext"), pageRange(page) + QStringList{QStringLiteral("-bbox"), file, out});
    QList<PdfWord> words;
    QXmlStreamReader xml(readAll(out));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const double x0 = a.value(QLatin1String("xMin")).toDouble();
        const double y0 = a.value(QLatin1String("yMin")).toDouble();
        const double x1 = a.value(QLatin1String("xMax")).toDouble();
        const double y1 = a.value(QLatin1String("yMax")).toDouble();
        words.append({xml.readElementText(), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
    }
    return words;
}

const PdfWord *findWord(const QList<PdfWord> &words, const QString &text)
{
    for (const PdfWord &word : words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

int pdfPageCount(const QString &file)
{
    QByteArray info;
    runProgram(QStringLiteral("pdfinfo"), {file}, &info);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfPageSize(const QString &file)
{
    QByteArray info;
    runProgram(QStringLiteral("pdfinfo"), {file}, &info);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(QString::fromUtf8(info));
    return match.captured(1).trimmed();
}

QStringList fontsNotEmbedded(const QString &file, QStringList *all)
{
    QByteArray listing;
    runProgram(QStringLiteral("pdffonts"), {file}, &listing);
    QStringList missing;
    const QStringList lines = QString::fromUtf8(listing).split(u'\n');
    // Columns: name, type (may hold spaces), encoding, emb, sub, uni, object, generation.
    static const QRegularExpression row(
        QStringLiteral("^(\\S+)\\s+.*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString &line : lines.mid(2)) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch())
            continue;
        if (all)
            all->append(match.captured(1));
        if (match.captured(2) != QLatin1String("yes"))
            missing.append(match.captured(1));
    }
    return missing;
}

QList<QByteArray> decodeQrCodes(const QString &file, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runProgram(QStringLiteral("pdftoppm"),
               pageRange(page) + QStringList{QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), file, prefix});
    QByteArray output;
    const int code = runProgram(QStringLiteral("zbarimg"),
                                {QStringLiteral("--nodbus"), QStringLiteral("--raw"), QStringLiteral("-q"),
                                 QStringLiteral("-Sbinary"), prefix + QStringLiteral(".png")},
                                &output);
    if (code != 0 || output.isEmpty())
        return {};
    // One symbol per run in binary mode; zbarimg ends it with a line feed of its own.
    if (output.endsWith('\n'))
        output.chop(1);
    return {output};
}

bool havePdfTools()
{
    for (const char *tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm", "zbarimg"}) {
        if (!haveProgram(QString::fromLatin1(tool)))
            return false;
    }
    return true;
}

} // namespace tolm::test
