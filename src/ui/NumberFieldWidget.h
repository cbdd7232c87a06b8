#pragma once

#include <QLineEdit>

#include <optional>

namespace tolm {

// A field for a number in the user's locale (a comma or a point as the locale has it). Typing sends
// the number as soon as the text reads as one; text that does not read changes nothing, and when the
// field loses focus it shows the stored number again. An emptied field sends absent.
class NumberFieldWidget : public QLineEdit {
    Q_OBJECT
public:
    // Shown with at least `minDecimals` and at most `maxDecimals` decimals (-1: as many as it has).
    NumberFieldWidget(int minDecimals, int maxDecimals, QWidget *parent = nullptr);

    // Shows a stored number, unless the user is typing in the field.
    void showValue(std::optional<double> value);
    std::optional<double> shownValue() const { return m_value; }
    // The text of a number as the field writes it.
    QString textFor(double value) const;
    // The number a text reads as in the current locale (absent when it does not).
    static std::optional<double> parse(const QString &text);

signals:
    void valueEdited(std::optional<double> value);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_minDecimals;
    int m_maxDecimals;
    std::optional<double> m_value;
};

} // namespace tolm
