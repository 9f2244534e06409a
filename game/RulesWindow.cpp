/*
 * Lets the player pick a named table of rules or set up a custom one, and hands the result to the
 * caller through ChosenRules. The choice is held in row_, the chosen list row, and custom_, the
 * rules used when that row is Custom. Input handlers change those two and then call ShowOptions,
 * which redraws the controls from them, so the controls follow the state. The showing_ flag keeps
 * that redraw from being taken for player input. Rules and house edges may be set before the
 * controls exist, since the show methods return early until then.
 */
#include "game/RulesWindow.h"

#include "effects/AnimationEffect.h"
#include "game/RoundText.h"
#include "game/rules/RuleNames.h"
#include "platform/SkinData.h"
#include "platform/WindowPlacement.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The window's texts.
namespace Text {
// QT_TRANSLATE_NOOP only marks a text for the translation tools; the lookup happens where tr() is
// called. The context must stay the class name, because tr() in TRulesWindow searches under that
// name.
constexpr const char* Title = QT_TRANSLATE_NOOP("TRulesWindow", "Rules");
constexpr const char* RuleSet = QT_TRANSLATE_NOOP("TRulesWindow", "Rule set");
constexpr const char* CustomName = QT_TRANSLATE_NOOP("TRulesWindow", "Custom");
constexpr const char* CustomDescription =
    QT_TRANSLATE_NOOP("TRulesWindow", "Your own table: choose every option below");
constexpr const char* NameSeparator = " \u2014 ";
// %1 takes the table's name and %2 the figure, so a translation may put them in another order.
constexpr const char* HouseEdge =
    QT_TRANSLATE_NOOP("TRulesWindow", "House edge of %1: %2% of the bet");
constexpr const char* Decks = QT_TRANSLATE_NOOP("TRulesWindow", "Decks");
constexpr const char* CutCardDeck =
    QT_TRANSLATE_NOOP("TRulesWindow", "Cut card at %1% of the deck");
constexpr const char* CutCardShoe =
    QT_TRANSLATE_NOOP("TRulesWindow", "Cut card at %1% of the shoe");
constexpr const char* FewCardsLeft =
    QT_TRANSLATE_NOOP("TRulesWindow", "Reshuffled when few cards are left");
constexpr const char* Dealer = QT_TRANSLATE_NOOP("TRulesWindow", "Dealer");
constexpr const char* DealerOwn = QT_TRANSLATE_NOOP("TRulesWindow", "The game's own");
constexpr const char* DealerS17 = QT_TRANSLATE_NOOP("TRulesWindow", "Stands on soft 17");
constexpr const char* DealerH17 = QT_TRANSLATE_NOOP("TRulesWindow", "Hits soft 17");
constexpr const char* HoleCard = QT_TRANSLATE_NOOP("TRulesWindow", "Hole card");
constexpr const char* Peek = QT_TRANSLATE_NOOP("TRulesWindow", "Dealer peeks");
constexpr const char* NoHole = QT_TRANSLATE_NOOP("TRulesWindow", "No hole card");
constexpr const char* Blackjack = QT_TRANSLATE_NOOP("TRulesWindow", "Blackjack pays");
constexpr const char* Pays32 = QT_TRANSLATE_NOOP("TRulesWindow", "3 to 2");
constexpr const char* Pays65 = QT_TRANSLATE_NOOP("TRulesWindow", "6 to 5");
constexpr const char* Pays11 = QT_TRANSLATE_NOOP("TRulesWindow", "1 to 1");
constexpr const char* DoubleOn = QT_TRANSLATE_NOOP("TRulesWindow", "Double down on");
constexpr const char* AnyTwo = QT_TRANSLATE_NOOP("TRulesWindow", "Any two cards");
constexpr const char* NineToEleven = QT_TRANSLATE_NOOP("TRulesWindow", "9 to 11");
constexpr const char* TenToEleven = QT_TRANSLATE_NOOP("TRulesWindow", "10 to 11");
constexpr const char* DoubleAfterSplit = QT_TRANSLATE_NOOP("TRulesWindow", "Double after split");
constexpr const char* Split = QT_TRANSLATE_NOOP("TRulesWindow", "Split pairs");
constexpr const char* NoSplit = QT_TRANSLATE_NOOP("TRulesWindow", "No split");
constexpr const char* UpToHands = QT_TRANSLATE_NOOP("TRulesWindow", "Up to %1 hands");
constexpr const char* ResplitAces = QT_TRANSLATE_NOOP("TRulesWindow", "Resplit aces");
constexpr const char* HitSplitAces = QT_TRANSLATE_NOOP("TRulesWindow", "Hit split aces");
constexpr const char* Insurance = QT_TRANSLATE_NOOP("TRulesWindow", "Insurance");
constexpr const char* Surrender = QT_TRANSLATE_NOOP("TRulesWindow", "Late surrender");
constexpr const char* No = QT_TRANSLATE_NOOP("TRulesWindow", "No");
constexpr const char* Yes = QT_TRANSLATE_NOOP("TRulesWindow", "Yes");
constexpr const char* Note = QT_TRANSLATE_NOOP(
    "TRulesWindow",
    "A change of rules starts a new game: your cash goes to the hi-score list first.");
constexpr const char* Ok = QT_TRANSLATE_NOOP("TRulesWindow", "Ok");
constexpr const char* Cancel = QT_TRANSLATE_NOOP("TRulesWindow", "Cancel");
} // namespace Text

