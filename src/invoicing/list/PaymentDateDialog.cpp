/*
 * Builds the payment-date dialog: a headline, a captioned date field capped at today, and Cancel
 * and confirm buttons. Confirming emits chosen with the field's day, while cancelling only
 * rejects. ask wraps construction in a self-deleting, non-blocking open.
 */
#include "invoicing/list/PaymentDateDialog.h"

#include "ui/FormPartsWidget.h"
#include "ui/LabelWidget.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

PaymentDateDialog::PaymentDateDialog(const QDate &start, const QDate &today, const QString &confirmText,
                                     QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Dátum úhrady"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(14);
    column->addWidget(makeLabel(tr("Kedy prišla platba za doklad?"), style::font(style::Text::Headline),
                                palette().color(QPalette::WindowText), this));

    auto *row = new QHBoxLayout;
    row->addWidget(formRowCaption(tr("Dátum úhrady"), this, 110));
    m_date = new QDateEdit(this);
    m_date->setCalendarPopup(true);
    // The locale's short format gets a four-digit year, e.g. "d. M. yy" becomes "d. M. yyyy"; a
    // format that already has yyyy is left as it is.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    m_date->setDisplayFormat(format);
    // A payment that has come cannot lie in the future.
    m_date->setMaximumDate(today);
    // A start after today, or an invalid one, falls back to today; e.g. a start of tomorrow opens
    // on today.
    m_date->setDate(start.isValid() && start <= today ? start : today);
    m_date->setMinimumWidth(130);
    row->addWidget(m_date);
    row->addStretch(1);
    column->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(tr("Zrušiť"), this);
    m_cancel->setStyleSheet(style::borderedButtonCss());
    // Cancel is not auto-default, so Enter triggers the default confirm button.
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    m_confirm = new QPushButton(confirmText, this);
    m_confirm->setStyleSheet(style::prominentButtonCss());
    m_confirm->setDefault(true);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_confirm, &QPushButton::clicked, this, [this] {
        // The day is read before accept(), and chosen follows accept, so handlers of accepted and
        // finished run before chosen.
        const QDate day = m_date->date();
        accept();
        emit chosen(day);
    });
}

PaymentDateDialog *PaymentDateDialog::ask(QWidget *parent, const QDate &start, const QDate &today,
                                          const QString &confirmText)
{
    auto *dialog = new PaymentDateDialog(start, today, confirmText, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Without a parent there is no window to block, so the whole application is blocked instead.
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->open();
    return dialog;
}

} // namespace tolm
