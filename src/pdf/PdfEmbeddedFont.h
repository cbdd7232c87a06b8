#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QRawFont>
#include <QString>

#include <memory>

struct hb_face_t;

namespace tolm {

// The PostScript name of a face (name table entry 6), as PDF writers put it in /BaseFont.
QString fontPostScriptName(const QRawFont &font);

// What a document embeds of one face: the glyphs it drew (and those they are built from), glyph
// numbers kept, so text can be written with the face's own glyph numbers before the subset is known.
struct PdfFontSubset {
    QByteArray tag;          // six capital letters naming the subset, as in "ABCDEF+Name"
    QByteArray fontFile;     // the TrueType program, deflated
    qsizetype fontLength = 0; // its length before deflating
    QByteArray cidSet;       // a bit for every glyph number the program holds, deflated
    QByteArray widths;       // the entries of the /W array, in thousandths of the em
};

// A TrueType face that documents embed, read once and kept for the life of the process with the
// subsets made of it, so that a document drawn again with the same glyphs reuses its subset.
class PdfFontFace {
public:
    // The face of a glyph run, shared by every document; null when it cannot be embedded as a TrueType
    // subset (a face with CFF outlines, a face whose licence forbids embedding).
    static std::shared_ptr<const PdfFontFace> of(const QRawFont &font);

    PdfFontFace(const PdfFontFace &) = delete;
    PdfFontFace &operator=(const PdfFontFace &) = delete;
    ~PdfFontFace();

    // Measures in thousandths of the em, as a font descriptor states them.
    struct Metrics {
        QByteArray postScriptName;
        double ascent = 0;
        double descent = 0;
        double capHeight = 0;
        double italicAngle = 0;
        double stemV = 0;
        double box[4] = {0, 0, 0, 0};
        int weightClass = 400;
    };
    const Metrics &metrics() const { return m_metrics; }
    // A glyph's advance width in thousandths of the em.
    double advance(quint32 glyph) const;

    // The subset holding these glyphs (sorted, without repeats); null when it could not be made.
    std::shared_ptr<const PdfFontSubset> subset(const QList<quint32> &glyphs) const;

private:
    PdfFontFace() = default;

    QHash<quint32, QByteArray> m_tables;
    hb_face_t *m_face = nullptr;
    hb_face_t *m_prepared = nullptr;
    double m_unitsPerEm = 1000;
    int m_horizontalMetrics = 0;
    Metrics m_metrics;
    mutable QMutex m_mutex;
    mutable QHash<QList<quint32>, std::shared_ptr<const PdfFontSubset>> m_subsets;
};

} // namespace tolm