constexpr int WindowWidth = 548;
constexpr int WindowHeight = 392;
constexpr int Margin = 12;
constexpr int RowHeight = 20;
// The options start at a fixed height while the preset list grows by a row per preset. Six rows
// end at 12 + 6 * 20 + 4 = 136, above the house edge line at 166 - 22 = 144; a seventh would end
// at 156 and cover that line.
constexpr int OptionsTop = 166;
constexpr int OptionRow = 26;
constexpr int CaptionWidth = 112;
constexpr int ComboWidth = 144;
// Caption, 2 pixels, combo box and a gap of 10 before the next column: 112 + 2 + 144 + 10 = 268.
// FitToTexts derives the gap from these numbers, so change them together.
constexpr int ColumnWidth = 268;
// The column an option's combo box lies in.
constexpr const char* ColumnProperty = "vqRulesColumn";

// Drops the mnemonic marks so that a caption is measured as it is drawn. An ampersand goes unless
// another follows it: "&Decks" gives "Decks", and "A && B" gives "A & B".
QString Plain(QString text) {
    static const QRegularExpression mark(QStringLiteral("&(?!&)"));
    text.remove(mark);
    return text;
}

// An index outside the list selects the first item instead of leaving the box blank. ShowOptions
// counts on this for values that no item stands for.
void SetIndex(QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

} // namespace

// No controls are created here, so the member pointers to them may not be used until BuildWidgets
// has run. The size set is a starting value that FitToTexts replaces.
TRulesWindow::TRulesWindow(QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("RulesWindow");
    setWindowTitle(tr(Text::Title));
    setFixedSize(WindowWidth, WindowHeight);
    Animation = TAnimationEffect::CreateFor(this, etSpin);
}

// Places a caption and an empty combo box in the option grid; the caller adds the items. Column 1,
// row 3 starts at x = 12 + 268 = 280 and y = 166 + 3 * 26 = 244. The buddy link and the column
// property are more than decoration: FitToTexts finds the pairs by the first and their new x
// position by the second.
QComboBox* TRulesWindow::AddOption(const char* name, const char* caption, int column, int row) {
    const int left = Margin + column * ColumnWidth;
    const int top = OptionsTop + row * OptionRow;
    auto* label = new QLabel(tr(caption), this);
    label->setObjectName(QString(name) + "Caption");
    TspSkinData::SetSkinRole(label, "stdLabel");
    label->setGeometry(left, top + 3, CaptionWidth, 17);
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString(name) + "Combo");
    combo->setGeometry(left + CaptionWidth + 2, top, ComboWidth, 22);
    combo->setAccessibleName(tr(caption));
    combo->setProperty(ColumnProperty, column);
    label->setBuddy(combo);
    return combo;
}

