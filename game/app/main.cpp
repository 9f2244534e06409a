// The program: builds the game's five standing windows and runs the event loop.

#include "game/MainForm.h"
#include "platform/ErrorMessage.h"
#include "platform/Fonts.h"
#include "platform/Random.h"

#include <QApplication>

#include <exception>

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
            ShowError("Unexpected error.");
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    QApplication::setApplicationName(Platform::ApplicationTitle);
    Platform::InstallFonts();
    Platform::Randomize();
    try {
        CreateStandingWindows();
    } catch (const std::exception& error) {
        // "Cardsets directory not found." and the like: the game cannot run.
        Platform::ShowErrorMessage(nullptr, error.what());
        return 1;
    }
    MainForm->show();
    const int result = app.exec();
    DestroyStandingWindows();
    return result;
}
