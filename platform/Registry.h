#pragma once
// The settings store: named text values under a key of one of the settings
// roots, kept in a small text file. Values are queued with PutValue and reach
// the file only with SaveValues, which rewrites the file whole (temporary file
// and rename), so the store is never left half-written.
//
// File format: sections "[ROOT\key\]" holding lines "name=value". Backslashes
// and control characters of names and values are escaped (\\, \n, \r, \t,
// \xHH; names also escape '=', '[' and ';'), so a value can never add lines.
// Every well-formed line is read; a line that does not parse, holds a control
// character or is too long is skipped. A file that was not read whole (such a
// line, too big, not a regular file, unreadable) is never replaced by less than
// it held: the first save after reading it keeps it as "<file>.bad" beside the
// new one and says so once.
//
// The file is parsed once and kept; it is read again only when something else
// has replaced or changed it since.

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

enum class TRootKey {
    rkClassesRoot,
    rkCurrentUser,
    rkLocalMachine,
    rkUsers,
    rkCurrentConfig,
};

// The root's name as the file shows it, "HKEY_LOCAL_MACHINE" and so on.
const char* RootKeyName(TRootKey root);

class TmRegistry : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t MaxFileSize = 1024 * 1024;
    static constexpr std::size_t MaxNameLength = 255;
    // Room for the longest text the game stores: a player's name of the name
    // field's full length in UTF-8, or a path.
    static constexpr std::size_t MaxValueLength = 128 * 1024;
    // A pair of the longest name and value, every byte escaped as \xHH.
    static constexpr std::size_t MaxLineLength = 4 * (MaxNameLength + MaxValueLength) + 1;

    // storeFile empty: DefaultStoreFile().
    explicit TmRegistry(QObject* parent = nullptr, std::string storeFile = {});
    ~TmRegistry() override;

    // "Settings.ini" in the program folder.
    static std::string DefaultStoreFile();

    TRootKey RootKey = TRootKey::rkCurrentUser;
    // Backslash-separated key path; leading, trailing and doubled backslashes
    // do not matter and neither does letter case.
    std::string Key;
    // Saving creates the key when it is missing.
    bool CanCreate = false;

    const std::string& StoreFile() const { return storeFile_; }
    void SetStoreFile(const std::string& path);

    // Queues the pair for the next save. A name or value longer than the
    // store takes is dropped (the store keeps what it held).
    void PutValue(const std::string& name, const std::string& value);
    // Opens the key (creating it when CanCreate allows) and writes every pair
    // queued so far, so each name holds the last value queued for it. Returns
    // false, writing nothing, when the key can neither be opened nor created
    // or the file cannot be written.
    bool SaveValues();
    // The stored text; empty when the store, the key or the value is missing.
    std::string ReadValue(const std::string& name) const;

    // Where the store's troubles go: a save that failed (once, until a save
    // works again) and a damaged file set aside. Nothing is said without one.
    void SetProblemReporter(std::function<void(const std::string&)> reporter);
    // How many times the file has been read and parsed.
    std::size_t FileReads() const { return fileReads_; }

private:
    struct TLoaded;
    const TLoaded& Loaded() const;
    void Report(const std::string& message) const;

    std::string storeFile_;
    std::vector<std::pair<std::string, std::string>> queued_;
    mutable std::unique_ptr<TLoaded> loaded_;
    mutable std::size_t fileReads_ = 0;
    bool saveFailing_ = false;
    std::function<void(const std::string&)> reportProblem_;
};
