#include "data/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>

#include "data/TextEncoding.h"
#include "data/ZipArchive.h"
#include "platform/Diagnostics.h"
#include "text/Text.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

std::string withoutUtf8Prefix(const std::string& path) {
    // The prefix is stripped only where the path begins with it.
    return path.rfind(kUtf8Prefix, 0) == 0 ? path.substr(std::string(kUtf8Prefix).size()) : path;
}

// Splits "ZIP::Incbin::NAME//member" into the archive and the member name.
bool splitArchivePath(const std::string& path, std::string& archive, std::string& member) {
    if (path.rfind(kArchivePrefix, 0) != 0) return false;
    std::string rest = path.substr(std::string(kArchivePrefix).size());
    // The split falls at the first "//" after the prefix, so a member name may itself contain
    // single slashes.
    size_t slashes = rest.find("//");
    if (slashes == std::string::npos) return false;
    archive = rest.substr(0, slashes);
    member = rest.substr(slashes + 2);
    return true;
}

// The whole file, or none when it cannot be opened or read to its end (a folder, no
// permission, an I/O error).
std::optional<std::string> readDiskFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A read cut short by a signal is retried. A read of 0 means the end of the file, and the
        // bytes so far are returned.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ::close(fd);
            if (got < 0) return std::nullopt;
            return bytes;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as failure, so the loop cannot spin without progress.
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

// Writes the temporary file and flushes it to the disk, so that the rename that follows
// never puts an empty or half-written file in place after a power loss.
bool writeDurably(const std::string& temporary, const std::string& bytes) {
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // The descriptor is closed even after a failed write, and a failing close also fails the
    // write.
    return ::close(fd) == 0 && written;
}

// Flushes a folder's entries (the rename) to the disk.
void syncFolder(const fs::path& folder) {
    // A target with no folder part lies in the working folder, so "." is flushed.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) != 0) diagnostic() << "files: cannot flush folder '" << folder.string() << "'";
    ::close(fd);
}

constexpr const char* kSavingMark = ".saving-";

// The process id of a temporary save file "<file>.saving-<pid>", or 0.
pid_t savingProcess(const std::string& name) {
    size_t mark = name.rfind(kSavingMark);
    // rfind takes the last mark, and a name that starts with the mark names no file.
    // "a.ini.saving-4711" yields 4711.
    if (mark == std::string::npos || mark == 0) return 0;
    std::string digits = name.substr(mark + std::string(kSavingMark).size());
    // The limit of nine digits keeps stol and the cast within range of a 32-bit pid.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return static_cast<pid_t>(std::stol(digits));
}

bool processRuns(pid_t pid) {
    // Signal 0 only tests the process. EPERM means it exists but belongs to another user, so its
    // file is kept.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

bool isPresentOnDisk(const std::string& rawPath) {
    std::string path = withoutUtf8Prefix(rawPath);
    if (isArchivePath(path)) return false;
    std::error_code error;
    // symlink_status makes a link whose target is gone still count as present.
    return fs::exists(fs::symlink_status(resolveCase(path), error));
}

int removeStaleSaves(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        pid_t pid = savingProcess(name);
        // A leftover bearing this process's own id is removed, since no save of this process is
        // running while the folder is swept.
        if (pid == 0 || (pid != ::getpid() && processRuns(pid))) continue;
        std::error_code failed;
        if (fs::remove(entry.path(), failed)) {
            diagnostic() << "files: removed '" << name << "', left by an interrupted save";
            ++removed;
        } else if (failed) {
            diagnostic() << "files: cannot remove '" << name << "': " << failed.message();
        }
    }
    return removed;
}

bool isArchivePath(const std::string& path) {
    return withoutUtf8Prefix(path).rfind(kArchivePrefix, 0) == 0;
}

std::string resolveCase(const std::string& path) {
    std::error_code error;
    // Only the last component's case is resolved. With several names that differ only in case, the
    // first one listed wins, and the path is returned unchanged when none matches.
    if (path.empty() || fs::exists(path, error)) return path;
    fs::path wanted(path);
    fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    std::string lowerName = text::asciiLower(wanted.filename().string());
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (text::asciiLower(entry.path().filename().string()) == lowerName)
            return (wanted.has_parent_path() ? folder / entry.path().filename()
                                             : entry.path().filename())
                .string();
    }
    return path;
}

