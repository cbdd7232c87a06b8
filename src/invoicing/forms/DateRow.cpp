/*
 * A caption and a QDateEdit in one row. dateEdited reports only user changes, because setDate
 * raises m_showing around its programmatic update and the dateChanged handler stays silent while
 * it is set.
 */
#include "invoicing/forms/DateRow.h"

#include "ui/FormPartsWidget.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLocale>

namespace tolm {

DateRow::DateRow(const QString &label, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_caption = formRowCaption(label, this);
    row->addWidget(m_caption);
    m_field = new QDateEdit(this);
    m_field->setCalendarPopup(true);
    // The locale's short form, but always with the whole year: a two-digit year cannot be typed safely.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // For example "d.M.yy" becomes "d.M.yyyy"; a format that already holds "yyyy" is left alone.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    m_field->setDisplayFormat(format);
    m_field->setMinimumWidth(120);
    row->addWidget(m_field);
    row->addStretch(1);
    connect(m_field, &QDateEdit::dateChanged, this, [this](const QDate &date) {
        if (!m_showing)
            emit dateEdited(date);
    });
}

QDate DateRow::date() const
{
    return m_field->date();
}

void DateRow::setDate(const QDate &date)
{
    // An unchanged date is not set again, so m_showing is raised only for a real change.
    if (date == m_field->date())
        return;
    m_showing = true;
    m_field->setDate(date);
    m_showing = false;
}

} // namespace tolm
