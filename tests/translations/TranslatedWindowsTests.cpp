// Every window of the game under a translation: under the pseudo-translation
// (each text "[English~~~]") no text a player reads is left in English, and
// under it and each of the game's languages no label, button or menu is too
// small for its text. The stored files stay in their one form whatever the
// language.

#include "choosers/CardBackForm.h"
#include "choosers/CardDeckForm.h"
#include "choosers/DeckPathForm.h"
#include "game/AdvicePanel.h"
#include "game/BlackjackRound.h"
#include "game/GameController.h"
#include "game/GameStatistics.h"
#include "game/MainForm.h"
#include "game/RoundText.h"
#include "game/RulesWindow.h"
#include "game/StatisticsForm.h"
#include "game/Trainer.h"
#include "game/rules/RuleNames.h"
#include "platform/ErrorMessage.h"
#include "platform/FileSystem.h"
#include "platform/Translations.h"
#include "scores/HiScoresWindow.h"
#include "scores/ScoreList.h"
#include "table/CardTable.h"
#include "tests/support/StandingGame.h"
#include "tests/support/TestSupport.h"
#include "windows/AboutWindow.h"
#include "windows/CardSpeedWindow.h"
#include "windows/HowToPlayWindow.h"
#include "windows/PlayerNameWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using TestSupport::MainForm;
using TestSupport::WaitFor;

namespace {

struct TLanguage {
    std::string Name;   // "pseudo", "de" ...
    std::string QmFile; // the compiled translation
};

void PrintTo(const TLanguage& language, std::ostream* out) {
    *out << language.Name;
}

std::vector<TLanguage> Languages() {
    // English, the game's own texts, first: they must fit too.
    return {{"en", ""},
            {"pseudo", VQ_PSEUDO_QM},
            {"de", VQ_TRANSLATIONS_DIR "/vqblackjack_de.qm"},
            {"fr", VQ_TRANSLATIONS_DIR "/vqblackjack_fr.qm"},
            {"es", VQ_TRANSLATIONS_DIR "/vqblackjack_es.qm"}};
}

QString Plain(QString text) {
    text.remove(QRegularExpression("&(?!&)"));
    return text;
}

// A text a player reads that came from no translation: it has letters and
// is not bracketed. The game's data are not texts to translate: the player's
// name, the decks' names, numbers, the home page's address.
bool Untranslated(const QString& text) {
    const QString plain = Plain(text).trimmed();
    if (plain.isEmpty() || plain.startsWith('['))
        return false;
    static const std::set<QString> data = {"Ann", "Standard", "README.md", "VQ BlackJack"};
    if (data.count(plain))
        return false;
    for (const QChar c : plain)
        if (c.isLetter())
            return true;
    return false;
}

class TranslatedWindows : public ::testing::TestWithParam<TLanguage> {
protected:
    void SetUp() override {
        if (!GetParam().QmFile.empty()) {
            ASSERT_TRUE(QFile::exists(QString::fromStdString(GetParam().QmFile)))
                << GetParam().QmFile;
            ASSERT_TRUE(translator.load(QString::fromStdString(GetParam().QmFile)));
            QCoreApplication::installTranslator(&translator);
        }
        QLocale::setDefault(QLocale(GetParam().Name == "pseudo" ? "de" : GetParam().Name.c_str()));
        ASSERT_TRUE(programDir.isValid());
        inProgramDir = std::make_unique<TestSupport::ScopedCurrentDir>(TestSupport::ProgramDir());
        TestSupport::OpenGameWindows(
            {.StoreFile = programDir.filePath("Settings.ini").toStdString(),
             .ProgramDir = programDir.path().toStdString()});
        MainForm->Game().SetErrorReporter(
            [](const std::string& message) { ADD_FAILURE() << message; });
        TestSupport::OnNextModal([](QWidget* modal) {
            if (auto* nameWindow = qobject_cast<TPlayerNameWindow*>(modal)) {
                nameWindow->NameEdit->setText("Ann");
                nameWindow->OkButton->click();
            }
        });
        MainForm->show();
        ASSERT_TRUE(WaitFor([] { return MainForm->StartupDone(); }));
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        TestSupport::DeleteGameWindows();
        inProgramDir.reset();
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(QLocale::c());
    }

