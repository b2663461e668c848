// Files: the asset roots (given by the backend), the search paths under them, and the lookup of
// a file name to a full path, through the platform's file reader (engine/file_reader.h), which
// also reads them. Records each missing name once (and logs one line) so tests can assert that a
// run asked for nothing missing, and which damaged files a reader has named.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class FileReader;

/// What kind of file a name was looked up as (for the "not found" line).
enum class FileKind { Picture, Sound, Font, ParticleDefinition, Other };
/// The word used in log lines for a file kind ("picture", "sound", ...).
const char* fileKindName(FileKind kind);

/// A name that was asked for and not found.
struct MissingFile {
    FileKind kind;
    std::string name;
};

/// Asset lookup.
class Files {
public:
    Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// The folders (absolute, trusted) that hold the assets, searched in order.
    void setAssetRoots(const std::vector<std::string>& roots);
    const std::vector<std::string>& assetRoots() const { return roots_; }
    /// Folders relative to each asset root, searched in order before the root itself.
    /// Entries that are absolute or contain ".." are dropped with a log line.
    void setSearchPaths(const std::vector<std::string>& folders);
    /// Appends one folder (see setSearchPaths).
    void addSearchPath(const std::string& folder);
    /// The search folders as set.
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    /// The full path of the first search folder (then root) holding `name`, or "" when none does
    /// or when the name tries to leave the asset roots (absolute or with "..", logged).
    std::string fullPathForFilename(const std::string& name) const;
    /// fullPathForFilename, and when missing: record it and log once
    /// (`engine: picture not found: "X" (searched: ...)`).
    std::string resolve(const std::string& name, FileKind kind);
    /// Every missing name asked for so far, in order, each once.
    const std::vector<MissingFile>& missingFiles() const { return missing_; }
    /// A reader met a damaged file (cut short, garbage): true the first time for this full path,
    /// so that it says what is wrong once per run however often the file is loaded.
    bool firstDamageReport(const std::string& fullPath) { return damagedReported_.insert(fullPath).second; }

    /// The platform's reader (FileReader::plain() until a backend sets its own; null restores
    /// it). Not owned: it must outlive this object.
    void setReader(FileReader* reader);
    FileReader& reader() const { return *reader_; }
    /// Whether the reader finds a file at this full path.
    bool exists(const std::string& fullPath) const;
    /// Reads a whole file through the reader; false if it cannot.
    bool read(const std::string& fullPath, std::string& out) const;

    /// Whether a plain file of the process exists at this path (not through the reader).
    static bool isFile(const std::string& fullPath);
    /// Reads a plain file of the process whole into `out`; false if it cannot.
    static bool readFile(const std::string& fullPath, std::string& out);

private:
    static bool isSafeRelative(const std::string& path);
    std::string searchedList() const;

    FileReader* reader_;
    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> cache_;
    std::vector<MissingFile> missing_;
    std::unordered_set<std::string> missingKeys_;
    std::unordered_set<std::string> damagedReported_;
};

}  // namespace engine
