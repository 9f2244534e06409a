// Reading and saving the game's files on a real file system: saves that meet a
// full disk, links and leftovers of a crash; readers that meet FIFOs, devices,
// links and oversized files.

#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"
#include "platform/JpegImage.h"
#include "platform/Registry.h"
#include "platform/SkinData.h"
#include "platform/SkinFile.h"
#include "platform/WaveSound.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Platform::TFileRead;
using Platform::TLinks;

namespace {

// Reads a file of up to 1 MiB (1 << 20 is 1048576 bytes) and drops the result code. A missing,
// irregular or bigger file therefore comes back as an empty string, so a caller must rule out
// emptiness before it trusts a comparison.
std::string Slurp(const std::string& path) {
    std::string text;
    Platform::ReadRegularFile(path, 1 << 20, text);
    return text;
}

// The names in dir, sorted.
QStringList EntriesOf(const std::string& dir) {
    // Hidden and System bring in dot files, FIFOs and devices, so a leftover under such a name
    // would show up too. The sort by name lets two listings be compared with ==.
    return QDir(QString::fromStdString(dir))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

// Each test gets its own fixture object and so a fresh temporary folder, which is removed again
// with the object.
class FileSystemTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running with a folder that was never made.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string Path(const std::string& name) const {
        return Platform::PathJoin(dir_.path().toStdString(), name);
    }
    QTemporaryDir dir_;
};

// The old content survives every way a save can fail part-way on a full disk,
// the failure is told with the system's reason, and no temporary file stays.
void ExpectFullDiskKeepsTheOldFile(const std::string& file, const std::string& folder,
                                   const std::string& expectedReason,
                                   const std::vector<std::size_t>& sizes) {
    const std::string old = Slurp(file);
    // Slurp also gives "" for a file it cannot read, so an empty snapshot would make the later
    // comparisons meaningless. The assertion leaves this helper only, not the test that called it.
    ASSERT_FALSE(old.empty());
    // Taken once the target exists, so a temporary file left by a failed save is the difference
    // that would show.
    const QStringList before = EntriesOf(folder);
    // The sizes run one after another on the same file, so each failed save must leave things fit
    // for the next one.
    for (const std::size_t size : sizes) {
        std::string error;
        EXPECT_FALSE(Platform::WriteFileAtomically(file, std::string(size, 'n'), &error)) << size;
        EXPECT_EQ(error, expectedReason) << size;
        EXPECT_EQ(Slurp(file), old) << size;
        EXPECT_EQ(EntriesOf(folder), before) << size;
    }
}

TEST_F(FileSystemTest, AFullDiskKeepsTheOldFileAndSaysWhy) {
    TestSupport::TTinyDisk disk(64 * 1024);
    // Mounting needs rights that a test run may lack. The file-size limit in the next test covers
    // failing writes there.
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const std::string file = disk.Path("Topscores.scr");
    // The old file has to be saved while the disk still has room; it is what the failing saves
    // must preserve.
    ASSERT_TRUE(Platform::WriteFileAtomically(file, "[Rank 1]\r\nScore=250\r\nName=Ann\r\n"));
    disk.Fill();
    // The first size needs hardly any space, the second (204800 bytes) is more than the whole
    // 65536-byte disk could hold.
    ExpectFullDiskKeepsTheOldFile(file, disk.Root(), "No space left on device", {100, 200 * 1024});

    // Two pages left free: a big file fails half-way through its writing.
    disk.Free();
    disk.Fill(8192);
    ExpectFullDiskKeepsTheOldFile(file, disk.Root(), "No space left on device", {200 * 1024});

    // With room again, the save goes through.
    disk.Free();
    // Shows that the failed saves left nothing behind that blocks a later one.
    EXPECT_TRUE(Platform::WriteFileAtomically(file, "new"));
    EXPECT_EQ(Slurp(file), "new");
}

TEST_F(FileSystemTest, AWriteRefusedByTheSystemKeepsTheOldFile) {
    // Where nothing can be mounted the system still refuses writes past the
    // process's file-size limit, in the middle of a write as a full disk does.
    const std::string file = Path("Settings.ini");
    ASSERT_TRUE(Platform::WriteFileAtomically(file, "[old]\nDeck=Fancy\n"));
    // Set after the first save. The limit belongs to the whole process, so it counts for other
    // files written while it holds.
    TestSupport::TFileSizeLimit limit(8192);
    // 8193 is one byte over the limit: 8192 bytes fit and the last one is refused, so a short
    // write must not pass for a finished save. The reason differs from that of a full disk because
    // the system reports another error.
    ExpectFullDiskKeepsTheOldFile(file, dir_.path().toStdString(), "File too large",
                                  {8193, 200 * 1024});
}

TEST_F(FileSystemTest, ASaveReplacesALinkNotItsTarget) {
    const std::string target = Path("elsewhere");
    TestSupport::WriteFile(target, "precious");
    const std::string file = Path("Settings.ini");
    ASSERT_EQ(::symlink(target.c_str(), file.c_str()), 0);

    ASSERT_TRUE(Platform::WriteFileAtomically(file, "ours"));
    EXPECT_EQ(Slurp(target), "precious");
    struct stat st {};
    // lstat looks at the name itself. stat would follow a link that was still there and report its
    // regular target, and the check below would pass wrongly.
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(Slurp(file), "ours");
}

// Every writer of the game's files, given a link where its file should be,
// replaces the link and leaves what it led to as it was.
TEST_F(FileSystemTest, EveryWriterReplacesALinkNotItsTarget) {
    TBitmap picture;
    picture.SetSize(3, 2);
    const struct {
        const char* what;
        const char* name;
        std::function<void(const std::string&)> write;
    } writers[] = {
        {"text", "Settings.ini",
         [](const std::string& p) { Platform::WriteFileAtomically(p, "x"); }},
        {"bytes", "Statistics.txt",
         [](const std::string& p) { Platform::WriteFileAtomically(p, QByteArray("x")); }},
        {"bitmap", "Back1.bmp", [&](const std::string& p) { picture.SaveToFile(p); }},
        {"skin file", "Wood.skn",
         [](const std::string& p) {
             TSkinFile skin;
             skin.Add(TSkinFile::StyleSheetName, "QWidget {}");
             skin.SaveToFile(p);
         }},
    };
    const std::string target = Path("elsewhere");
    for (const auto& writer : writers) {
        TestSupport::WriteFile(target, "precious");
        const std::string file = Path(writer.name);
        ASSERT_EQ(::symlink(target.c_str(), file.c_str()), 0);
        writer.write(file);
        EXPECT_EQ(Slurp(target), "precious") << writer.what;
        struct stat st {};
        ASSERT_EQ(::lstat(file.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << writer.what;
    }
}

// The folder removal that the theme cache uses looks at each entry itself: a
// link inside is removed and what it leads to kept, a link given is removed
// itself, and a path that names another folder ("dir/", "dir/..") is refused.
TEST_F(FileSystemTest, RemoveTreeNeverFollowsALink) {
    const std::string kept = Path("kept");
    for (const char* folder : {"kept/inner", "tree/deeper"})
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path(folder))));
    TestSupport::WriteFile(kept + "/inner/file", "precious");
    const std::string tree = Path("tree");
    TestSupport::WriteFile(tree + "/a.bmp", "x");
    TestSupport::WriteFile(tree + "/deeper/b.bmp", "x");
    ASSERT_EQ(::symlink(kept.c_str(), (tree + "/folder-link").c_str()), 0);
    ASSERT_EQ(::symlink((kept + "/inner/file").c_str(), (tree + "/deeper/file-link").c_str()), 0);
    for (const std::string& other : {tree + "/", tree + "/deeper/..", tree + "/.", std::string()})
        EXPECT_FALSE(Platform::RemoveTree(other)) << other;
    EXPECT_TRUE(Platform::FileExists(tree + "/deeper/b.bmp"));

