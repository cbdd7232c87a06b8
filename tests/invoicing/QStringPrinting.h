#pragma once

#include <QString>

#include <ostream>

// Lets failing expectations show texts as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
