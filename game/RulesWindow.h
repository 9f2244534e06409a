#pragma once
// The Rules window (Options > Rules): the rule set the table plays by. A list
// of the named tables, each with a line on what sets it apart, Classic (the
// game's own rules) first and Custom last; below it every option of a rule set
// in a box of its own, showing the chosen table's values and open to change
// only with Custom (decks with the cut card's place, the dealer, the hole card,
// the blackjack payout, the doubles, the splits, insurance, late surrender).
//
// It chooses and stores nothing itself: the main window sets the rules it
// opens with (SetRules), shows it with exec() and, when Ok accepts it, takes
// ChosenRules - storing them and, when they differ, starting a new game on
// them. Escape, Cancel and the window manager's close keep the rules as they
// were.
//
// The house edge of a named table is shown when the window is given the
// figures (SetHouseEdges); without them the line stays hidden.

#include "game/rules/Rules.h"
#include "platform/DeferredDialog.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class TAnimationEffect;

class TRulesWindow : public TDeferredDialog {
    Q_OBJECT

public:
    explicit TRulesWindow(QWidget* parent = nullptr);

    // Shows these rules: their named table selected, or Custom with their options.
    void SetRules(const Rules::TRules& rules);
    // The named table selected, or the options shown under Custom.
    Rules::TRules ChosenRules() const;
    // Whether Custom is selected.
    bool CustomChosen() const;

    // The house edge of a named table in percent of the bet, when known.
    using THouseEdges = std::function<std::optional<double>(Rules::TRulePreset)>;
    void SetHouseEdges(THouseEdges edges);

    // Custom's row in the list, after the named tables.
    static constexpr int CustomRow = Rules::RulePresetCount;

    QListWidget* PresetList = nullptr;
    QLabel* HouseEdgeLabel = nullptr; // hidden without a figure for the selection
    QComboBox* DecksCombo = nullptr;
    QLabel* PenetrationLabel = nullptr;
    QComboBox* DealerCombo = nullptr;
    QComboBox* HoleCardCombo = nullptr;
    QComboBox* BlackjackCombo = nullptr;
    QComboBox* DoubleOnCombo = nullptr;
    QComboBox* DoubleAfterSplitCombo = nullptr;
    QComboBox* SplitCombo = nullptr;
    QComboBox* ResplitAcesCombo = nullptr;
    QComboBox* HitSplitAcesCombo = nullptr;
    QComboBox* InsuranceCombo = nullptr;
    QComboBox* SurrenderCombo = nullptr;
    QLabel* NoteLabel = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    TAnimationEffect* Animation = nullptr;

protected:
    void BuildWidgets() override;
    void showEvent(QShowEvent* event) override;

private:
    void PresetListChange();
    void OptionChange();
    // The options' controls show custom_, open to change with Custom only.
    void ShowOptions();
    void ShowHouseEdge();
    QComboBox* AddOption(const char* name, const char* caption, int column, int row);
    // Wider columns and window for a longer language's texts.
    void FitToTexts();

    Rules::TRules custom_ = Rules::ClassicRules; // what the options show
    int row_ = 0;                                // the list's selection
    THouseEdges houseEdges_;
    bool showing_ = false; // the controls are being set, not changed by the player
};