    EXPECT_TRUE(Platform::RemoveTree(tree));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(tree)));
    EXPECT_EQ(Slurp(kept + "/inner/file"), "precious");

    const std::string link = Path("link");
    ASSERT_EQ(::symlink(kept.c_str(), link.c_str()), 0);
    EXPECT_FALSE(Platform::MakeNewDirectory(link)) << "a link is no new folder";
    EXPECT_TRUE(Platform::IsSymbolicLink(link));
    EXPECT_FALSE(Platform::IsRealDirectory(link));
    EXPECT_TRUE(Platform::RemoveTree(link));
    EXPECT_FALSE(Platform::IsSymbolicLink(link));
    EXPECT_EQ(Slurp(kept + "/inner/file"), "precious");
    EXPECT_TRUE(Platform::RemoveTree(Path("absent")));
    EXPECT_TRUE(Platform::MakeNewDirectory(link));
    EXPECT_TRUE(Platform::IsRealDirectory(link));
}

TEST_F(FileSystemTest, ASaveKeepsThePermissionsOfTheFileItReplaces) {
    const std::string file = Path("Topscores.scr");
    TestSupport::WriteFile(file, "old");
    // Set explicitly so that the expected mode does not depend on the umask of the test run.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(Platform::WriteFileAtomically(file, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FileSystemTest, WhatCannotBeReplacedIsLeftAlone) {
    // A folder under the file's name, a folder that does not exist, a NUL.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("Settings.ini/inside"))));
    // The explicit length 3 keeps the NUL inside the last name. Built from the bare literal it
    // would be just "a", a name that can be saved.
    for (const std::string& file :
         {Path("Settings.ini"), Path("missing/Settings.ini"), Path(std::string("a\0b", 3))}) {
        std::string error;
        EXPECT_FALSE(Platform::WriteFileAtomically(file, "text", &error)) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
    // No file "a" from a name cut at its NUL, no folder "missing" created on the way, and no
    // temporary file.
    EXPECT_EQ(EntriesOf(dir_.path().toStdString()), QStringList{"Settings.ini"});
    EXPECT_EQ(EntriesOf(Path("Settings.ini")), QStringList{"inside"});
}

TEST_F(FileSystemTest, StaleTemporaryFilesOfOursAreRemoved) {
    const std::string file = Path("Settings.ini");
    TestSupport::WriteFile(file, "kept");
    // A leftover is the file's full name, ".tmp-" and six characters. "toolong" has seven, and
    // "Other.ini.tmp-a1B2c3" belongs to another file, so both stay.
    for (const char* name : {"Settings.ini.tmp-a1B2c3", "Settings.ini.tmp-zzzzzz", // ours
                             "Settings.ini.tmp-toolong", "Settings.ini.bak", "Other.ini.tmp-a1B2c3",
                             "Settings.ini.bad"})
        TestSupport::WriteFile(Path(name), "x");
    Platform::RemoveStaleTemporaryFiles(file);
    EXPECT_EQ(EntriesOf(dir_.path().toStdString()),
              (QStringList{"Other.ini.tmp-a1B2c3", "Settings.ini", "Settings.ini.bad",
                           "Settings.ini.bak", "Settings.ini.tmp-toolong"}));
}

// What a save of another copy of the game looks like from outside: a temporary
// file that its writer holds locked.
class THeldTemporary {
public:
    THeldTemporary(const std::string& path, const std::string& text) {
        TestSupport::WriteFile(path, text);
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd_, 0) << path;
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0) << path;
    }
    ~THeldTemporary() { Release(); }
    void Release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

