// Settings durability, with real files in a temporary folder: a file cut at every byte, files of
// garbage, a file that cannot be read, and a write that fails at each step (open, write, flush,
// close, rename) as a full disk or a read-only folder makes it fail. The failing steps come
// through the store's FileSystem seam, so they run as any user (root included) on any machine.
// What must hold every time: the store loads, an unlock written once is read back by the next
// start, a damaged file is kept aside and never overwritten, and each failure is said once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/file_system.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "test_support.h"

namespace enginetest {
namespace {

using engine::FileSystem;
using engine::Settings;

// Puts a settings.txt into a fresh TempFolder, opens a Settings store on it, changes values, and
// opens another store on the same folder to play the next start. There is no save call: a setter
// writes the file before it returns, so bytes and messages can be checked right after it.
// openStore and settingsLinesOf collect what the store says on stderr. Failures are injected by
// FileSystem subclasses that the store goes on using after it is opened, so they must outlive it.
constexpr const char* kUnlock = "dressup_key_1_3";  // a bedroom dress-up style, 1 = unlocked

// The result of readFile is dropped, so this cannot tell an unreadable file from an empty one.
// Tests ask exists where absence matters.
std::string readAll(const std::string& path) {
    std::string text;
    engine::Files::readFile(path, text);
    return text;
}

// symlink_status does not follow links, so a link to nowhere still counts as present, and the
// error_code form reports trouble without throwing.
bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// The settings store's lines among what `fn` wrote to stderr.
std::vector<std::string> settingsLinesOf(const std::function<void()>& fn) {
    // GoogleTest allows one stderr capture at a time, so fn must not start another, nor call
    // openStore, which captures as well.
    testing::internal::CaptureStderr();
    fn();
    const std::string captured = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < captured.size()) {
        std::size_t end = captured.find('\n', start);
        // Text after the last newline counts as a line too. Then end is the size, start becomes
        // the size plus one, and the loop ends.
        if (end == std::string::npos) end = captured.size();
        const std::string line = captured.substr(start, end - start);
        // rfind with position 0 tries a match at the start alone, which makes it a prefix test.
        if (line.rfind("settings:", 0) == 0) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A store opened while its stderr is captured.
struct Opened {
    std::unique_ptr<Settings> store;
    // Holds what was said while the store was being constructed. Lines from later setters have to
    // be captured separately.
    std::vector<std::string> said;
};

Opened openStore(const std::string& folder, FileSystem& fileSystem = FileSystem::real()) {
    Opened opened;
    // The store is built inside the lambda so that loading, and any repair that goes with it,
    // happens under the capture. The unique_ptr then carries it out.
    opened.said = settingsLinesOf(
        [&] { opened.store = std::make_unique<Settings>(folder, fileSystem); });
    return opened;
}

// A folder whose settings file holds the unlock, written by a store the normal way.
std::string folderWithUnlock(const TempFolder& folder) {
    Settings first(folder.path());
    first.setBool("FirstTimeRateUs", true);
    first.setInt(kUnlock, 1);
    // The returned bytes are the snapshot that the failure tests later compare the file with.
    return readAll(first.filePath());
}

// The real file system, with one step of writing the temporary file failing like a full disk.
class FailingFileSystem : public FileSystem {
public:
    enum class Step { Open, Write, ShortWriteThenFull, WriteWithoutProgress, Flush, Close, Rename };
    FailingFileSystem(Step step, int error) : step_(step), error_(error) {}

    int open(const char* path, int flags, unsigned mode) override {
        // Just the temporary file is tampered with. Loading and other files take the real path, so
        // a store can open normally and fail when it saves.
        if (!isTemporary(path)) return FileSystem::open(path, flags, mode);
        if (step_ == Step::Open) return fail();
        // write, fsync and close get a descriptor and no path, so the number is remembered here to
        // recognise the temporary file again.
        temporaryFd_ = FileSystem::open(path, flags, mode);
        return temporaryFd_;
    }
    long write(int fd, const void* data, std::size_t size) override {
        if (fd != temporaryFd_) return FileSystem::write(fd, data, size);
        switch (step_) {
            case Step::Write: return fail();
            case Step::ShortWriteThenFull:
                // The first write takes half of the buffer. The flag is never cleared, so later
                // writes through this object fail, as on a disk that stays full.
                if (wroteOnce_) return fail();
                wroteOnce_ = true;
                return FileSystem::write(fd, data, size / 2);
            // Zero is neither an error nor progress, and errno is left unset. The test still
            // expects the text of EIO, so the store has to supply that code by itself instead of
            // looping forever.
            case Step::WriteWithoutProgress: return 0;
            default: return FileSystem::write(fd, data, size);
        }
    }
    int fsync(int fd) override {
        return step_ == Step::Flush && fd == temporaryFd_ ? fail() : FileSystem::fsync(fd);
    }
    int close(int fd) override {
        const int result = FileSystem::close(fd);  // the descriptor goes either way, as on Linux
        return step_ == Step::Close && fd == temporaryFd_ ? fail() : result;
    }
    int rename(const char* from, const char* to) override {
        // The source name is tested, so moving the finished temporary file into place fails while
        // renaming settings.txt itself still works.
        return step_ == Step::Rename && isTemporary(from) ? fail() : FileSystem::rename(from, to);
    }

private:
    static bool isTemporary(const std::string& path) {
        // The length test must come first: for a shorter name size() - 4 would wrap round, and
        // compare would throw for a position past the end.
        return path.size() > 4 && path.compare(path.size() - 4, 4, ".tmp") == 0;
    }
    int fail() {
        // The calls that are replaced report failure through -1 and errno, and the error code is
        // what the tests look for, as strerror text, in the message.
        errno = error_;
        return -1;
    }
    Step step_;
    int error_;
    int temporaryFd_ = -1;
    bool wroteOnce_ = false;
};

TEST(SettingsDurabilityTest, ACutFileKeepsOnlyItsWholeLinesAndNeverReplacesAnEarlierDamagedFile) {
    TempFolder folder;
    // Values whose prefixes are values too ("1234" cut to "12"), so a half line read as a whole
    // one would show as a different number.
    const std::vector<std::pair<std::string, std::string>> stored = {
        {"FirstTimeRateUs", "true"}, {kUnlock, "1"},      {"dressup_key_2_1", "1234"},
        {"level_stars", "-56"},      {"music", "false"}, {"z_last", "2147483647"}};
    std::string full;
    {
        Settings writer(folder.path());
        for (const auto& [key, value] : stored) {
            // The text of the value picks the setter. The numbers go through stoi, where
            // 2147483647 is the largest a 32-bit int can take.
            if (value == "true" || value == "false") {
                writer.setBool(key, value == "true");
            } else {
                writer.setInt(key, std::stoi(value));
            }
        }
        // The file is read while the writer is still open, which works because the setters have
        // already saved.
        full = readAll(writer.filePath());
    }
    const std::string path = folder.path() + "/settings.txt";
    const std::string earlierDamage = "nestsweep-settings 1\nFirstTimeRateUs=tr";
    // With settings.txt.bad taken, the store has to find another name for the new damaged file,
    // which must be settings.txt.bad.2.
    folder.writeFile("settings.txt.bad", earlierDamage);

    // Cut 0 is an empty file. The complete file is left out because it would load without a
    // message.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        const std::string kept = full.substr(0, cut);
        folder.writeFile("settings.txt", kept);
        const Opened opened = openStore(folder.path());
        const Settings& settings = *opened.store;

        // Said once, with the file and the line where the damage starts.
        const std::string line = std::to_string(std::count(kept.begin(), kept.end(), '\n') + 1);
        ASSERT_EQ(opened.said.size(), 1u);
        EXPECT_NE(opened.said[0].find("cannot read " + path + " (line " + line + ")"),
                  std::string::npos)
            << opened.said[0];
        EXPECT_NE(opened.said[0].find("kept the file as settings.txt.bad.2"), std::string::npos)
            << opened.said[0];
        EXPECT_EQ(readAll(path + ".bad"), earlierDamage);
        EXPECT_EQ(readAll(path + ".bad.2"), kept);

        // A value is there exactly when its whole line survived, and then exactly right; what
        // was kept was written back, so the next start reads the same and says nothing.
        const Opened next = openStore(folder.path());
        // Silence on the second opening shows that the first one left an undamaged file behind.
        EXPECT_TRUE(next.said.empty());
        for (const auto& [key, value] : stored) {
            // The newline belongs to the search: a file ending in dressup_key_2_1=12 has lost that
            // entry, although 12 would read as a number.
            const bool whole = kept.find(key + "=" + value + "\n") != std::string::npos;
            EXPECT_EQ(settings.has(key), whole) << key;
            EXPECT_EQ(next.store->has(key), whole) << key;
            if (whole && value != "true" && value != "false") {
                EXPECT_EQ(settings.getInt(key, -1), std::stoi(value)) << key;
                EXPECT_EQ(next.store->getInt(key, -1), std::stoi(value)) << key;
            } else if (whole) {
                // The default passed in is the opposite of the stored value, so a key that was not
                // read cannot pass by luck.
                EXPECT_EQ(settings.getBool(key, value != "true"), value == "true") << key;
            }
        }
        // The next cut must again find just the earlier .bad file, or its copy would not be named
        // .bad.2.
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".bad.2");
    }
}

TEST(SettingsDurabilityTest, GarbageGivesDefaultsKeepsTheGoodLinesAndTheFileAside) {
    std::string randomBytes(4096, '\0');
    // The seed is fixed and the standard defines the sequence of mt19937, so a failing run can be
    // repeated with the same bytes.
    std::mt19937 generator(7);
    for (char& c : randomBytes) c = static_cast<char>(generator());
    // The long line is 3 MiB, past the limit of 1048576 bytes. key_0 and key_1 stand before that
    // limit and survive; key_after is well formed but lies beyond it and is lost.
    const std::string oversized = "nestsweep-settings 1\nkey_0=0\nkey_1=1\n" +
                                  std::string(3u << 20, 'x') + "\nkey_after=1\nend\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::pair<std::string, int>> kept;  // key -> value the store must read
        std::vector<std::string> absent;
        const char* where;
    };
    // The NUL inside a value is joined from a separate string, because in a plain literal it would
    // end the text there. The random bytes leave the line number open, since it depends on where
    // newlines happen to fall.
    const Case cases[] = {
        {"zero bytes", "", {}, {kUnlock}, "(line 1)"},
        {"random bytes", randomBytes, {}, {kUnlock}, "(line "},
        {"one huge line", std::string(3u << 20, 'x'), {}, {kUnlock}, "(larger than"},
        {"NUL bytes", std::string(1000, '\0'), {}, {kUnlock}, "(line 1)"},
        {"a NUL inside a value",
         "nestsweep-settings 1\ndressup_key_1_3=1" + std::string(1, '\0') +
             "junk\ndressup_key_1_4=1\nend\n",
         {{"dressup_key_1_4", 1}}, {kUnlock}, "(line 2)"},
        {"far larger than a settings file", oversized, {{"key_0", 0}, {"key_1", 1}},
         {"key_after"}, "(larger than 1048576 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.writeFile("settings.txt", c.bytes);
        const Opened opened = openStore(folder.path());
        ASSERT_EQ(opened.said.size(), 1u);
        EXPECT_NE(opened.said[0].find("cannot read " + path + " " + c.where), std::string::npos)
            << opened.said[0];
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of both texts.
        EXPECT_TRUE(readAll(path + ".bad") == c.bytes) << "the damaged file is kept whole";
        // The stored values are 0 and 1, so a default of -1 cannot be mistaken for a key that was
        // read.
        for (const auto& [key, value] : c.kept) EXPECT_EQ(opened.store->getInt(key, -1), value);
        for (const std::string& key : c.absent) EXPECT_FALSE(opened.store->has(key)) << key;

        // The store works on: the next unlock reaches the next start.
        opened.store->setInt(kUnlock, 1);
        const Opened next = openStore(folder.path());
        EXPECT_TRUE(next.said.empty());
        EXPECT_EQ(next.store->getInt(kUnlock), 1);
        for (const auto& [key, value] : c.kept) EXPECT_EQ(next.store->getInt(key, -1), value);
    }
}

TEST(SettingsDurabilityTest, AStoreNeverWritesAFileTooLargeForTheNextStartToRead) {
    TempFolder folder;
    std::string nearlyFull = "nestsweep-settings 1\n";
    // The loop stops at the first size of at least 1048512 and ends at 1048523, which the end line
    // makes 1048527. The new entry below adds 58 bytes, for 1048585: nine over the limit of
    // 1048576.
    for (int i = 0; nearlyFull.size() < (1u << 20) - 64; ++i) {
        nearlyFull += "key_" + std::to_string(i) + "=1\n";
    }
    nearlyFull += "end\n";
    const std::string path = folder.writeFile("settings.txt", nearlyFull);
    const Opened opened = openStore(folder.path());
    // A file just under the limit still loads without complaint, so the refusal below is due to
    // the new entry.
    EXPECT_TRUE(opened.said.empty());
    const std::vector<std::string> said = settingsLinesOf(
        [&] { opened.store->setInt("a_key_long_enough_to_pass_the_limit_of_the_file", 123456789); });
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "settings: cannot write " + path + " (" + std::strerror(EFBIG) +
                           "): kept the old file; changes stay in memory for this run");
    // The refused save must leave the old file byte for byte, since that is what the next start
    // can read.
    EXPECT_EQ(readAll(path), nearlyFull);
}

