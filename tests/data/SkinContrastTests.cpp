// Every skin the game ships (the built-in MetalGreen and every file of the
// program folder's Skins) on every window of the game: the text of enabled
// controls stands out from what lies behind it by a contrast ratio of at least
// 4.5:1 (the WCAG 2 relative-luminance formula), and small tool buttons show
// their glyphs.
//
// Measured on the rendered pixels. Each window is drawn twice: once as the
// skin draws it, once with every text colour of the skin (and of the toolkit)
// made transparent. The pixels that differ are the text; the second picture
// holds what lies behind it. A control's text colour is its text pixel that
// stands out most, and its ratio is that colour against the least favourable
// pixels behind its text. A control with text and no text pixels fails too.

#include "cards/CardDeck.h"
#include "choosers/CardBackForm.h"
#include "choosers/CardDeckForm.h"
#include "choosers/DeckPathForm.h"
#include "game/AccuracyChart.h"
#include "game/AdvicePanel.h"
#include "game/BlackjackRound.h"
#include "game/DecisionLog.h"
#include "game/GameController.h"
#include "game/MainForm.h"
#include "game/RulesWindow.h"
#include "game/StatisticsForm.h"
#include "platform/ErrorMessage.h"
#include "platform/FileSystem.h"
#include "platform/SkinData.h"
#include "scores/HiScoresWindow.h"
#include "table/CardTable.h"
#include "tests/support/StandingGame.h"
#include "tests/support/TestSupport.h"
#include "windows/AboutWindow.h"
#include "windows/CardSpeedWindow.h"
#include "windows/HowToPlayWindow.h"
#include "windows/PlayerNameWindow.h"
#include "windows/ScrollText.h"
#include "windows/TrackEdit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using TestSupport::DeleteGameWindows;
using TestSupport::MainForm;
using TestSupport::OpenGameWindows;

using namespace std::chrono_literals;

constexpr double MinimumContrast = 4.5;
// The high-contrast skin promises more: 7:1 for every enabled text, and the
// 4.5:1 of the others even for disabled text.
constexpr double HighContrastMinimum = 7.0;
constexpr double HighContrastDisabledMinimum = 4.5;
const std::string HighContrastSkin = "HighContrast";
// What the skin under test asks of enabled text.
double RequiredContrast = MinimumContrast;

using TestSupport::WaitFor;

