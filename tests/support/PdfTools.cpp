#include "support/PdfTools.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace tolm::test {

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

QImage renderPdfPage(const QString &file, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runProgram(QStringLiteral("pdftoppm"),
               pageRange(page) + QStringList{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), file, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

QString pdfProducer(const QString &file)
{
    QByteArray info;
    runProgram(QStringLiteral("pdfinfo"), {file}, &info);
    static const QRegularExpression producer(QStringLiteral("^Producer:\\s*(.*)$"), QRegularExpression::MultilineOption);
    return producer.match(QString::fromUtf8(info)).captured(1).trimmed();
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