    // A change of rules, the Hi Scores window it shows first checked and closed.
    void ChangeRulesAnsweringHiScores(const Rules::TRules& rules) {
        TestSupport::OnNextModal([this](QWidget* modal) {
            if (auto* scores = qobject_cast<THiScoresWindow*>(modal)) {
                Check(scores, "Hi Scores on a change of rules");
                scores->OkButton->click();
            }
        });
        MainForm->ChangeRules(rules);
        ASSERT_TRUE(WaitFor([] { return !QApplication::activeModalWidget(); }));
        QCoreApplication::processEvents();
    }

    static void Show(QWidget* window) {
        window->show();
        ASSERT_TRUE(WaitFor([window] { return window->isVisible(); }));
        QCoreApplication::processEvents();
    }

    // Every text of window and its shown controls: untranslated ones (under
    // the pseudo-translation) and cut-off ones fail, named.
    // The pseudo-translation finds the texts left in English; the game's
    // languages must fit their controls.
    void Check(QWidget* window, const std::string& what) {
        const bool pseudo = GetParam().Name == "pseudo";
        const auto read = [&](const QString& text, const std::string& where) {
            if (pseudo && Untranslated(text))
                ADD_FAILURE() << what << ": " << where << " reads English: \"" << text.toStdString()
                              << "\"";
        };
        read(window->windowTitle(), "the title");
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window))
                continue;
            const std::string name = widget->objectName().toStdString();
            read(widget->toolTip(), name + "'s tool tip");
            read(widget->accessibleName(), name + "'s accessible name");
            read(widget->accessibleDescription(), name + "'s accessible description");
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                if (label->wordWrap() || !label->pixmap().isNull() || label->text().isEmpty())
                    continue;
                read(label->text(), name);
                const QString shown = label->buddy() ? Plain(label->text()) : label->text();
                int need = 0; // the widest of its lines
                for (const QString& line : shown.split('\n'))
                    need = std::max(need, label->fontMetrics().horizontalAdvance(line));
                EXPECT_LE(need, label->contentsRect().width())
                    << what << ": " << name << " cuts off \"" << shown.toStdString() << "\" ("
                    << need << " pixels in " << label->contentsRect().width() << ")";
                if (QWidget* parent = label->parentWidget()) {
                    EXPECT_LE(label->geometry().left() + label->contentsRect().left() + need,
                              parent->width())
                        << what << ": " << name << " runs past its panel";
                }
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                if (button->text().isEmpty())
                    continue;
                read(button->text(), name);
                const int need = button->fontMetrics().horizontalAdvance(Plain(button->text()));
                EXPECT_LE(need + 6, button->width())
                    << what << ": " << name << " cuts off \"" << button->text().toStdString()
                    << "\" (" << need + 6 << " pixels in " << button->width() << ")";
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                for (int i = 0; i < combo->count(); ++i)
                    read(combo->itemText(i), name + " item");
                EXPECT_LE(combo->minimumSizeHint().width(), combo->width())
                    << what << ": " << name << " is too narrow for its items";
            } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
                for (int column = 0; column < tree->columnCount(); ++column)
                    read(tree->headerItem()->text(column), name + " heading");
            }
        }
    }

    QTranslator translator;
    QTemporaryDir programDir;
    std::unique_ptr<TestSupport::ScopedCurrentDir> inProgramDir;
};