// --- WCAG 2 contrast -------------------------------------------------------------

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb pixel) {
    return 0.2126 * Linear(qRed(pixel)) + 0.7152 * Linear(qGreen(pixel)) +
           0.0722 * Linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastFormula, MatchesTheKnownRatios) {
    EXPECT_NEAR(Contrast(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(qRgb(255, 255, 255), qRgb(255, 255, 255)), 1.0, 1e-9);
    // #777777 on white is the classic just-failing grey.
    EXPECT_NEAR(Contrast(qRgb(0x77, 0x77, 0x77), qRgb(255, 255, 255)), 4.48, 0.01);
}

// --- Rendering with and without text ---------------------------------------------

// The skin's sheet with every text colour transparent; a rule for every widget
// catches the controls whose text colour comes from the palette.
QString Textless(const QString& sheet) {
    static const QRegularExpression colour(R"((?<![\w-])(selection-)?color\s*:[^;}]*)");
    QString out = sheet;
    out.replace(colour, QStringLiteral("\\1color: rgba(0, 0, 0, 0)"));
    return QStringLiteral("* { color: rgba(0, 0, 0, 0); selection-color: rgba(0, 0, 0, 0); }\n") +
           out;
}

// The window's picture in the screen's device pixels (its devicePixelRatio
// says how many a logical pixel); every place on it is measured there.
QImage Grab(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A logical length, place or rectangle on such a picture.
int Device(const QImage& image, int logical) {
    return static_cast<int>(std::lround(logical * image.devicePixelRatio()));
}
QRect Device(const QImage& image, const QRect& logical) {
    const int left = Device(image, logical.left()), top = Device(image, logical.top());
    return QRect(left, top, Device(image, logical.left() + logical.width()) - left,
                 Device(image, logical.top() + logical.height()) - top);
}
// Where a control lies on its window's picture.
QRect DevicePlace(const QImage& image, const QWidget* control, const QWidget* window) {
    return Device(image, QRect(control->mapTo(window, QPoint()), control->size()));
}
// The logical point a device pixel of the picture lies in.
QPoint Logical(const QImage& image, int x, int y) {
    const double ratio = image.devicePixelRatio();
    return QPoint(static_cast<int>(std::floor(x / ratio)), static_cast<int>(std::floor(y / ratio)));
}

struct Renders {
    QImage shown;
    QImage textless;
};

// Where every control of the window lies, to make sure both pictures show the
// same layout.
std::vector<QRect> Layout(QWidget* window) {
    std::vector<QRect> places;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window)
            places.push_back(w->isVisibleTo(window) ? w->geometry() : QRect());
    return places;
}

// Both pictures are taken after the same restyling, so that whatever the
// controls work out again on a change of style they work out for both.
Renders RenderTwice(QWidget* window) {
    const QString sheet = qApp->styleSheet();
    Renders renders;
    qApp->setStyleSheet(Textless(sheet));
    QCoreApplication::processEvents();
    const std::vector<QRect> textlessLayout = Layout(window);
    renders.textless = Grab(window);
    qApp->setStyleSheet(sheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(Layout(window), textlessLayout) << "the controls moved between the pictures";
    renders.shown = Grab(window);
    // VQ_SKIN_PICTURES=<folder> keeps the pictures for a look by eye.
    if (const char* folder = std::getenv("VQ_SKIN_PICTURES")) {
        static int count = 0;
        const QString stem =
            QString("%1/%2-%3")
                .arg(folder)
                .arg(++count, 3, 10, QChar('0'))
                .arg(window->objectName().isEmpty() ? window->metaObject()->className()
                                                    : window->objectName());
        renders.shown.save(stem + ".png");
        renders.textless.save(stem + "-textless.png");
    }
    return renders;
}

// A readable name of a control: its object names up to the window, and the
// text of a control that has one, which tells apart the unnamed controls of
// the toolkit's dialogs.
std::string NameOf(const QWidget* widget, const QWidget* window) {
    std::string name;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        std::string part = w->objectName().toStdString();
        if (part.empty() || part.rfind("qt_", 0) == 0)
            part = w->metaObject()->className();
        name = name.empty() ? part : part + "/" + name;
        if (w == window)
            break;
    }
    const QString text = widget->property("text").toString();
    if (!text.isEmpty())
        name += " \"" + text.toStdString() + "\"";
    return name;
}

// What a text pixel belongs to: the control under it, and for menus and item
// views the item. Disabled controls and items are left out.
struct Owner {
    std::string key;
    bool enabled = true;
    bool glyph = false; // a button without text
};

Owner OwnerAt(QWidget* window, const QPoint& at) {
    QWidget* widget = window->childAt(at);
    if (!widget)
        widget = window;
    const QPoint local = widget->mapFrom(window, at);
    Owner owner{NameOf(widget, window), widget->isEnabled()};
    // A button without text shows a glyph, which ShowsGlyph judges.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->text().isEmpty()) {
        owner.enabled = false;
        owner.glyph = true;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
        view && view->viewport() == widget) {
        const QModelIndex index = view->indexAt(local);
        owner.key = NameOf(view, window);
        if (index.isValid()) {
            owner.key += ":" + index.data().toString().toStdString();
            owner.enabled = owner.enabled && (index.flags() & Qt::ItemIsEnabled);
        }
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        if (QAction* action = menu->actionAt(local)) {
            owner.key += ":" + action->text().toStdString();
            owner.enabled = owner.enabled && action->isEnabled();
        }
    } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        if (QAction* action = bar->actionAt(local)) {
            owner.key += ":" + action->text().toStdString();
            owner.enabled = owner.enabled && action->isEnabled();
        }
    }
    return owner;
}

struct TextMeasure {
    double ratio = 1;
    QRgb text = 0;
    QRgb behind = 0;
    int pixels = 0;
};

// Every enabled control's text in the window, measured; or with disabled, the
// text of every disabled control and item instead.
std::map<std::string, TextMeasure> MeasureText(QWidget* window, bool disabled = false) {
    const Renders renders = RenderTwice(window);
    std::map<std::string, std::vector<std::pair<QRgb, QRgb>>> pixels;
    for (int y = 0; y < renders.shown.height(); ++y)
        for (int x = 0; x < renders.shown.width(); ++x) {
            const QRgb shown = renders.shown.pixel(x, y) | 0xff000000u;
            const QRgb behind = renders.textless.pixel(x, y) | 0xff000000u;
            if (shown == behind)
                continue;
            const Owner owner = OwnerAt(window, Logical(renders.shown, x, y));
            if (disabled ? !owner.enabled && !owner.glyph : owner.enabled)
                pixels[owner.key].emplace_back(shown, behind);
        }
    std::map<std::string, TextMeasure> measures;
    for (const auto& entry : pixels) {
        const auto& pairs = entry.second;
        const auto strongest = std::max_element(pairs.begin(), pairs.end(), [](auto a, auto b) {
            return Contrast(a.first, a.second) < Contrast(b.first, b.second);
        });
        TextMeasure measure;
        measure.text = strongest->first;
        measure.pixels = static_cast<int>(pairs.size());
        // The text against what lies behind it, at the least favourable place
        // once the 5 % worst pixels are set aside: glyphs drawn in the text
        // colour, like a sort arrow, do not count as what is behind the text.
        std::vector<std::pair<double, QRgb>> behind;
        for (const auto& pair : pairs)
            behind.emplace_back(Contrast(measure.text, pair.second), pair.second);
        const auto at = behind.begin() + static_cast<std::ptrdiff_t>(behind.size() / 20);
        std::nth_element(behind.begin(), at, behind.end(),
                         [](auto a, auto b) { return a.first < b.first; });
        measure.ratio = at->first;
        measure.behind = at->second;
        measures[entry.first] = measure;
    }
    return measures;
}