TEST_F(FileSystemTest, TemporaryFileOfASaveUnderWayOutlivesTheCleanUp) {
    const std::string file = Path("Statistics.txt");
    TestSupport::WriteFile(file, "kept");
    TestSupport::WriteFile(Path("Statistics.txt.tmp-dead01"), "left by a kill");
    THeldTemporary writing(Path("Statistics.txt.tmp-live01"), "being written");
    Platform::RemoveStaleTemporaryFiles(file);
    EXPECT_EQ(EntriesOf(dir_.path().toStdString()),
              (QStringList{"Statistics.txt", "Statistics.txt.tmp-live01"}))
        << "the abandoned file goes, the held one stays";
    // Once its writer is gone, it is one a dead save left.
    writing.Release();
    Platform::RemoveStaleTemporaryFiles(file);
    EXPECT_EQ(EntriesOf(dir_.path().toStdString()), QStringList{"Statistics.txt"});
}

TEST_F(FileSystemTest, SavesSucceedWhileAnotherCopyCleansUpBesideThem) {
    // A copy of the game starting up cleans the folder while this one saves.
    const std::string file = Path("Topscores.scr");
    std::atomic<bool> stop{false};
    std::thread startingCopy([&] {
        while (!stop)
            Platform::RemoveStaleTemporaryFiles(file);
    });
    int failed = 0;
    std::string error;
    for (int i = 0; i < 300; ++i)
        if (!Platform::WriteFileAtomically(file, "save " + std::to_string(i), &error))
            ++failed;
    stop = true;
    startingCopy.join();
    EXPECT_EQ(failed, 0) << error;
    EXPECT_EQ(Slurp(file), "save 299");
    EXPECT_EQ(EntriesOf(dir_.path().toStdString()), QStringList{"Topscores.scr"});
}