TEST_P(TranslatedWindows, MainWindowMenusAndARound) {
    MainForm->CheatItem->setChecked(true);
    MainForm->AdviceItem->trigger();
    for (int i = 0; i < 20 && MainForm->Round().Phase() != TBlackjackRound::phPlayerTurn; ++i)
        MainForm->DealBtn->click();
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    ASSERT_TRUE(WaitFor([] { return !MainForm->AdvicePanel->AdvicePending(); }));
    Check(MainForm, "main window in a round");
    // The bet's caption ends before its field begins.
    const QLabel* caption = MainForm->BetLabel;
    EXPECT_LE(caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()),
              MainForm->BetEdit->x())
        << caption->text().toStdString();
    MainForm->HoldBtn->click();
    QCoreApplication::processEvents();
    Check(MainForm, "main window after the round");
    for (QMenu* menu : {MainForm->PlayMenu, MainForm->ViewMenu, MainForm->OptionsMenu,
                        MainForm->GraphicsMenu, MainForm->HelpMenu}) {
        if (GetParam().Name == "pseudo") {
            EXPECT_FALSE(Untranslated(menu->title())) << menu->title().toStdString();
            for (QAction* action : menu->actions())
                EXPECT_FALSE(Untranslated(action->text())) << action->text().toStdString();
        }
    }
}

// Every sentence of the round in the label that shows it: the statuses, the
// outcome lines, the last hand and the bankruptcy's new game, with a name of
// the length players type.
TEST_P(TranslatedWindows, EveryRoundSentenceFitsItsLabel) {
    MainForm->Game().Session().PlayerName = "Annabel";
    for (TRoundStatus status : {TRoundStatus::rsDealing, TRoundStatus::rsReshuffling,
                                TRoundStatus::rsReady, TRoundStatus::rsPlaceYourBet}) {
        MainForm->ShowStatus(status);
        Check(MainForm, "status " + MainForm->MessagePanel->text().toStdString());
    }
    using W = Rules::TWinner;
    const TRoundEvent events[] = {TRoundEvent::reBlackjack, TRoundEvent::rePlayerBusted,
                                  TRoundEvent::reDealerBusted};
    for (W winner : {W::wPlayer, W::wDealer, W::wPush}) {
        for (TRoundEvent event : events) {
            MainForm->ShowEvent(event);
            MainForm->ShowOutcome({winner, 20, 20, false, false, false, 10});
            Check(MainForm, "outcome " + MainForm->ResultLine->text().toStdString() + " / " +
                                MainForm->EventLine->text().toStdString());
        }
    }
    MainForm->ShowGamesPlayed(123456);
    Check(MainForm, "games played");
    MainForm->ShowNewGame();
    Check(MainForm, "new game");
}

// The underlined letters: Alt with one reaches one menu or button, and in a
// menu each letter one item, in every language.
TEST_P(TranslatedWindows, KeysOfMenusAndButtonsAreApart) {
    // A table with every command of the casino rules in the menu and the row.
    Rules::TRules rules = Rules::RulesOf(Rules::TRulePreset::rpSixDeckShoe);
    rules.Insurance = true;
    rules.LateSurrender = true;
    ChangeRulesAnsweringHiScores(rules);
    std::map<QChar, QString> alt;
    const auto take = [&](std::map<QChar, QString>& taken, const QString& text) {
        const QChar letter = TestSupport::MnemonicLetter(text);
        if (GetParam().Name != "pseudo") {
            EXPECT_FALSE(letter.isNull()) << text.toStdString() << " has no key";
        }
        if (letter.isNull())
            return;
        const auto [at, fresh] = taken.emplace(letter, text);
        EXPECT_TRUE(fresh) << text.toStdString() << " and " << at->second.toStdString()
                           << " share Alt+" << QString(letter).toStdString();
    };
    for (QMenu* menu :
         {MainForm->PlayMenu, MainForm->ViewMenu, MainForm->OptionsMenu, MainForm->HelpMenu})
        take(alt, menu->title());
    for (QPushButton* button : {MainForm->DealBtn, MainForm->HitBtn, MainForm->DblBtn,
                                MainForm->HoldBtn, MainForm->SplitBtn, MainForm->SurrenderBtn,
                                MainForm->InsureBtn, MainForm->DeclineInsuranceBtn})
        take(alt, button->text());
    // Even money's button and item in place of insurance's keep theirs apart too.
    MainForm->OfferInsurance(TInsuranceOffer::ioEvenMoney);
    take(alt, MainForm->InsureBtn->text());
    std::map<QChar, QString> playItems;
    for (QAction* action : MainForm->PlayMenu->actions())
        if (!action->isSeparator() && action != MainForm->InsureItem)
            take(playItems, action->text());
    take(playItems, MainForm->InsureItem->text());
    MainForm->OfferInsurance(TInsuranceOffer::ioNone);
    for (QMenu* menu : {MainForm->PlayMenu, MainForm->ViewMenu, MainForm->OptionsMenu,
                        MainForm->GraphicsMenu, MainForm->HelpMenu}) {
        std::map<QChar, QString> items;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                take(items, action->text());
    }
}