TEST(SettingsDurabilityTest, AFolderWhereTheFileShouldBeIsLeftAloneAndValuesStayInMemory) {
    TempFolder folder;
    // This makes settings.txt itself a folder, and one with something in it, so any attempt to
    // move or clear it would show in the two exists checks below.
    std::filesystem::create_directories(folder.path() + "/settings.txt/inside");
    const Opened opened = openStore(folder.path());
    ASSERT_EQ(opened.said.size(), 1u);
    EXPECT_NE(opened.said[0].find("cannot read " + folder.path() + "/settings.txt (" +
                                  std::strerror(EISDIR) + "): left it alone"),
              std::string::npos)
        << opened.said[0];
    EXPECT_FALSE(opened.store->isPersistent());
    // The store already announced at opening that it cannot keep its file, so a later change goes
    // to memory without another message.
    EXPECT_TRUE(settingsLinesOf([&] { opened.store->setInt(kUnlock, 1); }).empty());
    EXPECT_EQ(opened.store->getInt(kUnlock), 1);
    EXPECT_TRUE(exists(folder.path() + "/settings.txt/inside"));
    EXPECT_FALSE(exists(folder.path() + "/settings.txt.bad"));
}

TEST(SettingsDurabilityTest, AFailedWriteKeepsTheOldUnlockForTheNextStartAndSaysSoOnce) {
    using Step = FailingFileSystem::Step;
    struct Case {
        const char* name;
        Step step;
        int error;
    };
    const Case cases[] = {
        {"disk full at open", Step::Open, ENOSPC},
        {"disk full at the first write", Step::Write, ENOSPC},
        {"half written, then disk full", Step::ShortWriteThenFull, ENOSPC},
        {"a write that makes no progress", Step::WriteWithoutProgress, EIO},
        {"flush fails", Step::Flush, EIO},
        {"close fails", Step::Close, EIO},
        {"rename on a full disk", Step::Rename, ENOSPC},
        {"rename on a read-only folder", Step::Rename, EROFS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string before = folderWithUnlock(folder);
        FailingFileSystem failing(c.step, c.error);
        const Opened opened = openStore(folder.path(), failing);
        // Opening an intact file says nothing even with the failing step armed, because loading
        // does not write the temporary file. The failure waits for the first setter.
        EXPECT_TRUE(opened.said.empty());

        const std::string path = folder.path() + "/settings.txt";
        const std::vector<std::string> said =
            settingsLinesOf([&] { opened.store->setInt("dressup_key_1_4", 1); });
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], "settings: cannot write " + path + " (" + std::strerror(c.error) +
                               "): kept the old file; changes stay in memory for this run");
        // The second change is not saved either, but the one message has been spent.
        EXPECT_TRUE(settingsLinesOf([&] { opened.store->setBool("FirstTimeRateUs", false); })
                        .empty());
        EXPECT_EQ(opened.store->getInt("dressup_key_1_4"), 1);
        // The default is true, so false can come from nowhere but the value held in memory.
        EXPECT_FALSE(opened.store->getBool("FirstTimeRateUs", true));
        EXPECT_FALSE(opened.store->isPersistent());

        EXPECT_EQ(readAll(path), before);
        // The temporary file must be gone also when the rename failed, where it had been
        // completely written.
        EXPECT_FALSE(exists(path + ".tmp"));
        // This store uses the real file system, so it shows what the failed save left on the disk:
        // the old unlock, the old flag and no trace of the new key.
        const Opened next = openStore(folder.path());
        EXPECT_EQ(next.store->getInt(kUnlock), 1);
        EXPECT_TRUE(next.store->getBool("FirstTimeRateUs"));
        EXPECT_FALSE(next.store->has("dressup_key_1_4"));
    }
}