// Needs every control created and the combo boxes filled, as it measures their texts. Only x
// positions and widths change; heights and rows stay as BuildWidgets set them.
void TRulesWindow::FitToTexts() {
    // The English layout where its texts fit; a longer language's captions,
    // items and lines widen the columns and the window.
    int caption = CaptionWidth, combo = ComboWidth;
    std::vector<std::pair<QLabel*, QComboBox*>> options;
    for (QLabel* label : findChildren<QLabel*>()) {
        // Labels without a combo box as buddy, such as the note and the house edge, are laid out
        // separately below.
        auto* box = qobject_cast<QComboBox*>(label->buddy());
        if (!box)
            continue;
        options.emplace_back(label, box);
        // Polishing applies the style's font first; otherwise the measurement could use a font
        // that is not the one drawn.
        label->ensurePolished();
        box->ensurePolished();
        caption =
            std::max(caption, label->fontMetrics().horizontalAdvance(Plain(label->text())) + 2);
        combo = std::max(combo, box->minimumSizeHint().width());
    }
    const int gap = ColumnWidth - CaptionWidth - 2 - ComboWidth;
    // Both columns share one width, set by the widest caption and the widest box. With 140 and 150
    // this is 140 + 2 + 150 + 10 = 302, and two such columns need a window of 2 * 12 + 2 * 302 =
    // 628.
    const int column = std::max(ColumnWidth, caption + 2 + combo + gap);
    const QFontMetrics metrics = PenetrationLabel->fontMetrics();
    // The label's text changes with the rules, so room is made for each of its wordings, with a
    // three-digit percentage in the player's own digits.
    const QString hundred = QLocale().toString(100);
    int penetration = column;
    for (const QString& text : {tr(Text::FewCardsLeft), tr(Text::CutCardDeck).arg(hundred),
                                tr(Text::CutCardShoe).arg(hundred)})
        penetration = std::max(penetration, metrics.horizontalAdvance(text) + 2);
    const int note = NoteLabel->fontMetrics().horizontalAdvance(NoteLabel->text()) + 2;
    const int width = std::max({WindowWidth, 2 * Margin + 2 * column,
                                2 * Margin + column + penetration, 2 * Margin + note});
    for (const auto& [label, box] : options) {
        const int left = Margin + box->property(ColumnProperty).toInt() * column;
        label->setGeometry(left, label->y(), caption, label->height());
        box->setGeometry(left + caption + 2, box->y(), combo, box->height());
    }
    PenetrationLabel->setGeometry(Margin + column, PenetrationLabel->y(), penetration,
                                  PenetrationLabel->height());
    for (QWidget* line : std::initializer_list<QWidget*>{PresetList, HouseEdgeLabel, NoteLabel})
        line->setGeometry(Margin, line->y(), width - 2 * Margin, line->height());
    // The buttons keep to the right edge, each 89 wide with 8 between them: in a window 628 wide,
    // Ok starts at 430 and Cancel at 527.
    OkButton->move(width - Margin - 2 * 89 - 8, OkButton->y());
    CancelButton->move(width - Margin - 89, CancelButton->y());
    setFixedSize(width, WindowHeight);
}

