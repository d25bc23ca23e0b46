#include "settings/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "data/Files.h"
#include "platform/Diagnostics.h"

namespace {
// As long as the program waits for anything: a lock held longer belongs to a copy that
// hangs, and saving unlocked beats never saving.
constexpr auto kLockWait = std::chrono::milliseconds(2000);
constexpr auto kLockRetry = std::chrono::milliseconds(2);

std::string lockPath(const std::string& datei) {
    std::string path = datei;
    if (path.rfind(Files::kUtf8Prefix, 0) == 0) path.erase(0, std::strlen(Files::kUtf8Prefix));
    return Files::resolveCase(path) + ".lock";
}
}  // namespace

FileLock::FileLock(const std::string& datei) {
    const std::string path = lockPath(datei);
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        diagnostic() << "settings: cannot open the lock '" << path << "' (" << std::strerror(errno)
                     << "); saving without it";
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    // A non-blocking attempt in a loop keeps the wait bounded by giveUp. EINTR and EWOULDBLOCK
    // retry; any other error gives up at once.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= giveUp) {
            diagnostic() << "settings: the lock '" << path << "' stayed taken ("
                         << std::strerror(errno) << "); saving without it";
            ::close(fd_);
            // With -1, held() answers false and the destructor does not close the descriptor a
            // second time.
            fd_ = -1;
            return;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}