TEST(SettingsDurabilityTest, AFolderInTheWayOfTheTemporaryFileKeepsTheOldUnlock) {
    // A real failure that stops root as well as anyone else.
    TempFolder folder;
    const std::string before = folderWithUnlock(folder);
    // With a folder under the temporary name, opening that name for writing fails with EISDIR,
    // whoever runs the test.
    std::filesystem::create_directory(folder.path() + "/settings.txt.tmp");
    const Opened opened = openStore(folder.path());
    // The unlock goes from 1 to 2, so the value in memory and the one on the disk can be told
    // apart below.
    const std::vector<std::string> said = settingsLinesOf([&] { opened.store->setInt(kUnlock, 2); });
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(std::string("(") + std::strerror(EISDIR) + "): kept the old file"),
              std::string::npos)
        << said[0];
    EXPECT_EQ(opened.store->getInt(kUnlock), 2);
    EXPECT_EQ(readAll(folder.path() + "/settings.txt"), before);
    EXPECT_EQ(Settings(folder.path()).getInt(kUnlock), 1);
}

TEST(SettingsDurabilityTest, AReadOnlyFolderKeepsTheOldUnlock) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, whom folder permissions do not stop; the FileSystem "
                        "seam cases (EROFS at rename) and the folder in the way of the "
                        "temporary file cover this path";
    }
    TempFolder folder;
    const std::string before = folderWithUnlock(folder);
    const Opened opened = openStore(folder.path());
    // Mode 0500 lets the owner list and enter the folder but not create or rename files in it. It
    // is set after opening, so just the save meets it.
    chmod(folder.path().c_str(), 0500);
    const std::vector<std::string> said = settingsLinesOf([&] { opened.store->setInt(kUnlock, 2); });
    // The mode is restored before the checks, since a failing ASSERT returns at once and would
    // leave a folder whose contents cannot be removed.
    chmod(folder.path().c_str(), 0700);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(std::string("(") + std::strerror(EACCES) + "): kept the old file"),
              std::string::npos)
        << said[0];
    EXPECT_EQ(readAll(folder.path() + "/settings.txt"), before);
    EXPECT_EQ(Settings(folder.path()).getInt(kUnlock), 1);
}