// The controls of the window that show text and are enabled: each of them must
// have text pixels.
std::vector<std::string> TextShown(QWidget* window) {
    std::vector<std::string> keys;
    const QRect area = window->rect();
    const auto onScreen = [&](QWidget* w) {
        return w->window() == window && w->isVisibleTo(window) && w->isEnabled() &&
               QRect(w->mapTo(window, QPoint()), w->size()).intersects(area);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!onScreen(w))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->pixmap().isNull())
            continue;
        else if (label)
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
            text = combo->currentText();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            text = edit->text();
        if (!text.trimmed().isEmpty())
            keys.push_back(NameOf(w, window));
    }
    // The items of the views and menus.
    const auto addItems = [&](QAbstractItemView* view) {
        if (!onScreen(view))
            return;
        const QAbstractItemModel* model = view->model();
        if (!model)
            return;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < model->rowCount(root); ++row)
            for (int column = 0; column < model->columnCount(root); ++column) {
                const QModelIndex index = model->index(row, column, root);
                const QRect place = view->visualRect(index);
                const QString text = index.data().toString();
                if (!place.isValid() || !view->viewport()->rect().contains(place.center()) ||
                    text.trimmed().isEmpty() || !(index.flags() & Qt::ItemIsEnabled))
                    continue;
                keys.push_back(NameOf(view, window) + ":" + text.toStdString());
            }
    };
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        addItems(view);
    const auto addActions = [&](QWidget* owner) {
        for (QAction* action : owner->actions())
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
                !action->text().isEmpty())
                keys.push_back(NameOf(owner, window) + ":" + action->text().toStdString());
    };
    if (auto* menu = qobject_cast<QMenu*>(window))
        addActions(menu);
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (onScreen(bar))
            addActions(bar);
    return keys;
}

std::string Hex(QRgb pixel) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", pixel & 0xffffff);
    return text;
}

// Checks the text of one window (or pop-up) and says what it measured.
void ExpectLegible(QWidget* window, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(window->isVisible());
    const auto measures = MeasureText(window);
    for (const std::string& key : TextShown(window))
        EXPECT_TRUE(measures.count(key)) << key << ": text drawn in the colour behind it";
    for (const auto& entry : measures) {
        const TextMeasure& m = entry.second;
        EXPECT_GE(m.ratio, RequiredContrast)
            << entry.first << ": text " << Hex(m.text) << " on " << Hex(m.behind) << ", " << m.ratio
            << ":1 over " << m.pixels << " pixels";
    }
}

// A glyph is there when some row across the middle of the button is not one
// colour: the buttons' own backgrounds change only from top to bottom. The
// glyph of an enabled control stands out by 3:1, as WCAG 2 asks of graphics
// that one needs to see; a disabled one only has to be there.
constexpr double EnabledGlyphContrast = 3.0;
constexpr double DisabledGlyphContrast = 1.5;

bool ShowsGlyph(const QImage& button, double minimumContrast) {
    const int edge = Device(button, 3);
    const QRect inner = button.rect().adjusted(edge, edge, -edge, -edge);
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        double lightest = 0, darkest = 1;
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const double l = Luminance(button.pixel(x, y));
            lightest = std::max(lightest, l);
            darkest = std::min(darkest, l);
        }
        if ((lightest + 0.05) / (darkest + 0.05) >= minimumContrast)
            return true;
    }
    return false;
}

void ExpectToolButtonGlyphs(QWidget* window, const std::string& what, int expectedButtons) {
    SCOPED_TRACE(what);
    QCoreApplication::processEvents();
    const QImage shown = Grab(window);
    int seen = 0;
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->window() != window || !button->isVisibleTo(window))
            continue;
        ++seen;
        EXPECT_TRUE(ShowsGlyph(shown.copy(DevicePlace(shown, button, window)),
                               button->isEnabled() ? EnabledGlyphContrast : DisabledGlyphContrast))
            << NameOf(button, window) << " (" << button->width() << " x " << button->height()
            << ") is blank";
    }
    EXPECT_GE(seen, expectedButtons);
}

// The colour most of an area has, channel by channel.
QRgb MedianColour(const QImage& image) {
    std::vector<int> r, g, b;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            r.push_back(qRed(p));
            g.push_back(qGreen(p));
            b.push_back(qBlue(p));
        }
    const auto median = [](std::vector<int>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    return qRgb(median(r), median(g), median(b));
}

// --- The shipped skins -------------------------------------------------------------

struct ShippedSkin {
    std::string name;
    std::string file; // empty for the built-in skin
};

void PrintTo(const ShippedSkin& skin, std::ostream* out) {
    *out << skin.name;
}

