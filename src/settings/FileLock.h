#pragma once
// An exclusive lock between processes on one file: flock on "<file>.lock" beside it, held
// while the object lives. Copies of the program take it around each read-merge-write of a
// settings or lesson file, so that no copy saves over what another has just written.

#include <string>

class FileLock {
  public:
    // Waits at most kLockWait for the lock; without it (a copy that hangs holding it, a
    // folder without write access) the caller goes on unlocked, which is said on stdout.
    explicit FileLock(const std::string& datei);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};