TEST(SettingsDurabilityTest, ADamagedFileOnAFullDiskIsPutBackSoTheNextStartReadsItAgain) {
    TempFolder folder;
    const std::string whole = folderWithUnlock(folder);
    // The 3 covers the equals sign, the digit and the newline, so the unlock line is whole while
    // the closing end line is missing, which makes the file damaged.
    const std::string cut = whole.substr(0, whole.find(kUnlock) + std::strlen(kUnlock) + 3);
    const std::string path = folder.writeFile("settings.txt", cut);  // cut after the unlock line
    FailingFileSystem full(FailingFileSystem::Step::Write, ENOSPC);
    const Opened opened = openStore(folder.path(), full);
    ASSERT_EQ(opened.said.size(), 1u);
    EXPECT_NE(opened.said[0].find(std::string("cannot write a repaired file (") +
                                  std::strerror(ENOSPC) + "): left the damaged file in place"),
              std::string::npos)
        << opened.said[0];
    EXPECT_EQ(opened.store->getInt(kUnlock), 1);
    // The failed repair was already reported at opening, so this change stays in memory without a
    // message.
    EXPECT_TRUE(settingsLinesOf([&] { opened.store->setInt("dressup_key_1_4", 1); }).empty());
    EXPECT_EQ(readAll(path), cut);
    // No .bad copy may remain. Otherwise a start with a full disk could leave the unlock under a
    // name that the next start does not load.
    EXPECT_FALSE(exists(path + ".bad"));

    // With room on the disk again, the next start reads the unlock and repairs the file.
    const Opened next = openStore(folder.path());
    EXPECT_EQ(next.store->getInt(kUnlock), 1);
    EXPECT_EQ(readAll(path + ".bad"), cut);
    // A third start reads the repaired file, not the damaged one, and must still find the unlock.
    EXPECT_EQ(Settings(folder.path()).getInt(kUnlock), 1);
}

