<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardTable</name>
    <message>
        <source>Card table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>shows %1</source>
        <comment>the dealer&apos;s face-up total, read aloud</comment>
        <translation>montre %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a hand&apos;s name, then its cards</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <comment>the dealer, then the face-up total</comment>
        <translation>%1 montre %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a hand&apos;s name, then its total</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>face-down card</source>
        <translation>carte face cachée</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>unknown card</source>
        <translation>carte inconnue</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a card: its value, then its suit</comment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cardsets directory not found.</source>
        <translation>Dossier des jeux de cartes introuvable.</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Erreur inattendue.</translation>
    </message>
    <message>
        <source>No CardBacks Found.</source>
        <translation>Aucun dos de carte trouvé.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Image bitmap non valide</translation>
    </message>
    <message>
        <source>A skin needs a style sheet and pictures with plain file names</source>
        <translation>Un habillage demande une feuille de style et des images aux noms de fichier simples</translation>
    </message>
    <message>
        <source>The skin is too large</source>
        <translation>L&apos;habillage est trop grand</translation>
    </message>
    <message>
        <source>The skin could not be compressed</source>
        <translation>L&apos;habillage n&apos;a pas pu être compressé</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message>
        <source>Bad settings: see .bad</source>
        <translation>Réglages erronés : voir .bad</translation>
    </message>
    <message>
        <source>Statistics file damaged</source>
        <translation>Fichier de statistiques endommagé</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to use %1: it is a link, not a card-set folder of the game</source>
        <translation>Impossible d&apos;utiliser %1 : c&apos;est un lien, pas un dossier de jeu de cartes du jeu</translation>
    </message>
    <message>
        <source>Not a valid wave sound: %1</source>
        <translation>Son WAVE non valide : %1</translation>
    </message>
    <message>
        <source>Not a valid skin file: %1</source>
        <translation>Fichier d&apos;habillage non valide : %1</translation>
    </message>
    <message>
        <source>Cannot unpack the skin %1</source>
        <translation>Impossible de décompresser l&apos;habillage %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erreur JPEG n° %1</translation>
    </message>
    <message>
        <source>Invalid table state: %1</source>
        <translation>État de table non valide : %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Not saved (is the disk full or the folder read-only?):%1</source>
        <translation>Non enregistré (le disque est-il plein ou le dossier en lecture seule ?) :%1</translation>
    </message>
    <message>
        <source>Card theme %1: refused</source>
        <translation>Thème de cartes %1 : refusé</translation>
    </message>
    <message>
        <source>Card theme %1</source>
        <translation>Thème de cartes %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <comment>the files whose save failed</comment>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>Unknown error while a window event was handled.</source>
        <translation>Erreur inconnue lors d&apos;un événement de fenêtre.</translation>
    </message>
    <message>
        <source>Unknown error while a window was attached.</source>
        <translation>Erreur inconnue lors de l&apos;attache d&apos;une fenêtre.</translation>
    </message>
    <message>
        <source>Decisions file damaged: not read</source>
        <translation>Fichier des décisions endommagé : non lu</translation>
    </message>
    <message>
        <source>Decisions file: damaged lines skipped: %1</source>
        <translation>Fichier des décisions : lignes endommagées ignorées : %1</translation>
    </message>
</context>
<context>
    <name>ImportDeck</name>
    <message>
        <source>skipped: %1</source>
        <comment>a card theme left out, and why</comment>
        <translation>ignoré : %1</translation>
    </message>
    <message>
        <source>%1: the size is a card width of 16 to 400 pixels</source>
        <translation>%1 : la taille est une largeur de carte de 16 à 400 pixels</translation>
    </message>
    <message>
        <source>%1: no card theme called %2; see --list</source>
        <translation>%1 : aucun thème de cartes nommé %2 ; voir --list</translation>
    </message>
    <message>
        <source>%1 (%2) -&gt; %3 in %4 ms</source>
        <comment>a theme&apos;s name, its folder name, the deck folder written and the time it took</comment>
        <translation>%1 (%2) -&gt; %3 en %4 ms</translation>
    </message>
    <message>
        <source>usage: %1 THEME [SIZE] [--ratio R] [--progress] [--into FOLDER]
       %1 --list</source>
        <comment>the command line; keep the words in capitals and the options</comment>
        <translation>usage : %1 THÈME [TAILLE] [--ratio R] [--progress] [--into DOSSIER]
        %1 --list</translation>
    </message>
    <message>
        <source>%1: the pixel ratio is a number from %2 to %3</source>
        <comment>the command&apos;s name; the smallest and largest ratio</comment>
        <translation>%1 : le rapport de pixels est un nombre de %2 à %3</translation>
    </message>
