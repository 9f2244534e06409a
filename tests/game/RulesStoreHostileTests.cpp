// The rule set in the settings store: every named table and custom rules come
// back as they were stored, and a value that is damaged, out of range or
// hostile gives Classic (the rule set) or that option's Classic value, never
// rules the game cannot play.

#include "game/RoundText.h"
#include "game/Settings.h"
#include "game/rules/RuleNames.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Rules::TRules;

const std::string OurKey = "[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\n";

class RulesStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string Path() const {
        return Platform::PathJoin(dir_.path().toStdString(), "Settings.ini");
    }
    void Save(const TRules& rules) {
        TmRegistry store;
        Settings::ConfigureStore(store, Path());
        for (const auto& [name, value] : Settings::RulesValues(rules))
            store.PutValue(name, value);
        ASSERT_TRUE(store.SaveValues());
    }
    TRules Load() const {
        TmRegistry store;
        Settings::ConfigureStore(store, Path());
        return Settings::StoredRules(
            [&store](const std::string& name) { return store.ReadValue(name); });
    }
    QTemporaryDir dir_;
};

// Rules read from values held in a map: the custom rules below, with one value replaced.
TRules ReadFrom(const std::map<std::string, std::string>& values) {
    return Settings::StoredRules([&values](const std::string& name) {
        const auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    });
}

TRules SomeCustom() {
    TRules rules = Rules::RulesOf(Rules::TRulePreset::rpSixDeckShoe);
    rules.Decks = 4;
    rules.PenetrationPercent = 70;
    rules.Dealer = Rules::TDealerRule::drHitsSoft17;
    rules.HoleCard = Rules::THoleCard::hcNoHole;
    rules.BlackjackBonusNumerator = 0;
    rules.BlackjackBonusDenominator = 1;
    rules.DoubleOn = Rules::TDoubleOn::doTenToEleven;
    rules.MaxHands = 3;
    rules.ResplitAces = true;
    rules.HitSplitAces = true;
    return rules;
}

std::map<std::string, std::string> ValuesOf(const TRules& rules) {
    std::map<std::string, std::string> values;
    for (const auto& [name, value] : Settings::RulesValues(rules))
        values[name] = value;
    return values;
}

TEST_F(RulesStoreTest, NamedTablesAndCustomRulesComeBackAsStored) {
    for (int i = 0; i < Rules::RulePresetCount; ++i) {
        const TRules rules = Rules::RulesOf(static_cast<Rules::TRulePreset>(i));
        Save(rules);
        EXPECT_EQ(Load(), rules) << RoundText::RulesName(rules);
    }
    Save(SomeCustom());
    EXPECT_EQ(Load(), SomeCustom());
    // A named table chosen after it leaves the custom options stored: only
    // the rule set changes.
    Save(Rules::RulesOf(Rules::TRulePreset::rpEuropean));
    EXPECT_EQ(Load(), Rules::RulesOf(Rules::TRulePreset::rpEuropean));
    TmRegistry store;
    Settings::ConfigureStore(store, Path());
    EXPECT_EQ(store.ReadValue(Settings::RuleDecks), "4");
    // Custom options that are a named table's are that table.
    Save(Rules::RulesOf(Rules::TRulePreset::rpSingleDeck65));
    auto values = ValuesOf(Rules::RulesOf(Rules::TRulePreset::rpSingleDeck65));
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(values[Settings::RuleSet], "single-deck-6-5");
}

TEST_F(RulesStoreTest, AnUnknownRuleSetIsClassic) {
    for (const char* set : {"", "Classic!", "SIX-DECK-SHOE", "six-deck-shoe ", "customs", "0",
                            "custom-6d75-s17-peek-3to2-any-das-4h-ins-ls"}) {
        std::map<std::string, std::string> values = ValuesOf(SomeCustom());
        values[Settings::RuleSet] = set;
        EXPECT_EQ(ReadFrom(values), Rules::ClassicRules) << '"' << set << '"';
    }
}