TEST_F(FileSystemTest, FileLockKeepsOutASecondHolderUntilReleased) {
    const std::string file = Path("Topscores.scr");
    {
        const Platform::TFileLock first(file);
        ASSERT_TRUE(first.Held());
        EXPECT_TRUE(QFile::exists(QString::fromStdString(file + ".lock")));
        const Platform::TFileLock second(file, 50);
        EXPECT_FALSE(second.Held()) << "it gives up after its wait";
    }
    const Platform::TFileLock after(file, 50);
    EXPECT_TRUE(after.Held());

    // Where no lock file can be made, or a FIFO takes its name, there is no
    // lock, and no wait.
    TestSupport::MakeFifo(Path("Fifo.txt.lock"));
    for (const std::string& where : {Path("no/such/folder/Topscores.scr"), Path("Fifo.txt")}) {
        TestSupport::TWatchdog watchdog("locking " + where, 10);
        EXPECT_FALSE(Platform::TFileLock(where).Held()) << where;
    }
}

TEST_F(FileSystemTest, ReadRegularFileTakesOnlyRegularFilesWithinTheLimit) {
    TestSupport::WriteFile(Path("ten"), "0123456789");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("folder"))));
    TestSupport::MakeFifo(Path("fifo"));
    ASSERT_EQ(::symlink(Path("ten").c_str(), Path("link").c_str()), 0);
    // Reading this device never reaches an end, so the type has to be checked and not just the
    // size.
    ASSERT_EQ(::symlink("/dev/zero", Path("device").c_str()), 0);

    // The limit is inclusive: ten bytes pass with 10 and are too big with 9. A path below a
    // regular file counts as missing. The name of five characters with a NUL in it must not be cut
    // to "ten", which exists and would be read.
    const struct {
        std::string path;
        std::size_t limit;
        TLinks links;
        TFileRead expected;
        std::string content;
    } cases[] = {
        {Path("ten"), 10, TLinks::lkFollow, TFileRead::frRead, "0123456789"},
        {Path("ten"), 9, TLinks::lkFollow, TFileRead::frTooBig, ""},
        {Path("absent"), 10, TLinks::lkFollow, TFileRead::frMissing, ""},
        {Path("ten/below"), 10, TLinks::lkFollow, TFileRead::frMissing, ""},
        {Path("folder"), 10, TLinks::lkFollow, TFileRead::frNotRegular, ""},
        {Path("fifo"), 10, TLinks::lkFollow, TFileRead::frNotRegular, ""},
        {Path("device"), 10, TLinks::lkFollow, TFileRead::frNotRegular, ""},
        {"/dev/zero", 10, TLinks::lkFollow, TFileRead::frNotRegular, ""},
        {Path("link"), 10, TLinks::lkFollow, TFileRead::frRead, "0123456789"},
        {Path("link"), 10, TLinks::lkRefuse, TFileRead::frNotRegular, ""},
        {Path(std::string("ten\0x", 5)), 10, TLinks::lkFollow, TFileRead::frMissing, ""},
    };
    for (const auto& c : cases) {
        // Opening a FIFO for reading normally blocks until a writer comes, so the watchdog must be
        // in place before the read.
        TestSupport::TWatchdog watchdog("reading " + c.path, 10);
        // Filled beforehand to show that a failed read empties the buffer and does not leave old
        // content for the caller to use.
        std::string content = "left over";
        EXPECT_EQ(Platform::ReadRegularFile(c.path, c.limit, content, c.links), c.expected)
            << c.path;
        EXPECT_EQ(content, c.content) << c.path;
        // The overload for byte arrays has to give the same result and content in each case.
        QByteArray bytes("left over");
        EXPECT_EQ(Platform::ReadRegularFile(c.path, c.limit, bytes, c.links), c.expected) << c.path;
        EXPECT_EQ(bytes.toStdString(), c.content) << c.path;
    }

    std::string start;
    // Unlike ReadRegularFile, this one cuts a longer file at the limit: four of the ten bytes, and
    // still frRead.
    EXPECT_EQ(Platform::ReadRegularFileStart(Path("ten"), 4, start), TFileRead::frRead);
    EXPECT_EQ(start, "0123");
    EXPECT_EQ(Platform::ReadRegularFileStart(Path("fifo"), 4, start), TFileRead::frNotRegular);
    // FileExists means a regular file, reached through a link if need be. A FIFO or a device does
    // not count.
    EXPECT_FALSE(Platform::FileExists(Path("fifo")));
    EXPECT_FALSE(Platform::FileExists(Path("device")));
    EXPECT_TRUE(Platform::FileExists(Path("link")));
}

