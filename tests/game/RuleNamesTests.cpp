// What the game and its files call a rule set: the named tables' ids, names
// and files (Classic's the game's files of always), and the code of custom
// rules, which must tell every two rule sets apart and stay a file name.

#include "game/RoundText.h"
#include "game/rules/RuleNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Rules;

// Each row is checked in both directions: from the preset to its rules, names and files, and from
// the rules back through PresetOf. Two presets with equal options could not both find their way
// back, so the round trip also shows that the tables differ.
TEST(RuleNamesTest, NamedTablesHaveTheirNamesIdsAndFiles) {
    const struct {
        TRulePreset preset;
        const char* name;
        const char* scores;
        const char* statistics;
    } cases[] = {
        {TRulePreset::rpClassic, "Classic", "Topscores.scr", "Statistics.txt"},
        {TRulePreset::rpSixDeckShoe, "Six-deck shoe", "Topscores-six-deck-shoe.scr",
         "Statistics-six-deck-shoe.txt"},
        {TRulePreset::rpEightDeckH17, "Eight-deck H17", "Topscores-eight-deck-h17.scr",
         "Statistics-eight-deck-h17.txt"},
        {TRulePreset::rpSingleDeck65, "Single deck 6:5", "Topscores-single-deck-6-5.scr",
         "Statistics-single-deck-6-5.txt"},
        {TRulePreset::rpEuropean, "European", "Topscores-european.scr", "Statistics-european.txt"},
    };
    // A preset added without a row in the table stops the build here, so no named table can go
    // unchecked.
    static_assert(std::size(cases) == RulePresetCount);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRules rules = RulesOf(c.preset);
        EXPECT_EQ(PresetName(c.preset), c.name);
        EXPECT_FALSE(PresetDescription(c.preset).empty());
        // The next line dereferences the optional, so an empty one has to end the test first.
        ASSERT_TRUE(PresetOf(rules).has_value());
        EXPECT_EQ(*PresetOf(rules), c.preset);
        EXPECT_EQ(RoundText::RulesName(rules), c.name);
        EXPECT_EQ(ScoreFileNameOf(rules), c.scores);
        EXPECT_EQ(StatisticsFileNameOf(rules), c.statistics);
        // The decisions beside the statistics, named alike.
        std::string decisions = c.statistics;
        // Only the leading word is exchanged, so whatever follows it must be the same in both
        // names: "Statistics-european.txt" gives "Decisions-european.txt".
        decisions.replace(0, std::string("Statistics").size(), "Decisions");
        EXPECT_EQ(DecisionsFileNameOf(rules), decisions);
        EXPECT_TRUE(IsPlayable(rules));
    }
    EXPECT_EQ(RulesId(ClassicRules), "classic");
}

// Every rule set one option away from a base, for every value of every option.
std::vector<TRules> Neighbours(const TRules& base) {
    // The list holds the base itself several times, since each loop also sets the value the base
    // already has. Callers must accept such repeats.
    std::vector<TRules> all;
    // Every change starts from a fresh copy of the base, so changes never add up and a result
    // differs from the base in one option at most.
    const auto with = [&](auto change) {
        TRules rules = base;
        change(rules);
        all.push_back(rules);
    };
    for (const int decks : DeckCounts)
        with([decks](TRules& r) { r.Decks = decks; });
    for (const int percent : {0, 50, 60, 65, 70, 75, 90})
        with([percent](TRules& r) { r.PenetrationPercent = percent; });
    for (const auto dealer :
         {TDealerRule::drClassic, TDealerRule::drStandsSoft17, TDealerRule::drHitsSoft17})
        with([dealer](TRules& r) { r.Dealer = dealer; });
    for (const auto hole : {THoleCard::hcPeek, THoleCard::hcNoHole})
        with([hole](TRules& r) { r.HoleCard = hole; });
    // The pair is the bonus paid on top of the bet, not the whole payout: 1/2 is 3 to 2, 1/5 is 6
    // to 5, and 0/1 is 1 to 1. Numerator and denominator count as one option and change together.
    for (const auto& payout : {std::pair{1, 2}, std::pair{1, 5}, std::pair{0, 1}})
        with([payout](TRules& r) {
            r.BlackjackBonusNumerator = payout.first;
            r.BlackjackBonusDenominator = payout.second;
        });
    for (const auto on : {TDoubleOn::doAnyTwo, TDoubleOn::doNineToEleven, TDoubleOn::doTenToEleven})
        with([on](TRules& r) { r.DoubleOn = on; });
    for (const int hands : {1, 2, 3, 4})
        with([hands](TRules& r) { r.MaxHands = hands; });
    // Pointers to members let one loop switch each of these flags both off and on.
    for (bool TRules::*flag : {&TRules::DoubleAfterSplit, &TRules::ResplitAces,
                               &TRules::HitSplitAces, &TRules::Insurance, &TRules::LateSurrender})
        for (const bool on : {false, true})
            with([flag, on](TRules& r) { r.*flag = on; });
    return all;
}

