#pragma once
// The sections-and-keys text form of the hi-score file: "[Section]" lines, each
// followed by "Key=Value" lines. Reading is forgiving, as a hand-edited file
// deserves: names match regardless of case, values lose surrounding blanks,
// blank, comment and malformed lines are skipped, and the first of repeated
// sections or keys wins. Writing produces CRLF lines.

#include "platform/NoCaseIndex.h"

#include <string>
#include <utility>
#include <vector>

class TIniText {
public:
    TIniText() = default;
    // Parses the text; nothing in it is an error.
    static TIniText Parse(const std::string& text);

    // The value, or fallback when the section or key is missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    // The value read as a signed 32-bit decimal number ("-12", "+7"); fallback
    // when it is missing, not a number or out of range.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;

    // Appends a section and keys in the order written.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // The whole text: each line ends with CR LF, no blank lines between sections.
    std::string Text() const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;
        Platform::TNoCaseIndex index; // key -> its first position in keys
    };
    const Section* FindSection(const std::string& name) const;
    // The section of that name, added when there is none.
    Section& OpenSection(const std::string& name);

    std::vector<Section> sections_;
    Platform::TNoCaseIndex index_; // section name -> position in sections_
};

// Parses a whole signed 32-bit decimal number; false for anything else.
bool ParseDecimalInt(const std::string& text, int* value);