std::vector<ShippedSkin> ShippedSkins() {
    std::vector<ShippedSkin> skins{{"BuiltInMetalGreen", ""}};
    const QDir dir(QString::fromStdString(TestSupport::ProgramDir()) + "/Skins");
    for (const QFileInfo& file : dir.entryInfoList({"*.skn"}, QDir::Files, QDir::Name)) {
        std::string name;
        for (const QChar c : file.completeBaseName())
            if (c.isLetterOrNumber() && c.unicode() < 128)
                name += static_cast<char>(c.unicode());
        skins.push_back({name, file.absoluteFilePath().toStdString()});
    }
    return skins;
}

class SkinLegibility : public ::testing::TestWithParam<ShippedSkin> {
protected:
    void SetUp() override {
        ASSERT_TRUE(programDir.isValid());
        // The game finds its card sets in the folder it starts in.
        inProgramDir = std::make_unique<TestSupport::ScopedCurrentDir>(TestSupport::ProgramDir());
        OpenGameWindows({.StoreFile = programDir.filePath("Settings.ini").toStdString(),
                         .ProgramDir = programDir.path().toStdString()});
        MainForm->Game().SetErrorReporter(
            [](const std::string& message) { ADD_FAILURE() << message; });
        TestSupport::OnNextModal([](QWidget* modal) {
            if (auto* nameWindow = qobject_cast<TPlayerNameWindow*>(modal))
                nameWindow->OkButton->click();
        });
        MainForm->show();
        ASSERT_TRUE(WaitFor([] { return MainForm->StartupDone(); }));
        if (!GetParam().file.empty())
            MainForm->SkinData->LoadFromCompressedFile(GetParam().file);
        RequiredContrast =
            GetParam().name == HighContrastSkin ? HighContrastMinimum : MinimumContrast;
        ASSERT_FALSE(qApp->styleSheet().isEmpty());
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        for (QWidget* popup = QApplication::activePopupWidget(); popup;
             popup = QApplication::activePopupWidget())
            popup->close();
        DeleteGameWindows();
        inProgramDir.reset();
    }

    // Shows a window of the game without its modal loop.
    static void Show(QWidget* window) {
        window->show();
        ASSERT_TRUE(WaitFor([window] { return window->isVisible(); }));
        QCoreApplication::processEvents();
    }

    std::string CardsetsDir() const { return MainForm->CardTable->CardDeck()->CardsetsDir; }

    QTemporaryDir programDir;
    std::unique_ptr<TestSupport::ScopedCurrentDir> inProgramDir;
};

TEST_P(SkinLegibility, MainWindowWithCheatPanelSoundListAndMenus) {
    MainForm->CheatItem->setChecked(true);
    ASSERT_TRUE(MainForm->CheatPanel->isVisible());
    ExpectLegible(MainForm, "main window");
    ExpectToolButtonGlyphs(MainForm, "main window", 2);
    // A button held down wears the skin's highlight.
    MainForm->DealBtn->setDown(true);
    ExpectLegible(MainForm, "main window, Deal held down");
    MainForm->DealBtn->setDown(false);

    // The cheat panel takes the panels' look, as the information panel does.
    const QImage shown = Grab(MainForm);
    const auto panelColour = [&](QWidget* panel) {
        return MedianColour(shown.copy(DevicePlace(shown, panel, MainForm)));
    };
    const QRgb cheat = panelColour(MainForm->CheatPanel);
    const QRgb info = panelColour(MainForm->InfoPanel);
    EXPECT_LE(std::abs(qRed(cheat) - qRed(info)) + std::abs(qGreen(cheat) - qGreen(info)) +
                  std::abs(qBlue(cheat) - qBlue(info)),
              24)
        << Hex(cheat) << " against " << Hex(info);

    QComboBox* sound = MainForm->SoundCombo;
    sound->showPopup();
    QWidget* list = sound->view()->window();
    ASSERT_TRUE(WaitFor([list] { return list->isVisible(); }));
    ExpectLegible(list, "sound list");
    sound->hidePopup();

    for (QMenu* menu : {MainForm->PlayMenu, MainForm->ViewMenu, MainForm->OptionsMenu,
                        MainForm->GraphicsMenu, MainForm->HelpMenu}) {
        menu->popup(MainForm->mapToGlobal(QPoint(20, 30)));
        ASSERT_TRUE(WaitFor([menu] { return menu->isVisible(); }));
        // The first item highlighted, as under the pointer.
        menu->setActiveAction(menu->actions().front());
        ExpectLegible(menu, "menu " + menu->title().toStdString());
        menu->hide();
    }

    // A submenu's arrow stays visible on its highlighted item.
    QMenu* options = MainForm->OptionsMenu;
    options->popup(MainForm->mapToGlobal(QPoint(20, 30)));
    ASSERT_TRUE(WaitFor([options] { return options->isVisible(); }));
    QAction* graphics = MainForm->GraphicsMenu->menuAction();
    options->setActiveAction(graphics);
    QCoreApplication::processEvents();
    const QRect item = options->actionGeometry(graphics);
    const QImage menuShown = Grab(options);
    EXPECT_TRUE(
        ShowsGlyph(menuShown.copy(Device(menuShown, item.adjusted(item.width() - 24, 0, 0, 0))),
                   EnabledGlyphContrast))
        << "no arrow on the highlighted \"Game Graphics\"";
    options->hide();
}