TEST(RuleNamesTest, EveryTwoRuleSetsHaveTwoIdsThatAreFileNames) {
    std::vector<TRules> all;
    for (const TRules& base :
         {ClassicRules, RulesOf(TRulePreset::rpSixDeckShoe), RulesOf(TRulePreset::rpEuropean)})
        for (const TRules& near : Neighbours(base))
            all.push_back(near);
    // Maps each id to the first rule set that gave it.
    std::map<std::string, TRules> seen;
    for (const TRules& rules : all) {
        const std::string id = RulesId(rules);
        SCOPED_TRACE(id);
        // Lower case only, so two ids cannot differ merely by case, and no dot, space or separator
        // can get into a file name.
        EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos);
        // The prefix and PresetOf must agree both ways: a rule set that equals a named table never
        // gets a custom id, and one that equals none always does.
        EXPECT_EQ(id.rfind("custom-", 0) == 0, !PresetOf(rules).has_value());
        // emplace keeps the entry already there, so on a repeated id the iterator leads to the
        // earlier rules. Equal rules may meet here, different ones may not.
        const auto [at, added] = seen.emplace(id, rules);
        if (!added) {
            EXPECT_TRUE(at->second == rules) << "two rule sets share the id";
        }
        // Only Classic keeps the game's own files.
        EXPECT_EQ(ScoreFileNameOf(rules) == "Topscores.scr", rules == ClassicRules);
        EXPECT_EQ(StatisticsFileNameOf(rules) == "Statistics.txt", rules == ClassicRules);
    }
    // The checks in the loop would pass on an empty or very short list; this floor shows that many
    // different ids really were compared.
    EXPECT_GT(seen.size(), 60u);
}

// The ids are spelled out in full because any change to them would lose files already written. In
// "6d75" stand the decks and the penetration percent. Options that are off leave no part behind,
// which is why the second id ends at "2h".
TEST(RuleNamesTest, CustomRulesAreNamedByTheirOptions) {
    TRules rules = RulesOf(TRulePreset::rpSixDeckShoe);
    rules.Dealer = TDealerRule::drHitsSoft17;
    rules.BlackjackBonusDenominator = 5;
    // Once given, an id keeps its meaning: the files of a player's custom table
    // are found again by it.
    EXPECT_EQ(RulesId(rules), "custom-6d75-h17-peek-6to5-any-das-4h-ins-ls");
    EXPECT_EQ(RoundText::RulesName(rules), "Custom (6 decks, H17, 6:5)");
    TRules single = ClassicRules;
    single.MaxHands = 2;
    EXPECT_EQ(RulesId(single), "custom-1d0-own-peek-3to2-any-2h");
    EXPECT_EQ(RoundText::RulesName(single), "Custom (1 deck, own dealer, 3:2)");
}

TEST(RuleNamesTest, ThePlayableOptionsAreThoseOffered) {
    EXPECT_EQ(StandardPenetration(1), 0);
    EXPECT_EQ(StandardPenetration(6), 75);
    for (const int decks : DeckCounts)
        EXPECT_TRUE(IsPenetration(StandardPenetration(decks))) << decks;
    // Starts from Classic, which is playable, so a refusal can only come from the one option
    // changed.
    const auto broken = [](auto change) {
        TRules rules = ClassicRules;
        change(rules);
        return !IsPlayable(rules);
    };
    // Three decks lie between allowed counts, so a plain range check would not be enough.
    EXPECT_TRUE(broken([](TRules& r) { r.Decks = 3; }));
    EXPECT_TRUE(broken([](TRules& r) { r.Decks = 0; }));
    EXPECT_TRUE(broken([](TRules& r) { r.PenetrationPercent = 99; }));
    EXPECT_TRUE(broken([](TRules& r) { r.PenetrationPercent = 20; }));
    EXPECT_TRUE(broken([](TRules& r) { r.BlackjackBonusDenominator = 0; }));
    EXPECT_TRUE(broken([](TRules& r) { r.MaxHands = 5; }));
    EXPECT_TRUE(broken([](TRules& r) { r.MaxHands = 0; }));
}

} // namespace
