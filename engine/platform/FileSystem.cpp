#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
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
    if (in.bad()) return std::nullopt;
    return content;
}

std::optional<std::string> FileSystem::ReadTextFile(const std::string& path) {
    auto content = ReadFile(path);
    if (content && content->starts_with("\xEF\xBB\xBF")) content->erase(0, 3);
    return content;
}

std::string FileSystem::TempPathFor(const std::string& path) {
    return path + ".tmp";
}

bool FileSystem::WriteFileAtomic(const std::string& path, std::string_view content,
                                 std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    const std::string temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(Describe("can't create", temp));

    const size_t half = content.size() / 2;
    bool ok = WriteAll(fd, content.data(), half);
    if (ok && FaultHook() && !FaultHook()(temp)) {
        ::close(fd);
        return fail("write of " + temp + " abandoned by the fault hook");
    }
    ok = ok && WriteAll(fd, content.data() + half, content.size() - half);
    if (!ok) {
        std::string message = Describe("can't write", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(message);
    }
    if (::fsync(fd) != 0) {
        std::string message = Describe("can't flush", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(message);
    }
    if (::close(fd) != 0) {
        std::string message = Describe("can't close", temp);
        ::unlink(temp.c_str());
        return fail(message);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string message = Describe("can't replace", path);
        ::unlink(temp.c_str());
        return fail(message);
    }
    SyncFolderOf(path);
    return true;
}

void FileSystem::SetWriteFaultHook(WriteFaultHook hook) {
    FaultHook() = std::move(hook);
}
