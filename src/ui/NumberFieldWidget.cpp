/*
 * Shows and reads numbers in the user's locale, with a C-locale fallback when reading. Typing is
 * parsed on each user edit and sent through valueEdited. The stored number lives in m_value, which
 * showValue sets and focusOutEvent writes back into the text, so text that did not parse is
 * replaced once focus leaves. showValue leaves the text alone while the field has focus, so an
 * outside update never overwrites what the user is typing.
 */
#include "ui/NumberFieldWidget.h"

#include "ui/FormPartsWidget.h"

#include <QLocale>

#include <cmath>

namespace tolm {

NumberFieldWidget::NumberFieldWidget(int minDecimals, int maxDecimals, QWidget *parent)
    : QLineEdit(parent), m_minDecimals(minDecimals), m_maxDecimals(maxDecimals)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setStyleSheet(formFieldCss());
    // textEdited fires only for the user's edits, not for setText, so showValue and focusOutEvent
    // never send valueEdited back.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.trimmed().isEmpty()) {
            emit valueEdited(std::nullopt);
            return;
        }
        // Text that does not parse, such as "1,2x", sends nothing and leaves the stored number as
        // it was.
        if (const auto value = parse(text))
            emit valueEdited(value);
    });
}

std::optional<double> NumberFieldWidget::parse(const QString &text)
{
    const QLocale locale;
    bool ok = false;
    const QString trimmed = text.trimmed();
    double value = locale.toDouble(trimmed, &ok);
    if (!ok) // a point typed in a locale with a decimal comma still reads
        value = QLocale::c().toDouble(trimmed, &ok);
    // Infinities and NaN are turned away even when the locale reads them.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString NumberFieldWidget::textFor(double value) const
{
    const QLocale locale;
    // A negative maxDecimals is written with six decimals and then trimmed.
    const int most = m_maxDecimals < 0 ? 6 : m_maxDecimals;
    QString text = locale.toString(value, 'f', most);
    const QChar point = locale.decimalPoint().at(0);
    if (text.contains(point)) {
        int keep = int(text.size());
        const int pointAt = int(text.indexOf(point));
        // Trailing zeros go but minDecimals stay: 2.5 with min 1, max 3 gives "2.500", then "2.5".
        while (keep > pointAt + 1 + m_minDecimals && text.at(keep - 1) == u'0')
            --keep;
        // A bare point goes too: 3 with min 0 gives "3.000", then "3.", then "3".
        if (keep == pointAt + 1)
            --keep;
        text.truncate(keep);
    }
    text.remove(locale.groupSeparator());
    // A small negative value rounded to zero, for example -0.0001 with two decimals, reads "-0.00"
    // and trims to "-0"; it shows as "0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

void NumberFieldWidget::showValue(std::optional<double> value)
{
    // The number is stored even while the user types, so the next focus loss shows the latest
    // stored value.
    m_value = value;
    if (hasFocus())
        return;
    const QString text = value ? textFor(*value) : QString();
    // Same text means no setText, so the cursor and undo history stay put.
    if (text != this->text())
        setText(text);
}

void NumberFieldWidget::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Puts the stored number back, or clears the field when there is none, replacing any text that
    // never parsed.
    const QString text = m_value ? textFor(*m_value) : QString();
    if (text != this->text())
        setText(text);
}

} // namespace tolm
