// The deck's two choosers: the card back and the deck folder.

#include "cards/CardBackForm.h"
#include "cards/CardDeck.h"
#include "cards/CardDeckForm.h"
#include "table/CardTable.h"

#include <QApplication>

#include <memory>

namespace {
// The window the choosers are centred on: the game's, which holds the table
// that made this deck.
QWidget* GameWindow(TCardTable* table) {
    if (table)
        return table->window();
    QWidget* active = QApplication::activeWindow();
    return active ? active->window() : nullptr;
}
} // namespace

void TCardDeck::ChooseCardBack() {
    auto form = std::make_unique<TCardBackForm>(CardsetsDir, GameWindow(Table));
    form->LayOutBacks(DeckName());
    const int result = form->exec();
    form.reset();
    // Closed by the window system without a click: the back stays as it is.
    if (result > 0)
        SetCardBack(result);
}

void TCardDeck::ChooseDeck() {
    QWidget* game = GameWindow(Table);
    auto form = std::make_unique<TCardDeckForm>(CardsetsDir, DeckName(), game);
    form->exec();
    const std::string chosen = form->SelectedDeck();
    SkippedThemes = form->SkippedThemes();
    form.reset();
    // The window disappears before the deck's pictures are reloaded: the game
    // window is drawn again where it lay, without handing control to the event
    // loop (input waiting there runs after this command).
    if (game && game->isVisible())
        game->repaint();
    if (!chosen.empty())
        SetDeckName(chosen);
}