</context>
<context>
    <name>RoundText</name>
    <message>
        <source>Dealer</source>
        <comment>the dealer&apos;s hand, read aloud</comment>
        <translation>Croupier</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the player&apos;s hand, read aloud</comment>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Dealing...</source>
        <comment>status bar</comment>
        <translation>Distribution...</translation>
    </message>
    <message>
        <source>Reshuffling and dealing</source>
        <comment>status bar</comment>
        <translation>Mélange et distribution</translation>
    </message>
    <message>
        <source>Ready.</source>
        <comment>status bar: the player&apos;s turn</comment>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>Place Your Bet</source>
        <comment>status bar</comment>
        <translation>Faites vos jeux</translation>
    </message>
    <message>
        <source>Games Played: %1</source>
        <comment>status bar</comment>
        <translation>Parties jouées : %1</translation>
    </message>
    <message>
        <source>BLACKJACK!</source>
        <translation>BLACKJACK !</translation>
    </message>
    <message>
        <source>%1 Busted!</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>%1 a sauté !</translation>
    </message>
    <message>
        <source>Dealer Busted!</source>
        <translation>Le croupier saute !</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>%1 gagne !</translation>
    </message>
    <message>
        <source>Dealer wins!</source>
        <translation>Le croupier gagne !</translation>
    </message>
    <message>
        <source>Push - No Wins!</source>
        <comment>a tie: the bet is returned</comment>
        <translation>Égalité !</translation>
    </message>
    <message>
        <source>Last Hand: %1 won!</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>Dernière main : %1 a gagné !</translation>
    </message>
    <message>
        <source>Last Hand: Dealer won!</source>
        <translation>Le croupier a gagné la main !</translation>
    </message>
    <message>
        <source>Last Hand: Push at %1</source>
        <comment>a tie; %1 is both hands&apos; total</comment>
        <translation>Dernière main : égalité à %1</translation>
    </message>
    <message>
        <source>Blackjack!</source>
        <comment>spoken before the result</comment>
        <translation>Blackjack !</translation>
    </message>
    <message>
        <source>Dealer has blackjack.</source>
        <comment>spoken before the result</comment>
        <translation>Le croupier a un blackjack.</translation>
    </message>
    <message>
        <source>You bust.</source>
        <comment>spoken before the result</comment>
        <translation>Vous sautez.</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <comment>spoken before the result</comment>
        <translation>Le croupier saute.</translation>
    </message>
    <message>
        <source>You win $%1</source>
        <comment>spoken; %1 is the money won</comment>
        <translation>Vous gagnez %1 $</translation>
    </message>
    <message>
        <source>You lose $%1</source>
        <comment>spoken; %1 is the money lost</comment>
        <translation>Vous perdez %1 $</translation>
    </message>
    <message>
        <source>Push, no money changes hands</source>
        <comment>spoken</comment>
        <translation>Égalité, aucun argent ne change de main</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>spoken: what happened (%1), then the result (%2)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bust %1</source>
        <comment>a hand over 21; %1 is its total</comment>
        <translation>Sauté %1</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <comment>a hand&apos;s total</comment>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>soft %1</source>
        <comment>a hand&apos;s total counting an ace as 11</comment>
        <translation>%1 souple</translation>
    </message>
    <message>
        <source>Dealer shows an ace</source>
        <translation>Croupier montre un as</translation>
    </message>
    <message>
        <source>Dealer shows %1</source>
        <comment>%1 is the total of the dealer&apos;s face-up cards</comment>
        <translation>Croupier montre %1</translation>
    </message>
    <message>
        <source>Dealer %1</source>
        <comment>%1 is the dealer&apos;s total: 17, soft 18, Blackjack, Bust 23</comment>
        <translation>Croupier %1</translation>
    </message>
    <message>
        <source>Out of money — your result goes to the hi-score list and a new game starts with $%1</source>
        <translation>Plus d&apos;argent — votre résultat va au tableau des meilleurs scores et une nouvelle partie commence avec %1 $</translation>
    </message>
    <message>
        <source>Start a new game?</source>
        <translation>Commencer une nouvelle partie ?</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the line under the panel once a new game has started</comment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Hand %1 of %2</source>
        <comment>a split hand read aloud: its number and the hands&apos; count</comment>
        <translation>Main %1 sur %2</translation>
    </message>
    <message>
        <source>%1 Surrendered</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>%1 abandonne</translation>
    </message>
    <message>
        <source>Even Money!</source>
        <comment>a blackjack paid 1 to 1 against the dealer&apos;s ace</comment>
        <translation>Paiement égal !</translation>
    </message>
    <message>
        <source>Insurance pays.</source>
        <comment>spoken before the result</comment>
        <translation>L&apos;assurance paie.</translation>
    </message>
    <message>
        <source>Insurance lost.</source>
        <comment>spoken before the result</comment>
        <translation>Assurance perdue.</translation>
    </message>
    <message>
        <source>Even money.</source>
        <comment>spoken before the result: a blackjack paid 1 to 1</comment>
        <translation>Paiement égal.</translation>
    </message>
    <message>
        <source>You surrender.</source>
        <comment>spoken before the result</comment>
        <translation>Vous abandonnez.</translation>
    </message>
    <message>
        <source>Surrendered</source>
        <comment>a split hand given up, below it</comment>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>$%1</source>
        <comment>an amount of money</comment>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>below a split hand: its total, then its bet</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Dealer shows an ace. Insurance?</source>
        <translation>Le croupier montre un as. Assurance ?</translation>
    </message>
    <message>
        <source>Blackjack against an ace. Even money?</source>
        <comment>even money: the blackjack paid 1 to 1 at once instead of risking a push</comment>
        <translation>Blackjack contre un as. Paiement égal ?</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Hit</source>
        <comment>the trainer: the play named</comment>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>the trainer: the play named</comment>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Double Down</source>
        <comment>the trainer: the play named</comment>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Split</source>
        <comment>the trainer: the play named</comment>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Surrender</source>
        <comment>the trainer: the play named</comment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Even money</source>
        <comment>the trainer: the play named</comment>
        <translation>Paiement égal</translation>
    </message>
    <message>
        <source>hitting</source>
        <comment>the trainer: the play made</comment>
        <translation>tirer une carte</translation>
    </message>
    <message>
        <source>standing</source>
        <comment>the trainer: the play made</comment>
        <translation>rester</translation>
    </message>
    <message>
        <source>doubling down</source>
        <comment>the trainer: the play made</comment>
        <translation>doubler</translation>
    </message>
    <message>
        <source>splitting</source>
        <comment>the trainer: the play made</comment>
        <translation>séparer</translation>
    </message>
    <message>
        <source>surrendering</source>
        <comment>the trainer: the play made</comment>
        <translation>abandonner</translation>
    </message>
    <message>
        <source>taking even money</source>
        <comment>the trainer: the play made</comment>
        <translation>prendre le paiement égal</translation>
    </message>
    <message>
        <source>%1 was the best play</source>
        <comment>the trainer&apos;s verdict; %1 is the play made, as &apos;hitting&apos;</comment>
        <translation>%1 était le meilleur coup</translation>
    </message>
    <message>
        <source>%1 was best: %2 cost $%3 on a $%4 bet</source>
        <comment>the trainer&apos;s verdict: the best play, the play made, what it cost, the bet</comment>
        <translation>%1 était le mieux : %2 a coûté %3 $ sur une mise de %4 $</translation>
    </message>
    <message>
        <source>%1 was best: %2 cost %3 of the bet</source>
        <comment>the trainer&apos;s verdict: the best play, the play made, what it cost in bets</comment>
        <translation>%1 était le mieux : %2 a coûté %3 de la mise</translation>
    </message>
    <message>
        <source>This play is not judged</source>
        <comment>the trainer&apos;s line after a play it has no value for</comment>
        <translation>Ce coup n&apos;est pas jugé</translation>
    </message>
    <message>
        <source>an ace</source>
        <comment>the dealer&apos;s up card in a position</comment>
        <translation>un as</translation>
    </message>
    <message>
        <source>hard %1 against %2</source>
        <comment>a position: the player&apos;s total, the up card</comment>
        <translation>%1 dur contre %2</translation>
    </message>
    <message>
        <source>soft %1 against %2</source>
        <comment>a position: the player&apos;s total, the up card</comment>
        <translation>%1 souple contre %2</translation>
    </message>
    <message>
        <source>pair of aces against %1</source>
        <comment>a position: the up card</comment>
        <translation>paire d&apos;as contre %1</translation>
    </message>
    <message>
        <source>pair of %1s against %2</source>
        <comment>a position: a pair of 8s; the up card</comment>
        <translation>paire de %1 contre %2</translation>
    </message>
    <message>
        <source>1 deck: %1 dealt, cut at %2</source>
        <comment>the deck below the stack: the share dealt, the cut card&apos;s place</comment>
        <translation>1 jeu : %1 distribué, coupe à %2</translation>
    </message>
    <message numerus="yes">
        <source>%n decks: %1 dealt, cut at %2</source>
        <comment>the shoe below the stack: its decks, the share dealt, the cut card&apos;s place</comment>
        <translation>
            <numerusform>%n jeu : %1 distribué, coupe à %2</numerusform>
            <numerusform>%n jeux : %1 distribués, coupe à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decks: %1 dealt</source>
        <comment>the shoe below the stack: its decks, the share dealt</comment>
        <translation>
            <numerusform>%n jeu : %1 distribué</numerusform>
            <numerusform>%n jeux : %1 distribués</numerusform>
        </translation>
    </message>
    <message>
        <source>▶ %1</source>
        <comment>the label below the split hand in play, marked</comment>
        <translation>▶ %1</translation>
    </message>
    <message>
        <source>Declining</source>
        <comment>the trainer: the play named</comment>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>declining</source>
        <comment>the trainer: the play made</comment>
        <translation>refuser</translation>
    </message>
    <message>
        <source>Declining even money</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Refuser le paiement égal</translation>
    </message>
    <message>
        <source>Taking even money</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Prendre le paiement égal</translation>
    </message>
    <message>
        <source>Declining insurance</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Refuser l&apos;assurance</translation>
    </message>
    <message>
        <source>Taking insurance</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Prendre l&apos;assurance</translation>
    </message>
    <message>
        <source>declining it</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>la refuser</translation>
    </message>
    <message>
        <source>taking it</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>la prendre</translation>
    </message>
