#pragma once

namespace tolm::test {

// A disk that can fill up: while an instance lives, SQLite files opened in this process go through a
// layer over the system's own file access whose writes fail with "database or disk is full" whenever
// setFull(true) is in force. The layer also counts the lock requests that found a file locked by
// another connection. Only files opened after the instance was made are affected. One instance at a
// time.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    void setFull(bool full);
    // Writes refused since the instance was made.
    int refusedWrites() const;
    // Lock requests that found the file locked by another connection, since the instance was made.
    int busyLocks() const;
};

} // namespace tolm::test
