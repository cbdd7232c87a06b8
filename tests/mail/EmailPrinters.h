#pragma once

#include "invoicing/QStringPrinting.h"
#include "invoicing/list/SmtpError.h"

namespace tolm {

inline void PrintTo(const SmtpError &error, std::ostream *os)
{
    *os << error.description().toStdString();
}

} // namespace tolm