</context>
<context>
    <name>RuleNames</name>
    <message>
        <source>S17</source>
        <comment>the dealer stands on soft 17</comment>
        <translation>S17</translation>
    </message>
    <message>
        <source>H17</source>
        <comment>the dealer hits soft 17</comment>
        <translation>H17</translation>
    </message>
    <message>
        <source>own dealer</source>
        <comment>the dealer of this game&apos;s own rules</comment>
        <translation>croupier maison</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>This game&apos;s own: one deck, its own dealer, no split, blackjack pays 3:2</source>
        <translation>Les règles de ce jeu : un jeu de cartes, son propre croupier, pas de séparation, blackjack payé 3:2</translation>
    </message>
    <message>
        <source>Six-deck shoe</source>
        <translation>Sabot de six jeux</translation>
    </message>
    <message>
        <source>6 decks, dealer stands on soft 17, split to 4, late surrender, 3:2</source>
        <translation>6 jeux, le croupier reste sur soft 17, séparer jusqu&apos;à 4, abandon tardif, 3:2</translation>
    </message>
    <message>
        <source>Eight-deck H17</source>
        <translation>Huit jeux H17</translation>
    </message>
    <message>
        <source>8 decks, dealer hits soft 17, split to 4, double after split, 3:2</source>
        <translation>8 jeux, le croupier tire sur soft 17, séparer jusqu&apos;à 4, doubler après séparation, 3:2</translation>
    </message>
    <message>
        <source>Single deck 6:5</source>
        <translation>Un seul jeu 6:5</translation>
    </message>
    <message>
        <source>1 deck, dealer hits soft 17, split once, blackjack pays only 6:5</source>
        <translation>1 jeu, le croupier tire sur soft 17, une séparation, blackjack payé 6:5 seulement</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Européen</translation>
    </message>
    <message>
        <source>6 decks, no hole card, double on 9 to 11 only, split once, 3:2</source>
        <translation>6 jeux, sans carte cachée, doubler sur 9 à 11 seulement, une séparation, 3:2</translation>
    </message>
    <message>
        <source>1 deck</source>
        <comment>in a custom table&apos;s name</comment>
        <translation>1 jeu</translation>
    </message>
    <message numerus="yes">
        <source>%n decks</source>
        <comment>in a custom table&apos;s name</comment>
        <translation>
            <numerusform>%n jeu</numerusform>
            <numerusform>%n jeux</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3:%4)</source>
        <comment>custom rules: the decks, the dealer, the payout</comment>
        <translation>Personnalisées (%1, %2, %3:%4)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <comment>window title</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Visit Our Website!</source>
        <translation>Visitez notre site web !</translation>
    </message>
    <message>
        <source>Ace of diamonds: visit our website</source>
        <translation>As de carreau : visiter notre site web</translation>
    </message>
    <message>
        <source>Velquarro BlackJack</source>
        <comment>the game&apos;s name</comment>
        <translation>Velquarro BlackJack</translation>
    </message>
    <message>
        <source>version %1</source>
        <comment>the game&apos;s version</comment>
        <translation>version %1</translation>
    </message>
    <message>
        <source>An addicting BlackJack game which includes </source>
        <comment>first line</comment>
        <translation>Un jeu de BlackJack captivant avec </translation>
    </message>
    <message>
        <source>custom skins, card decks, and more.</source>
        <comment>second line</comment>
        <translation>habillages, jeux de cartes et plus encore.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAccuracyChart</name>
    <message>
        <source>Accuracy: no decisions judged yet</source>
        <translation>Précision : aucune décision jugée</translation>
    </message>
    <message>
        <source>Accuracy per %1 decisions (%2 in all)</source>
        <translation>Précision par %1 décisions (%2 en tout)</translation>
    </message>
    <message>
        <source>best plays</source>
        <translation>meilleurs coups</translation>
    </message>
    <message>
        <source>EV lost per decision</source>
        <translation>EV perdue par décision</translation>
    </message>
    <message>
        <source>blocks of decisions (the latest on the right)</source>
        <translation>blocs de décisions (les derniers à droite)</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in per cent</comment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TAdvicePanel</name>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Exact odds from the cards you can see. The dealer&apos;s face-down card is not used: it counts as one of the unseen cards.</source>
        <translation>Probabilités exactes d&apos;après les cartes visibles. La carte cachée du croupier n&apos;est pas utilisée : elle compte parmi les cartes non vues.</translation>
    </message>
    <message>
        <source>Advice</source>
        <comment>the advice panel</comment>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Advice: expected result per $1 bet</source>
        <translation>Conseil : résultat espéré par 1 $ misé</translation>
    </message>
    <message>
        <source>If you hold, the dealer finishes on:</source>
        <translation>Si vous restez, le croupier finit à :</translation>
    </message>
    <message>
        <source>%1: %2  (best)</source>
        <comment>a play, its expected result, the best of them</comment>
        <translation>%1 : %2  (meilleur)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a play, then its expected result</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Hit</source>
        <comment>the play: take a card</comment>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>the play: stand, take no more cards</comment>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Double Down</source>
        <comment>the play</comment>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>under 17 %1</source>
        <comment>the dealer&apos;s chance to end under 17</comment>
        <translation>moins de 17 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a dealer&apos;s total, then its chance</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>bust %1</source>
        <comment>the dealer&apos;s chance to go over 21</comment>
        <translation>saute %1</translation>
    </message>
    <message>
        <source>Split</source>
        <comment>the play: split a pair</comment>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Surrender</source>
        <comment>the play: give up half the bet</comment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Even Money</source>
        <comment>the play: a blackjack paid 1 to 1 against the dealer&apos;s ace</comment>
        <translation>Paiement égal</translation>
    </message>
    <message>
        <source>Insurance</source>
        <comment>the side bet against the dealer&apos;s blackjack</comment>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>blackjack %1</source>
        <comment>the dealer&apos;s chance of a blackjack</comment>
        <translation>blackjack %1</translation>
    </message>