// The casino rules and the trainer as they are in play: the Rules window (a
// named table with its house edge, and Custom), the button row with Split and
// Surrender, the insurance and even-money question, split hands' labels with
// their longest figures, the shoe line, the advice with every play, the
// verdict line, the statistics' practice column and missed positions.
TEST_P(TranslatedWindows, CasinoRulesAndTheTrainer) {
    Rules::TRules rules = Rules::RulesOf(Rules::TRulePreset::rpSixDeckShoe);
    rules.Insurance = true;
    rules.LateSurrender = true;
    ChangeRulesAnsweringHiScores(rules);
    ASSERT_TRUE(MainForm->SplitBtn->isVisible());
    ASSERT_TRUE(MainForm->SurrenderBtn->isVisible());
    Check(MainForm, "main window on casino rules");

    TRulesWindow* window = MainForm->RulesWindow;
    ASSERT_NE(window, nullptr);
    Show(window);
    for (int row = 0; row <= TRulesWindow::CustomRow; ++row) {
        window->PresetList->setCurrentRow(row);
        QCoreApplication::processEvents();
        Check(window, "Rules window, row " + std::to_string(row));
        for (int i = 0; i < window->PresetList->count(); ++i) {
            if (GetParam().Name == "pseudo") {
                EXPECT_FALSE(Untranslated(window->PresetList->item(i)->text()))
                    << window->PresetList->item(i)->text().toStdString();
            }
        }
    }
    window->hide();

    for (TInsuranceOffer offer : {TInsuranceOffer::ioInsurance, TInsuranceOffer::ioEvenMoney}) {
        MainForm->OfferInsurance(offer);
        QCoreApplication::processEvents();
        Check(MainForm, "insurance " + MainForm->InsuranceQuestion->text().toStdString());
    }
    MainForm->OfferInsurance(TInsuranceOffer::ioNone);

    // Four split hands, soft and with the largest bets, the second in play;
    // then one given up.
    Rules::THandValue soft;
    for (int points : {1, 7})
        soft = Rules::AddCard(soft, points);
    TRoundHands hands;
    hands.Player = soft;
    for (int i = 0; i < MainForm->MaxSplitHands; ++i)
        hands.Split.push_back({soft, 20000, false});
    hands.Active = 1;
    MainForm->ShowHands(hands);
    QCoreApplication::processEvents();
    Check(MainForm, "split hands");
    hands.Split[2].Surrendered = true;
    MainForm->ShowHands(hands);
    Check(MainForm, "a split hand surrendered");

    // The shoe with its longest figures.
    MainForm->ShowShoe(8, 415, 416, 312);
    Check(MainForm, "shoe " + MainForm->ShoeLabel->text().toStdString());
    MainForm->ShowShoe(1, 51, 52, 39);
    Check(MainForm, "deck " + MainForm->ShoeLabel->text().toStdString());

    // The advice with every play the rules open, and the dealer's blackjack.
    Advice::TAdvice advice;
    advice.Hit = -0.4567;
    advice.Hold = -0.5432;
    advice.DoubleDown = -0.9876;
    advice.Split = 0.1234;
    advice.Surrender = -0.5;
    advice.Insurance = -0.0765;
    advice.Best = Advice::plSplit;
    advice.Dealer = {0.281, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,   0.0,   0.0,   0.0,   0.0,
                     0.0,   0.0, 0.0, 0.0, 0.0, 0.0, 0.131, 0.141, 0.151, 0.161, 0.135};
    advice.DealerBlackjack = 0.0476;
    MainForm->AdvicePanel->ShowAdvice(advice);
    Check(MainForm, "advice with the casino rules' plays");
    advice.Hit.reset();
    advice.DoubleDown.reset();
    advice.Split.reset();
    advice.Surrender.reset();
    advice.Insurance = 1.0;
    advice.Best = Advice::plInsurance;
    MainForm->AdvicePanel->ShowAdvice(advice);
    Check(MainForm, "advice on even money");
    MainForm->AdvicePanel->ShowAdvice(std::nullopt);

    // The trainer's verdicts, the longest money on the largest bet.
    for (const auto& [verdict, bet] : std::initializer_list<std::pair<Trainer::TVerdict, int>>{
             {{Trainer::TPlayKind::pkInsurance, Trainer::TPlayKind::pkDoubleDown, 1.23456}, 1000},
             {{Trainer::TPlayKind::pkSurrender, Trainer::TPlayKind::pkSurrender, 0}, 1000},
             {{Trainer::TPlayKind::pkSplit, Trainer::TPlayKind::pkSurrender, 0.5}, 0}}) {
        MainForm->ShowVerdict(RoundText::Verdict(verdict, bet));
        Check(MainForm, "verdict " + MainForm->VerdictLine->text().toStdString());
    }
    MainForm->ShowVerdict(RoundText::NotJudged());
    Check(MainForm, "no verdict");

    // At another table size the widened places are kept, in its font.
    MainForm->ShowAtTableSize(150);
    MainForm->OfferInsurance(TInsuranceOffer::ioEvenMoney);
    MainForm->ShowShoe(8, 415, 416, 312);
    MainForm->ShowHands(hands);
    MainForm->ShowVerdict(RoundText::Verdict(
        {Trainer::TPlayKind::pkInsurance, Trainer::TPlayKind::pkDoubleDown, 1.23456}, 1000));
    QCoreApplication::processEvents();
    Check(MainForm, "at table size 150 %");
    MainForm->OfferInsurance(TInsuranceOffer::ioNone);
    MainForm->ShowAtTableSize(100);

    // The statistics with a practice column and the positions missed most.
    MainForm->Game().RecordDecision({Trainer::TPositionKey::pkPair, 1, 1},
                                    {Trainer::TPlayKind::pkHold, Trainer::TPlayKind::pkSplit, 1.5});
    MainForm->Game().RecordDecision({Trainer::TPositionKey::pkSoft, 18, 10},
                                    {Trainer::TPlayKind::pkHold, Trainer::TPlayKind::pkHit, 0.25});
    MainForm->Game().RecordDecision({Trainer::TPositionKey::pkPair, 8, 10},
                                    {Trainer::TPlayKind::pkHit, Trainer::TPlayKind::pkSplit, 0.75});
    MainForm->StatisticsItem->trigger();
    ASSERT_TRUE(WaitFor(
        [] { return MainForm->StatisticsWindow && MainForm->StatisticsWindow->isVisible(); }));
    MainForm->StatisticsWindow->Refresh();
    QCoreApplication::processEvents();
    Check(MainForm->StatisticsWindow, "statistics of a casino table with missed positions");
    MainForm->StatisticsWindow->hide();
}

