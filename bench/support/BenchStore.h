#pragma once

#include <QDateTime>
#include <QString>

namespace tolm::bench {

// A store at the size of several years of heavy use, built once per benchmark program in a folder
// removed at exit: 2,000 projects, 100,000 sessions over two years, 500 clients and 5,000 documents.
inline constexpr int kProjects = 2000;
inline constexpr int kSessions = 100000;
inline constexpr int kClients = 500;
inline constexpr int kDocuments = 5000;
inline constexpr int kDays = 730;

// The first day of the sessions (midnight UTC, 1 January 2024).
const QDateTime &firstDay();
// The store file, built on first use.
const QString &storePath();

} // namespace tolm::bench
