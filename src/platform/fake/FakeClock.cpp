/*
 * Steps the fake clock by seconds rounded to the nearest millisecond: 1.5004 s adds 1500 ms.
 */
#include "platform/fake/FakeClock.h"

#include <cmath>

namespace tolm {

FakeClock::FakeClock(QDateTime start) : m_now(std::move(start)) {}

void FakeClock::advance(double seconds) { m_now = m_now.addMSecs(std::llround(seconds * 1000.0)); }

} // namespace tolm