std::optional<std::string> readBytes(const std::string& rawPath) {
    std::string path = withoutUtf8Prefix(rawPath);
    std::string archiveName, member;
    if (splitArchivePath(path, archiveName, member)) {
        const ZipArchive* archive = ZipArchive::registered(archiveName);
        // An archive name that was never registered reads as missing.
        if (!archive) return std::nullopt;
        return archive->read(member);
    }
    return readDiskFile(resolveCase(path));
}

std::optional<std::string> readText(const std::string& path) {
    auto bytes = readBytes(path);
    if (!bytes) return std::nullopt;
    // The prefix is checked on the raw path, before readBytes strips it.
    return path.rfind(kUtf8Prefix, 0) == 0 ? decodeUtf8Text(*bytes) : decodeStoredText(*bytes);
}

// Both "\n" and "\r\n" end a line. "a\r\nb\n" gives "a" and "b", with no empty line after the last
// newline, and an empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        result.push_back(std::move(line));
        start = end + 1;
    }
    return result;
}

bool writeBytes(const std::string& rawPath, const std::string& bytes) {
    std::string path = withoutUtf8Prefix(rawPath);
    if (isArchivePath(path)) {
        diagnostic() << "files: the data archive is never written ('" << path << "')";
        return false;
    }
    std::string target = resolveCase(path);
    // The temporary file lies beside the target, so the rename stays within one file system and
    // replaces the target whole.
    std::string temporary = target + kSavingMark + std::to_string(getpid());
    std::error_code error;
    if (!writeDurably(temporary, bytes)) {
        diagnostic() << "files: cannot write '" << target << "'";
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, target, error);
    if (error) {
        diagnostic() << "files: cannot replace '" << target << "': " << error.message();
        fs::remove(temporary, error);
        return false;
    }
    syncFolder(fs::path(target).parent_path());
    return true;
}

bool exists(const std::string& rawPath) {
    std::string path = withoutUtf8Prefix(rawPath);
    std::string archiveName, member;
    if (splitArchivePath(path, archiveName, member)) {
        const ZipArchive* archive = ZipArchive::registered(archiveName);
        return archive && archive->contains(member);
    }
    std::ifstream in(resolveCase(path), std::ios::binary);
    std::error_code error;
    // The stream must open for reading, but a folder can be opened too, so folders are excluded.
    // The case is resolved a second time for that test.
    return in.good() && !fs::is_directory(resolveCase(path), error);
}

bool makeFolders(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) diagnostic() << "files: cannot create '" << folder << "': " << error.message();
    return !error;
}

bool copy(const std::string& from, const std::string& to) {
    auto bytes = readBytes(from);
    if (!bytes) return false;
    // An unreadable target gives nullopt, which never equals the bytes, so the target is written.
    if (readBytes(to) == bytes) return true;  // already the same: spare the disk a write
    return writeBytes(to, *bytes);
}

namespace {
int heldFolder = -1;  // the descriptor that holds the folder's lock, -1 none
}  // namespace

FolderHold holdFolder(const std::string& folder, const std::string& name) {
    releaseFolder();
    const std::string path = folder + name + ".running";
    // The lock file stays in place after exit; only the flock on its descriptor marks the folder
    // as in use.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        diagnostic() << "files: cannot open '" << path << "' (" << std::strerror(errno)
                     << "); another copy on this folder would not be noticed";
        return FolderHold::Unlockable;
    }
    // LOCK_NB returns at once instead of waiting for another copy to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        heldFolder = fd;
        return FolderHold::Held;
    }
    const int why = errno;
    ::close(fd);
    // Only EWOULDBLOCK means another process holds the lock; any other error leaves the folder
    // unguarded.
    if (why == EWOULDBLOCK) return FolderHold::TakenByAnother;
    diagnostic() << "files: cannot lock '" << path << "' (" << std::strerror(why)
                 << "); another copy on this folder would not be noticed";
    return FolderHold::Unlockable;
}

void releaseFolder() {
    if (heldFolder >= 0) ::close(heldFolder);  // closing lets go of the lock
    heldFolder = -1;
}

void askToRaise(const std::string& folder, const std::string& name) {
    const std::string path = folder + name + ".raise";
    // An empty file is enough, since the other copy looks only for its presence.
    if (!std::ofstream(path)) diagnostic() << "files: cannot write '" << path << "'";
}

bool takeRaiseRequest(const std::string& folder, const std::string& name) {
    std::error_code error;
    // True only when a file was removed, so each request is taken once.
    return std::filesystem::remove(folder + name + ".raise", error);
}

}  // namespace Files
