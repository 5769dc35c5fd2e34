/*
 * Reads whole files and replaces them through a temporary file and a rename. A write runs in a
 * strict order: create the temporary file, write it in two halves, flush, close, rename, sync the
 * folder, then clear leftovers of dead processes. Helpers report failure through errno, which
 * Describe turns into text, so it must be called before any other system call. The fault hook is
 * shared by all writes of the process.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {
FileSystem::WriteFaultHook& FaultHook() {
    static FileSystem::WriteFaultHook hook;
    return hook;
}

std::string Describe(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the data: if 4 of 10 bytes went out, the next round offers
        // the remaining 6.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A name beside path that no other write uses: the process id tells processes apart, the counter
// the writes of one process. O_EXCL makes sure of it against leftovers of a crashed run.
int CreateTempFile(const std::string& path, std::string& temp) {
    static std::atomic<unsigned> next{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // temp keeps the last name tried even on failure, so that the caller can put it in its
        // message.
        temp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(next++) + ".tmp";
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a name clash is worth another number; an error such as a missing folder would
        // repeat each time.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Temporary files of path that writers killed mid-write left behind: those of processes that no
// longer run. Those of this process and of live ones may still be in use and stay.
void RemoveLeftoverTempFiles(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string prefix = target.filename().string() + ".";
    fs::path folder = target.parent_path();
    // A bare file name has no parent path, and its temporary files are in the working directory.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
        // Cuts out the part between prefix and ".tmp": "save.json.1234-0.tmp" gives "1234-0". For
        // "save.json.tmp" the length wraps below zero, substr stops at the end and gives "tmp",
        // which has no dash and is skipped.
        const std::string id = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        const size_t dash = id.find('-');
        if (dash == std::string::npos || dash == 0) continue;
        pid_t pid = 0;
        auto [end_, err] = std::from_chars(id.data(), id.data() + dash, pid);
        // The digits must fill everything before the dash. Zero and negative ids are refused
        // because kill would take them as process groups.
        if (err != std::errc() || end_ != id.data() + dash || pid <= 0) continue;
        // Signal 0 only tests for existence. ESRCH alone proves the process is gone; EPERM means
        // it runs under another user, so its file stays.
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

// The rename is only durable once the folder's entry reaches the disk too.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool FileSystem::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> FileSystem::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end sets eof and fail but not bad, so this catches real read errors only.
    if (in.bad()) return std::nullopt;
    return content;
}

std::optional<std::string> FileSystem::ReadTextFile(const std::string& path) {
    auto content = ReadFile(path);
    if (content && content->starts_with("\xEF\xBB\xBF")) content->erase(0, 3);
    return content;
}

bool FileSystem::WriteFileAtomic(const std::string& path, std::string_view content,
                                 std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    std::string temp;
    int fd = CreateTempFile(path, temp);
    if (fd < 0) return fail(Describe("can't create", temp));

    // Splitting the write gives the hook a half-written file to act on: 5 bytes go out as 2, then
    // 3.
    const size_t half = content.size() / 2;
    bool ok = WriteAll(fd, content.data(), half);
    if (ok && FaultHook() && !FaultHook()(temp)) {
        ::close(fd);
        return fail("write of " + temp + " abandoned by the fault hook");
    }
    ok = ok && WriteAll(fd, content.data() + half, content.size() - half);
    if (!ok) {
        // The message is built first because close and unlink may change errno.
        std::string message = Describe("can't write", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(message);
    }
    // Data must be on the disk before the rename, or a crash could leave the new name pointing at
    // incomplete content.
    if (::fsync(fd) != 0) {
        std::string message = Describe("can't flush", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(message);
    }
    // Some file systems report a failed write only at close. The descriptor is not closed again
    // here.
    if (::close(fd) != 0) {
        std::string message = Describe("can't close", temp);
        ::unlink(temp.c_str());
        return fail(message);
    }
    // rename replaces the target in one step, so readers see the old content or the new, never a
    // mixture.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string message = Describe("can't replace", path);
        ::unlink(temp.c_str());
        return fail(message);
    }
    SyncFolderOf(path);
    RemoveLeftoverTempFiles(path);
    return true;
}

bool FileSystem::MoveAside(const std::string& path, std::string* error) {
    const std::string aside = MovedAsidePath(path);
    if (::rename(path.c_str(), aside.c_str()) == 0) {
        SyncFolderOf(path);
        return true;
    }
    if (error) *error = Describe("can't move aside", path);
    return false;
}

void FileSystem::SetWriteFaultHook(WriteFaultHook hook) {
    FaultHook() = std::move(hook);
}
