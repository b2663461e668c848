// Settings: "settings.txt" is a header line, one key=value line per value, and an end marker.
// A file cut at any byte is detected (the end marker or the final newline is missing); lines
// that read well are kept; the damaged file is moved aside before anything is written again.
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

#include "engine/files.h"

namespace engine {

namespace {

bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno == ERANGE || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
    if (text[0] == ' ' || text[0] == '+') return false;  // only the form we write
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

Settings::Settings(const std::string& folder) : folder_(folder.empty() ? defaultFolder() : folder) {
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

void Settings::load() {
    const std::string path = filePath();
    std::string text;
    if (!Files::readFile(path, text)) {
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
    if (!badLine) return;

    const std::string aside = path + ".bad";
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        persistent_ = false;
        std::fprintf(stderr,
                     "settings: cannot read %s (line %d) and cannot move it aside (%s): kept %zu "
                     "values it could read; changes this run stay in memory\n",
                     path.c_str(), badLine, std::strerror(errno), values_.size());
        return;
    }
    if (values_.empty()) {
        std::fprintf(stderr,
                     "settings: cannot read %s (line %d): kept the file as settings.txt.bad, "
                     "started from defaults\n",
                     path.c_str(), badLine);
        return;
    }
    std::fprintf(stderr,
                 "settings: cannot read %s (line %d): kept the file as settings.txt.bad, kept the "
                 "%zu values it could read, defaults for the rest\n",
                 path.c_str(), badLine, values_.size());
    write();  // so the values read survive even if nothing is set this run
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

bool Settings::write() {
    if (!persistent_) return false;
    const std::string path = filePath();
    const std::string temporary = path + ".tmp";
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    std::string content = std::string(kHeader) + "\n";
    for (const auto& entry : values_) content += entry.first + "=" + entry.second + "\n";
    content += std::string(kEndMarker) + "\n";

    bool ok = false;
    int error = 0;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        std::size_t written = 0;
        while (written < content.size()) {
            const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        ok = written == content.size() && ::fsync(fd) == 0;
        if (!ok) error = errno;
        if (::close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
            ok = false;
            error = errno;
        }
        if (!ok) ::unlink(temporary.c_str());
    } else {
        error = errno;
    }
    if (!ok) {
        persistent_ = false;
        std::fprintf(stderr, "settings: cannot write %s (%s): values are kept in memory for this run\n",
                     path.c_str(), std::strerror(error ? error : EIO));
        return false;
    }
    // Make the rename itself durable (best effort: not every platform can open a folder).
    const int dir = ::open(folder_.c_str(), O_RDONLY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (writtenHook) writtenHook(path);
    return true;
}

}  // namespace engine