TEST_P(SkinLegibility, AdvicePanelAndStatisticsWindow) {
    MainForm->AdviceItem->trigger();
    for (int i = 0; i < 20 && MainForm->Round().Phase() != TBlackjackRound::phPlayerTurn; ++i)
        MainForm->DealBtn->click();
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    // The advice is worked out beside the game and shown when it is ready.
    ASSERT_TRUE(WaitFor([] { return !MainForm->AdvicePanel->AdvicePending(); }));
    ASSERT_TRUE(MainForm->AdvicePanel->isVisible());
    // The hands' totals are up beside the cards: their text is measured too.
    ASSERT_TRUE(MainForm->PlayerHandLabel->isVisible());
    ASSERT_TRUE(MainForm->DealerHandLabel->isVisible());
    ExpectLegible(MainForm, "main window with the advice panel and the hands' totals");
    MainForm->HoldBtn->click();

    MainForm->StatisticsItem->trigger();
    ASSERT_TRUE(WaitFor(
        [] { return MainForm->StatisticsWindow && MainForm->StatisticsWindow->isVisible(); }));
    QCoreApplication::processEvents();
    ExpectLegible(MainForm->StatisticsWindow, "statistics window and its chart");
    MainForm->StatisticsWindow->hide();
}

TEST_P(SkinLegibility, TrainerVerdictAccuracyChartAndMissedPositions) {
    MainForm->PracticeItem->trigger();
    ASSERT_TRUE(WaitFor([] { return MainForm->Round().Practising(); }));
    for (int i = 0; i < 20 && MainForm->Round().Phase() != TBlackjackRound::phPlayerTurn; ++i)
        MainForm->DealBtn->click();
    ASSERT_EQ(MainForm->Round().Phase(), TBlackjackRound::phPlayerTurn);
    MainForm->HoldBtn->click();
    ASSERT_TRUE(MainForm->VerdictLine->isVisible());
    ExpectLegible(MainForm, "main window with the trainer's verdict");

    // Decisions enough for the chart's blocks and the table's rows.
    TDecisionLog& decisions = MainForm->Game().Decisions();
    for (int i = 0; i < 3 * TDecisionLog::BlockSize; ++i) {
        const bool missed = i % 3 == 0;
        decisions.Record({{Trainer::TPositionKey::pkSoft, 13 + i % 8, 1 + i % 10},
                          Trainer::TPlayKind::pkHit,
                          missed ? Trainer::TPlayKind::pkDoubleDown : Trainer::TPlayKind::pkHit,
                          missed ? 250 : 0});
    }
    MainForm->StatisticsItem->trigger();
    ASSERT_TRUE(WaitFor(
        [] { return MainForm->StatisticsWindow && MainForm->StatisticsWindow->isVisible(); }));
    QCoreApplication::processEvents();
    ASSERT_FALSE(
        MainForm->StatisticsWindow->MissedCell(TStatisticsForm::MissedRows, 0)->text().isEmpty());
    ASSERT_EQ(MainForm->StatisticsWindow->AccuracyChart1->Accuracy().size(), 4u);
    ExpectLegible(MainForm->StatisticsWindow, "statistics window with the trainer's accuracy");
    MainForm->StatisticsWindow->hide();
}