void TRulesWindow::BuildWidgets() {
    PresetList = new QListWidget(this);
    PresetList->setObjectName("PresetList");
    PresetList->setAccessibleName(tr(Text::RuleSet));
    PresetList->setGeometry(Margin, Margin, WindowWidth - 2 * Margin,
                            (Rules::RulePresetCount + 1) * RowHeight + 4);
    PresetList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PresetList->setTextElideMode(Qt::ElideRight);
    // A preset's row is its enum value, and the casts from row_ back to TRulePreset depend on
    // that. Keep the list unsorted and put nothing in front of these rows.
    for (int i = 0; i < Rules::RulePresetCount; ++i) {
        const auto preset = static_cast<Rules::TRulePreset>(i);
        auto* item = new QListWidgetItem(
            QString::fromStdString(RoundText::PresetName(preset)) + Text::NameSeparator +
                QString::fromStdString(RoundText::PresetDescription(preset)),
            PresetList);
        item->setSizeHint(QSize(0, RowHeight));
    }
    // Custom comes after the presets, and its row must equal CustomRow, since PresetListChange
    // stores the list's row as it is and CustomChosen compares it with that constant.
    auto* custom = new QListWidgetItem(
        tr(Text::CustomName) + Text::NameSeparator + tr(Text::CustomDescription), PresetList);
    custom->setSizeHint(QSize(0, RowHeight));

    HouseEdgeLabel = new QLabel(this);
    HouseEdgeLabel->setObjectName("HouseEdgeLabel");
    TspSkinData::SetSkinRole(HouseEdgeLabel, "stdLabel");
    HouseEdgeLabel->setGeometry(Margin, OptionsTop - 22, WindowWidth - 2 * Margin, 17);

    const auto fill = [](QComboBox* combo, std::initializer_list<QString> items) {
        for (const QString& item : items)
            combo->addItem(item);
    };
    // The order of the items in these boxes is part of the logic: OptionChange turns an index
    // straight into an enum value, a table entry or a number. Reordering items here without the
    // matching type in Rules would change which rule a choice sets.
    DecksCombo = AddOption("Decks", Text::Decks, 0, 0);
    for (const int decks : Rules::DeckCounts)
        DecksCombo->addItem(QString::number(decks));
    PenetrationLabel = new QLabel(this);
    PenetrationLabel->setObjectName("PenetrationLabel");
    TspSkinData::SetSkinRole(PenetrationLabel, "stdLabel");
    PenetrationLabel->setGeometry(Margin + ColumnWidth, OptionsTop + 3, ColumnWidth, 17);
    DealerCombo = AddOption("Dealer", Text::Dealer, 0, 1);
    fill(DealerCombo, {tr(Text::DealerOwn), tr(Text::DealerS17), tr(Text::DealerH17)});
    HoleCardCombo = AddOption("HoleCard", Text::HoleCard, 1, 1);
    fill(HoleCardCombo, {tr(Text::Peek), tr(Text::NoHole)});
    BlackjackCombo = AddOption("Blackjack", Text::Blackjack, 0, 2);
    fill(BlackjackCombo, {tr(Text::Pays32), tr(Text::Pays65), tr(Text::Pays11)});
    DoubleOnCombo = AddOption("DoubleOn", Text::DoubleOn, 1, 2);
    fill(DoubleOnCombo, {tr(Text::AnyTwo), tr(Text::NineToEleven), tr(Text::TenToEleven)});
    SplitCombo = AddOption("Split", Text::Split, 0, 3);
    SplitCombo->addItem(tr(Text::NoSplit));
    // Index plus one is the number of hands: "No split" at index 0 means 1, and "Up to 4 hands" at
    // index 3 means 4.
    for (int hands = 2; hands <= 4; ++hands)
        SplitCombo->addItem(tr(Text::UpToHands).arg(hands));
    DoubleAfterSplitCombo = AddOption("DoubleAfterSplit", Text::DoubleAfterSplit, 1, 3);
    ResplitAcesCombo = AddOption("ResplitAces", Text::ResplitAces, 0, 4);
    HitSplitAcesCombo = AddOption("HitSplitAces", Text::HitSplitAces, 1, 4);
    InsuranceCombo = AddOption("Insurance", Text::Insurance, 0, 5);
    SurrenderCombo = AddOption("Surrender", Text::Surrender, 1, 5);
    // No comes first, so index 1 means that the option is on.
    for (QComboBox* combo : {DoubleAfterSplitCombo, ResplitAcesCombo, HitSplitAcesCombo,
                             InsuranceCombo, SurrenderCombo})
        fill(combo, {tr(Text::No), tr(Text::Yes)});

    NoteLabel = new QLabel(tr(Text::Note), this);
    NoteLabel->setObjectName("NoteLabel");
    TspSkinData::SetSkinRole(NoteLabel, "stdLabel");
    NoteLabel->setGeometry(Margin, OptionsTop + 6 * OptionRow + 6, WindowWidth - 2 * Margin, 17);

    OkButton = new QPushButton(tr(Text::Ok), this);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(WindowWidth - Margin - 2 * 89 - 8, WindowHeight - Margin - 25, 89, 25);
    OkButton->setDefault(true); // Enter accepts from the list and the options
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    CancelButton = new QPushButton(tr(Text::Cancel), this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(WindowWidth - Margin - 89, WindowHeight - Margin - 25, 89, 25);
    // Without this, Cancel would take over the Enter key from Ok while it has the focus.
    CancelButton->setAutoDefault(false);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Comes after the last control is made, because it moves the buttons and reads the filled
    // boxes.
    FitToTexts();

    // The keys go down the window: the list, the options row by row, the buttons.
    QWidget* previous = PresetList;
    for (QWidget* next :
         {static_cast<QWidget*>(DecksCombo), static_cast<QWidget*>(DealerCombo),
          static_cast<QWidget*>(HoleCardCombo), static_cast<QWidget*>(BlackjackCombo),
          static_cast<QWidget*>(DoubleOnCombo), static_cast<QWidget*>(SplitCombo),
          static_cast<QWidget*>(DoubleAfterSplitCombo), static_cast<QWidget*>(ResplitAcesCombo),
          static_cast<QWidget*>(HitSplitAcesCombo), static_cast<QWidget*>(InsuranceCombo),
          static_cast<QWidget*>(SurrenderCombo), static_cast<QWidget*>(OkButton),
          static_cast<QWidget*>(CancelButton)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // Brings the controls in line with row_ and custom_, which SetRules may have set earlier.
    ShowOptions();
    // Connected only now: setting up the controls is no choice of the player's.
    connect(PresetList, &QListWidget::currentRowChanged, this, &TRulesWindow::PresetListChange);
    for (QComboBox* combo : findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, &TRulesWindow::OptionChange);
    PresetList->setFocus();
}

// Rules equal to a named table select its row, and all others select Custom. custom_ takes them in
// both cases, so that turning to Custom next starts from the rules passed in.
void TRulesWindow::SetRules(const Rules::TRules& rules) {
    const auto preset = Rules::PresetOf(rules);
    row_ = preset ? static_cast<int>(*preset) : CustomRow;
    custom_ = rules;
    ShowOptions();
}

Rules::TRules TRulesWindow::ChosenRules() const {
    return CustomChosen() ? custom_ : Rules::RulesOf(static_cast<Rules::TRulePreset>(row_));
}

bool TRulesWindow::CustomChosen() const {
    return row_ == CustomRow;
}

// The function is kept and asked again at each refresh of the line, so whatever it refers to must
// stay valid as long as this window can call it.
void TRulesWindow::SetHouseEdges(THouseEdges edges) {
    houseEdges_ = std::move(edges);
    ShowHouseEdge();
}

void TRulesWindow::PresetListChange() {
    // The list reports row -1 when nothing is current; that must not reach row_, which is cast to
    // a preset.
    if (showing_ || PresetList->currentRow() < 0)
        return;
    // Set before the test below, as CustomChosen and ChosenRules both read row_. Passing over a
    // named row copies its rules into custom_, so returning to Custom shows that table and not the
    // options set before.
    row_ = PresetList->currentRow();
    // Custom starts from the table last shown, so a table is changed by one
    // option as easily as by all.
    if (!CustomChosen())
        custom_ = ChosenRules();
    ShowOptions();
}

// Rebuilds the custom rules from all the boxes, whichever one changed. It starts from a copy of
// custom_, so a value without a box of its own, such as the penetration, is carried over.
void TRulesWindow::OptionChange() {
    if (showing_ || !CustomChosen())
        return;
    Rules::TRules rules = custom_;
    const int decks = Rules::DeckCounts[std::max(0, DecksCombo->currentIndex())];
    // The cut card has no control: it moves to the standard place for the new number of decks, and
    // only when that number changes. Changing another option leaves a penetration of 75 at 75.
    if (decks != rules.Decks) {
        rules.Decks = decks;
        rules.PenetrationPercent = Rules::StandardPenetration(decks);
    }
    rules.Dealer = static_cast<Rules::TDealerRule>(DealerCombo->currentIndex());
    rules.HoleCard = static_cast<Rules::THoleCard>(HoleCardCombo->currentIndex());
    const auto payout = Rules::BlackjackPayouts[std::max(0, BlackjackCombo->currentIndex())];
    rules.BlackjackBonusNumerator = payout.first;
    rules.BlackjackBonusDenominator = payout.second;
    rules.DoubleOn = static_cast<Rules::TDoubleOn>(DoubleOnCombo->currentIndex());
    rules.MaxHands = SplitCombo->currentIndex() + 1;
    rules.DoubleAfterSplit = DoubleAfterSplitCombo->currentIndex() == 1;
    rules.ResplitAces = ResplitAcesCombo->currentIndex() == 1;
    rules.HitSplitAces = HitSplitAcesCombo->currentIndex() == 1;
    rules.Insurance = InsuranceCombo->currentIndex() == 1;
    rules.LateSurrender = SurrenderCombo->currentIndex() == 1;
    custom_ = rules;
    // Needed although the boxes already show the choice: the cut card line depends on the number
    // of decks.
    ShowOptions();
}

// Copies the state into the controls, never the other way.
void TRulesWindow::ShowOptions() {
    if (!WidgetsBuilt())
        return;
    // Must be set before the first control is touched. Otherwise, with Custom chosen, the first
    // box to change would run OptionChange, which would read the old values of the boxes not yet
    // updated and store them in custom_.
    showing_ = true;
    const Rules::TRules rules = ChosenRules();
    PresetList->setCurrentRow(row_);
    // A number of decks not in the table gives the end position, one past the last item, which
    // SetIndex turns into the first item.
    const auto* deck =
        std::find(std::begin(Rules::DeckCounts), std::end(Rules::DeckCounts), rules.Decks);
    SetIndex(DecksCombo, static_cast<int>(deck - std::begin(Rules::DeckCounts)));
    // A penetration of 0 stands for play without a cut card. Otherwise one deck at 60 reads "Cut
    // card at 60% of the deck", and six decks at 75 "Cut card at 75% of the shoe".
    PenetrationLabel->setText(rules.PenetrationPercent == 0
                                  ? tr(Text::FewCardsLeft)
                                  : tr(rules.Decks == 1 ? Text::CutCardDeck : Text::CutCardShoe)
                                        .arg(QLocale().toString(rules.PenetrationPercent)));
    SetIndex(DealerCombo, static_cast<int>(rules.Dealer));
    SetIndex(HoleCardCombo, static_cast<int>(rules.HoleCard));
    // Numerator and denominator must both match an entry, without reducing the fraction; a payout
    // not in the table is shown as the first entry.
    int payout = 0;
    for (int i = 0; i < static_cast<int>(std::size(Rules::BlackjackPayouts)); ++i)
        if (Rules::BlackjackPayouts[i] ==
            std::pair{rules.BlackjackBonusNumerator, rules.BlackjackBonusDenominator})
            payout = i;
    SetIndex(BlackjackCombo, payout);
    SetIndex(DoubleOnCombo, static_cast<int>(rules.DoubleOn));
    SetIndex(SplitCombo, rules.MaxHands - 1);
    SetIndex(DoubleAfterSplitCombo, rules.DoubleAfterSplit ? 1 : 0);
    SetIndex(ResplitAcesCombo, rules.ResplitAces ? 1 : 0);
    SetIndex(HitSplitAcesCombo, rules.HitSplitAces ? 1 : 0);
    SetIndex(InsuranceCombo, rules.Insurance ? 1 : 0);
    SetIndex(SurrenderCombo, rules.LateSurrender ? 1 : 0);
    // A named table shows its options; only Custom's are the player's to set.
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->setEnabled(CustomChosen());
    showing_ = false;
    ShowHouseEdge();
}

// The line is hidden, not left blank, when there is no figure to give: no function set, Custom
// chosen, no value returned, or one that is not finite.
void TRulesWindow::ShowHouseEdge() {
    if (!WidgetsBuilt())
        return;
    std::optional<double> edge;
    if (houseEdges_ && !CustomChosen())
        edge = houseEdges_(static_cast<Rules::TRulePreset>(row_));
    if (!edge || !std::isfinite(*edge)) {
        HouseEdgeLabel->clear();
        HouseEdgeLabel->hide();
        return;
    }
    // The figure is already a percentage and is not multiplied by 100: 0.4231 is shown as 0.42,
    // with the decimal sign of the player's language.
    HouseEdgeLabel->setText(tr(Text::HouseEdge)
                                .arg(QString::fromStdString(
                                    RoundText::PresetName(static_cast<Rules::TRulePreset>(row_))))
                                .arg(QLocale().toString(*edge, 'f', 2)));
    HouseEdgeLabel->show();
}

// A spontaneous event comes from the window system, for instance when the window is restored.
// Preparing the dialog and resetting the focus are kept for shows made by the program, so a
// restored window leaves the player at the control in use.
void TRulesWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Platform::PrepareDialog(this, parentWidget());
    QDialog::showEvent(event);
    if (!event->spontaneous())
        PresetList->setFocus(Qt::ActiveWindowFocusReason);
}