TEST_P(TranslatedWindows, StatisticsAndSmallWindows) {
    MainForm->DealBtn->click();
    MainForm->StatisticsItem->trigger();
    ASSERT_TRUE(WaitFor(
        [] { return MainForm->StatisticsWindow && MainForm->StatisticsWindow->isVisible(); }));
    Check(MainForm->StatisticsWindow, "statistics");
    MainForm->StatisticsWindow->hide();

    // The game's name window went once it was answered: one made as the game makes it.
    TPlayerNameWindow nameWindow(&MainForm->Game().SettingsAccess(), MainForm);
    for (QWidget* window :
         std::initializer_list<QWidget*>{&nameWindow, MainForm->CardSpeedWindow,
                                         MainForm->AboutWindow, MainForm->HowToPlayWindow}) {
        Show(window);
        Check(window, window->objectName().toStdString());
        window->hide();
    }
    MainForm->Game().Session().SubmitScore = true;
    Show(MainForm->HiScoresWindow);
    Check(MainForm->HiScoresWindow, "Hi Scores");
    MainForm->HiScoresWindow->hide();
    MainForm->Game().Session().SubmitScore = false;

    const std::string cardsets = MainForm->CardTable->CardDeck()->CardsetsDir;
    TCardBackForm backs(cardsets, MainForm);
    backs.LayOutBacks(MainForm->CardTable->CardDeck()->DeckName());
    Show(&backs);
    Check(&backs, "card-back chooser");
    backs.hide();
    TCardDeckForm decks(cardsets, MainForm->CardTable->CardDeck()->DeckName(), MainForm);
    Show(&decks);
    Check(&decks, "deck chooser");
    decks.hide();
    TDeckPathForm path(MainForm);
    Show(&path);
    Check(&path, "card-set folder window");
    path.hide();
}