TEST_P(SkinLegibility, SmallWindows) {
    // The game's own went once it was answered: one made as the game makes it.
    TPlayerNameWindow nameWindow(&MainForm->Game().SettingsAccess(), MainForm);
    Show(&nameWindow);
    ExpectLegible(&nameWindow, "player name");
    nameWindow.hide();

    Show(MainForm->CardSpeedWindow);
    ExpectLegible(MainForm->CardSpeedWindow, "card speed");
    ExpectToolButtonGlyphs(MainForm->CardSpeedWindow, "card speed", 1);
    auto* speed = MainForm->CardSpeedWindow->findChild<TTrackEdit*>("SpeedEdit");
    ASSERT_NE(speed, nullptr);
    speed->OpenSlider();
    QFrame* popup = speed->Popup();
    ASSERT_TRUE(WaitFor([popup] { return popup->isVisible(); }));
    // The slider's pop-up wears the skin's panel look, not the toolkit's plain one.
    QCoreApplication::processEvents();
    const QRgb popupColour = MedianColour(Grab(popup));
    const QImage infoShown = Grab(MainForm->InfoPanel);
    const QRgb panelColour = MedianColour(infoShown.copy(Device(infoShown, QRect(8, 20, 100, 10))));
    EXPECT_LE(std::abs(qRed(popupColour) - qRed(panelColour)) +
                  std::abs(qGreen(popupColour) - qGreen(panelColour)) +
                  std::abs(qBlue(popupColour) - qBlue(panelColour)),
              24)
        << "slider pop-up " << Hex(popupColour) << ", panels " << Hex(panelColour);
    speed->CloseSlider();
    MainForm->CardSpeedWindow->hide();

    Show(MainForm->AboutWindow);
    // The credits scroll in from below: let them reach the middle.
    for (int step = 0; step < 200 && MainForm->AboutWindow->CreditsText->BlockTop() > 20; ++step)
        MainForm->AboutWindow->CreditsText->Step();
    // They are white on black whatever the skin; held still, they stay out of
    // the measurement.
    MainForm->AboutWindow->CreditsText->SetActive(false);
    ExpectLegible(MainForm->AboutWindow, "About");
    MainForm->AboutWindow->hide();

    Show(MainForm->HowToPlayWindow);
    ExpectLegible(MainForm->HowToPlayWindow, "How to Play");
    MainForm->HowToPlayWindow->hide();

    // On Custom, every option open to change, a cut card's line and the note.
    TRulesWindow* rules = MainForm->RulesWindow;
    ASSERT_NE(rules, nullptr);
    rules->SetRules(Rules::RulesOf(Rules::TRulePreset::rpSixDeckShoe));
    Show(rules);
    rules->PresetList->setCurrentRow(TRulesWindow::CustomRow);
    ASSERT_TRUE(rules->DecksCombo->isEnabled());
    ExpectLegible(rules, "Rules");
    rules->hide();

    MainForm->Game().Session().PlayerName = "Ann";
    MainForm->Game().Session().SubmitScore = true;
    Show(MainForm->HiScoresWindow);
    ASSERT_GT(MainForm->HiScoresWindow->ScoreListBox->topLevelItemCount(), 0);
    // The new entry is marked (selected and bold) and the line under the list
    // says where it went: both must read as well as the rest.
    ASSERT_GT(MainForm->HiScoresWindow->MarkedRank(), 0);
    ASSERT_FALSE(MainForm->HiScoresWindow->ResultLabel->text().isEmpty());
    ExpectLegible(MainForm->HiScoresWindow, "Hi Scores");
    MainForm->HiScoresWindow->hide();
}

TEST_P(SkinLegibility, Choosers) {
    TCardBackForm backs(CardsetsDir(), MainForm);
    backs.LayOutBacks(MainForm->CardTable->CardDeck()->DeckName());
    Show(&backs);
    ExpectLegible(&backs, "card-back chooser");
    backs.hide();

    TCardDeckForm decks(CardsetsDir(), MainForm->CardTable->CardDeck()->DeckName(), MainForm);
    Show(&decks);
    ExpectLegible(&decks, "deck chooser");
    decks.hide();
}

TEST_P(SkinLegibility, Dialogs) {
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    ASSERT_TRUE(QDir(pictures.path()).mkdir("Felts"));
    TestSupport::WriteFile(pictures.filePath("green.bmp").toStdString(), "BM");
    TestSupport::WriteFile(pictures.filePath("wood.jpg").toStdString(), "JPEG");

    QFileDialog* dialog = MainForm->OpenPictureDialog();
    Show(dialog);
    dialog->setDirectory(pictures.path());
    auto* files = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    const QString folder = pictures.path();
    auto* detail = dialog->findChild<QAbstractItemView*>("treeView");
    auto* list = dialog->findChild<QAbstractItemView*>("listView");
    ASSERT_TRUE(detail && list);
    // The dialog may still be settling on the folder it opened in, and its
    // detail view can fall back to the top level: point it at the picture
    // folder until both views stay there.
    const auto shown = [detail, list] { return detail->isVisible() ? detail : list; };
    ASSERT_TRUE(WaitFor([dialog, files, folder, shown] {
        const QModelIndex index = files->index(folder);
        if (shown()->rootIndex() != index) {
            // By way of another folder, so that the dialog sets both its views.
            dialog->setDirectory(QDir::tempPath());
            dialog->setDirectory(folder);
        }
        if (files->canFetchMore(index))
            files->fetchMore(index);
        return files->rowCount(index) == 3 && shown()->rootIndex() == index;
    })) << "the picture folder is not listed: "
        << files->rowCount(files->index(folder)) << " rows, the view shows "
        << files->filePath(shown()->rootIndex()).toStdString();
    QCoreApplication::processEvents();
    ASSERT_EQ(files->filePath(shown()->rootIndex()).toStdString(), folder.toStdString());
    ExpectLegible(dialog, "file dialog");
    // Back, forward, parent folder, new folder, list and detail view.
    ExpectToolButtonGlyphs(dialog, "file dialog", 6);
    dialog->hide();

    Show(MainForm->ColorDialog());
    ExpectLegible(MainForm->ColorDialog(), "colour dialog");
    MainForm->ColorDialog()->hide();

    TDeckPathForm deckPath(MainForm);
    Show(&deckPath);
    ExpectLegible(&deckPath, "card-set folder window");
    deckPath.hide();

    bool seen = false;
    TestSupport::OnNextModal([&seen](QWidget* box) {
        ExpectLegible(box, "error message");
        seen = true;
        box->close();
    });
    Platform::ShowErrorMessage(MainForm, "Cardsets directory not found.");
    EXPECT_TRUE(seen);
}

