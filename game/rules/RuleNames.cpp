/*
 * Turns a rule set into the texts and file names it is known by, and checks that its options are
 * among those offered. A preset's texts come from one table. A rule set is first compared whole
 * with the presets, and only when none matches is an id spelled out from its options. The score,
 * statistics and decision file names are built on that id, so a changed id leads to different
 * files.
 */
#include "game/rules/RuleNames.h"

#include <algorithm>

// The names and descriptions are marked for the translation, which the
// windows that show them look up (RoundText); the rules core has no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace Rules {

namespace {

// The texts of the named tables, in TRulePreset's order.
struct TPresetText {
    TRulePreset preset;
    // Not marked for translation, because it goes into file names that must be the same in every
    // language.
    const char* id;
    const char* name;
    const char* description;
};
constexpr TPresetText PresetTexts[] = {
    {TRulePreset::rpClassic, "classic", QT_TRANSLATE_NOOP("RuleNames", "Classic"),
     QT_TRANSLATE_NOOP("RuleNames",
                       "This game's own: one deck, its own dealer, no split, blackjack pays 3:2")},
    {TRulePreset::rpSixDeckShoe, "six-deck-shoe", QT_TRANSLATE_NOOP("RuleNames", "Six-deck shoe"),
     QT_TRANSLATE_NOOP("RuleNames",
                       "6 decks, dealer stands on soft 17, split to 4, late surrender, 3:2")},
    {TRulePreset::rpEightDeckH17, "eight-deck-h17",
     QT_TRANSLATE_NOOP("RuleNames", "Eight-deck H17"),
     QT_TRANSLATE_NOOP("RuleNames",
                       "8 decks, dealer hits soft 17, split to 4, double after split, 3:2")},
    {TRulePreset::rpSingleDeck65, "single-deck-6-5",
     QT_TRANSLATE_NOOP("RuleNames", "Single deck 6:5"),
     QT_TRANSLATE_NOOP("RuleNames",
                       "1 deck, dealer hits soft 17, split once, blackjack pays only 6:5")},
    {TRulePreset::rpEuropean, "european", QT_TRANSLATE_NOOP("RuleNames", "European"),
     QT_TRANSLATE_NOOP("RuleNames",
                       "6 decks, no hole card, double on 9 to 11 only, split once, 3:2")},
};
constexpr const char* CustomId = "custom";

// Looks the entry up by its preset, not its position. A preset without an entry falls back to the
// first row, Classic's texts.
const TPresetText& TextOf(TRulePreset preset) {
    for (const TPresetText& text : PresetTexts)
        if (text.preset == preset)
            return text;
    return PresetTexts[0];
}

// A dealer rule without a case of its own would also come out as "own", so its ids could no longer
// be told from those with Classic's dealer.
const char* DealerToken(TDealerRule dealer) {
    switch (dealer) {
    case TDealerRule::drStandsSoft17:
        return "s17";
    case TDealerRule::drHitsSoft17:
        return "h17";
    case TDealerRule::drClassic:
        break;
    }
    return "own";
}

const char* DoubleToken(TDoubleOn on) {
    switch (on) {
    case TDoubleOn::doNineToEleven:
        return "9to11";
    case TDoubleOn::doTenToEleven:
        return "10to11";
    case TDoubleOn::doAnyTwo:
        break;
    }
    return "any";
}

// "3to2", "6to5", "1to1": the whole payout, stake included.
std::string PayoutToken(const TRules& rules) {
    // The bonus comes on top of an even payout: 1/2 gives 2 + 1 = 3, "3to2", and 0/1 gives "1to1".
    const int den = rules.BlackjackBonusDenominator;
    return std::to_string(den + rules.BlackjackBonusNumerator) + "to" + std::to_string(den);
}

} // namespace

std::string PresetName(TRulePreset preset) {
    return TextOf(preset).name;
}

std::string PresetDescription(TRulePreset preset) {
    return TextOf(preset).description;
}

std::string PresetId(TRulePreset preset) {
    return TextOf(preset).id;
}

// Every option has to match: a six-deck shoe with only its cut card moved is no longer that preset
// and gets a custom id.
std::optional<TRulePreset> PresetOf(const TRules& rules) {
    for (const TPresetText& text : PresetTexts)
        if (RulesOf(text.preset) == rules)
            return text.preset;
    return std::nullopt;
}

std::string RulesId(const TRules& rules) {
    if (const auto preset = PresetOf(rules))
        return PresetId(*preset);
    // The order of the tokens is part of the id. Eight decks cut at 75, standing on soft 17, no
    // hole card, 3:2, doubling on 9 to 11 and after splits, two hands and insurance give
    // "custom-8d75-s17-nohole-3to2-9to11-das-2h-ins".
    std::string id = std::string(CustomId) + "-" + std::to_string(rules.Decks) + "d" +
                     std::to_string(rules.PenetrationPercent);
    const auto add = [&id](const std::string& token) { id += "-" + token; };
    add(DealerToken(rules.Dealer));
    add(rules.HoleCard == THoleCard::hcNoHole ? "nohole" : "peek");
    add(PayoutToken(rules));
    add(DoubleToken(rules.DoubleOn));
    if (rules.DoubleAfterSplit)
        add("das");
    add(std::to_string(rules.MaxHands) + "h");
    if (rules.ResplitAces)
        add("rsa");
    if (rules.HitSplitAces)
        add("hsa");
    if (rules.Insurance)
        add("ins");
    if (rules.LateSurrender)
        add("ls");
    return id;
}

std::string ScoreFileNameOf(const TRules& rules) {
    return rules == ClassicRules ? "Topscores.scr" : "Topscores-" + RulesId(rules) + ".scr";
}

std::string StatisticsFileNameOf(const TRules& rules) {
    return rules == ClassicRules ? "Statistics.txt" : "Statistics-" + RulesId(rules) + ".txt";
}

std::string DecisionsFileNameOf(const TRules& rules) {
    return rules == ClassicRules ? "Decisions.txt" : "Decisions-" + RulesId(rules) + ".txt";
}

bool IsDeckCount(int decks) {
    return std::find(std::begin(DeckCounts), std::end(DeckCounts), decks) != std::end(DeckCounts);
}

// A deck count without a case, not just one deck, also gets 0, which leaves the shoe without a cut
// card.
int StandardPenetration(int decks) {
    switch (decks) {
    case 2:
        return 65;
    case 4:
        return 70;
    case 6:
    case 8:
        return 75;
    default:
        return 0;
    }
}

bool IsPenetration(int percent) {
    return percent == 0 || (percent >= 50 && percent <= 90);
}

// One hand means no splitting, since CanSplit refuses once the hands reach the maximum.
bool IsMaxHands(int hands) {
    return hands >= 1 && hands <= 4;
}

bool IsPlayable(const TRules& rules) {
    // The payout is matched as a pair, not as a ratio: 2/4 is refused although it equals the
    // offered 1/2.
    const std::pair payout{rules.BlackjackBonusNumerator, rules.BlackjackBonusDenominator};
    const bool offered = std::find(std::begin(BlackjackPayouts), std::end(BlackjackPayouts),
                                   payout) != std::end(BlackjackPayouts);
    return IsDeckCount(rules.Decks) && IsPenetration(rules.PenetrationPercent) && offered &&
           IsMaxHands(rules.MaxHands);
}

} // namespace Rules
