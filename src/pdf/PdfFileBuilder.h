#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace tolm {

// Appends a number the way PDF writes it: no exponent, at most four decimals, no trailing zeros.
void appendPdfNumber(QByteArray &out, double value);

// A moment as PDF writes dates: "D:20250314093000+01'00'", in the moment's own offset from UTC.
QByteArray pdfDateText(const QDateTime &time);

// The bytes of a PDF data stream deflated for a /FlateDecode filter.
QByteArray deflatePdfStream(const QByteArray &data);

// Assembles a PDF file object by object: numbers are handed out first (objects refer to each other
// before they are written), bodies are written in any order, and finish() adds the cross-reference
// table and the trailer.
class PdfFileBuilder {
public:
    PdfFileBuilder();

    int reserveObject();
    // "<number> 0 obj", the body, "endobj".
    void writeObject(int number, const QByteArray &body);
    // A stream object: `dictionary` holds the entries (without << >> and without /Length).
    void writeStream(int number, const QByteArray &dictionary, const QByteArray &data);

    // The whole file; every reserved object must have been written.
    QByteArray finish(int catalog, int info);

private:
    void beginObject(int number);

    QByteArray m_out;
    QList<qsizetype> m_offsets; // by object number - 1
};

} // namespace tolm
