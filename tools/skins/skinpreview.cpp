// vq_skin_preview <skin.skn> <out.png>
// Renders a sample of every kind of skinned control with the given skin: a
// window laid out like the game's main window (menu bar, panels, framed
// labels, buttons enabled, disabled and pressed, numeric edit, up-down,
// combo box, status bar), a list box, an edit, a slider and a menu, so that a
// skin can be judged by eye.

#include "platform/Exceptions.h"
#include "platform/Fonts.h"
#include "platform/SkinData.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace {

// Builds a child of the parent widget at a fixed place, in the parent's coordinates. No layout
// manages these children, so the rectangles passed in must fit together by themselves. The parent
// deletes the widget, so callers keep the returned pointer only to set it up further. The object
// name is what a style sheet can select with #name.
template <typename T> T* Make(QWidget* parent, const char* name, const QRect& geometry) {
    auto* w = new T(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

// A negative w means "as wide as the text": the 100 is then only a placeholder, and adjustSize
// replaces both width and height, so h counts only when w is given. The text has to be set before
// adjustSize, which measures it.
QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y, int w = -1,
              int h = 17) {
    auto* label = Make<QLabel>(parent, name, QRect(x, y, w < 0 ? 100 : w, h));
    label->setText(text);
    if (w < 0)
        label->adjustSize();
    return label;
}

} // namespace

