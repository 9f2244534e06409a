// The program: builds the game's five standing windows and runs the event loop.
// A session that ends without the main window closing (a logout, a hang-up, a
// lost display) still ends as a close does, without its windows.

#include "game/MainForm.h"
#include "game/ProgramPlaces.h"
#include "platform/ErrorMessage.h"
#include "platform/Fonts.h"
#include "platform/PngReader.h"
#include "platform/Random.h"
#include "platform/SessionEnd.h"
#include "platform/Translations.h"
#include "platform/UserFolders.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

#include <cstdlib>
#include <exception>
#include <memory>

#ifdef VQ_FIXED_SEED
#include "cards/Card.h"
#include "cards/CardDeck.h"
#include "game/BlackjackRound.h"
#include "game/GameController.h"
#include "table/CardTable.h"

#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#endif

namespace {

void ShowError(const char* message) {
    Platform::ShowErrorMessage(QApplication::activeWindow(), message);
}

// The last line of defence: the commands catch their own errors, but anything
// raised in an event handler of its own ends that event with the message
// instead of ending the program.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ShowError(error.what());
        } catch (...) {
            ShowError("Unexpected error."); // translated where shown
        }
        return false;
    }
};

// The desktop theme's icon of the game when it is installed, else the copy the
// program carries. A program folder's game is in no theme: looking through the
// theme's folders for it would only cost the player-name window some 7 ms.
QIcon WindowIcon() {
    const QString id = QStringLiteral(VQ_APPLICATION_ID);
    QIcon carried;
    for (int size : {16, 32, 48, 256})
        carried.addFile(QString(":/icon/%1x%1/apps/%2.png").arg(size).arg(id));
    if (Platform::InstalledDataDir().empty())
        return carried;
    return QIcon::fromTheme(id, carried);
}

// Gives the program its icon once the main window has painted its first
// frame: looking the icon up in the desktop theme, decoding its sizes and
// handing them all to the window manager would otherwise hold that frame back
// (by some 15 ms). The window manager shows it a moment later.
class TIconAfterFirstFrame : public QObject {
public:
    explicit TIconAfterFirstFrame(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has reached the screen.
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(WindowIcon());
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

#ifdef VQ_FIXED_SEED
namespace {

// Once the start-up has laid the stack: its top cards get these points.
void ArrangeFirstDeal(TMainForm& game, const std::string& arranged) {
    std::vector<int> points;
    std::stringstream list(arranged);
    for (std::string item; std::getline(list, item, ',');)
        points.push_back(std::atoi(item.c_str()));
    auto* poll = new QTimer(&game);
    QObject::connect(poll, &QTimer::timeout, &game, [&game, poll, points] {
        if (!game.StartupDone() || game.Game().CommandRunning())
            return;
        poll->stop();
        poll->deleteLater();
        TCardTable* table = game.CardTable;
        TCardDeck& deck = *table->CardDeck();
        table->ResetTable();
        std::vector<int> places(points.size());
        std::iota(places.begin(), places.end(), 1);
        ArrangeByPoints(deck, places, points); // as far as the deck has the cards
        table->PlaceDeck(TBlackjackRound::DeckX, TBlackjackRound::DeckY);
    });
    poll->start(50);
}

} // namespace
#endif

int main(int argc, char** argv) {
    // Nothing the game starts may outlive it.
    Platform::KeepBusFromLaunching();
    // A save over the file-size limit fails and is told like any failed save.
    Platform::IgnoreFileSizeSignal();
    // The toolkit aborts without a display and waits for good on one that
    // does not answer.
    if (!Platform::DisplayAnswers(argc, argv))
        return 1;
    TApplication app(argc, argv);
    // The game's window once it is made: a session that ends by a signal or
    // loses its display ends the game through it, showing no window.
    std::unique_ptr<TMainForm> game;
    const auto endWithoutWindows = [&game] {
        if (game)
            game->EndWithoutWindows();
    };
    Platform::CatchEndSignals([endWithoutWindows](int signal) {
        endWithoutWindows();
        Platform::EndBySignal(signal);
    });
    // The toolkit ends the program with exit() when the X server goes away.
    Platform::OnDisplayLost(endWithoutWindows);
    QApplication::setApplicationName(Platform::ApplicationTitle);
    // The launcher's name: the desktop shows the game's icon on its windows.
    QGuiApplication::setDesktopFileName(VQ_APPLICATION_ID);
    // Before any window: every text is made in the player's language.
    Platform::InstallTranslations(QLocale::system().uiLanguages());
    Platform::InstallPngReader();
    Platform::InstallFonts();
#ifdef VQ_FIXED_SEED
    // The measuring build (bench/): the same deals on every run.
    Platform::SetRandSeed(VQ_FIXED_SEED);
#else
    Platform::Randomize();
#endif
    try {
        game.reset(CreateStandingWindows(ChooseProgramPlaces()));
    } catch (const std::exception& error) {
        // "Cardsets directory not found." and the like: the game cannot run.
        Platform::ShowErrorMessage(nullptr, error.what());
        Platform::ForgetDisplayLost(); // the hook reaches the game, which is gone
        return 1;
    }
    new TIconAfterFirstFrame(game.get());
#ifdef VQ_FIXED_SEED
    // The end-to-end tests' build only: VQ_ARRANGED_CARDS ("8,10,8,7", points
    // with 1 an ace, in the dealing order) lays the first deal's cards.
    if (const char* arranged = std::getenv("VQ_ARRANGED_CARDS"))
        ArrangeFirstDeal(*game, arranged);
#endif
    game->show();
    const int result = app.exec();
    Platform::ForgetDisplayLost();
    game.reset();
    return result;
}