// The errors raised in English below the windows are shown translated, the
// file name in its place in the sentence.
TEST(TranslatedErrors, AreShownInTheLanguage) {
    QTranslator pseudo;
    ASSERT_TRUE(pseudo.load(VQ_PSEUDO_QM));
    QCoreApplication::installTranslator(&pseudo);
    EXPECT_EQ(Platform::TranslatedMessage("Cannot open file /tmp/x.bmp"),
              "[Cannot open file /tmp/x.bmp~~~~~~~~]");
    EXPECT_EQ(Platform::TranslatedMessage("Cardsets directory not found."),
              "[Cardsets directory not found.~~~~~~~~~~~~]");
    EXPECT_EQ(Platform::TranslatedMessage("Card theme Oxygen: refused"),
              "[Card theme Oxygen: refused~~~~~~~~~]");
    // An error of no known pattern is shown as it is.
    EXPECT_EQ(Platform::TranslatedMessage("Something else"), "Something else");
    QCoreApplication::removeTranslator(&pseudo);
    EXPECT_EQ(Platform::TranslatedMessage("Cannot open file /tmp/x.bmp"),
              "Cannot open file /tmp/x.bmp");
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param.Name; });

// The files keep one form in every language: a hi-score list and the
// statistics written with the game in German (its translation, QLocale and
// the C library's locale, as the program sets them from LANG) read the same
// in French, byte for byte what the game writes in English.
class StoredFilesInEveryLanguage : public ::testing::Test {
protected:
    // The game's process in a language: its translation and both locales.
    void SpeakLanguage(const char* name) {
        QCoreApplication::removeTranslator(&translator);
        const std::string posix = std::string(name) + ".UTF-8";
        QLocale::setDefault(QLocale(name));
        if (std::string(name) == "C") {
            std::setlocale(LC_ALL, "C");
            return;
        }
        if (!std::setlocale(LC_ALL, posix.c_str()))
            std::setlocale(LC_ALL, "C"); // the locale not generated: the translation still speaks
        const std::string language = std::string(name).substr(0, 2);
        ASSERT_TRUE(translator.load(
            QString::fromStdString(VQ_TRANSLATIONS_DIR "/vqblackjack_" + language + ".qm")));
        QCoreApplication::installTranslator(&translator);
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
    std::string Write(const char* language, const QString& name) {
        SpeakLanguage(language);
        TScores scores;
        scores.Submit(12345, "Ann");
        scores.Submit(1500, "Bo");
        const std::string file = dir.filePath(name + ".scr").toStdString();
        scores.SaveToFile(file);
        TGameStatistics statistics;
        statistics.RecordRound({TRoundRecord::rrWon, 1500, 1600, true, false, false});
        statistics.RecordRound({TRoundRecord::rrLost, -2000, -400, false, true, true});
        statistics.RecordPlay(true);
        EXPECT_TRUE(statistics.SaveToFile(dir.filePath(name + ".txt").toStdString()));
        return file;
    }
    static std::string Bytes(const std::string& path) {
        std::string bytes;
        EXPECT_EQ(Platform::ReadRegularFile(path, 1 << 16, bytes), Platform::TFileRead::frRead)
            << path;
        return bytes;
    }

    QTemporaryDir dir;
    QTranslator translator;
};

TEST_F(StoredFilesInEveryLanguage, WrittenInGermanReadInFrench) {
    ASSERT_TRUE(dir.isValid());
    const std::string inGerman = Write("de_DE", "de");
    const std::string inEnglish = Write("C", "en");
    EXPECT_EQ(Bytes(inGerman), Bytes(inEnglish));
    EXPECT_NE(Bytes(inGerman).find("12345"), std::string::npos);
    const std::string germanFigures = Bytes(dir.filePath("de.txt").toStdString());
    EXPECT_EQ(germanFigures, Bytes(dir.filePath("en.txt").toStdString()));

    SpeakLanguage("fr_FR");
    TScores read;
    read.LoadFromFile(inGerman);
    ASSERT_GE(read.Count(), 2);
    EXPECT_EQ(read.Items(0).Score, 12345);
    EXPECT_EQ(read.Items(0).Name, "Ann");
    EXPECT_EQ(read.Items(1).Score, 1500);
    TGameStatistics figures;
    ASSERT_TRUE(figures.LoadFromFile(dir.filePath("de.txt").toStdString()));
    EXPECT_EQ(figures.AllTime().Rounds, 2);
    EXPECT_EQ(figures.AllTime().Net, -500);
    EXPECT_EQ(figures.Format(), germanFigures);
}

} // namespace

