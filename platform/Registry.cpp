/*
 * Keeps named string values under registry-like keys in one text file of bracketed sections and
 * name=value lines. Loaded parses the file into a cached store, and parses it again only when the
 * file's stamp or path has changed; ReadValue answers from that cache. PutValue only queues, and
 * SaveValues merges the queue into a copy of the store, writes the whole file and then makes the
 * copy the new cache. RootKey and Key choose the section when SaveValues or ReadValue runs, not
 * when a value is queued. Parse and Serialize mirror each other, so a change of format belongs in
 * both.
 */
#include "platform/Registry.h"

#include "platform/FailedSaves.h"
#include "platform/FileSystem.h"
#include "platform/NoCaseIndex.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <utility>

using Platform::SameText;
using Platform::TNoCaseIndex;

namespace {

// values keeps the order in which the entries are written back, while names finds one whatever its
// case. Entries are added or overwritten but not removed, so the positions in names stay right.
struct TSection {
    std::string header; // "ROOT\key\" as written between the brackets
    std::vector<std::pair<std::string, std::string>> values;
    TNoCaseIndex names; // value name -> position in values

    // The last of repeated names wins, as the last line written does.
    void Set(const std::string& name, const std::string& value) {
        // Insert is offered the next free position; getting it back means the name is new. An
        // existing entry keeps its first spelling: "Sound" and then "SOUND" leave one entry,
        // "Sound", with the second value.
        const std::size_t at = names.Insert(name, values.size());
        if (at == values.size())
            values.emplace_back(name, value);
        else
            values[at].second = value;
    }
    const std::string* Get(const std::string& name) const {
        const std::size_t at = names.Find(name);
        return at == TNoCaseIndex::npos ? nullptr : &values[at].second;
    }
};

// Positions, unlike pointers, survive both the growth of the vector and the copy that SaveValues
// makes. A section whose header is no usable key stands in sections but not in keys.
struct TStore {
    std::vector<TSection> sections;
    TNoCaseIndex keys; // the key's parts joined by "\" -> position in sections
};

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// The key's parts, without empty ones: "\software\VQBlackJack\" gives
// "software", "VQBlackJack". nullopt for a key no section could hold.
std::optional<std::vector<std::string>> KeyParts(const std::string& key) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : key) {
        if (IsControl(static_cast<unsigned char>(c)) || c == '[' || c == ']')
            return std::nullopt;
        if (c == '\\') {
            if (!part.empty())
                parts.push_back(std::move(part));
            // A moved-from string has an unspecified value, so it is cleared before the next part
            // is gathered.
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(std::move(part));
    return parts;
}

// One text per key, whatever backslashes it was written with.
std::optional<std::string> KeyText(const std::string& key) {
    const auto parts = KeyParts(key);
    if (!parts)
        return std::nullopt;
    // Each part gets a closing backslash, so "a\b" and "\a\b\" both become "a\b\" and meet in the
    // index.
    std::string text;
    for (const auto& part : *parts)
        text += part + '\\';
    return text;
}

// Byte 0x1F becomes "\x1F": the high half, 1, and the low half, 15, each pick one digit.
std::string HexByte(unsigned char c) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string{'\\', 'x', digits[c >> 4], digits[c & 15]};
}