int main(int argc, char** argv) {
    // Built before the arguments are counted, because Qt takes its own options, such as -platform,
    // out of argc and argv.
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <skin.skn> <out.png>\n", argv[0]);
        return 2;
    }
    // Comes before any label is made, since labels without a given width are sized by their text
    // in the fonts then available.
    Platform::InstallFonts();
    TspSkinData skinData;
    try {
        // A skin that fails to load with an Exception ends the program with 1 before any window is
        // built; wrong usage gives 2.
        skinData.LoadFromCompressedFile(argv[1]);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    QMainWindow window;
    window.setObjectName("MainForm");
    // The height is shared out by hand: the table ends at y 430, the button panel takes 431 to 486
    // and the status bar 486 to 507, which leaves 22 pixels for the menu bar.
    window.resize(662, 529);
    auto* bar = window.menuBar();
    bar->setObjectName("MenuBar");
    QMenu* play = bar->addMenu("&Play");
    play->addAction("&Deal");
    play->addAction("Hi&t")->setEnabled(false);
    play->addAction("H&old")->setEnabled(false);
    play->addSeparator();
    play->addAction("E&xit");
    bar->addMenu("View");
    bar->addMenu("Options");
    bar->addMenu("&Help");

    auto* main = new QFrame;
    main->setObjectName("ClientPanel");
    TspSkinData::SetSkinRole(main, "panel");
    // The window takes ownership of the frame here, which is why it was made without a parent.
    window.setCentralWidget(main);

    auto* table = Make<QWidget>(main, "CardTable", QRect(1, 1, 660, 429));
    // A plain QWidget does not paint its palette's Window colour unless asked to, so without this
    // the felt would not show.
    table->setAutoFillBackground(true);
    QPalette felt;
    felt.setColor(QPalette::Window, QColor(0, 128, 64));
    table->setPalette(felt);

    auto* info = Make<QFrame>(table, "InfoPanel", QRect(432, 16, 201, 169));
    TspSkinData::SetSkinRole(info, "panel");
    auto* title = Label(info, "InfoTitle", "Game Information", 1, 1, 199, 17);
    title->setAlignment(Qt::AlignCenter);
    TspSkinData::SetSkinRole(title, "framedLabel");
    TspSkinData::SetSkinRole(Label(info, "CashCaption", "Cash:", 8, 32), "stdLabel");
    TspSkinData::SetSkinRole(Label(info, "DollarSign", "$", 39, 32), "stdLabel");
    Label(info, "CashLabel", "100", 48, 32);
    Label(info, "BetLabel", "Bet", 8, 56);
    auto* bet = Make<QLineEdit>(info, "BetEdit", QRect(32, 56, 57, 18));
    bet->setText("10");
    bet->setReadOnly(true);
    // The two arrows meet without a gap: this one starts at y 52 and is 12 high, and the other
    // starts at 64.
    auto* up = Make<QToolButton>(info, "BetArrowsUp", QRect(93, 52, 17, 12));
    TspSkinData::SetSkinRole(up, "upArrow");
    auto* down = Make<QToolButton>(info, "BetArrowsDown", QRect(93, 64, 17, 13));
    TspSkinData::SetSkinRole(down, "downArrow");
    auto* outcome = Make<QFrame>(info, "OutcomePanel", QRect(1, 88, 199, 63));
    TspSkinData::SetSkinRole(outcome, "panel");
    TspSkinData::SetSkinRole(Label(outcome, "EventLine", "Player wins!", 16, 8), "stdLabel");
    TspSkinData::SetSkinRole(Label(outcome, "ResultLine", "Player has 20", 16, 32), "stdLabel");
    // Sits directly under the outcome panel, which ends at 88 + 63 = 151, and stops at 168, one
    // pixel short of the info panel's bottom.
    auto* last = Label(info, "LastHandLine", "Ready to play!", 1, 151, 199, 17);
    TspSkinData::SetSkinRole(last, "framedLabel");
    last->setAlignment(Qt::AlignCenter);
    QFont bold = last->font();
    bold.setBold(true);
    last->setFont(bold);

    auto* cheat = Make<QFrame>(table, "CheatPanel", QRect(304, 16, 105, 89));
    TspSkinData::SetSkinRole(cheat, "panel");
    auto* cheatTitle = Label(cheat, "CheatTitle", "Cheat Display", 1, 1, 103, 17);
    cheatTitle->setAlignment(Qt::AlignCenter);
    TspSkinData::SetSkinRole(cheatTitle, "framedLabel");
    TspSkinData::SetSkinRole(Label(cheat, "DealerCaption", "Dealer:", 8, 32), "stdLabel");
    Label(cheat, "DealLbl", "17", 48, 32);
    TspSkinData::SetSkinRole(Label(cheat, "PlayerCaption", "Player:", 8, 56), "stdLabel");
    Label(cheat, "PlayLbl", "20", 48, 56);

    // The Hi Scores list, the player-name edit and the card-speed slider, laid
    // on the table so that they show on one picture.
    auto* list = Make<QListWidget>(table, "ScoreListBox", QRect(16, 16, 270, 129));
    for (const char* line : {"   250  Alice", "   180  Bob", "   120  Carol", "   100  Player",
                             "     0  ", "     0  ", "     0  "})
        list->addItem(line);
    list->setCurrentRow(1);
    auto* name = Make<QLineEdit>(table, "NameEdit", QRect(16, 160, 153, 18));
    name->setText("Player");
    QFont arial("Arial");
    arial.setPixelSize(14);
    name->setFont(arial);
    auto* speed = Make<QSpinBox>(table, "SpeedEdit", QRect(180, 160, 89, 20));
    speed->setRange(1, 30);
    speed->setValue(5);
    auto* slider = Make<QSlider>(table, "htrackbar", QRect(16, 192, 253, 22));
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(1, 30);
    slider->setValue(12);
    auto* ok = Make<QPushButton>(table, "OkButton", QRect(16, 226, 120, 33));
    ok->setText("Ok");
    auto* focused = Make<QPushButton>(table, "OtherButton", QRect(150, 226, 120, 33));
    focused->setText("Hovered");
    // Styles read the hover state from this attribute, so setting it by hand gives the hovered
    // look with no pointer over the button.
    focused->setAttribute(Qt::WA_UnderMouse);

    auto* buttons = Make<QFrame>(main, "ButtonPanel", QRect(0, 431, 662, 55));
    TspSkinData::SetSkinRole(buttons, "panel");
    Make<QPushButton>(buttons, "DealBtn", QRect(32, 16, 97, 25))->setText("&Deal");
    auto* hit = Make<QPushButton>(buttons, "HitBtn", QRect(194, 16, 100, 25));
    hit->setText("Hi&t Me");
    hit->setEnabled(false);
    auto* dbl = Make<QPushButton>(buttons, "DblBtn", QRect(357, 16, 95, 25));
    dbl->setText("Double Dow&n");
    // Draws the button as pressed without a click.
    dbl->setDown(true);
    auto* hold = Make<QPushButton>(buttons, "HoldBtn", QRect(520, 16, 97, 25));
    hold->setText("H&old");
    hold->setEnabled(false);

    // A child of the central frame rather than the window's own status bar, so it stays at the
    // given rectangle instead of being placed by QMainWindow.
    auto* status = Make<QStatusBar>(main, "StatusBar", QRect(0, 486, 662, 21));
    status->setSizeGripEnabled(false);
    auto* ready = new QLabel("Ready");
    ready->setObjectName("MessagePanel");
    TspSkinData::SetSkinRole(ready, "statusPanel");
    ready->setFixedWidth(153);
    status->addWidget(ready);
    auto* sound = new QComboBox;
    sound->setObjectName("SoundCombo");
    sound->addItems({"Sound On", "Sound Off"});
    sound->setFixedWidth(88);
    status->addPermanentWidget(sound);
    auto* games = new QLabel("Games Played: 0");
    games->setObjectName("GamesPlayedPanel");
    TspSkinData::SetSkinRole(games, "statusPanel");
    games->setAlignment(Qt::AlignCenter);
    games->setFixedWidth(120);
    status->addPermanentWidget(games);

    window.show();
    // Lets the pending show, layout and paint events run before the picture is taken. The same is
    // done for both dialogs below.
    app.processEvents();
    const QImage shot = window.grab().toImage();

    // The menu is never popped up, so it is polished and sized here by hand. Polishing comes first
    // because the style affects the size; the active action then shows one item highlighted.
    play->ensurePolished();
    play->adjustSize();
    play->setActiveAction(play->actions().first());
    const QImage menu = play->grab().toImage();

    // The dialogs the game shows: a message box and the non-native file dialog.
    QMessageBox box(QMessageBox::Warning, "VQ BlackJack", "Not a valid skin file: broken.skn",
                    QMessageBox::Ok);
    // Shown with show() rather than exec(), which would wait for a user to close the box.
    box.show();
    app.processEvents();
    const QImage message = box.grab().toImage();
    // The dialog opens in the skin's folder: section drops the part after the last slash, so
    // "skins/Casino.skn" gives "skins". A path without a slash leaves the folder empty, and the
    // dialog then uses the current one.
    QFileDialog files(nullptr, "Open skin", QString::fromLocal8Bit(argv[1]).section('/', 0, -2),
                      "Compressed skin (*.skn)");
    // A native dialog is drawn by the platform, so the skin would not reach it and grab could not
    // picture it. The option must be set before the dialog is shown.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.resize(520, 300);
    files.show();
    app.processEvents();
    const QImage fileDialog = files.grab().toImage();

    const int right = std::max({menu.width(), message.width()});
    // The 24 in each direction is three gaps of 8: before, between and after the pictures. With a
    // shot 529 high, a menu of 120, a message of 130 and a file dialog of 300, the upper row is
    // max(529, 258) = 529, the dialog starts at 545 and ends at 845, and the whole is 853 high.
    // The offsets below repeat these sums, so change them together.
    QImage out(shot.width() + right + 24,
               std::max(shot.height(), menu.height() + message.height() + 8) + fileDialog.height() +
                   24,
               QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the gaps need a colour.
    out.fill(QColor(90, 90, 90));
    QPainter painter(&out);
    painter.drawImage(8, 8, shot);
    painter.drawImage(shot.width() + 16, 8, menu);
    painter.drawImage(shot.width() + 16, menu.height() + 16, message);
    painter.drawImage(8, std::max(shot.height(), menu.height() + message.height() + 8) + 16,
                      fileDialog);
    painter.end();
    // The format follows the output name's suffix; a failed save gives exit code 1.
    return out.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
