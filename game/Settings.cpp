#include "game/Settings.h"

#include "game/ColorText.h"
#include "platform/Registry.h"

#include <algorithm>
#include <climits>
#include <string>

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

namespace {

// A stored number within min..max, or fallback.
int StoredNumberIn(const TmRegistry& store, const char* name, int min, int max, int fallback) {
    int value = 0;
    if (!TryStrToInt(store.ReadValue(name), value) || value < min || value > max)
        return fallback;
    return value;
}

} // namespace

Rules::TRules StoredRules(const TmRegistry& store) {
    const int preset = StoredNumberIn(store, RulePreset, 0, CustomRulePreset, 0);
    if (preset < CustomRulePreset)
        return Rules::RulesOf(static_cast<Rules::TRulePreset>(preset));
    namespace V = RuleValues;
    Rules::TRules r;
    const auto number = [&store](const char* name, int min, int max, int fallback) {
        return StoredNumberIn(store, name, min, max, fallback);
    };
    const auto flag = [&store](const char* name, bool fallback) {
        return StoredNumberIn(store, name, 0, 1, fallback ? 1 : 0) == 1;
    };
    r.Decks = number(V::Decks, 1, 8, r.Decks);
    if (r.Decks == 3 || r.Decks == 5 || r.Decks == 7) // no shoe holds these
        r.Decks = Rules::ClassicRules.Decks;
    r.PenetrationPercent = number(V::PenetrationPercent, 0, 100, r.PenetrationPercent);
    r.Dealer = static_cast<Rules::TDealerRule>(number(V::Dealer, 0, 2, int(r.Dealer)));
    r.HoleCard = static_cast<Rules::THoleCard>(number(V::HoleCard, 0, 1, int(r.HoleCard)));
    // The bonus as a pair, or not at all: half of one is another payout.
    const int numerator = number(V::BlackjackBonusNumerator, 0, 100, -1);
    const int denominator = number(V::BlackjackBonusDenominator, 1, 100, -1);
    if (numerator >= 0 && denominator >= 1) {
        r.BlackjackBonusNumerator = numerator;
        r.BlackjackBonusDenominator = denominator;
    }
    r.DoubleOn = static_cast<Rules::TDoubleOn>(number(V::DoubleOn, 0, 2, int(r.DoubleOn)));
    r.DoubleAfterSplit = flag(V::DoubleAfterSplit, r.DoubleAfterSplit);
    r.MaxHands = number(V::MaxHands, 1, 4, r.MaxHands);
    r.ResplitAces = flag(V::ResplitAces, r.ResplitAces);
    r.HitSplitAces = flag(V::HitSplitAces, r.HitSplitAces);
    r.Insurance = flag(V::Insurance, r.Insurance);
    r.LateSurrender = flag(V::LateSurrender, r.LateSurrender);
    return r;
}

int PresetOf(const Rules::TRules& rules) {
    for (int preset = 0; preset < Rules::RulePresetCount; ++preset)
        if (Rules::RulesOf(static_cast<Rules::TRulePreset>(preset)) == rules)
            return preset;
    return CustomRulePreset;
}

void PutRules(TmRegistry& store, const Rules::TRules& r) {
    namespace V = RuleValues;
    const auto put = [&store](const char* name, int value) {
        store.PutValue(name, std::to_string(value));
    };
    put(RulePreset, PresetOf(r));
    put(V::Decks, r.Decks);
    put(V::PenetrationPercent, r.PenetrationPercent);
    put(V::Dealer, static_cast<int>(r.Dealer));
    put(V::HoleCard, static_cast<int>(r.HoleCard));
    put(V::BlackjackBonusNumerator, r.BlackjackBonusNumerator);
    put(V::BlackjackBonusDenominator, r.BlackjackBonusDenominator);
    put(V::DoubleOn, static_cast<int>(r.DoubleOn));
    put(V::DoubleAfterSplit, r.DoubleAfterSplit);
    put(V::MaxHands, r.MaxHands);
    put(V::ResplitAces, r.ResplitAces);
    put(V::HitSplitAces, r.HitSplitAces);
    put(V::Insurance, r.Insurance);
    put(V::LateSurrender, r.LateSurrender);
}

int StoredCardSpeed(const std::string& text) {
    int speed = MinCardSpeed;
    if (!TryStrToInt(text, speed))
        return MinCardSpeed;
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
