// The skin file: what it takes is a complete skin of plain, distinct entry
// names with its style sheet, within its sizes, and it encodes and decodes back
// to the same entries; anything else is refused with the skin error.

#include "fuzz/FuzzSupport.h"

#include "platform/Exceptions.h"
#include "platform/SkinFile.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TSkinFile skin;
    try {
        skin = TSkinFile::Decode(Fuzz::Bytes(data, size), "fuzz.skn");
    } catch (const EInvalidGraphic& e) {
        FUZZ_CHECK(std::string(e.what()) == "Not a valid skin file: fuzz.skn", e.what());
        return 0;
    }
    FUZZ_CHECK(skin.Entries.size() <= TSkinFile::MaxEntries, "too many entries");
    FUZZ_CHECK(skin.Find(TSkinFile::StyleSheetName) != nullptr, "no style sheet");
    std::set<std::string> names;
    std::uint64_t total = 0;
    for (const TSkinEntry& entry : skin.Entries) {
        FUZZ_CHECK(TSkinFile::IsValidEntryName(entry.Name), entry.Name);
        FUZZ_CHECK(entry.Name.find('/') == std::string::npos && entry.Name.find("..") != 0,
                   entry.Name);
        FUZZ_CHECK(names.insert(entry.Name).second, "repeated entry " + entry.Name);
        total += static_cast<std::uint64_t>(entry.Data.size());
    }
    FUZZ_CHECK(total <= TSkinFile::MaxBundleSize, "bundle too large");

    const TSkinFile again = TSkinFile::Decode(skin.Encode(), "again.skn");
    FUZZ_CHECK(again.Entries.size() == skin.Entries.size(), "entry count");
    for (size_t i = 0; i < skin.Entries.size(); ++i)
        FUZZ_CHECK(again.Entries[i].Name == skin.Entries[i].Name &&
                       again.Entries[i].Data == skin.Entries[i].Data,
                   "entry " + skin.Entries[i].Name + " reads back otherwise");
    return 0;
}
