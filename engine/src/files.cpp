// Files: name -> full path through the search folders of each asset root. Names and folders that
// would leave the asset roots (absolute, or with a ".." part) are refused: they come from data.
#include "engine/files.h"

#include <sys/stat.h>

#include <cstdio>

#include "engine/file_reader.h"
#include "engine/log.h"

namespace engine {

const char* fileKindName(FileKind kind) {
    switch (kind) {
        case FileKind::Picture: return "picture";
        case FileKind::Sound: return "sound";
        case FileKind::Font: return "font";
        case FileKind::ParticleDefinition: return "particle definition";
        case FileKind::Other: break;
    }
    // Reached for Other, which breaks out of the switch instead of returning there.
    return "file";
}

namespace {

// Adds a slash only where one is needed, so calls can be nested: joined("assets", "") gives
// "assets/", and joining "a.png" to that gives "assets/a.png". An empty folder returns the name
// unchanged.
std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// The process's files through stdio.
class PlainFileReader : public FileReader {
public:
    // Both overrides go to the static functions of Files. The members exists() and read() would
    // ask reader_ again, which may be this very object, and recurse without end.
    bool exists(const std::string& fullPath) override { return Files::isFile(fullPath); }
    bool read(const std::string& fullPath, std::string& out) override { return Files::readFile(fullPath, out); }
};

}  // namespace

// One shared instance, built on the first call and kept until the program ends, so Files can hold
// a bare pointer to it.
FileReader& FileReader::plain() {
    static PlainFileReader reader;
    return reader;
}

Files::Files() : reader_(&FileReader::plain()) {}

// Null brings back the stdio reader. The pointer is only borrowed, so the reader must outlive its
// use here. Cached paths are dropped because they were found by asking the previous reader.
void Files::setReader(FileReader* reader) {
    reader_ = reader ? reader : &FileReader::plain();
    cache_.clear();
}

bool Files::exists(const std::string& fullPath) const { return !fullPath.empty() && reader_->exists(fullPath); }

bool Files::read(const std::string& fullPath, std::string& out) const {
    out.clear();
    return !fullPath.empty() && reader_->read(fullPath, out);
}

// Works on the text alone and accepts the empty path, which as a search folder means the root
// itself. Backslashes count as separators too.
bool Files::isSafeRelative(const std::string& path) {
    if (path.empty()) return true;
    if (path[0] == '/' || path[0] == '\\') return false;
    // Calls that take c_str() stop at the first NUL, so the file opened would have a different
    // name from the one checked here.
    if (path.find('\0') != std::string::npos) return false;
    // Reject any ".." part ("..", "../x", "x/..", "x/../y"); "a..b.png" is fine.
    std::size_t start = 0;
    // Visits the parts one by one: "a/../b" yields "a", then "..", and is refused. Each pass moves
    // start beyond the separator, so the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

void Files::setAssetRoots(const std::vector<std::string>& roots) {
    roots_ = roots;
    cache_.clear();
}

void Files::setSearchPaths(const std::vector<std::string>& folders) {
    searchPaths_.clear();
    for (const std::string& folder : folders) {
        if (isSafeRelative(folder)) {
            searchPaths_.push_back(folder);
        } else {
            logLine("engine: search path refused: \"%s\" (must stay inside the asset folder)",
                    folder.c_str());
        }
    }
    cache_.clear();
}

void Files::addSearchPath(const std::string& folder) {
    // A copy is needed: setSearchPaths() clears searchPaths_ before it reads its argument.
    std::vector<std::string> folders = searchPaths_;
    folders.push_back(folder);
    setSearchPaths(folders);
}

bool Files::isFile(const std::string& fullPath) {
    struct stat info;
    return !fullPath.empty() && ::stat(fullPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Folders take precedence over roots. With folder "hd" and roots "A" and "B", "x.png" is tried as
// A/hd/x.png, B/hd/x.png, A/x.png and B/x.png, and the first hit wins.
std::string Files::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    auto cached = cache_.find(name);
    if (cached != cache_.end()) return cached->second;
    std::string found;
    if (!isSafeRelative(name)) {
        logLine("engine: file name refused: \"%s\" (must stay inside the asset folder)",
                name.c_str());
    } else {
        // The extra pass at f == size() uses an empty folder, which searches the roots themselves.
        // The break leaves only the inner loop; found.empty() ends the outer one.
        for (std::size_t f = 0; f <= searchPaths_.size() && found.empty(); ++f) {
            const std::string folder = f < searchPaths_.size() ? searchPaths_[f] : std::string();
            for (const std::string& root : roots_) {
                const std::string candidate = joined(joined(root, folder), name);
                if (exists(candidate)) {
                    found = candidate;
                    break;
                }
            }
        }
    }
    // Misses and refused names are stored as "" too, so a file that appears later is not found
    // until a setter clears the cache.
    cache_.emplace(name, found);
    return found;
}

std::string Files::searchedList() const {
    std::string list;
    for (const std::string& root : roots_) {
        for (const std::string& folder : searchPaths_) {
            list += joined(root, folder) + ", ";
        }
        list += root + ", ";
    }
    if (list.empty()) return "no asset folder";
    list.resize(list.size() - 2);
    return list;
}

// The reporting form of fullPathForFilename(): the first miss of each kind and name is recorded in
// missing_ and logged, and later ones just return "". Clearing the path cache does not reset this
// memory.
std::string Files::resolve(const std::string& name, FileKind kind) {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        const std::string key = std::string(fileKindName(kind)) + '\n' + name;
        if (missingKeys_.insert(key).second) {
            missing_.push_back(MissingFile{kind, name});
            // What the game does instead comes before the folders searched, which can be long.
            // A missing font is not a fault of the game: its labels are drawn in the default one.
            const char* outcome = "";
            switch (kind) {
                case FileKind::Picture: outcome = ": drawn as nothing"; break;
                case FileKind::Sound: outcome = ": plays as silence"; break;
                case FileKind::ParticleDefinition: outcome = ": the emitter emits nothing"; break;
                case FileKind::Font: outcome = ": its labels use the default font"; break;
                case FileKind::Other: break;
            }
            logLine("engine: %s not found: \"%s\"%s (searched: %s)", fileKindName(kind), name.c_str(), outcome,
                    searchedList().c_str());
        }
    }
    return path;
}

bool Files::readFile(const std::string& fullPath, std::string& out) {
    out.clear();
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) return false;
    char buffer[8192];
    std::size_t n;
    bool ok = true;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Checked before the append, so out never grows beyond the limit, while a file of exactly
        // that size is still accepted.
        if (out.size() + n > FileReader::kLargestFile) {
            ok = false;
            break;
        }
        out.append(buffer, n);
    }
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart. A
    // failed read then hands back an empty string, not a partial file.
    ok = ok && !std::ferror(file);
    std::fclose(file);
    if (!ok) out.clear();
    return ok;
}

}  // namespace engine
