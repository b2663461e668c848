// Settings: "settings.txt" is a header line, one key=value line per value, and an end marker.
// A file cut at any byte is detected (the end marker or the final newline is missing); lines
// that read well are kept; the damaged file is moved aside, under a name no earlier damaged
// file holds, before anything is written again. Writes go through a FileSystem so that tests
// can fail each step (open, write, flush, close, rename) on any machine.
#include "engine/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// A settings file holds a few dozen short lines; anything far larger is not ours, and reading
// it whole could exhaust a phone's memory at every start.
constexpr std::size_t kMaxFileBytes = 1 << 20;
// Damaged files are kept as settings.txt.bad, settings.txt.bad.2, ... up to this many.
constexpr int kMaxAsideFiles = 100;

// Only the form std::to_string writes (an optional '-', then digits) is a number; strtol alone
// would also take leading blanks, a '+', and stop quietly at an embedded NUL ("1\0x" -> 1).
bool parseInt(const std::string& text, int& out) {
    const std::size_t firstDigit = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == firstDigit) return false;
    for (std::size_t i = firstDigit; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

bool isValidValue(const std::string& text) {
    int ignored;
    return text == "true" || text == "false" || parseInt(text, ignored);
}

Settings::WrittenHook writtenHook = nullptr;

std::string envOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// errno of the call that just failed (EIO if it set none).
int lastError() { return errno != 0 ? errno : EIO; }

// Reads up to kMaxFileBytes + 1 bytes of `path`: enough to see that a file is too large
// without holding it. False (errno set) when it cannot be read.
bool readBounded(const std::string& path, std::string& out) {
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[8192];
    while (out.size() <= kMaxFileBytes) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
        if (n == 0) break;
        out.append(buffer, n);
    }
    const bool ok = !std::ferror(file);
    const int error = errno;
    std::fclose(file);
    errno = error;
    return ok;
}

// Writes all of `content`, resuming after short writes and interrupted calls. 0 or an errno.
int writeAll(FileSystem& fs, int fd, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        errno = 0;
        const long n = fs.write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return lastError();
        // No progress and no error: a full device that says nothing. Never spin on it.
        if (n == 0) return EIO;
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// A rename lives in its folder's entries, which reach the device only when the folder itself is
// synced: without it a power cut just after a write can bring back the old file (or none).
// Best effort: not every platform can open a folder, and a process kill needs none of it.
void syncFolder(FileSystem& fs, const std::string& folder) {
    const int dir = fs.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir < 0) return;
    fs.fsync(dir);
    fs.close(dir);
}

std::string parentOf(const std::string& folder) {
    std::string trimmed = folder;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::size_t slash = trimmed.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : trimmed.substr(0, slash);
}

// `content` into a temporary file beside `path`, flushed to the device, then renamed over
// `path`. 0, or the errno of the step that failed: the temporary file is then removed and
// `path` is exactly as it was.
int writeAtomically(FileSystem& fs, const std::string& folder, const std::string& path,
                    const std::string& content) {
    const std::string temporary = path + ".tmp";
    int fd;
    do {
        errno = 0;
        fd = fs.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return lastError();
    int error = writeAll(fs, fd, content);
    errno = 0;
    if (error == 0 && fs.fsync(fd) != 0) error = lastError();
    errno = 0;
    if (fs.close(fd) != 0 && error == 0) error = lastError();
    errno = 0;
    if (error == 0 && fs.rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (error != 0) {
        fs.unlink(temporary.c_str());
        return error;
    }
    syncFolder(fs, folder);
    return 0;
}

}  // namespace

void Settings::setWrittenHook(WrittenHook hook) { writtenHook = hook; }

std::string Settings::defaultFolder() {
    const std::string overrideFolder = envOrEmpty("NESTSWEEP_SETTINGS_DIR");
    if (!overrideFolder.empty()) return overrideFolder;
    const std::string xdg = envOrEmpty("XDG_CONFIG_HOME");
    if (!xdg.empty()) return xdg + "/nestsweep";
    const std::string home = envOrEmpty("HOME");
    if (!home.empty()) return home + "/.config/nestsweep";
    return "";
}

Settings::Settings(const std::string& folder) : Settings(folder, FileSystem::real()) {}

Settings::Settings(const std::string& folder, FileSystem& fileSystem)
    : folder_(folder.empty() ? defaultFolder() : folder), fileSystem_(&fileSystem) {
    if (folder_.empty()) {
        persistent_ = false;
        std::fprintf(stderr,
                     "settings: no configuration folder is known (set HOME or "
                     "NESTSWEEP_SETTINGS_DIR): values last only for this run\n");
        return;
    }
    load();
}

std::string Settings::filePath() const { return folder_.empty() ? "" : folder_ + "/settings.txt"; }

bool Settings::isValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (unsigned char c : key) {
        if (c < 0x20 || c == 0x7f || c == '=') return false;
    }
    return true;
}