// The real file system, with every call written down in the order it came, the written hook's
// call among them: "open <name>", "write <name>", "fsync <name>", "close <name>",
// "rename <from> <to>", "written" (names relative to the test's folder, the folder itself ".").
class RecordingFileSystem : public FileSystem {
public:
    explicit RecordingFileSystem(std::string root) : root_(std::move(root)) {}

    int open(const char* path, int flags, unsigned mode) override {
        const int fd = FileSystem::open(path, flags, mode);
        if (fd >= 0) names_[fd] = relative(path);
        calls.push_back("open " + relative(path));
        return fd;
    }
    long write(int fd, const void* data, std::size_t size) override {
        calls.push_back("write " + names_[fd]);
        return FileSystem::write(fd, data, size);
    }
    int fsync(int fd) override {
        calls.push_back("fsync " + names_[fd]);
        return FileSystem::fsync(fd);
    }
    int close(int fd) override {
        calls.push_back("close " + names_[fd]);
        return FileSystem::close(fd);
    }
    int rename(const char* from, const char* to) override {
        calls.push_back("rename " + relative(from) + " " + relative(to));
        return FileSystem::rename(from, to);
    }

    std::vector<std::string> calls;

private:
    std::string relative(const std::string& path) const {
        if (path == root_) return ".";
        if (path.rfind(root_ + "/", 0) == 0) return path.substr(root_.size() + 1);
        return path;
    }
    std::string root_;
    std::map<int, std::string> names_;
};

