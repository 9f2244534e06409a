#pragma once
// The settings store: named text values under a key of one of the settings
// roots, kept in a small text file. Values are queued with PutValue and reach
// the file only with SaveValues, which rewrites the file whole (temporary file
// and rename), so the store is never left half-written.
//
// File format: sections "[ROOT\key\]" holding lines "name=value". Backslashes
// and control characters of names and values are escaped (\\, \n, \r, \t,
// \xHH; names also escape '=', '[' and ';'), so a value can never add lines.
// A file that is too big, holds a NUL byte, a line that is too long or a line
// that does not parse counts as damaged and reads as an empty store.

#include <QObject>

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
    static constexpr std::size_t MaxLineLength = 128 * 1024;
    static constexpr std::size_t MaxNameLength = 255;
    static constexpr std::size_t MaxValueLength = 16383;

    // storeFile empty: DefaultStoreFile().
    explicit TmRegistry(QObject* parent = nullptr, std::string storeFile = {});

    // "Settings.ini" in the program folder.
    static std::string DefaultStoreFile();

    TRootKey RootKey = TRootKey::rkCurrentUser;
    // Backslash-separated key path; leading, trailing and doubled backslashes
    // do not matter and neither does letter case.
    std::string Key;
    // Saving creates the key when it is missing.
    bool CanCreate = false;

    const std::string& StoreFile() const { return storeFile_; }
    void SetStoreFile(const std::string& path) { storeFile_ = path; }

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

private:
    std::string storeFile_;
    std::vector<std::pair<std::string, std::string>> queued_;
};