// --- The keyboard focus -------------------------------------------------------------

// The focus shows as a ring around the control. Across each of its four edges,
// at a quarter, half and three quarters of the way along, some pixel within
// the edge's outer few must change when the focus arrives, by 3:1 against
// what was there before (WCAG 2's contrast for graphics one needs to see), and
// stand out by 3:1 from what lies beside the ring: the control's surroundings
// just outside the edge, or the control itself just inside the ring. A ring
// seen against one of them reads as a line; where a control touches a panel's
// edge the outside is that edge, and the inside tells the ring apart.
constexpr double FocusContrast = 3.0;
constexpr int RingDepth = 4; // how far in from the edge the ring may lie

struct FocusMeasure {
    bool changed = false;
    double change = 1;    // the ring pixel against itself without the focus
    double standsOut = 1; // against what lies beside the ring
    QRgb ring = 0, before = 0, outside = 0, inside = 0;
};

// One crossing of the edge, from the edge inwards by `inward`.
FocusMeasure MeasureCrossing(const QImage& focused, const QImage& unfocused, QPoint edge,
                             QPoint inward) {
    // The ring's depth in the picture's pixels.
    const int depth = Device(focused, RingDepth);
    const auto inImage = [&](QPoint at) { return focused.rect().contains(at); };
    const auto changed = [&](QPoint at) {
        return inImage(at) && focused.pixel(at) != unfocused.pixel(at);
    };
    int first = 0;
    while (first < depth && !changed(edge + inward * first))
        ++first;
    FocusMeasure measure;
    if (first == depth)
        return measure;
    int last = first;
    while (last + 1 < depth && changed(edge + inward * (last + 1)))
        ++last;
    // Beside the ring: the first pixel outside it each way (at the window's
    // edge, none outside).
    const QPoint outside = edge + inward * (first - 1), inside = edge + inward * (last + 1);
    for (int step = first; step <= last; ++step) {
        const QPoint at = edge + inward * step;
        const QRgb ring = focused.pixel(at), before = unfocused.pixel(at);
        FocusMeasure m{true, Contrast(ring, before), 1, ring, before, 0, 0};
        if (inImage(outside)) {
            m.outside = focused.pixel(outside);
            m.standsOut = Contrast(ring, m.outside);
        }
        if (inImage(inside)) {
            m.inside = focused.pixel(inside);
            m.standsOut = std::max(m.standsOut, Contrast(ring, m.inside));
        }
        if (!measure.changed ||
            std::min(m.change, m.standsOut) > std::min(measure.change, measure.standsOut))
            measure = m;
    }
    return measure;
}

// Focuses the control, then takes it away, and checks the ring between the two
// pictures of its window.
void ExpectFocusRing(QWidget* control, const std::string& what) {
    SCOPED_TRACE(what);
    QWidget* window = control->window();
    ASSERT_TRUE(window->isVisible());
    window->activateWindow();
    ASSERT_TRUE(WaitFor([window] { return window->isActiveWindow(); }))
        << "the window does not take the focus";
    // As the Tab key gives it, which is when the toolkit draws its own focus marks.
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([control] { return control->hasFocus(); }));
    QCoreApplication::processEvents();
    const QImage focused = Grab(window);
    control->clearFocus();
    ASSERT_TRUE(WaitFor([control] { return !control->hasFocus(); }));
    QCoreApplication::processEvents();
    const QImage unfocused = Grab(window);
    if (const char* folder = std::getenv("VQ_SKIN_PICTURES")) {
        static int count = 0;
        const QString stem = QString("%1/focus-%2-%3")
                                 .arg(folder)
                                 .arg(++count, 3, 10, QChar('0'))
                                 .arg(control->objectName());
        focused.save(stem + ".png");
        unfocused.save(stem + "-unfocused.png");
    }

    const QRect place = DevicePlace(focused, control, window);
    struct Edge {
        const char* name;
        QPoint start, along, inward;
        int length;
    };
    const Edge edges[] = {
        {"top", place.topLeft(), {1, 0}, {0, 1}, place.width()},
        {"bottom", place.bottomLeft(), {1, 0}, {0, -1}, place.width()},
        {"left", place.topLeft(), {0, 1}, {1, 0}, place.height()},
        {"right", place.topRight(), {0, 1}, {-1, 0}, place.height()},
    };
    for (const Edge& edge : edges)
        for (const int quarter : {1, 2, 3}) {
            const QPoint at = edge.start + edge.along * (edge.length * quarter / 4);
            const FocusMeasure m = MeasureCrossing(focused, unfocused, at, edge.inward);
            EXPECT_TRUE(m.changed) << NameOf(control, window) << ": no focus ring on the "
                                   << edge.name << " edge at " << quarter << "/4";
            if (m.changed) {
                EXPECT_TRUE(m.change >= FocusContrast && m.standsOut >= FocusContrast)
                    << NameOf(control, window) << ", " << edge.name << " edge at " << quarter
                    << "/4: ring " << Hex(m.ring) << ", before " << Hex(m.before) << " ("
                    << m.change << ":1), outside " << Hex(m.outside) << ", inside " << Hex(m.inside)
                    << " (" << m.standsOut << ":1)";
            }
        }
}

