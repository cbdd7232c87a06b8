/*
 * Index-based form of the method choice. The presets come first, and the custom segment comes
 * last, at an index equal to the number of presets. The tables hold the Slovak texts, marked for
 * translation under the MethodChoices context. texts turns a table into either the stored texts or
 * their captions. Selection compares stored texts in NFC form, and applyMethodSelection maps a
 * segment index back to the text to store.
 */
#include "invoicing/forms/MethodChoices.h"

#include "model/NormalizedText.h"

#include <QCoreApplication>

namespace tolm {

namespace {

const char *const kDeliveryPresets[] = {QT_TRANSLATE_NOOP("MethodChoices", "Elektronicky"),
                                        QT_TRANSLATE_NOOP("MethodChoices", "Osobne"),
                                        QT_TRANSLATE_NOOP("MethodChoices", "Poštou")};
const char *const kPaymentPresets[] = {QT_TRANSLATE_NOOP("MethodChoices", "Bankový prevod"),
                                       QT_TRANSLATE_NOOP("MethodChoices", "Hotovosť"),
                                       QT_TRANSLATE_NOOP("MethodChoices", "PayPal")};

// N is deduced from the array, so both three-entry tables work without a separate count.
template <std::size_t N> QStringList texts(const char *const (&presets)[N], bool translated)
{
    QStringList list;
    for (const char *preset : presets)
        list.append(translated ? QCoreApplication::translate("MethodChoices", preset) : QString::fromUtf8(preset));
    return list;
}

} // namespace

QStringList methodPresets(MethodKind kind)
{
    return kind == MethodKind::delivery ? texts(kDeliveryPresets, false) : texts(kPaymentPresets, false);
}

QStringList methodSegmentCaptions(MethodKind kind)
{
    QStringList captions = kind == MethodKind::delivery ? texts(kDeliveryPresets, true) : texts(kPaymentPresets, true);
    captions.append(QCoreApplication::translate("MethodChoices", "Vlastné"));
    return captions;
}

QString customMethodPlaceholder(MethodKind kind)
{
    return kind == MethodKind::delivery ? QCoreApplication::translate("MethodChoices", "Vlastný spôsob dodania…")
                                        : QCoreApplication::translate("MethodChoices", "Vlastný spôsob platby…");
}

int methodSelection(MethodKind kind, const QString &value)
{
    const QStringList presets = methodPresets(kind);
    const QString composed = toNfc(value);
    for (qsizetype i = 0; i < presets.size(); ++i) {
        if (toNfc(presets.at(i)) == composed)
            return static_cast<int>(i);
    }
    // No match, including the empty text, falls through to the custom segment; with three presets
    // that is index 3.
    return static_cast<int>(presets.size());
}

bool isPresetMethod(MethodKind kind, const QString &value)
{
    return methodSelection(kind, value) < methodPresets(kind).size();
}

QString applyMethodSelection(MethodKind kind, int segment, const QString &current)
{
    const QStringList presets = methodPresets(kind);
    // Any other index, negative or past the presets, acts as the custom segment: a stored preset
    // is cleared, and a custom text is kept.
    if (segment >= 0 && segment < presets.size())
        return presets.at(segment);
    return isPresetMethod(kind, current) ? QString() : current;
}

} // namespace tolm