</context>
<context>
    <name>TCardBackForm</name>
    <message>
        <source>Card Back Select</source>
        <translation>Choix du dos des cartes</translation>
    </message>
    <message>
        <source>Card back %1 of %2</source>
        <translation>Dos de carte %1 sur %2</translation>
    </message>
    <message>
        <source>%1: the arrows move, Enter takes it, Escape keeps the back</source>
        <comment>%1 is the card back</comment>
        <translation>%1 : les flèches déplacent, Entrée choisit, Échap garde le dos actuel</translation>
    </message>
</context>
<context>
    <name>TCardDeckForm</name>
    <message>
        <source>Select a card deck</source>
        <translation>Choisir un jeu de cartes</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Jeux de cartes</translation>
    </message>
    <message>
        <source>Up and Down pick a deck, Enter or Space takes it, Escape keeps the deck in use</source>
        <translation>Haut et Bas choisissent un jeu, Entrée ou Espace le prend, Échap garde le jeu actuel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Converting %1: %p%</source>
        <translation>Conversion de %1 : %p %</translation>
    </message>
    <message>
        <source>Progress of the card theme&apos;s conversion</source>
        <translation>Progression de la conversion du thème de cartes</translation>
    </message>
</context>
<context>
    <name>TCardSpeedWindow</name>
    <message>
        <source>Card Speed Settings</source>
        <translation>Vitesse des cartes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Card speed</source>
        <translation>Vitesse des cartes</translation>
    </message>
    <message>
        <source>%1 is the slowest, %2 the fastest; Up and Down change it</source>
        <translation>%1 est la plus lente, %2 la plus rapide ; Haut et Bas la changent</translation>
    </message>
    <message>
        <source>%1 = slowest, %2 = fastest</source>
        <translation>%1 = lent, %2 = rapide</translation>
    </message>