// Every kind of control the player reaches with Tab, in the windows where the
// game has them: buttons, edits, the spin box, the combo box and the lists.
TEST_P(SkinLegibility, FocusShowsAsARingOnEveryKindOfControl) {
    ExpectFocusRing(MainForm->DealBtn, "main window, Deal");
    ExpectFocusRing(MainForm->BetEdit, "main window, bet");
    ExpectFocusRing(MainForm->SoundCombo, "main window, sound");

    TPlayerNameWindow nameWindow(&MainForm->Game().SettingsAccess(), MainForm);
    Show(&nameWindow);
    ExpectFocusRing(nameWindow.NameEdit, "player name, name");
    ExpectFocusRing(nameWindow.OkButton, "player name, OK");
    nameWindow.hide();

    Show(MainForm->CardSpeedWindow);
    auto* speed = MainForm->CardSpeedWindow->findChild<TTrackEdit*>("SpeedEdit");
    ASSERT_NE(speed, nullptr);
    ExpectFocusRing(speed, "card speed, speed");
    MainForm->CardSpeedWindow->hide();

    TRulesWindow* rules = MainForm->RulesWindow;
    rules->SetRules(Rules::RulesOf(Rules::TRulePreset::rpEuropean));
    Show(rules);
    rules->PresetList->setCurrentRow(TRulesWindow::CustomRow);
    ExpectFocusRing(rules->PresetList, "Rules, rule sets");
    ExpectFocusRing(rules->DealerCombo, "Rules, dealer");
    ExpectFocusRing(rules->OkButton, "Rules, OK");
    rules->hide();

    TCardDeckForm decks(CardsetsDir(), MainForm->CardTable->CardDeck()->DeckName(), MainForm);
    Show(&decks);
    ASSERT_GT(decks.DeckList->count(), 0);
    ExpectFocusRing(decks.DeckList, "deck chooser, decks");
    ExpectFocusRing(decks.OkButton, "deck chooser, OK");
    decks.hide();

    TDeckPathForm deckPath(MainForm);
    Show(&deckPath);
    ExpectFocusRing(deckPath.Edit1, "card-set folder window, folder");
    deckPath.hide();
}

// --- The high-contrast skin --------------------------------------------------------

TEST(ShippedSkinList, HoldsTheHighContrastSkin) {
    const auto skins = ShippedSkins();
    EXPECT_TRUE(std::any_of(skins.begin(), skins.end(),
                            [](const ShippedSkin& skin) { return skin.name == HighContrastSkin; }))
        << "no " << HighContrastSkin << ".skn in the program folder's Skins";
}

// Its enabled text is held to 7:1 by every test above; a disabled control's
// text must still be read, at 4.5:1.
class HighContrastLegibility : public SkinLegibility {};

std::vector<ShippedSkin> HighContrastOnly() {
    std::vector<ShippedSkin> skins;
    for (const ShippedSkin& skin : ShippedSkins())
        if (skin.name == HighContrastSkin)
            skins.push_back(skin);
    return skins;
}

TEST_P(HighContrastLegibility, DisabledTextStaysLegible) {
    // Before the first deal Hit, Hold and Double Down are off.
    std::vector<std::string> disabled;
    for (QPushButton* button : {MainForm->HitBtn, MainForm->HoldBtn, MainForm->DblBtn}) {
        ASSERT_FALSE(button->isEnabled()) << button->text().toStdString();
        disabled.push_back(NameOf(button, MainForm));
    }
    const auto measures = MeasureText(MainForm, true);
    for (const std::string& key : disabled)
        EXPECT_TRUE(measures.count(key)) << key << ": no text drawn";
    for (const auto& [key, m] : measures)
        EXPECT_GE(m.ratio, HighContrastDisabledMinimum)
            << key << ": disabled text " << Hex(m.text) << " on " << Hex(m.behind) << ", "
            << m.ratio << ":1 over " << m.pixels << " pixels";
}

INSTANTIATE_TEST_SUITE_P(ShippedSkins, HighContrastLegibility,
                         ::testing::ValuesIn(HighContrastOnly()),
                         [](const ::testing::TestParamInfo<ShippedSkin>& info) {
                             return info.param.name;
                         });

INSTANTIATE_TEST_SUITE_P(ShippedSkins, SkinLegibility, ::testing::ValuesIn(ShippedSkins()),
                         [](const ::testing::TestParamInfo<ShippedSkin>& info) {
                             return info.param.name;
                         });

} // namespace