TEST_F(RulesStoreTest, ADamagedOptionGivesItsClassicValueAndLeavesTheOthers) {
    const TRules base = SomeCustom();
    const TRules classic = Rules::ClassicRules;
    // The stored set with one option changed.
    const auto with = [&base](const auto& change) {
        TRules r = base;
        change(r);
        return r;
    };
    const struct {
        const char* name;
        std::string value;
        TRules expected;
    } cases[] = {
        // Decks not offered: one deck.
        {Settings::RuleDecks, "3", with([&](TRules& r) { r.Decks = classic.Decks; })},
        {Settings::RuleDecks, "-6", with([&](TRules& r) { r.Decks = classic.Decks; })},
        {Settings::RuleDecks, "99999999999999999999",
         with([&](TRules& r) { r.Decks = classic.Decks; })},
        {Settings::RuleDecks, "6 decks", with([&](TRules& r) { r.Decks = classic.Decks; })},
        // A cut card beyond the shoe's: the standard one of the decks.
        {Settings::RulePenetration, "100",
         with([&](TRules& r) { r.PenetrationPercent = Rules::StandardPenetration(base.Decks); })},
        {Settings::RulePenetration, "-75",
         with([&](TRules& r) { r.PenetrationPercent = Rules::StandardPenetration(base.Decks); })},
        {Settings::RulePenetration, "",
         with([&](TRules& r) { r.PenetrationPercent = Rules::StandardPenetration(base.Decks); })},
        {Settings::RuleDealer, "S18", with([&](TRules& r) { r.Dealer = classic.Dealer; })},
        {Settings::RuleHoleCard, "maybe", with([&](TRules& r) { r.HoleCard = classic.HoleCard; })},
        {Settings::RuleBlackjack, "7:5", with([&](TRules& r) {
             r.BlackjackBonusNumerator = classic.BlackjackBonusNumerator;
             r.BlackjackBonusDenominator = classic.BlackjackBonusDenominator;
         })},
        {Settings::RuleBlackjack, "1:0", with([&](TRules& r) {
             r.BlackjackBonusNumerator = classic.BlackjackBonusNumerator;
             r.BlackjackBonusDenominator = classic.BlackjackBonusDenominator;
         })},
        {Settings::RuleDoubleOn, "8-11", with([&](TRules& r) { r.DoubleOn = classic.DoubleOn; })},
        {Settings::RuleMaxHands, "5", with([&](TRules& r) { r.MaxHands = classic.MaxHands; })},
        {Settings::RuleMaxHands, "0", with([&](TRules& r) { r.MaxHands = classic.MaxHands; })},
        {Settings::RuleResplitAces, "yes",
         with([&](TRules& r) { r.ResplitAces = classic.ResplitAces; })},
        {Settings::RuleInsurance, "2", with([&](TRules& r) { r.Insurance = classic.Insurance; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        std::map<std::string, std::string> values = ValuesOf(base);
        values[c.name] = c.value;
        const TRules read = ReadFrom(values);
        EXPECT_EQ(read, c.expected);
        EXPECT_TRUE(Rules::IsPlayable(read));
    }
}

TEST_F(RulesStoreTest, AHostileStoreFileGivesPlayableRules) {
    // Control characters, a value of nearly the store's whole size, lines cut
    // short and a repeated name, in our key.
    std::string text = OurKey + "Rules=custom\n";
    text += "RuleDecks=" + std::string(TmRegistry::MaxFileSize / 2, '8') + "\n";
    text += std::string("RulePenetration=7\x01") + "5\n";
    text += "RuleDealer=\xff\xfe\n";
    text += "RuleBlackjack=";
    text += '\0';
    text += "3:2\nRuleMaxHands=4\nRuleMaxHands=$7FFFFFFF\nRuleLateSurrender";
    TestSupport::WriteFile(Path(), text);
    const TRules read = Load();
    EXPECT_TRUE(Rules::IsPlayable(read));
    EXPECT_EQ(read.Decks, 1);
    EXPECT_EQ(read.PenetrationPercent, 0);
    EXPECT_EQ(read.Dealer, Rules::TDealerRule::drClassic);

    // Nothing of ours at all, or no readable file: Classic.
    TestSupport::WriteFile(Path(), std::string(4096, '\0'));
    EXPECT_EQ(Load(), Rules::ClassicRules);
    TestSupport::WriteFile(Path(), std::string(TmRegistry::MaxFileSize + 1, 'x'));
    EXPECT_EQ(Load(), Rules::ClassicRules);
}

} // namespace