</context>
<context>
    <name>TCashChart</name>
    <message>
        <source>Cash: no rounds played yet</source>
        <translation>Argent : aucune partie jouée</translation>
    </message>
    <message numerus="yes">
        <source>Cash after each of the last %n rounds</source>
        <comment>the chart&apos;s title</comment>
        <translation>
            <numerusform>Argent après la dernière %n partie</numerusform>
            <numerusform>Argent après chacune des %n dernières parties</numerusform>
        </translation>
    </message>
    <message>
        <source>red marks: bankruptcy</source>
        <translation>marques rouges : faillite</translation>
    </message>
    <message>
        <source>$%1</source>
        <comment>the cash axis&apos; label</comment>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>last</source>
        <comment>the rounds axis: the latest round</comment>
        <translation>dernière</translation>
    </message>
    <message>
        <source>-%1</source>
        <comment>the rounds axis: so many rounds before the latest</comment>
        <translation>-%1</translation>
    </message>
    <message>
        <source>rounds (the latest on the right)</source>
        <translation>parties (la dernière à droite)</translation>
    </message>
</context>
<context>
    <name>TDeckPathForm</name>
    <message>
        <source>CardTable Configuration.</source>
        <translation>Configuration de la table</translation>
    </message>
    <message>
        <source>Enter the path of the Cardsets directory:</source>
        <translation>Dossier des jeux de cartes :</translation>
    </message>
    <message>
        <source>Eg: /home/you/Cardsets</source>
        <translation>Ex. : /home/vous/Cardsets</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>THiScoresWindow</name>
    <message>
        <source>Hi Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message numerus="yes">
        <source>Top %n BlackJack Players</source>
        <comment>the title above the list</comment>
        <translation>
            <numerusform>Le meilleur joueur de BlackJack</numerusform>
            <numerusform>Les %n meilleurs joueurs de BlackJack</numerusform>
        </translation>
    </message>
    <message>
        <source>#</source>
        <comment>column: the rank</comment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column: the player&apos;s name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Cash</source>
        <comment>column: the result</comment>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, new</source>
        <comment>a rank the result has just entered</comment>
        <translation>%1, nouveau</translation>
    </message>
    <message>
        <source>Your %1 entered at rank %2.</source>
        <comment>%1 is the cash</comment>
        <translation>Vos %1 $ entrent au rang %2.</translation>
    </message>
    <message numerus="yes">
        <source>Your %1 did not make the top %n.</source>
        <comment>%1 is the cash</comment>
        <translation>
            <numerusform>Vos %1 $ n&apos;entrent pas au premier rang.</numerusform>
            <numerusform>Vos %1 $ n&apos;entrent pas dans les %n meilleurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <comment>the rule set the list is for</comment>
        <translation>Règles : %1</translation>
    </message>
