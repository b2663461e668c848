// FileReader: how the engine and the backends read the game's files (pictures, sounds, fonts,
// particle definitions), by the full paths Files resolves. A backend provides the one reader of
// its platform: the SDL backend reads through SDL's RWops, which on the phone reads the assets
// packed inside the app's package and plain files elsewhere; plain() reads the process's files.
// Does not write: the settings store writes (and reads) its own file in the app's writable
// folder through the file system calls it needs for that (engine/file_system.h).
// Main thread only, like the rest of the engine.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class FileReader {
public:
    /// The largest file read whole (a picture, a sound, a particle definition): a bigger one
    /// is refused, as a broken file would be.
    static constexpr std::size_t kLargestFile = 256u * 1024u * 1024u;

    virtual ~FileReader() = default;
    /// Whether a readable file is at `fullPath`.
    virtual bool exists(const std::string& fullPath) = 0;
    /// Reads the whole file into `out`; false (and `out` empty) when it cannot be read or is
    /// larger than kLargestFile.
    virtual bool read(const std::string& fullPath, std::string& out) = 0;

    /// The process's own files, by path (shared; holds no state).
    static FileReader& plain();
};

}  // namespace engine
