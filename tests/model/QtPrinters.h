/*
 * Overloads of PrintTo, one per Qt type, each writing a text form of the value to the given
 * stream: strings in double quotes, colours as hex with alpha, date-times as ISO text with
 * milliseconds, UUIDs in their string form, and variants as type name followed by the value in
 * parentheses.
 */
#pragma once

// Lets GoogleTest print Qt values readably in failure messages.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
// HexArgb puts alpha first, so two colours that differ only in transparency print differently.
inline void PrintTo(const QColor &color, std::ostream *out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}
inline void PrintTo(const QDateTime &date, std::ostream *out)
{
    *out << date.toString(Qt::ISODateWithMs).toStdString();
}
inline void PrintTo(const QUuid &id, std::ostream *out)
{
    *out << id.toString().toStdString();
}
inline void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}
