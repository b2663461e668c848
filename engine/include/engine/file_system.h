// FileSystem: the system calls the engine writes its own files through (the settings store's
// temporary file, flush, rename, folder sync and clean-up). The real one is the process's; a test hands the
// store one that fails a chosen step the way a full disk or a read-only folder would, so the
// failure paths run on every machine, as any user. Reading files does not go through it.
#pragma once

#include <cstddef>

namespace engine {

/// The write-side system calls. Each answers like the POSIX call of the same name: -1 (or a
/// short count for write) with errno set on failure. Override only the steps to fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    /// open(2) with O_ flags and a permission mode; a descriptor or -1.
    virtual int open(const char* path, int flags, unsigned mode);
    /// write(2); bytes written (maybe fewer than `size`) or -1.
    virtual long write(int fd, const void* data, std::size_t size);
    /// fsync(2): the file's data on the device; 0 or -1.
    virtual int fsync(int fd);
    /// close(2); 0 or -1.
    virtual int close(int fd);
    /// rename(2): replaces `to` atomically; 0 or -1.
    virtual int rename(const char* from, const char* to);
    /// unlink(2); 0 or -1.
    virtual int unlink(const char* path);

    /// The process's own file system (shared; holds no state).
    static FileSystem& real();
};

}  // namespace engine
