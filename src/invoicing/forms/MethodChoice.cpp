/*
 * Maps the stored text of a delivery or payment method to the picker's segments and back. presets
 * and choices give the fixed Slovak texts, then the custom segment. selection compares a stored
 * text with the presets after NFC composition, and isPreset and applySelection build on it, so a
 * preset stored in decomposed form still selects its segment.
 */
#include "invoicing/forms/MethodChoice.h"

#include "model/NormalizedText.h"

namespace tolm {

QStringList MethodChoice::presets(MethodKind kind)
{
    if (kind == MethodKind::delivery)
        return {QStringLiteral("Elektronicky"), QStringLiteral("Osobne"), QStringLiteral("Poštou")};
    return {QStringLiteral("Bankový prevod"), QStringLiteral("Hotovosť"), QStringLiteral("PayPal")};
}

QStringList MethodChoice::choices(MethodKind kind)
{
    return presets(kind) << customChoice();
}

QString MethodChoice::caption(const QString &choice)
{
    // The stored Slovak texts are the keys of their captions.
    static const char *const captions[] = {QT_TR_NOOP("Elektronicky"),   QT_TR_NOOP("Osobne"),   QT_TR_NOOP("Poštou"),
                                           QT_TR_NOOP("Bankový prevod"), QT_TR_NOOP("Hotovosť"), QT_TR_NOOP("PayPal"),
                                           QT_TR_NOOP("Vlastné")};
    // The Slovak text serves as the translation key, so any choice outside this list, such as a
    // custom text, comes back unchanged.
    for (const char *text : captions) {
        if (choice == QString::fromUtf8(text))
            return tr(text);
    }
    return choice;
}

QString MethodChoice::customPlaceholder(MethodKind kind)
{
    return kind == MethodKind::delivery ? tr("Vlastný spôsob dodania…") : tr("Vlastný spôsob platby…");
}

QString MethodChoice::selection(MethodKind kind, const QString &value)
{
    const QString composed = toNfc(value);
    for (const QString &preset : presets(kind)) {
        if (composed == toNfc(preset))
            return preset;
    }
    return customChoice();
}

bool MethodChoice::isPreset(MethodKind kind, const QString &value)
{
    return selection(kind, value) != customChoice();
}

QString MethodChoice::applySelection(MethodKind kind, const QString &value, const QString &chosen)
{
    // Choosing the custom segment while a preset is stored clears the text so the field opens
    // empty; a custom text already stored is kept.
    if (chosen == customChoice())
        return isPreset(kind, value) ? QString() : value;
    return chosen;
}

} // namespace tolm
