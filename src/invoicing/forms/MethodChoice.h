#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tolm {

// The two free-text methods of a document: how it is delivered and how it is paid. Each offers three
// preset texts and any other text of the user's (the custom method). A preset is always stored as its
// Slovak text, whatever the interface language; only its caption on screen is translated.
enum class MethodKind { delivery, payment };

class MethodChoice {
    Q_DECLARE_TR_FUNCTIONS(MethodChoice)
public:
    // The preset texts in display order: "Elektronicky", "Osobne", "Poštou"; "Bankový prevod",
    // "Hotovosť", "PayPal".
    static QStringList presets(MethodKind kind);
    // The segments of the picker: the presets, then "Vlastné" (stored texts, untranslated).
    static QStringList choices(MethodKind kind);
    static QString customChoice() { return QStringLiteral("Vlastné"); }
    // The caption of a segment in the interface language.
    static QString caption(const QString &choice);
    // The placeholder of the custom text field.
    static QString customPlaceholder(MethodKind kind);

    // The segment a stored text selects: the preset it equals (exactly, canonically equivalent
    // Unicode forms counting as equal), else "Vlastné" (the empty text included).
    static QString selection(MethodKind kind, const QString &value);
    // True when the stored text is one of the presets (the custom field is then hidden).
    static bool isPreset(MethodKind kind, const QString &value);
    // The stored text after a segment is chosen: the preset itself; for "Vlastné" the empty text
    // when a preset was stored, the custom text unchanged otherwise.
    static QString applySelection(MethodKind kind, const QString &value, const QString &chosen);
};

} // namespace tolm
