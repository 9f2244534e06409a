/*
 * Translates between the texts kept in the store and the typed settings the game works with.
 * StoredRules turns texts into a rule set and RulesValues turns a rule set back into texts; both
 * go through the same tables of choices, so a text changed there changes what is read and what is
 * written. Reading is forgiving: each helper answers text it doesn't know with a fallback instead
 * of an error, one option at a time. Numbers pass through TryStrToInt first and are then checked
 * against their range by the caller.
 */
#include "game/Settings.h"

#include "game/ColorText.h"
#include "game/rules/RuleNames.h"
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

// The sign comes first, then the "$", then the digits: "-$1F" gives 1 * 16 + 15 = 31, negated to
// -31, while "$-1F" fails at the "-". Spaces fail too. Since value is written only on success,
// callers can preset it or go on with a fallback.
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
    // A sign or "$" with no digit after it would otherwise pass as 0.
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
        // Checked after each digit, so a long text can't overflow the sum. One more than INT_MAX
        // is let through here because it is the magnitude of INT_MIN.
        if (result > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        result = -result;
    // With the sign applied the exact limits hold: "-2147483648" is accepted, "2147483648" is not.
    if (result > INT_MAX || result < INT_MIN)
        return false;
    value = static_cast<int>(result);
    return true;
}

// "45" gives 30 and "-3" gives 1. A number too large for an int fails to parse, so "99999999999"
// gives the slowest end of the range, 1, and not 30.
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
    // The same speed StoredCardSpeed gives for an empty text.
    store.PutValue(CSpeed, "1");
    return store.SaveValues();
}

} // namespace Settings

