// FileSystem: the real system calls (see file_system.h).
#include "engine/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>  // std::rename

namespace engine {

// Passes each call straight to the system and returns its result unchanged, so callers must handle
// errors, interrupted calls and short writes themselves.
int FileSystem::open(const char* path, int flags, unsigned mode) {
    return ::open(path, flags, static_cast<mode_t>(mode));
}

long FileSystem::write(int fd, const void* data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
}

int FileSystem::fsync(int fd) { return ::fsync(fd); }

int FileSystem::close(int fd) { return ::close(fd); }

int FileSystem::rename(const char* from, const char* to) { return std::rename(from, to); }

int FileSystem::unlink(const char* path) { return ::unlink(path); }

// Built on first use and shared by all callers, who must not delete it.
FileSystem& FileSystem::real() {
    static FileSystem system;
    return system;
}

}  // namespace engine