RecordingFileSystem* recordingForHook = nullptr;

// Where `call` first comes in `calls` at or after `from` (calls.size() when it never does).
std::size_t indexOf(const std::vector<std::string>& calls, const std::string& call, std::size_t from = 0) {
    for (std::size_t i = from; i < calls.size(); ++i) {
        if (calls[i] == call) return i;
    }
    return calls.size();
}

TEST(SettingsDurabilityTest, AWriteIsDoneOnlyOnceTheFileAndTheFolderThatNamesItAreOnTheDevice) {
    // A power cut keeps what reached the device: the new file's bytes (fsync of the file before
    // the rename) and the folder entry that now names it (fsync of the folder after the rename).
    // Only then may the write count as done, and the platform hook hear of it.
    TempFolder parent;
    const std::string folder = parent.path() + "/nestsweep";  // made by the first write
    RecordingFileSystem recording(parent.path());
    recordingForHook = &recording;
    Settings::setWrittenHook([](const std::string&) { recordingForHook->calls.push_back("written"); });
    {
        Settings settings(folder, recording);
        settings.setInt(kUnlock, 1);
        settings.setInt("dressup_key_1_4", 1);
    }
    Settings::setWrittenHook(nullptr);
    recordingForHook = nullptr;

    const std::vector<std::string>& calls = recording.calls;
    std::string all;
    for (const std::string& call : calls) all += call + "\n";
    SCOPED_TRACE(all);
    std::size_t from = 0;
    for (int write = 1; write <= 2; ++write) {
        SCOPED_TRACE("write " + std::to_string(write));
        const std::size_t fileSync = indexOf(calls, "fsync nestsweep/settings.txt.tmp", from);
        const std::size_t rename = indexOf(calls, "rename nestsweep/settings.txt.tmp nestsweep/settings.txt", from);
        const std::size_t folderSync = indexOf(calls, "fsync nestsweep", from);
        const std::size_t written = indexOf(calls, "written", from);
        ASSERT_LT(written, calls.size());
        EXPECT_LT(fileSync, rename);
        EXPECT_LT(rename, folderSync);
        EXPECT_LT(folderSync, written);
        from = written + 1;
    }
    // The first write made the folder: the parent that names it was synced before it counted.
    EXPECT_LT(indexOf(calls, "fsync ."), indexOf(calls, "written"));
    EXPECT_EQ(Settings(folder).getInt("dressup_key_1_4"), 1);
}