</context>
<context>
    <name>THowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <comment>window title</comment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>The help text is missing from this build of the game.</source>
        <translation>Le texte d&apos;aide manque dans cette version du jeu.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Velquarro BlackJack</source>
        <comment>the game&apos;s name, the main window&apos;s title</comment>
        <translation>Velquarro BlackJack</translation>
    </message>
    <message>
        <source>Cash: $%1</source>
        <translation>Argent : %1 $</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>menu</comment>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <comment>menu command: deal a round</comment>
        <translation>&amp;Distribuer</translation>
    </message>
    <message>
        <source>Hi&amp;t</source>
        <comment>menu command: take a card</comment>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source>H&amp;old</source>
        <comment>menu command: stand, take no more cards</comment>
        <translation>&amp;Rester</translation>
    </message>
    <message>
        <source>Double Dow&amp;n</source>
        <comment>menu command</comment>
        <translation>Dou&amp;bler</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>menu</comment>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Hi Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Advice</source>
        <translation>&amp;Conseils</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>Hand &amp;Totals</source>
        <translation>&amp;Totaux des mains</translation>
    </message>
    <message>
        <source>Option&amp;s</source>
        <comment>menu</comment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Card Speed</source>
        <translation>&amp;Vitesse des cartes</translation>
    </message>
    <message>
        <source>&amp;Game Graphics</source>
        <comment>menu</comment>
        <translation>&amp;Graphismes</translation>
    </message>
    <message>
        <source>Game &amp;Skin</source>
        <translation>&amp;Habillage</translation>
    </message>
    <message>
        <source>Select &amp;Deck</source>
        <translation>Choisir le &amp;jeu de cartes</translation>
    </message>
    <message>
        <source>Deck &amp;Background</source>
        <comment>menu command: choose the card back</comment>
        <translation>&amp;Dos des cartes</translation>
    </message>
    <message>
        <source>Background &amp;Color</source>
        <translation>&amp;Couleur de fond</translation>
    </message>
    <message>
        <source>Background &amp;Image</source>
        <translation>&amp;Image de fond</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Cheat</source>
        <comment>menu command: show the cards&apos; totals</comment>
        <translation>&amp;Triche</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>status bar</comment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>the sound switch</comment>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <comment>button: deal a round</comment>
        <translation>&amp;Distribuer</translation>
    </message>
    <message>
        <source>Hi&amp;t Me</source>
        <comment>button: take a card</comment>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source>Double Dow&amp;n</source>
        <comment>button</comment>
        <translation>Dou&amp;bler</translation>
    </message>
    <message>
        <source>H&amp;old</source>
        <comment>button: stand, take no more cards</comment>
        <translation>&amp;Rester</translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Cash:</source>
        <comment>caption before the cash figure</comment>
        <translation>Argent :</translation>
    </message>
    <message>
        <source>$</source>
        <comment>the currency sign before the cash figure</comment>
        <translation>$</translation>
    </message>
    <message>
        <source>Bet</source>
        <comment>caption of the bet field</comment>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Between rounds: Up and Down, + and - move the bet by 5, Page Up and Page Down by 25</source>
        <translation>Entre les parties : Haut et Bas, + et - changent la mise de 5, Page préc. et Page suiv. de 25</translation>
    </message>
    <message>
        <source>Bank notes</source>
        <translation>Billets de banque</translation>
    </message>
    <message>
        <source>The picture beside the cash</source>
        <translation>L&apos;image à côté de l&apos;argent</translation>
    </message>
    <message>
        <source>Ready to play!</source>
        <translation>Prêt à jouer !</translation>
    </message>
    <message>
        <source>Player wins</source>
        <translation>Le joueur gagne</translation>
    </message>
    <message>
        <source>The player&apos;s picture</source>
        <translation>La photo du joueur</translation>
    </message>
    <message>
        <source>Dealer wins</source>
        <translation>Le croupier gagne</translation>
    </message>
    <message>
        <source>The dealer&apos;s picture</source>
        <translation>La photo du croupier</translation>
    </message>
    <message>
        <source>Cheat Display</source>
        <translation>Triche</translation>
    </message>
    <message>
        <source>Dealer:</source>
        <comment>cheat panel caption</comment>
        <translation>Croupier :</translation>
    </message>
    <message>
        <source>Player:</source>
        <comment>cheat panel caption</comment>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>Set color</source>
        <comment>title of the background colour dialog</comment>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg)</source>
        <translation>Images (*.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg)</source>
        <translation>JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Open skin</source>
        <translation>Ouvrir un habillage</translation>
    </message>
    <message>
        <source>Compressed skin (*.skn)</source>
        <translation>Habillage compressé (*.skn)</translation>
    </message>
    <message>
        <source>Practice Mode: a practice bankroll; your game&apos;s cash waits</source>
        <translation>Mode entraînement : une cagnotte d&apos;entraînement ; votre argent attend</translation>
    </message>
    <message>
        <source>Practice Mode off: your game&apos;s cash is back</source>
        <translation>Mode entraînement arrêté : votre argent est de retour</translation>
    </message>
    <message>
        <source>No position to drill</source>
        <translation>Aucune position à exercer</translation>
    </message>
    <message>
        <source>Practice Bankroll</source>
        <translation>Cagnotte d&apos;entraînement</translation>
    </message>
    <message>
        <source>Even &amp;Money</source>
        <comment>button: a blackjack paid 1 to 1 at once</comment>
        <translation>Paie&amp;ment égal</translation>
    </message>
    <message>
        <source>&amp;Insure</source>
        <comment>button: take insurance</comment>
        <translation>Ass&amp;urer</translation>
    </message>
    <message>
        <source>Take Even &amp;Money</source>
        <comment>menu command</comment>
        <translation>Prendre le paie&amp;ment égal</translation>
    </message>
    <message>
        <source>Take &amp;Insurance</source>
        <comment>menu command</comment>
        <translation>Prendre l&apos;ass&amp;urance</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <comment>menu command: split a pair</comment>
        <translation>&amp;Séparer</translation>
    </message>
    <message>
        <source>Surrend&amp;er</source>
        <comment>menu command: give up half the bet</comment>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>De&amp;cline Insurance</source>
        <comment>menu command</comment>
        <translation>Re&amp;fuser l&apos;assurance</translation>
    </message>
    <message>
        <source>&amp;Practice Mode</source>
        <comment>menu command: the strategy trainer</comment>
        <translation>Mode &amp;entraînement</translation>
    </message>
    <message>
        <source>D&amp;rill</source>
        <comment>menu command: practise the positions missed most</comment>
        <translation>E&amp;xercice</translation>
    </message>
    <message>
        <source>Table Si&amp;ze</source>
        <comment>menu: the window&apos;s size in per cent</comment>
        <translation>Taille de la ta&amp;ble</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <comment>menu command: the casino rules</comment>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <comment>button: split a pair</comment>
        <translation>&amp;Séparer</translation>
    </message>
    <message>
        <source>Surrend&amp;er</source>
        <comment>button: give up half the bet</comment>
        <translation>Aba&amp;ndonner</translation>
    </message>
    <message>
        <source>De&amp;cline</source>
        <comment>button: refuse insurance or even money</comment>
        <translation>Re&amp;fuser</translation>
    </message>
    <message>
        <source>Finding the closest calls to drill...</source>
        <translation>Recherche des décisions les plus serrées à exercer...</translation>
    </message>
