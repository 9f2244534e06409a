// The program: builds the game's windows and runs the event loop.

#include "cards/CardDeck.h"
#include "platform/Exceptions.h"
#include "platform/Random.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VQ BlackJack");
    Platform::Randomize();
    try {
        TCardDeck deck;
        QLabel window(QString("Cards in the deck: %1").arg(deck.CardCount));
        window.setWindowTitle("VQ BlackJack");
        window.resize(320, 120);
        window.setAlignment(Qt::AlignCenter);
        window.show();
        return app.exec();
    } catch (const Exception& error) {
        QMessageBox::critical(nullptr, "VQ BlackJack", QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
