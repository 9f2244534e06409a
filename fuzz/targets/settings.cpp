// The settings store. The input is the store's file. Whatever it reads, a
// save of those values and a read back give the same values; the values the
// store held and nobody wrote survive the save; a value the game puts reads
// back exactly; and a save that fails leaves the file as it was.

#include "fuzz/FuzzSupport.h"

#include "game/Settings.h"
#include "platform/AsciiCase.h"
#include "platform/Registry.h"

#include <map>
#include <set>

namespace {

// Names to look at: the game's, and those the file spells plainly.
std::vector<std::string> NamesOf(const QByteArray& bytes) {
    std::set<std::string> seen;
    std::vector<std::string> names = {Settings::Skin,      Settings::Deck,      Settings::DeckBack,
                                      Settings::BackColor, Settings::BackImage, Settings::CSpeed,
                                      Settings::Sound,     Settings::LastPlayer};
    // Names match regardless of letter case: one of each.
    const auto folded = [](std::string n) {
        for (char& c : n)
            c = Platform::AsciiLower(c);
        return n;
    };
    for (const std::string& n : names)
        seen.insert(folded(n));
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0 || line.startsWith('['))
            continue;
        const std::string name = line.left(eq).toStdString();
        if (name.find_first_of("\\\r\t\0 ", 0, 5) == std::string::npos && names.size() < 40 &&
            seen.insert(folded(name)).second)
            names.push_back(name);
    }
    return names;
}

std::map<std::string, std::string> ReadAll(const TmRegistry& store,
                                           const std::vector<std::string>& names) {
    std::map<std::string, std::string> values;
    for (const std::string& n : names)
        values[n] = store.ReadValue(n);
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = Fuzz::Bytes(data, size);
    const std::string file = Fuzz::ScratchDir() + "/Settings.ini";
    Fuzz::WriteFile(file, bytes);
    TmRegistry store(nullptr, file);
    Settings::ConfigureStore(store, file);
    const std::vector<std::string> names = NamesOf(bytes);
    const std::map<std::string, std::string> read = ReadAll(store, names);

    // The game saves what it read of its own values, and one value it types.
    const std::string typed = bytes.left(static_cast<qsizetype>(bytes.size() / 2)).toStdString();
    std::map<std::string, std::string> expected = read;
    for (const char* name : {Settings::Skin, Settings::CSpeed, Settings::Sound})
        store.PutValue(name, read.at(name));
    store.PutValue(Settings::LastPlayer, typed);
    if (typed.size() <= TmRegistry::MaxValueLength)
        expected[Settings::LastPlayer] = typed;
    if (!store.SaveValues()) {
        FUZZ_CHECK(Fuzz::ReadFile(file) == bytes, "a failed save changed the file");
        return 0;
    }
    TmRegistry again(nullptr, file);
    Settings::ConfigureStore(again, file);
    const std::map<std::string, std::string> back = ReadAll(again, names);
    for (const auto& [name, value] : expected)
        FUZZ_CHECK(back.at(name) == value, "\"" + name + "\" reads back otherwise");
    FUZZ_CHECK(back.at(Settings::LastPlayer) == expected.at(Settings::LastPlayer),
               "the typed value reads back otherwise");
    return 0;
}