namespace {

// The desktop's languages, first the most wanted, as QLocale::uiLanguages
// lists them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
TEST(DesktopLanguage, ChoosesTheFirstLanguageTheGameHasAndEnglishFirstWins) {
    struct Case {
        QStringList Languages;
        QString Installed;
        QString HitButton;   // the Hit button's text then
        QString HelpHeading; // the help text's first line then
    };
    const Case cases[] = {
        {{"de-DE"}, "de", "&Karte", "## Spielanleitung"},
        {{"fr-FR", "de-DE"}, "fr", "&Carte", "## Comment jouer"},
        {{"it-IT", "es-ES"}, "es", "&Pedir", "## Cómo jugar"},
        {{"es"}, "es", "&Pedir", "## Cómo jugar"},
        {{"en-US", "de-DE"}, "", "Hi&t Me", "## How to play"},
        {{"C"}, "", "Hi&t Me", "## How to play"},
        {{"pt-BR", "it"}, "", "Hi&t Me", "## How to play"},
        {{}, "", "Hi&t Me", "## How to play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Languages.join(",").toStdString());
        EXPECT_EQ(Platform::InstallTranslations(c.Languages, VQ_TRANSLATIONS_DIR), c.Installed);
        EXPECT_EQ(Platform::UiLanguage(), c.Installed);
        EXPECT_EQ(QCoreApplication::translate("TMainForm", "Hi&t Me", "button: take a card"),
                  c.HitButton);
        EXPECT_EQ(THowToPlayWindow::HelpMarkdown().section('\n', 0, 0), c.HelpHeading);
    }
    // The toolkit's own dialogs speak the language too.
    ASSERT_EQ(Platform::InstallTranslations({"de-DE"}, VQ_TRANSLATIONS_DIR), "de");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    Platform::UninstallTranslations();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_EQ(Platform::UiLanguage(), "");
}

// Each language's help text is the English one translated, section by
// section: the same headings, list items and rows of the table of keys.
TEST(HelpText, EveryLanguageHasAllOfTheEnglishText) {
    const auto shape = [](const std::string& resource) {
        std::string text;
        EXPECT_EQ(Platform::ReadRegularFile(resource, 1 << 20, text), Platform::TFileRead::frRead)
            << resource;
        std::string kinds;
        for (const QString& line : QString::fromStdString(text).split('\n')) {
            if (line.startsWith('#'))
                kinds += line.section(' ', 0, 0).toStdString(); // "##", "###"
            else if (line.startsWith("- "))
                kinds += '-';
            else if (line.startsWith('|'))
                kinds += '|';
        }
        return std::pair(kinds, text);
    };
    const auto [english, englishText] = shape(THowToPlayWindow::HelpResourceFor({}));
    ASSERT_FALSE(english.empty());
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        const auto [translated, text] = shape(THowToPlayWindow::HelpResourceFor(language));
        EXPECT_EQ(translated, english);
        EXPECT_NE(text, englishText);
    }
}

} // namespace
