#pragma once
// The sentences a player reads about a round, made in this one place from the
// values the round reports (game/RoundDisplay.h) and the player's name.

#include "game/RoundDisplay.h"
#include "game/Trainer.h"
#include "game/rules/RuleNames.h"

#include <string>

namespace RoundText {

// The status bar: "Dealing...", "Place Your Bet" ...
std::string Status(TRoundStatus status);
// "Games Played: 3".
std::string GamesPlayed(int count);
// The outcome panel's first line: "BLACKJACK!", "Ann Busted!" ...
std::string Event(TRoundEvent event, const std::string& playerName);
// The outcome panel's second line: "Ann wins!", "Dealer wins!", "Push - No Wins!".
std::string Result(const TRoundOutcome& outcome, const std::string& playerName);
// The line under the panel: "Last Hand: Ann won!", "Last Hand: Push at 18".
std::string LastHand(const TRoundOutcome& outcome, const std::string& playerName);
// The settlement as a screen reader says it (TCardTable::Announce): "You win
// $10", "Dealer busts. You win $10", "You bust. You lose $10", "Push, no money
// changes hands".
std::string Spoken(const TRoundOutcome& outcome);
// A hand's total as players read it: "12", "soft 17", "Blackjack", "Bust 24";
// empty for no cards.
std::string PlayerHand(const Rules::THandValue& hand);
// The dealer's: "Dealer shows 6" (its face-up cards) while the hole card is
// down, then "Dealer 17", "Dealer soft 18", "Dealer Blackjack", "Dealer Bust 23".
std::string DealerHand(const TRoundHands& hands);
// The cheat panel's figure: "12", or hard and soft, "7 / 17"; empty for no cards.
std::string CheatTotal(const Rules::THandValue& hand);
// A split hand's label above it: "soft 18 · $10", the hand being played
// marked "▶ 18 · $10", a surrendered one "Surrendered".
std::string SplitHand(const TShownHand& hand, bool active);
// The question on the table when the dealer shows an ace; empty for ioNone.
std::string InsuranceQuestion(TInsuranceOffer offer);
// The shoe below the stack: "6 decks: 40% dealt, cut at 75%"; empty for
// the game's own single deck without a cut card.
std::string Shoe(int decks, int dealt, int cardCount, int cutAt);
// Told before the hi-score list at a bankruptcy.
std::string BankruptcyNotice();
// Asked before Play > New Game gives up the game played.
std::string NewGameQuestion();
// The line under the panel once a bankruptcy has started a new game.
std::string NewGame();

// The named tables' names and descriptions, and the rules' name (a custom
// table's with its decks, dealer and payout), in the player's language.
std::string PresetName(Rules::TRulePreset preset);
std::string PresetDescription(Rules::TRulePreset preset);
std::string RulesName(const Rules::TRules& rules);

// The trainer's verdict on a decision, in the player's language and money:
// "Hit was best: standing cost $0.42 on a $10 bet", "Standing was the best play".
std::string Verdict(const Trainer::TVerdict& verdict, int bet);
// Its verdict on the answer to the insurance question (even money with a
// blackjack): "Declining insurance was best: taking it cost $0.39 on a $10 bet".
std::string InsuranceVerdict(const Trainer::TVerdict& verdict, bool evenMoney, int bet);
// The trainer's line after a play it cannot judge.
std::string NotJudged();
// A position as the trainer names it: "hard 16 against 10", "pair of 8s against an ace".
std::string PositionKey(const Trainer::TPositionKey& key);

} // namespace RoundText