int Settings::readLines(const std::string& text) {
    int badLine = 0;
    int lineNumber = 0;
    bool sawEnd = false;
    std::size_t start = 0;
    while (start < text.size()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n', start);
        if (newline == std::string::npos) {
            if (!badLine) badLine = lineNumber;  // cut in the middle of a line
            break;
        }
        const std::string line = text.substr(start, newline - start);
        start = newline + 1;
        if (lineNumber == 1) {
            if (line != kHeader && !badLine) badLine = 1;
            continue;
        }
        if (sawEnd) {
            if (!badLine) badLine = lineNumber;  // text after the end marker
            continue;
        }
        if (line == kEndMarker) {
            sawEnd = true;
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string key = equals == std::string::npos ? "" : line.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
        if (isValidKey(key) && isValidValue(value)) {
            values_[key] = value;
        } else if (!badLine) {
            badLine = lineNumber;
        }
    }
    if (!sawEnd && !badLine) badLine = lineNumber + 1;  // cut right after a whole line
    return badLine;
}

std::string Settings::freeAsideName() const {
    const std::string first = filePath() + ".bad";
    if (!exists(first)) return first;
    for (int n = 2; n <= kMaxAsideFiles; ++n) {
        const std::string candidate = first + "." + std::to_string(n);
        if (!exists(candidate)) return candidate;
    }
    return "";
}

void Settings::load() {
    const std::string path = filePath();
    std::string text;
    if (!readBounded(path, text)) {
        const int error = errno;
        if (::access(path.c_str(), F_OK) != 0) return;  // no file yet: a first run
        // It exists but cannot be read: never overwrite it with less than it may hold.
        persistent_ = false;
        std::fprintf(stderr,
                     "settings: cannot read %s (%s): left it alone, started from defaults; "
                     "changes this run stay in memory\n",
                     path.c_str(), std::strerror(error));
        return;
    }
    const bool tooLarge = text.size() > kMaxFileBytes;
    if (tooLarge) text.resize(kMaxFileBytes);  // read it as a file cut there
    int badLine = readLines(text);
    if (tooLarge && !badLine) badLine = 1;
    if (!badLine) return;

    char where[64];
    if (tooLarge) {
        std::snprintf(where, sizeof where, "larger than %zu bytes", kMaxFileBytes);
    } else {
        std::snprintf(where, sizeof where, "line %d", badLine);
    }
    const std::string aside = freeAsideName();
    errno = 0;
    if (aside.empty() || fileSystem_->rename(path.c_str(), aside.c_str()) != 0) {
        const int error = aside.empty() ? EEXIST : lastError();
        persistent_ = false;
        std::fprintf(stderr,
                     "settings: cannot read %s (%s) and cannot move it aside (%s): kept %zu "
                     "values it could read; changes this run stay in memory\n",
                     path.c_str(), where, std::strerror(error), values_.size());
        return;
    }
    if (values_.empty()) {
        std::fprintf(stderr,
                     "settings: cannot read %s (%s): kept the file as %s, started from defaults\n",
                     path.c_str(), where, baseName(aside).c_str());
        return;
    }
    // Write the values read back at once, so they survive even if nothing is set this run.
    const int error = save();
    if (error == 0) {
        std::fprintf(stderr,
                     "settings: cannot read %s (%s): kept the file as %s, kept the %zu values it "
                     "could read, defaults for the rest\n",
                     path.c_str(), where, baseName(aside).c_str(), values_.size());
        return;
    }
    // No repaired file could be written (a full disk): put the damaged one back, so the next
    // start reads the same values again instead of finding no file at all.
    persistent_ = false;
    const std::string outcome = fileSystem_->rename(aside.c_str(), path.c_str()) == 0
                                    ? "left the damaged file in place"
                                    : "kept the damaged file as " + baseName(aside);
    std::fprintf(stderr,
                 "settings: cannot read %s (%s): kept the %zu values it could read, defaults for "
                 "the rest; cannot write a repaired file (%s): %s; changes stay in memory for "
                 "this run\n",
                 path.c_str(), where, values_.size(), std::strerror(error), outcome.c_str());
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    int value = 0;
    return parseInt(it->second, value) ? value != 0 : fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->second == "true") return 1;
    if (it->second == "false") return 0;
    int value = 0;
    return parseInt(it->second, value) ? value : fallback;
}

void Settings::setBool(const std::string& key, bool value) { set(key, value ? "true" : "false"); }

void Settings::setInt(const std::string& key, int value) { set(key, std::to_string(value)); }

void Settings::set(const std::string& key, const std::string& text) {
    if (!isValidKey(key)) {
        std::fprintf(stderr,
                     "settings: key refused (empty, or with '=' or a control character): not "
                     "stored\n");
        return;
    }
    auto it = values_.find(key);
    if (it != values_.end() && it->second == text) return;
    values_[key] = text;
    write();
}

int Settings::save() {
    if (!persistent_) return 0;
    std::error_code ignored;
    // A folder made now is an entry of its parent: synced too, or the first write could vanish
    // with the folder on a power cut.
    if (std::filesystem::create_directories(folder_, ignored)) syncFolder(*fileSystem_, parentOf(folder_));
    std::string content = std::string(kHeader) + "\n";
    for (const auto& entry : values_) content += entry.first + "=" + entry.second + "\n";
    content += std::string(kEndMarker) + "\n";
    if (content.size() > kMaxFileBytes) return EFBIG;  // never write what the next start refuses
    const std::string path = filePath();
    const int error = writeAtomically(*fileSystem_, folder_, path, content);
    if (error == 0 && writtenHook) writtenHook(path);
    return error;
}

bool Settings::write() {
    if (!persistent_) return false;
    const int error = save();
    if (error == 0) return true;
    // From now on this run keeps its values in memory: one line says so, once.
    persistent_ = false;
    const std::string path = filePath();
    std::fprintf(stderr, "settings: cannot write %s (%s): %s; changes stay in memory for this run\n",
                 path.c_str(), std::strerror(error),
                 exists(path) ? "kept the old file" : "nothing was saved");
    return false;
}

}  // namespace engine
