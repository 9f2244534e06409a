/*
 * Turns text into sections of keys and back again. Parse and WriteString both fill the structure
 * through OpenSection, and the readers find their way through FindSection. Sections and keys lie
 * in vectors in the order they came, each vector with an index from name to position. An index
 * entry is a plain subscript, so vector and index have to grow together, and nothing may be
 * removed or reordered on one side only.
 */
#include "scores/IniText.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

std::string Trim(const std::string& s) {
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; };
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && blank(static_cast<unsigned char>(s[begin])))
        ++begin;
    while (end > begin && blank(static_cast<unsigned char>(s[end - 1])))
        --end;
    return s.substr(begin, end - begin);
}

// A line break inside a value would start a new line of the file.
std::string OneLine(std::string value) {
    // Each character is replaced by one blank, so a CR LF pair inside a value becomes two.
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return value;
}

} // namespace

// The whole text must be the number, without blanks around it. On failure *value is left as it
// was.
bool ParseDecimalInt(const std::string& text, int* value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Refuses empty text and a sign with no digits.
    if (i == text.size())
        return false;
    long long result = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        result = result * 10 + (text[i] - '0');
        // One more than INT_MAX is let through because the sign is not applied yet: "-2147483648"
        // needs it. Stopping here also keeps a long row of digits from overflowing result.
        if (result > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        result = -result;
    // Catches the one positive number the loop lets through, 2147483648.
    if (result < INT_MIN || result > INT_MAX)
        return false;
    *value = static_cast<int>(result);
    return true;
}

TIniText TIniText::Parse(const std::string& text) {
    TIniText ini;
    // Null until a section header is read, so keys ahead of it are skipped. It points into
    // sections_, which may move when a section is added; OpenSection's result therefore replaces
    // it at every header.
    Section* current = nullptr;
    size_t pos = 0;
    // A byte-order mark left by an editor is not part of the first line.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        pos = 3;
    // At pos == size one last empty line is read and skipped; end + 1 then passes the size and
    // ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        // A carriage return inside a line reads as the blank the writer makes of it.
        const std::string line = Trim(OneLine(text.substr(pos, end - pos)));
        pos = end + 1;
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            if (close == std::string::npos) {
                // The keys under a broken header are dropped instead of joining the section before
                // it.
                current = nullptr;
                continue;
            }
            // Keys of a repeated section join the first one, where readers look.
            current = &ini.OpenSection(Trim(line.substr(1, close - 1)));
            continue;
        }
        // The first equals sign divides the line, so "Name=a=b" gives the value "a=b".
        const auto equals = line.find('=');
        if (!current || equals == std::string::npos)
            continue;
        // The first of repeated keys is the one read.
        const std::string key = Trim(line.substr(0, equals));
        // A repeated key is still added to keys below, which keeps the positions in step, but the
        // index stays with the first.
        current->index.Insert(key, current->keys.size());
        current->keys.emplace_back(key, Trim(line.substr(equals + 1)));
    }
    return ini;
}

const TIniText::Section* TIniText::FindSection(const std::string& name) const {
    const std::size_t at = index_.Find(name);
    return at == Platform::TNoCaseIndex::npos ? nullptr : &sections_[at];
}

TIniText::Section& TIniText::OpenSection(const std::string& name) {
    // Insert gives back the offered position for a new name and the existing one for a known name,
    // which tells the two cases apart.
    const std::size_t at = index_.Insert(name, sections_.size());
    if (at == sections_.size())
        sections_.push_back({name, {}, {}});
    return sections_[at];
}

std::string TIniText::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
    if (const Section* found = FindSection(section)) {
        const std::size_t at = found->index.Find(key);
        if (at != Platform::TNoCaseIndex::npos)
            return found->keys[at].second;
    }
    return fallback;
}

int TIniText::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    int value = 0;
    // Success is judged by the parse and not by the number, so a stored 0 is not taken for a
    // missing value.
    return ParseDecimalInt(ReadString(section, key, ""), &value) ? value : fallback;
}

// A known key keeps its place and spelling and only gets the new value. Section and key names are
// stored as given, without OneLine.
void TIniText::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    Section& target = OpenSection(section);
    const std::size_t at = target.index.Insert(key, target.keys.size());
    if (at == target.keys.size())
        target.keys.emplace_back(key, OneLine(value));
    else
        target.keys[at].second = OneLine(value);
}

// Blanks around a value are written out, but Parse trims them when the text is read back.
std::string TIniText::Text() const {
    std::string text;
    for (const auto& section : sections_) {
        text += "[" + section.name + "]\r\n";
        for (const auto& [k, v] : section.keys)
            text += k + "=" + v + "\r\n";
    }
    return text;
}