TEST(SettingsDurabilityTest, InterruptedAndShortWritesStillSaveTheWholeFile) {
    // A signal may interrupt any call, and a write may take only part of the buffer: neither is
    // a failure, and the file must come out whole.
    class ChoppyFileSystem : public FileSystem {
    public:
        int open(const char* path, int flags, unsigned mode) override {
            if (interrupt()) return -1;
            return FileSystem::open(path, flags, mode);
        }
        long write(int fd, const void* data, std::size_t size) override {
            if (interrupt()) return -1;
            // At most three bytes go out per call. The final file has 64 bytes, so saving it takes
            // at least 22 successful writes, and the store must continue from the right offset
            // after each.
            return FileSystem::write(fd, data, size < 3 ? size : 3);
        }

    private:
        bool interrupt() {
            // The flag flips before it is tested, so the first call is interrupted and the next
            // one passes. open and write share it, and two interruptions never follow each other,
            // so a caller that retries gets through.
            interrupted_ = !interrupted_;
            if (interrupted_) errno = EINTR;
            return interrupted_;
        }
        bool interrupted_ = false;
    };
    TempFolder choppy;
    ChoppyFileSystem fileSystem;
    const std::vector<std::string> said = settingsLinesOf([&] {
        Settings settings(choppy.path(), fileSystem);
        settings.setInt(kUnlock, 1);
        settings.setInt("dressup_key_2_1", 1234);
        // The store lives just inside the lambda, so its state has to be checked here.
        EXPECT_TRUE(settings.isPersistent());
    });
    EXPECT_TRUE(said.empty());
    Settings again(choppy.path());
    EXPECT_EQ(readAll(again.filePath()),
              "nestsweep-settings 1\ndressup_key_1_3=1\ndressup_key_2_1=1234\nend\n");
    EXPECT_EQ(again.getInt(kUnlock), 1);
    EXPECT_EQ(again.getInt("dressup_key_2_1"), 1234);
}

}  // namespace
}  // namespace enginetest