namespace Settings {

namespace {

// The texts of an option's values, in the order of its enumeration.
template <class T> struct TChoice {
    const char* text;
    T value;
};
constexpr TChoice<Rules::TDealerRule> DealerTexts[] = {
    {"own", Rules::TDealerRule::drClassic},
    {"S17", Rules::TDealerRule::drStandsSoft17},
    {"H17", Rules::TDealerRule::drHitsSoft17},
};
constexpr TChoice<Rules::THoleCard> HoleCardTexts[] = {
    {"peek", Rules::THoleCard::hcPeek},
    {"none", Rules::THoleCard::hcNoHole},
};
constexpr TChoice<Rules::TDoubleOn> DoubleOnTexts[] = {
    {"any", Rules::TDoubleOn::doAnyTwo},
    {"9-11", Rules::TDoubleOn::doNineToEleven},
    {"10-11", Rules::TDoubleOn::doTenToEleven},
};
// The bonus a winning blackjack pays on top of the stake, as its share of the bet.
constexpr TChoice<std::pair<int, int>> BlackjackTexts[] = {
    {"3:2", {1, 2}},
    {"6:5", {1, 5}},
    {"1:1", {0, 1}},
};

// The text must match exactly, letter case included: "s17" isn't "S17" and gives the fallback.
template <class T, std::size_t N>
T Chosen(const TChoice<T> (&choices)[N], const std::string& text, T fallback) {
    for (const auto& choice : choices)
        if (text == choice.text)
            return choice.value;
    return fallback;
}

// Values are compared whole, so a bonus has to come in the table's own form: {2, 10} doesn't equal
// {1, 5}. A value found nowhere in the table is written as the first text, which makes the first
// entry of each table matter.
template <class T, std::size_t N> std::string TextOf(const TChoice<T> (&choices)[N], T value) {
    for (const auto& choice : choices)
        if (choice.value == value)
            return choice.text;
    return choices[0].text;
}

bool StoredSwitch(const std::string& text, bool fallback) {
    return text == "1" ? true : text == "0" ? false : fallback;
}

} // namespace

// A named table's id settles everything at once, and custom options still in the store aren't read
// then.
Rules::TRules StoredRules(const std::function<std::string(const std::string&)>& read) {
    const std::string set = read(RuleSet);
    for (int i = 0; i < Rules::RulePresetCount; ++i) {
        const auto preset = static_cast<Rules::TRulePreset>(i);
        if (set == Rules::PresetId(preset))
            return Rules::RulesOf(preset);
    }
    if (set != CustomRuleSet)
        return Rules::ClassicRules;

    const Rules::TRules classic = Rules::ClassicRules;
    Rules::TRules rules;
    // Scratch for the three numbers below. A failed parse leaves the previous number in it, but &&
    // then stops before the range check and the fallback is taken.
    int number = 0;
    rules.Decks =
        TryStrToInt(read(RuleDecks), number) && Rules::IsDeckCount(number) ? number : classic.Decks;
    // Has to follow Decks, as the fallback depends on the deck count just settled, itself perhaps
    // a fallback.
    rules.PenetrationPercent =
        TryStrToInt(read(RulePenetration), number) && Rules::IsPenetration(number)
            ? number
            : Rules::StandardPenetration(rules.Decks);
    rules.Dealer = Chosen(DealerTexts, read(RuleDealer), classic.Dealer);
    rules.HoleCard = Chosen(HoleCardTexts, read(RuleHoleCard), classic.HoleCard);
    // The braced fallback plays no part in deducing T, which comes from the table alone as a pair
    // of ints.
    const auto bonus = Chosen(BlackjackTexts, read(RuleBlackjack),
                              {classic.BlackjackBonusNumerator, classic.BlackjackBonusDenominator});
    rules.BlackjackBonusNumerator = bonus.first;
    rules.BlackjackBonusDenominator = bonus.second;
    rules.DoubleOn = Chosen(DoubleOnTexts, read(RuleDoubleOn), classic.DoubleOn);
    rules.MaxHands = TryStrToInt(read(RuleMaxHands), number) && Rules::IsMaxHands(number)
                         ? number
                         : classic.MaxHands;
    rules.DoubleAfterSplit = StoredSwitch(read(RuleDoubleAfterSplit), classic.DoubleAfterSplit);
    rules.ResplitAces = StoredSwitch(read(RuleResplitAces), classic.ResplitAces);
    rules.HitSplitAces = StoredSwitch(read(RuleHitSplitAces), classic.HitSplitAces);
    rules.Insurance = StoredSwitch(read(RuleInsurance), classic.Insurance);
    rules.LateSurrender = StoredSwitch(read(RuleLateSurrender), classic.LateSurrender);
    return rules;
}

// Options that happen to equal a named table are stored as that table, even if they were put
// together under Custom, and so read back as the named one.
std::vector<std::pair<std::string, std::string>> RulesValues(const Rules::TRules& rules) {
    if (const auto preset = Rules::PresetOf(rules))
        return {{RuleSet, Rules::PresetId(*preset)}};
    const auto onOff = [](bool on) { return std::string(on ? "1" : "0"); };
    return {
        {RuleSet, CustomRuleSet},
        {RuleDecks, std::to_string(rules.Decks)},
        {RulePenetration, std::to_string(rules.PenetrationPercent)},
        {RuleDealer, TextOf(DealerTexts, rules.Dealer)},
        {RuleHoleCard, TextOf(HoleCardTexts, rules.HoleCard)},
        {RuleBlackjack, TextOf(BlackjackTexts, std::pair{rules.BlackjackBonusNumerator,
                                                         rules.BlackjackBonusDenominator})},
        {RuleDoubleOn, TextOf(DoubleOnTexts, rules.DoubleOn)},
        {RuleMaxHands, std::to_string(rules.MaxHands)},
        {RuleDoubleAfterSplit, onOff(rules.DoubleAfterSplit)},
        {RuleResplitAces, onOff(rules.ResplitAces)},
        {RuleHitSplitAces, onOff(rules.HitSplitAces)},
        {RuleInsurance, onOff(rules.Insurance)},
        {RuleLateSurrender, onOff(rules.LateSurrender)},
    };
}

} // namespace Settings
