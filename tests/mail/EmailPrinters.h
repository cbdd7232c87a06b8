/*
 * Lets gtest print an SmtpError in failure messages as its description text.
 */
#pragma once

#include "invoicing/QStringPrinting.h"
#include "mail/SmtpError.h"

namespace tolm {

inline void PrintTo(const SmtpError &error, std::ostream *os)
{
    *os << error.description().toStdString();
}

} // namespace tolm