// Keeps an entry on one line that Parse can read back. A name also hides '=', because the line is
// split at the first one, and '[', ';' and '#', which at its start would make the line a header or
// a comment. A value needs none of this: "a=b" is written as it is.
std::string Escape(const std::string& text, bool isName) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (IsControl(c) || (isName && (c == '=' || c == '[' || c == ';' || c == '#')))
            out += HexByte(c);
        else
            out += ch;
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Undoes Escape. A lone backslash at the end, an unknown letter or a bad hex pair gives nullopt,
// and Parse then counts the whole line as broken.
std::optional<std::string> Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            // In "\x3D" the x is at i = 1 and the size is 4, so i + 2 = 3 is still inside. The
            // digits give 3 * 16 + 13 = 61, which is '='.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int hi = HexDigit(text[i + 1]);
            const int lo = HexDigit(text[i + 2]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::string TrimSpaces(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Adds a section for header, or finds the one an earlier line opened: the
// values of a repeated section join the first.
TSection* OpenSection(TStore& store, const std::string& header) {
    const auto key = KeyText(header);
    if (!key) {
        // No key can name it; it is kept as it is.
        store.sections.push_back({header, {}, {}});
        return &store.sections.back();
    }
    const std::size_t at = store.keys.Insert(*key, store.sections.size());
    if (at == store.sections.size())
        store.sections.push_back({header, {}, {}});
    // The pointer holds only until another section is added, since the vector may then move its
    // elements.
    return &store.sections[at];
}

// Reads every well-formed line; intact tells whether every line was one.
TStore Parse(const std::string& text, bool& intact) {
    TStore store;
    intact = true;
    TSection* current = nullptr;
    std::size_t start = 0;
    // A UTF-8 byte order mark is skipped, or it would become part of the first line and spoil a
    // header there.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::size_t length = end - start;
        const std::size_t lineStart = start;
        // start moves on before the checks, so each continue below goes to the next line. When the
        // last line has no line break, end is the text's size and start passes it, which ends the
        // loop.
        start = end + 1;
        if (length > TmRegistry::MaxLineLength) {
            intact = false;
            continue;
        }
        std::string line = text.substr(lineStart, length);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Escape never leaves such a character raw, so a line holding one was not written by
        // Serialize.
        if (std::any_of(line.begin(), line.end(), [](char c) {
                return IsControl(static_cast<unsigned char>(c)) && c != '\t';
            })) {
            intact = false;
            continue;
        }
        const std::string trimmed = TrimSpaces(line);
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#')
            continue;
        if (trimmed[0] == '[') {
            // The lines after a broken header belong to no section we know.
            current = nullptr;
            if (trimmed.size() < 2 || trimmed.back() != ']') {
                intact = false;
                continue;
            }
            // OpenSection may move the sections, but current is replaced by its result at once and
            // so never points to an old place.
            current = OpenSection(store, trimmed.substr(1, trimmed.size() - 2));
            continue;
        }
        // The untrimmed line is split, so spaces around a name or a value belong to it.
        const auto eq = line.find('=');
        if (eq == std::string::npos || !current) {
            intact = false;
            continue;
        }
        const auto name = Unescape(line.substr(0, eq));
        const auto value = Unescape(line.substr(eq + 1));
        if (!name || !value || name->size() > TmRegistry::MaxNameLength ||
            value->size() > TmRegistry::MaxValueLength) {
            intact = false;
            continue;
        }
        current->Set(*name, *value);
    }
    return store;
}

std::string Serialize(const TStore& store) {
    std::string text;
    // No blank lines: a file we could read is never rewritten too big to read.
    for (const auto& section : store.sections) {
        // The header goes out unescaped: neither a line read by Parse nor a key passed by KeyParts
        // can bring a line break into it.
        text += '[' + section.header + "]\n";
        for (const auto& pair : section.values)
            text += Escape(pair.first, true) + '=' + Escape(pair.second, false) + '\n';
    }
    return text;
}

// key must already have the form KeyText gives, with its closing backslash, or it will not match.
const TSection* FindSection(const TStore& store, const std::string& key) {
    const std::size_t at = store.keys.Find(key);
    return at == TNoCaseIndex::npos ? nullptr : &store.sections[at];
}
TSection* FindSection(TStore& store, const std::string& key) {
    // Casting const away is allowed here because the caller's store is not const.
    return const_cast<TSection*>(FindSection(std::as_const(store), key));
}

// "ROOT\key\" of the key under the root; nullopt for a key no section could hold.
std::optional<std::string> SectionKey(TRootKey root, const std::string& key) {
    const auto text = KeyText(key);
    if (!text)
        return std::nullopt;
    return std::string(RootKeyName(root)) + '\\' + *text;
}

// What tells one state of the file from another, without reading it.
struct TStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0;
    // The status change time also shows an edit that kept the size and put the modification time
    // back.
    long long changed = 0;

    bool operator==(const TStamp& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified == o.modified && changed == o.changed;
    }
};

