#include "platform/Registry.h"

#include "platform/FileSystem.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

struct TSection {
    std::string header; // "ROOT\key\" as written between the brackets
    std::vector<std::pair<std::string, std::string>> values;
};
using TStore = std::vector<TSection>;

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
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
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(std::move(part));
    return parts;
}

bool SameKey(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameText);
}

std::string HexByte(unsigned char c) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string{'\\', 'x', digits[c >> 4], digits[c & 15]};
}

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

// nullopt: the file is damaged.
std::optional<TStore> Parse(const std::string& text) {
    TStore store;
    std::size_t start = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.size() > TmRegistry::MaxLineLength)
            return std::nullopt;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        for (const char c : line)
            if (IsControl(static_cast<unsigned char>(c)) && c != '\t')
                return std::nullopt;
        const std::string trimmed = TrimSpaces(line);
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#')
            continue;
        if (trimmed[0] == '[') {
            if (trimmed.back() != ']' || trimmed.size() < 2)
                return std::nullopt;
            store.push_back({trimmed.substr(1, trimmed.size() - 2), {}});
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos || store.empty())
            return std::nullopt;
        auto name = Unescape(line.substr(0, eq));
        auto value = Unescape(line.substr(eq + 1));
        if (!name || !value)
            return std::nullopt;
        auto& values = store.back().values;
        const auto same = std::find_if(values.begin(), values.end(), [&](const auto& pair) {
            return SameText(pair.first, *name);
        });
        if (same != values.end())
            same->second = std::move(*value);
        else
            values.emplace_back(std::move(*name), std::move(*value));
    }
    return store;
}

std::string Serialize(const TStore& store) {
    std::string text;
    for (const auto& section : store) {
        if (!text.empty())
            text += '\n';
        text += '[' + section.header + "]\n";
        for (const auto& [name, value] : section.values)
            text += Escape(name, true) + '=' + Escape(value, false) + '\n';
    }
    return text;
}

// Missing file: an empty store. nullopt: damaged or unreadable.
std::optional<TStore> Load(const std::string& path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.exists())
        return TStore{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(static_cast<qint64>(TmRegistry::MaxFileSize) + 1);
    if (static_cast<std::size_t>(bytes.size()) > TmRegistry::MaxFileSize)
        return std::nullopt;
    return Parse(bytes.toStdString());
}

TSection* FindSection(TStore& store, const std::vector<std::string>& wanted) {
    for (auto& section : store) {
        const auto parts = KeyParts(section.header);
        if (parts && SameKey(*parts, wanted))
            return &section;
    }
    return nullptr;
}

std::optional<std::vector<std::string>> SectionParts(TRootKey root, const std::string& key) {
    auto parts = KeyParts(key);
    if (parts)
        parts->insert(parts->begin(), RootKeyName(root));
    return parts;
}

} // namespace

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
    return "HKEY_CURRENT_USER";
}

TmRegistry::TmRegistry(QObject* parent, std::string storeFile)
    : QObject(parent), storeFile_(storeFile.empty() ? DefaultStoreFile() : std::move(storeFile)) {}

std::string TmRegistry::DefaultStoreFile() {
    return Platform::PathJoin(Platform::ExecutableDir(), "Settings.ini");
}

void TmRegistry::PutValue(const std::string& name, const std::string& value) {
    if (name.size() > MaxNameLength || value.size() > MaxValueLength)
        return;
    const auto same = std::find_if(queued_.begin(), queued_.end(),
                                   [&](const auto& pair) { return SameText(pair.first, name); });
    if (same != queued_.end())
        *same = {name, value};
    else
        queued_.emplace_back(name, value);
}

bool TmRegistry::SaveValues() {
    const auto wanted = SectionParts(RootKey, Key);
    if (!wanted)
        return false;
    // A damaged store is replaced by a sound one holding what we write now.
    TStore store = Load(storeFile_).value_or(TStore{});
    TSection* section = FindSection(store, *wanted);
    if (!section) {
        if (!CanCreate)
            return false;
        std::string header;
        for (const auto& part : *wanted)
            header += part + '\\';
        store.push_back({header, {}});
        section = &store.back();
    }
    for (const auto& queued : queued_) {
        auto& values = section->values;
        const auto same = std::find_if(values.begin(), values.end(), [&](const auto& pair) {
            return SameText(pair.first, queued.first);
        });
        if (same != values.end())
            *same = queued;
        else
            values.push_back(queued);
    }
    const std::string text = Serialize(store);
    if (text.size() > MaxFileSize)
        return false;
    return Platform::WriteFileAtomically(storeFile_, text);
}

std::string TmRegistry::ReadValue(const std::string& name) const {
    const auto wanted = SectionParts(RootKey, Key);
    if (!wanted)
        return {};
    auto store = Load(storeFile_);
    if (!store)
        return {};
    const TSection* section = FindSection(*store, *wanted);
    if (!section)
        return {};
    for (const auto& [storedName, value] : section->values)
        if (SameText(storedName, name))
            return value;
    return {};
}
