/*
 * Formats numbers and dates as PDF text, deflates stream data, and assembles a PDF file in one
 * growing byte buffer. PdfFileBuilder records each object's starting byte offset by object number,
 * which finish() turns into the cross-reference table and trailer. A number must come from
 * reserveObject() before writeObject() or writeStream() uses it, and every reserved number must be
 * written before finish(). finish() moves the buffer out, so the builder is spent afterwards.
 */
#include "pdf/PdfFileBuilder.h"

#include <zlib.h>

#include <charconv>
#include <cmath>

namespace tolm {

void appendPdfNumber(QByteArray &out, double value)
{
    // Rounding to four decimals first lets near-integers take the integer branch: 2.99999 rounds
    // to 3 and is written as "3".
    const double rounded = std::round(value * 10000) / 10000;
    char buffer[64];
    if (std::abs(rounded - std::round(rounded)) < 1e-9) {
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(std::llround(rounded)));
        out.append(buffer, end - buffer);
        return;
    }
    // Fixed notation never uses an exponent. For 0.5 it gives "0.5000", and trimming the zeros
    // leaves "0.5". The value here is at least about 1e-4 from any integer, so some decimal digit
    // is nonzero and the trim never reaches the point.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 4);
    while (end[-1] == '0')
        --end;
    out.append(buffer, end - buffer);
}

QByteArray pdfDateText(const QDateTime &time)
{
    // The offset comes in seconds and is turned into minutes. For example, -19800 seconds is -330
    // minutes, which gives "-05'30'".
    const int offset = time.offsetFromUtc() / 60;
    const int magnitude = std::abs(offset);
    return QStringLiteral("D:%1%2%3'%4'")
        .arg(time.toString(QStringLiteral("yyyyMMddHHmmss")))
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

QByteArray deflatePdfStream(const QByteArray &data)
{
    // compressBound gives the worst-case output size; compress2 lowers `size` to the bytes
    // actually written. Any zlib failure yields empty bytes.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
                  uLong(data.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

PdfFileBuilder::PdfFileBuilder()
{
    // A comment of bytes above 127 tells transfer programs that the file is binary.
    m_out = QByteArrayLiteral("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFileBuilder::reserveObject()
{
    // Object numbers start at 1, so the new number equals the list's new size. The -1 marks the
    // object as reserved but not yet written, which finish() asserts against.
    m_offsets.append(-1);
    return int(m_offsets.size());
}

void PdfFileBuilder::beginObject(int number)
{
    // This is the byte offset of "N 0 obj", which the cross-reference table must point to.
    m_offsets[number - 1] = m_out.size();
    m_out.append(QByteArray::number(number));
    m_out.append(" 0 obj\n");
}

void PdfFileBuilder::writeObject(int number, const QByteArray &body)
{
    beginObject(number);
    m_out.append(body);
    m_out.append("\nendobj\n");
}

void PdfFileBuilder::writeStream(int number, const QByteArray &dictionary, const QByteArray &data)
{
    beginObject(number);
    m_out.append("<<");
    m_out.append(dictionary);
    m_out.append(" /Length ");
    m_out.append(QByteArray::number(data.size()));
    m_out.append(">>\nstream\n");
    m_out.append(data);
    m_out.append("\nendstream\nendobj\n");
}

QByteArray PdfFileBuilder::finish(int catalog, int info)
{
    // startxref must give the offset of the "xref" keyword, so it is taken before anything is
    // appended.
    const qsizetype xref = m_out.size();
    m_out.append("xref\n0 ");
    m_out.append(QByteArray::number(m_offsets.size() + 1));
    // Object 0 is the head of the free list. Each entry is exactly twenty bytes, so the space
    // before the newline is required.
    m_out.append("\n0000000000 65535 f \n");
    for (const qsizetype offset : std::as_const(m_offsets)) {
        Q_ASSERT(offset >= 0);
        m_out.append(QByteArray::number(offset).rightJustified(10, '0'));
        m_out.append(" 00000 n \n");
    }
    m_out.append("trailer\n<< /Size ");
    m_out.append(QByteArray::number(m_offsets.size() + 1));
    m_out.append(" /Root ");
    m_out.append(QByteArray::number(catalog));
    m_out.append(" 0 R /Info ");
    m_out.append(QByteArray::number(info));
    m_out.append(" 0 R >>\nstartxref\n");
    m_out.append(QByteArray::number(xref));
    m_out.append("\n%%EOF\n");
    return std::move(m_out);
}

} // namespace tolm