TStamp StampOf(const std::string& path) {
    struct stat st {};
    TStamp stamp;
    // lstat describes a link itself, not its target, which fits the reading in Loaded, where links
    // are refused. On failure the stamp stays at its defaults, so two looks at a missing file
    // compare equal.
    if (::lstat(path.c_str(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    // Seconds and nanoseconds join in one number: 2 s and 5 ns give 2000000005.
    stamp.modified = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.changed = st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
    return stamp;
}

} // namespace

struct TmRegistry::TLoaded {
    TStore store;
    // Every line was read: saving may replace the file without loss.
    bool intact = true;
    TStamp stamp;
    // Whether leftover temporary files were already removed for this store file; Loaded carries it
    // over from one reading to the next.
    bool cleaned = false;
};

// These names are part of the section headers in the file, so changing one would leave the values
// saved under it unfound.
const char* RootKeyName(TRootKey root) {
    switch (root) {
    case TRootKey::rkClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case TRootKey::rkCurrentUser:
        return "HKEY_CURRENT_USER";
    case TRootKey::rkLocalMachine:
        return "HKEY_LOCAL_MACHINE";
    case TRootKey::rkUsers:
        return "HKEY_USERS";
    case TRootKey::rkCurrentConfig:
        return "HKEY_CURRENT_CONFIG";
    }
    // Reached only by a value outside the enumeration.
    return "HKEY_CURRENT_USER";
}

TmRegistry::TmRegistry(QObject* parent, std::string storeFile)
    : QObject(parent), storeFile_(storeFile.empty() ? DefaultStoreFile() : std::move(storeFile)) {}

// Defined here because destroying loaded_ needs the complete TLoaded, which only this source file
// has.
TmRegistry::~TmRegistry() = default;

void TmRegistry::SetStoreFile(const std::string& path) {
    storeFile_ = path;
    // A stamp does not hold the path, so the cache is dropped by hand; the next reading also
    // cleans up beside the new file.
    loaded_.reset();
}

void TmRegistry::SetProblemReporter(std::function<void(const std::string&)> reporter) {
    reportProblem_ = std::move(reporter);
}

void TmRegistry::Report(const std::string& message) const {
    if (reportProblem_)
        reportProblem_(message);
}

const TmRegistry::TLoaded& TmRegistry::Loaded() const {
    // The stamp is taken before the reading. If the file changes in between, the kept stamp is the
    // older one, and the next call sees a difference and reads again.
    const TStamp now = StampOf(storeFile_);
    if (loaded_ && loaded_->stamp == now)
        return *loaded_;
    // This must be fetched before loaded_ is replaced on the next line.
    const bool cleaned = loaded_ && loaded_->cleaned;
    loaded_ = std::make_unique<TLoaded>();
    loaded_->stamp = now;
    if (!cleaned)
        Platform::RemoveStaleTemporaryFiles(storeFile_);
    loaded_->cleaned = true;
    ++fileReads_;
    std::string text;
    switch (Platform::ReadRegularFile(storeFile_, MaxFileSize, text, Platform::TLinks::lkRefuse)) {
    case Platform::TFileRead::frMissing:
        // A missing file counts as an empty, intact store, so the first save has nothing to set
        // aside.
        break;
    case Platform::TFileRead::frRead:
        loaded_->store = Parse(text, loaded_->intact);
        break;
    default:
        // Too big, unreadable, or not a file of ours at all.
        loaded_->intact = false;
        break;
    }
    return *loaded_;
}

std::string TmRegistry::DefaultStoreFile() {
    return Platform::PathJoin(Platform::ExecutableDir(), "Settings.ini");
}

void TmRegistry::PutValue(const std::string& name, const std::string& value) {
    // Parse refuses longer names and values, so they are not queued; the caller gets no sign of
    // it.
    if (name.size() > MaxNameLength || value.size() > MaxValueLength)
        return;
    // One entry per name is queued, whatever its case; the later call replaces both spelling and
    // value.
    const auto same = std::find_if(queued_.begin(), queued_.end(),
                                   [&](const auto& pair) { return SameText(pair.first, name); });
    if (same != queued_.end())
        *same = {name, value};
    else
        queued_.emplace_back(name, value);
}

bool TmRegistry::SaveValues() {
    const auto wanted = SectionKey(RootKey, Key);
    if (!wanted)
        return false;
    const TLoaded& loaded = Loaded();
    // The changes go into a copy, so a save that fails leaves the cache agreeing with the file.
    TStore store = loaded.store;
    TSection* section = FindSection(store, *wanted);
    if (!section) {
        // Without CanCreate only a section that already exists may be written to.
        if (!CanCreate)
            return false;
        section = OpenSection(store, *wanted);
    }
    // The queue is not emptied here, so a call after a failed save tries the same values again.
    for (const auto& queued : queued_)
        section->Set(queued.first, queued.second);
    const std::string text = Serialize(store);

    // Said once; a later save that works makes the next failure news again.
    // The status line has room for a few words only.
    const auto failed = [this] {
        if (!saveFailing_)
            Report("Settings not saved");
        saveFailing_ = true;
        Platform::NoteSave(storeFile_, false);
        return false;
    };
    // A bigger file would be refused by the next Loaded, and every setting in it would be lost to
    // the program.
    if (text.size() > MaxFileSize)
        return failed();
    // A file we could not read whole is kept beside the new one, so that the
    // lines we skipped are not lost.
    const bool setAside = !loaded.intact && loaded.stamp.exists;
    if (setAside && !Platform::KeepAside(storeFile_, storeFile_ + ".bad"))
        return failed();
    if (!Platform::WriteFileAtomically(storeFile_, text))
        return failed();
    saveFailing_ = false;
    Platform::NoteSave(storeFile_, true);

    // loaded refers to this same object, which is why setAside was worked out before intact is set
    // again.
    loaded_->store = std::move(store);
    loaded_->intact = true;
    // Taking the stamp of the file just written spares the next Loaded a reading.
    loaded_->stamp = StampOf(storeFile_);
    if (setAside)
        Report("Bad settings: see .bad");
    return true;
}

std::string TmRegistry::ReadValue(const std::string& name) const {
    const auto wanted = SectionKey(RootKey, Key);
    if (!wanted)
        return {};
    const TSection* section = FindSection(Loaded().store, *wanted);
    if (!section)
        return {};
    const std::string* value = section->Get(name);
    // A missing value and an empty one look the same to the caller. Queued values are not seen
    // here until SaveValues has stored them.
    return value ? *value : std::string();
}
