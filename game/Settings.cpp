/*
 * Prepares the settings store, reads numbers from its text and writes the default look back.
 * ConfigureStore comes first, since it sets the root, key and file that later saves use;
 * StoredCardSpeed builds on TryStrToInt.
 */
#include "game/Settings.h"

#include "game/ColorText.h"
#include "platform/Registry.h"

#include <algorithm>
#include <climits>

namespace Settings {

void ConfigureStore(TmRegistry& store, const std::string& storeFile) {
    store.RootKey = TRootKey::rkLocalMachine;
    store.Key = StoreKey;
    store.CanCreate = true;
    store.SetStoreFile(storeFile.empty() ? TmRegistry::DefaultStoreFile() : storeFile);
}

bool TryStrToInt(const std::string& text, int& value) {
    if (text.empty())
        return false;
    std::size_t pos = 0;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-')
        negative = text[pos++] == '-';
    int base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    }
    if (pos >= text.size())
        return false;
    long long result = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        result = result * base + digit;
        // Testing after each digit keeps long text from overflowing the sum. 2147483648 passes
        // here because it is valid after a minus sign; the range check below rejects it without
        // one.
        if (result > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        result = -result;
    if (result > INT_MAX || result < INT_MIN)
        return false;
    value = static_cast<int>(result);
    return true;
}

int StoredCardSpeed(const std::string& text) {
    int speed = MinCardSpeed;
    if (!TryStrToInt(text, speed))
        return MinCardSpeed;
    // A number out of range moves to the nearest limit: "99" gives 30 and "-5" gives 1.
    return std::clamp(speed, MinCardSpeed, MaxCardSpeed);
}

bool StoreRestoredDefaults(TmRegistry& store) {
    store.PutValue(Skin, "");
    store.PutValue(BackColor, ColorToString(DefaultBackColor));
    store.PutValue(BackImage, "");
    store.PutValue(CSpeed, "1");
    return store.SaveValues();
}

} // namespace Settings