// Every reader of the game's files, each given a FIFO where its file should be:
// none may wait for a writer, and each fails the way it fails for a file it
// cannot open.
TEST_F(FileSystemTest, EveryReaderTreatsAFifoAsAFileItCannotOpen) {
    // Built from the path, so the check below also proves that the message names the right file.
    const auto cannotOpen = [](const std::string& path) {
        return FormatMessage("Cannot open file %s", path);
    };
    const struct {
        const char* what;
        const char* name;
        std::function<void(const std::string&)> read;
    } readers[] = {
        {"bitmap", "Back1.bmp", [](const std::string& p) { TBitmap().LoadFromFile(p); }},
        {"background JPEG", "felt.jpg", [](const std::string& p) { TJPEGImage().LoadFromFile(p); }},
        {"skin file", "Wood.skn", [](const std::string& p) { TSkinFile::LoadFromFile(p); }},
        {"skin", "Wood.skn", [](const std::string& p) { TspSkinData().LoadFromCompressedFile(p); }},
        {"stored skin", "Wood.skn",
         [](const std::string& p) { TspCompressedStoredSkin().LoadFromCompressedFile(p); }},
        {"sound", "card.wav", [](const std::string& p) { TLMDWaveComp().LoadFromFile(p); }},
    };
    for (const auto& reader : readers) {
        const std::string path = Path(reader.name);
        TestSupport::MakeFifo(path);
        TestSupport::TWatchdog watchdog(reader.what, 10);
        try {
            reader.read(path);
            // Not fatal, so the remaining readers are still tried. An exception of another type is
            // not caught here and fails the test.
            ADD_FAILURE() << reader.what << " read a FIFO";
        } catch (const EFOpenError& error) {
            EXPECT_EQ(error.Message(), cannotOpen(path)) << reader.what;
        }
    }

    // The settings store reads nothing from it.
    TestSupport::MakeFifo(Path("Settings.ini"));
    TestSupport::TWatchdog watchdog("settings store", 10);
    TmRegistry store(nullptr, Path("Settings.ini"));
    // Unlike the readers above, the store does not throw: the value simply reads as empty.
    EXPECT_EQ(store.ReadValue("Deck"), "");
}

} // namespace
