#include "choosers/DeckChoosers.h"

#include "cards/CardDeck.h"
#include "choosers/CardBackForm.h"
#include "choosers/CardDeckForm.h"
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

void ChooseCardBack(TCardDeck& deck) {
    auto form = std::make_unique<TCardBackForm>(deck.CardsetsDir, GameWindow(deck.Table));
    form->LayOutBacks(deck.DeckName(), deck.CardBack());
    const int result = form->exec();
    form.reset();
    // Closed by the window system without a click: the back stays as it is.
    if (result > 0)
        deck.SetCardBack(result);
}

std::vector<std::string> ChooseDeck(TCardDeck& deck) {
    QWidget* game = GameWindow(deck.Table);
    auto form = std::make_unique<TCardDeckForm>(deck.CardsetsDir, deck.DeckName(), game);
    form->exec();
    const std::string chosen = form->Cancelled() ? std::string() : form->SelectedDeck();
    std::vector<std::string> skipped = form->SkippedThemes();
    form.reset();
    // The window disappears before the deck's pictures are reloaded: the game
    // window is drawn again where it lay, without handing control to the event
    // loop (input waiting there runs after this command).
    if (game && game->isVisible())
        game->repaint();
    if (!chosen.empty())
        deck.SetDeckName(chosen);
    return skipped;
}