</context>
<context>
    <name>TPlayerNameWindow</name>
    <message>
        <source>Velquarro BlackJack</source>
        <comment>the game&apos;s name</comment>
        <translation>Velquarro BlackJack</translation>
    </message>
    <message>
        <source>Velquarro BlackJack: a fan of cards on green baize</source>
        <translation>Velquarro BlackJack : un éventail de cartes sur un tapis vert</translation>
    </message>
    <message>
        <source>Enter your player name</source>
        <translation>Votre nom de joueur</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>the name offered to a new player</comment>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TRulesWindow</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Rule set</source>
        <translation>Jeu de règles</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisées</translation>
    </message>
    <message>
        <source>Your own table: choose every option below</source>
        <translation>Votre propre table : choisissez chaque option ci-dessous</translation>
    </message>
    <message>
        <source>House edge of %1: %2% of the bet</source>
        <translation>Avantage de la maison de %1 : %2 % de la mise</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Cut card at %1% of the deck</source>
        <translation>Carte de coupe à %1 % du jeu</translation>
    </message>
    <message>
        <source>Cut card at %1% of the shoe</source>
        <translation>Carte de coupe à %1 % du sabot</translation>
    </message>
    <message>
        <source>Reshuffled when few cards are left</source>
        <translation>Rebattu quand il reste peu de cartes</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Croupier</translation>
    </message>
    <message>
        <source>The game&apos;s own</source>
        <translation>Celui du jeu</translation>
    </message>
    <message>
        <source>Stands on soft 17</source>
        <translation>Reste sur soft 17</translation>
    </message>
    <message>
        <source>Hits soft 17</source>
        <translation>Tire sur soft 17</translation>
    </message>
    <message>
        <source>Hole card</source>
        <translation>Carte cachée</translation>
    </message>
    <message>
        <source>Dealer peeks</source>
        <translation>Le croupier vérifie</translation>
    </message>
    <message>
        <source>No hole card</source>
        <translation>Sans carte cachée</translation>
    </message>
    <message>
        <source>Blackjack pays</source>
        <translation>Blackjack payé</translation>
    </message>
    <message>
        <source>3 to 2</source>
        <translation>3 pour 2</translation>
    </message>
    <message>
        <source>6 to 5</source>
        <translation>6 pour 5</translation>
    </message>
    <message>
        <source>1 to 1</source>
        <translation>1 pour 1</translation>
    </message>
    <message>
        <source>Double down on</source>
        <translation>Doubler sur</translation>
    </message>
    <message>
        <source>Any two cards</source>
        <translation>Deux cartes quelconques</translation>
    </message>
    <message>
        <source>9 to 11</source>
        <translation>9 à 11</translation>
    </message>
    <message>
        <source>10 to 11</source>
        <translation>10 à 11</translation>
    </message>
    <message>
        <source>Double after split</source>
        <translation>Doubler après séparation</translation>
    </message>
    <message>
        <source>Split pairs</source>
        <translation>Séparer les paires</translation>
    </message>
    <message>
        <source>No split</source>
        <translation>Pas de séparation</translation>
    </message>
    <message>
        <source>Up to %1 hands</source>
        <translation>Jusqu&apos;à %1 mains</translation>
    </message>
    <message>
        <source>Resplit aces</source>
        <translation>Reséparer les as</translation>
    </message>
    <message>
        <source>Hit split aces</source>
        <translation>Tirer sur as séparés</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>Late surrender</source>
        <translation>Abandon tardif</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>A change of rules starts a new game: your cash goes to the hi-score list first.</source>
        <translation>Changer de règles commence une nouvelle partie : votre argent va d&apos;abord aux meilleurs scores.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message>
        <source>$%1</source>
        <comment>an amount of money</comment>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <comment>best plays of the advised ones, in per cent</comment>
        <translation>%1 sur %2 (%3 %)</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>rounds won</comment>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>rounds lost</comment>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Pushed</source>
        <comment>rounds tied, the bet returned</comment>
        <translation>Égalités</translation>
    </message>
    <message>
        <source>Blackjacks</source>
        <translation>Blackjacks</translation>
    </message>
    <message>
        <source>Busts</source>
        <comment>hands over 21</comment>
        <translation>Sautées</translation>
    </message>
    <message>
        <source>Double downs</source>
        <translation>Doublées</translation>
    </message>
    <message>
        <source>Double down net</source>
        <comment>money won or lost by doubling down</comment>
        <translation>Bilan des doubles</translation>
    </message>
    <message>
        <source>Net result</source>
        <translation>Bilan net</translation>
    </message>
    <message>
        <source>Best cash</source>
        <translation>Meilleur avoir</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Plus longue série gagnante</translation>
    </message>
    <message>
        <source>Best play when advised</source>
        <translation>Meilleur coup conseillé</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>This game</source>
        <comment>column</comment>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>All time</source>
        <comment>column</comment>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>Reset All-Time...</source>
        <translation>Effacer l&apos;historique...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1, this game: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation>%1, cette partie : %2</translation>
    </message>
    <message>
        <source>%1, all time: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation>%1, depuis toujours : %2</translation>
    </message>
    <message>
        <source>Reset the all-time statistics and the cash chart? This cannot be undone.</source>
        <translation>Effacer les statistiques de toujours et le graphique de l&apos;argent ? C&apos;est irréversible.</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>column: the figures of Practice Mode</comment>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Missed most</source>
        <comment>column: the positions played wrong most</comment>
        <translation>Les plus manquées</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>column: how often a position was played wrong</comment>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Cost (bets)</source>
        <comment>column: what the wrong plays cost, in bets</comment>
        <translation>Coût (mises)</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <comment>the rule set the figures are for</comment>
        <translation>Règles : %1</translation>
    </message>
    <message>
        <source>%1, practice: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation>%1, entraînement : %2</translation>
    </message>
    <message>
        <source>No position missed yet</source>
        <translation>Aucune position manquée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a missed position&apos;s cell read aloud: its column, then the cell</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>TUpDownArrows</name>
    <message>
        <source>Raise bet</source>
        <translation>Augmenter la mise</translation>
    </message>
    <message>
        <source>Lower bet</source>
        <translation>Baisser la mise</translation>
    </message>
</context>
</TS>
