<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CardTable</name>
    <message>
        <source>Card table</source>
        <translation>Kartentisch</translation>
    </message>
    <message>
        <source>shows %1</source>
        <comment>the dealer&apos;s face-up total, read aloud</comment>
        <translation>zeigt %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a hand&apos;s name, then its cards</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <comment>the dealer, then the face-up total</comment>
        <translation>%1 zeigt %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a hand&apos;s name, then its total</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>face-down card</source>
        <translation>verdeckte Karte</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>unknown card</source>
        <translation>unbekannte Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a card: its value, then its suit</comment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cardsets directory not found.</source>
        <translation>Der Ordner der Kartensätze wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Unerwarteter Fehler.</translation>
    </message>
    <message>
        <source>No CardBacks Found.</source>
        <translation>Keine Kartenrücken gefunden.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>A skin needs a style sheet and pictures with plain file names</source>
        <translation>Ein Skin braucht ein Stylesheet und Bilder mit einfachen Dateinamen</translation>
    </message>
    <message>
        <source>The skin is too large</source>
        <translation>Der Skin ist zu groß</translation>
    </message>
    <message>
        <source>The skin could not be compressed</source>
        <translation>Der Skin ließ sich nicht komprimieren</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Bad settings: see .bad</source>
        <translation>Fehlerhafte Einstellungen: siehe .bad</translation>
    </message>
    <message>
        <source>Statistics file damaged</source>
        <translation>Statistikdatei beschädigt</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>Unable to use %1: it is a link, not a card-set folder of the game</source>
        <translation>%1 ist nicht verwendbar: ein Link, kein Kartensatz-Ordner des Spiels</translation>
    </message>
    <message>
        <source>Not a valid wave sound: %1</source>
        <translation>Kein gültiger WAVE-Klang: %1</translation>
    </message>
    <message>
        <source>Not a valid skin file: %1</source>
        <translation>Keine gültige Skin-Datei: %1</translation>
    </message>
    <message>
        <source>Cannot unpack the skin %1</source>
        <translation>Der Skin %1 lässt sich nicht entpacken</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>Invalid table state: %1</source>
        <translation>Ungültiger Tischzustand: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Not saved (is the disk full or the folder read-only?):%1</source>
        <translation>Nicht gespeichert (ist die Platte voll oder der Ordner schreibgeschützt?):%1</translation>
    </message>
    <message>
        <source>Card theme %1: refused</source>
        <translation>Kartenthema %1: abgelehnt</translation>
    </message>
    <message>
        <source>Card theme %1</source>
        <translation>Kartenthema %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <comment>the files whose save failed</comment>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Unknown error while a window event was handled.</source>
        <translation>Unbekannter Fehler bei einem Fensterereignis.</translation>
    </message>
    <message>
        <source>Unknown error while a window was attached.</source>
        <translation>Unbekannter Fehler beim Anbinden eines Fensters.</translation>
    </message>
    <message>
        <source>Decisions file damaged: not read</source>
        <translation>Entscheidungsdatei beschädigt: nicht gelesen</translation>
    </message>
    <message>
        <source>Decisions file: damaged lines skipped: %1</source>
        <translation>Entscheidungsdatei: beschädigte Zeilen übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>ImportDeck</name>
    <message>
        <source>skipped: %1</source>
        <comment>a card theme left out, and why</comment>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <source>%1: the size is a card width of 16 to 400 pixels</source>
        <translation>%1: die Größe ist eine Kartenbreite von 16 bis 400 Pixeln</translation>
    </message>
    <message>
        <source>%1: no card theme called %2; see --list</source>
        <translation>%1: kein Kartenthema namens %2; siehe --list</translation>
    </message>
    <message>
        <source>%1 (%2) -&gt; %3 in %4 ms</source>
        <comment>a theme&apos;s name, its folder name, the deck folder written and the time it took</comment>
        <translation>%1 (%2) -&gt; %3 in %4 ms</translation>
    </message>
    <message>
        <source>usage: %1 THEME [SIZE] [--ratio R] [--progress] [--into FOLDER]
       %1 --list</source>
        <comment>the command line; keep the words in capitals and the options</comment>
        <translation>Aufruf: %1 THEMA [GRÖSSE] [--ratio R] [--progress] [--into ORDNER]
        %1 --list</translation>
    </message>
    <message>
        <source>%1: the pixel ratio is a number from %2 to %3</source>
        <comment>the command&apos;s name; the smallest and largest ratio</comment>
        <translation>%1: Das Pixelverhältnis ist eine Zahl von %2 bis %3</translation>
    </message>
</context>
<context>
    <name>RoundText</name>
    <message>
        <source>Dealer</source>
        <comment>the dealer&apos;s hand, read aloud</comment>
        <translation>Bank</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the player&apos;s hand, read aloud</comment>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Dealing...</source>
        <comment>status bar</comment>
        <translation>Geben...</translation>
    </message>
    <message>
        <source>Reshuffling and dealing</source>
        <comment>status bar</comment>
        <translation>Neu mischen und geben</translation>
    </message>
    <message>
        <source>Ready.</source>
        <comment>status bar: the player&apos;s turn</comment>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Place Your Bet</source>
        <comment>status bar</comment>
        <translation>Einsatz setzen</translation>
    </message>
    <message>
        <source>Games Played: %1</source>
        <comment>status bar</comment>
        <translation>Gespielte Runden: %1</translation>
    </message>
    <message>
        <source>BLACKJACK!</source>
        <translation>BLACKJACK!</translation>
    </message>
    <message>
        <source>%1 Busted!</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>%1 überkauft!</translation>
    </message>
    <message>
        <source>Dealer Busted!</source>
        <translation>Bank überkauft!</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>%1 gewinnt!</translation>
    </message>
    <message>
        <source>Dealer wins!</source>
        <translation>Bank gewinnt!</translation>
    </message>
    <message>
        <source>Push - No Wins!</source>
        <comment>a tie: the bet is returned</comment>
        <translation>Gleichstand!</translation>
    </message>
    <message>
        <source>Last Hand: %1 won!</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>Letzte Hand: %1 gewann!</translation>
    </message>
    <message>
        <source>Last Hand: Dealer won!</source>
        <translation>Letzte Hand: Bank gewann!</translation>
    </message>
    <message>
        <source>Last Hand: Push at %1</source>
        <comment>a tie; %1 is both hands&apos; total</comment>
        <translation>Letzte Hand: Gleichstand bei %1</translation>
    </message>
    <message>
        <source>Blackjack!</source>
        <comment>spoken before the result</comment>
        <translation>Blackjack!</translation>
    </message>
    <message>
        <source>Dealer has blackjack.</source>
        <comment>spoken before the result</comment>
        <translation>Die Bank hat Blackjack.</translation>
    </message>
    <message>
        <source>You bust.</source>
        <comment>spoken before the result</comment>
        <translation>Sie sind überkauft.</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <comment>spoken before the result</comment>
        <translation>Die Bank ist überkauft.</translation>
    </message>
    <message>
        <source>You win $%1</source>
        <comment>spoken; %1 is the money won</comment>
        <translation>Sie gewinnen %1 $</translation>
    </message>
    <message>
        <source>You lose $%1</source>
        <comment>spoken; %1 is the money lost</comment>
        <translation>Sie verlieren %1 $</translation>
    </message>
    <message>
        <source>Push, no money changes hands</source>
        <comment>spoken</comment>
        <translation>Gleichstand, kein Geld wechselt den Besitzer</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>spoken: what happened (%1), then the result (%2)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bust %1</source>
        <comment>a hand over 21; %1 is its total</comment>
        <translation>Überkauft %1</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <comment>a hand&apos;s total</comment>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>soft %1</source>
        <comment>a hand&apos;s total counting an ace as 11</comment>
        <translation>weiche %1</translation>
    </message>
    <message>
        <source>Dealer shows an ace</source>
        <translation>Bank zeigt ein Ass</translation>
    </message>
    <message>
        <source>Dealer shows %1</source>
        <comment>%1 is the total of the dealer&apos;s face-up cards</comment>
        <translation>Bank zeigt %1</translation>
    </message>
    <message>
        <source>Dealer %1</source>
        <comment>%1 is the dealer&apos;s total: 17, soft 18, Blackjack, Bust 23</comment>
        <translation>Bank %1</translation>
    </message>
    <message>
        <source>Out of money — your result goes to the hi-score list and a new game starts with $%1</source>
        <translation>Kein Geld mehr – Ihr Ergebnis geht in die Bestenliste, und ein neues Spiel beginnt mit %1 $</translation>
    </message>
    <message>
        <source>Start a new game?</source>
        <translation>Ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the line under the panel once a new game has started</comment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Hand %1 of %2</source>
        <comment>a split hand read aloud: its number and the hands&apos; count</comment>
        <translation>Hand %1 von %2</translation>
    </message>
    <message>
        <source>%1 Surrendered</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>%1 gibt auf</translation>
    </message>
    <message>
        <source>Even Money!</source>
        <comment>a blackjack paid 1 to 1 against the dealer&apos;s ace</comment>
        <translation>Even Money!</translation>
    </message>
    <message>
        <source>Insurance pays.</source>
        <comment>spoken before the result</comment>
        <translation>Die Versicherung zahlt.</translation>
    </message>
    <message>
        <source>Insurance lost.</source>
        <comment>spoken before the result</comment>
        <translation>Versicherung verloren.</translation>
    </message>
    <message>
        <source>Even money.</source>
        <comment>spoken before the result: a blackjack paid 1 to 1</comment>
        <translation>Even Money.</translation>
    </message>
    <message>
        <source>You surrender.</source>
        <comment>spoken before the result</comment>
        <translation>Sie geben auf.</translation>
    </message>
    <message>
        <source>Surrendered</source>
        <comment>a split hand given up, below it</comment>
        <translation>Aufgegeben</translation>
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
        <translation>Bank zeigt ein Ass. Versicherung?</translation>
    </message>
    <message>
        <source>Blackjack against an ace. Even money?</source>
        <comment>even money: the blackjack paid 1 to 1 at once instead of risking a push</comment>
        <translation>Blackjack gegen ein Ass. Even Money?</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Hit</source>
        <comment>the trainer: the play named</comment>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>the trainer: the play named</comment>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Double Down</source>
        <comment>the trainer: the play named</comment>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <comment>the trainer: the play named</comment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Surrender</source>
        <comment>the trainer: the play named</comment>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Even money</source>
        <comment>the trainer: the play named</comment>
        <translation>Even Money</translation>
    </message>
    <message>
        <source>hitting</source>
        <comment>the trainer: the play made</comment>
        <translation>Karte nehmen</translation>
    </message>
    <message>
        <source>standing</source>
        <comment>the trainer: the play made</comment>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>doubling down</source>
        <comment>the trainer: the play made</comment>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>splitting</source>
        <comment>the trainer: the play made</comment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>surrendering</source>
        <comment>the trainer: the play made</comment>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>taking even money</source>
        <comment>the trainer: the play made</comment>
        <translation>Even Money nehmen</translation>
    </message>
    <message>
        <source>%1 was the best play</source>
        <comment>the trainer&apos;s verdict; %1 is the play made, as &apos;hitting&apos;</comment>
        <translation>%1 war der beste Zug</translation>
    </message>
    <message>
        <source>%1 was best: %2 cost $%3 on a $%4 bet</source>
        <comment>the trainer&apos;s verdict: the best play, the play made, what it cost, the bet</comment>
        <translation>%1 war am besten: %2 kostete %3 $ bei %4 $ Einsatz</translation>
    </message>
    <message>
        <source>%1 was best: %2 cost %3 of the bet</source>
        <comment>the trainer&apos;s verdict: the best play, the play made, what it cost in bets</comment>
        <translation>%1 war am besten: %2 kostete %3 des Einsatzes</translation>
    </message>
    <message>
        <source>This play is not judged</source>
        <comment>the trainer&apos;s line after a play it has no value for</comment>
        <translation>Dieser Zug wird nicht bewertet</translation>
    </message>
    <message>
        <source>an ace</source>
        <comment>the dealer&apos;s up card in a position</comment>
        <translation>ein Ass</translation>
    </message>
    <message>
        <source>hard %1 against %2</source>
        <comment>a position: the player&apos;s total, the up card</comment>
        <translation>harte %1 gegen %2</translation>
    </message>
    <message>
        <source>soft %1 against %2</source>
        <comment>a position: the player&apos;s total, the up card</comment>
        <translation>weiche %1 gegen %2</translation>
    </message>
    <message>
        <source>pair of aces against %1</source>
        <comment>a position: the up card</comment>
        <translation>Paar Asse gegen %1</translation>
    </message>
    <message>
        <source>pair of %1s against %2</source>
        <comment>a position: a pair of 8s; the up card</comment>
        <translation>Paar %1er gegen %2</translation>
    </message>
    <message>
        <source>1 deck: %1 dealt, cut at %2</source>
        <comment>the deck below the stack: the share dealt, the cut card&apos;s place</comment>
        <translation>1 Deck: %1 gegeben, Abhebekarte bei %2</translation>
    </message>
    <message numerus="yes">
        <source>%n decks: %1 dealt, cut at %2</source>
        <comment>the shoe below the stack: its decks, the share dealt, the cut card&apos;s place</comment>
        <translation>
            <numerusform>%n Deck: %1 gegeben, Abhebekarte bei %2</numerusform>
            <numerusform>%n Decks: %1 gegeben, Abhebekarte bei %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decks: %1 dealt</source>
        <comment>the shoe below the stack: its decks, the share dealt</comment>
        <translation>
            <numerusform>%n Deck: %1 gegeben</numerusform>
            <numerusform>%n Decks: %1 gegeben</numerusform>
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
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>declining</source>
        <comment>the trainer: the play made</comment>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Declining even money</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Even Money ablehnen</translation>
    </message>
    <message>
        <source>Taking even money</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Even Money nehmen</translation>
    </message>
    <message>
        <source>Declining insurance</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Versicherung ablehnen</translation>
    </message>
    <message>
        <source>Taking insurance</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Versicherung nehmen</translation>
    </message>
    <message>
        <source>declining it</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>taking it</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Nehmen</translation>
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
        <translation>eigene Bank</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>This game&apos;s own: one deck, its own dealer, no split, blackjack pays 3:2</source>
        <translation>Die Regeln dieses Spiels: ein Deck, eigene Bank, kein Teilen, Blackjack zahlt 3:2</translation>
    </message>
    <message>
        <source>Six-deck shoe</source>
        <translation>Schuh mit sechs Decks</translation>
    </message>
    <message>
        <source>6 decks, dealer stands on soft 17, split to 4, late surrender, 3:2</source>
        <translation>6 Decks, Stehen bei Soft 17, Teilen bis 4, spätes Aufgeben, 3:2</translation>
    </message>
    <message>
        <source>Eight-deck H17</source>
        <translation>Acht Decks H17</translation>
    </message>
    <message>
        <source>8 decks, dealer hits soft 17, split to 4, double after split, 3:2</source>
        <translation>8 Decks, Bank zieht bei Soft 17, Teilen bis 4, Verdoppeln nach Teilen, 3:2</translation>
    </message>
    <message>
        <source>Single deck 6:5</source>
        <translation>Ein Deck 6:5</translation>
    </message>
    <message>
        <source>1 deck, dealer hits soft 17, split once, blackjack pays only 6:5</source>
        <translation>1 Deck, Bank zieht bei Soft 17, einmal Teilen, Blackjack zahlt nur 6:5</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europäisch</translation>
    </message>
    <message>
        <source>6 decks, no hole card, double on 9 to 11 only, split once, 3:2</source>
        <translation>6 Decks, keine verdeckte Karte, Verdoppeln nur bei 9 bis 11, einmal Teilen, 3:2</translation>
    </message>
    <message>
        <source>1 deck</source>
        <comment>in a custom table&apos;s name</comment>
        <translation>1 Deck</translation>
    </message>
    <message numerus="yes">
        <source>%n decks</source>
        <comment>in a custom table&apos;s name</comment>
        <translation>
            <numerusform>%n Deck</numerusform>
            <numerusform>%n Decks</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3:%4)</source>
        <comment>custom rules: the decks, the dealer, the payout</comment>
        <translation>Eigene (%1, %2, %3:%4)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <comment>window title</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Visit Our Website!</source>
        <translation>Besuchen Sie unsere Website!</translation>
    </message>
    <message>
        <source>Ace of diamonds: visit our website</source>
        <translation>Karo-Ass: unsere Website besuchen</translation>
    </message>
    <message>
        <source>Velquarro BlackJack</source>
        <comment>the game&apos;s name</comment>
        <translation>Velquarro BlackJack</translation>
    </message>
    <message>
        <source>version %1</source>
        <comment>the game&apos;s version</comment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>An addicting BlackJack game which includes </source>
        <comment>first line</comment>
        <translation>Ein fesselndes BlackJack-Spiel mit </translation>
    </message>
    <message>
        <source>custom skins, card decks, and more.</source>
        <comment>second line</comment>
        <translation>eigenen Skins, Kartendecks und mehr.</translation>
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
        <translation>Genauigkeit: noch keine Entscheidung bewertet</translation>
    </message>
    <message>
        <source>Accuracy per %1 decisions (%2 in all)</source>
        <translation>Genauigkeit je %1 Entscheidungen (%2 insgesamt)</translation>
    </message>
    <message>
        <source>best plays</source>
        <translation>beste Züge</translation>
    </message>
    <message>
        <source>EV lost per decision</source>
        <translation>EV-Verlust je Entscheidung</translation>
    </message>
    <message>
        <source>blocks of decisions (the latest on the right)</source>
        <translation>Entscheidungsblöcke (die neuesten rechts)</translation>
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
        <translation>Genaue Chancen aus den Karten, die Sie sehen. Die verdeckte Karte der Bank zählt nicht mit: Sie gilt als eine der ungesehenen Karten.</translation>
    </message>
    <message>
        <source>Advice</source>
        <comment>the advice panel</comment>
        <translation>Ratschlag</translation>
    </message>
    <message>
        <source>Advice: expected result per $1 bet</source>
        <translation>Ratschlag: erwartetes Ergebnis je 1 $ Einsatz</translation>
    </message>
    <message>
        <source>If you hold, the dealer finishes on:</source>
        <translation>Wenn Sie stehen, endet die Bank bei:</translation>
    </message>
    <message>
        <source>%1: %2  (best)</source>
        <comment>a play, its expected result, the best of them</comment>
        <translation>%1: %2  (beste)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a play, then its expected result</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hit</source>
        <comment>the play: take a card</comment>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>the play: stand, take no more cards</comment>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Double Down</source>
        <comment>the play</comment>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>under 17 %1</source>
        <comment>the dealer&apos;s chance to end under 17</comment>
        <translation>unter 17 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a dealer&apos;s total, then its chance</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>bust %1</source>
        <comment>the dealer&apos;s chance to go over 21</comment>
        <translation>überkauft %1</translation>
    </message>
    <message>
        <source>Split</source>
        <comment>the play: split a pair</comment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Surrender</source>
        <comment>the play: give up half the bet</comment>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Even Money</source>
        <comment>the play: a blackjack paid 1 to 1 against the dealer&apos;s ace</comment>
        <translation>Even Money</translation>
    </message>
    <message>
        <source>Insurance</source>
        <comment>the side bet against the dealer&apos;s blackjack</comment>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>blackjack %1</source>
        <comment>the dealer&apos;s chance of a blackjack</comment>
        <translation>Blackjack %1</translation>
    </message>
</context>
<context>
    <name>TCardBackForm</name>
    <message>
        <source>Card Back Select</source>
        <translation>Kartenrücken wählen</translation>
    </message>
    <message>
        <source>Card back %1 of %2</source>
        <translation>Kartenrücken %1 von %2</translation>
    </message>
    <message>
        <source>%1: the arrows move, Enter takes it, Escape keeps the back</source>
        <comment>%1 is the card back</comment>
        <translation>%1: Pfeiltasten wechseln, Eingabe übernimmt, Escape behält den Rücken</translation>
    </message>
</context>
<context>
    <name>TCardDeckForm</name>
    <message>
        <source>Select a card deck</source>
        <translation>Kartendeck wählen</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Kartendecks</translation>
    </message>
    <message>
        <source>Up and Down pick a deck, Enter or Space takes it, Escape keeps the deck in use</source>
        <translation>Auf und Ab wählen ein Deck, Eingabe oder Leertaste übernimmt es, Escape behält das Deck</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Converting %1: %p%</source>
        <translation>%1 wird umgewandelt: %p %</translation>
    </message>
    <message>
        <source>Progress of the card theme&apos;s conversion</source>
        <translation>Fortschritt der Umwandlung des Kartenthemas</translation>
    </message>
</context>
<context>
    <name>TCardSpeedWindow</name>
    <message>
        <source>Card Speed Settings</source>
        <translation>Kartengeschwindigkeit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Card speed</source>
        <translation>Kartengeschwindigkeit</translation>
    </message>
    <message>
        <source>%1 is the slowest, %2 the fastest; Up and Down change it</source>
        <translation>%1 ist am langsamsten, %2 am schnellsten; Auf und Ab ändern sie</translation>
    </message>
    <message>
        <source>%1 = slowest, %2 = fastest</source>
        <translation>%1 = langsam, %2 = schnell</translation>
    </message>
</context>
<context>
    <name>TCashChart</name>
    <message>
        <source>Cash: no rounds played yet</source>
        <translation>Geld: noch keine Runde gespielt</translation>
    </message>
    <message numerus="yes">
        <source>Cash after each of the last %n rounds</source>
        <comment>the chart&apos;s title</comment>
        <translation>
            <numerusform>Geld nach der letzten Runde</numerusform>
            <numerusform>Geld nach jeder der letzten %n Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>red marks: bankruptcy</source>
        <translation>rote Marken: Pleite</translation>
    </message>
    <message>
        <source>$%1</source>
        <comment>the cash axis&apos; label</comment>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>last</source>
        <comment>the rounds axis: the latest round</comment>
        <translation>letzte</translation>
    </message>
    <message>
        <source>-%1</source>
        <comment>the rounds axis: so many rounds before the latest</comment>
        <translation>-%1</translation>
    </message>
    <message>
        <source>rounds (the latest on the right)</source>
        <translation>Runden (die letzte rechts)</translation>
    </message>
</context>
<context>
    <name>TDeckPathForm</name>
    <message>
        <source>CardTable Configuration.</source>
        <translation>Kartentisch einrichten</translation>
    </message>
    <message>
        <source>Enter the path of the Cardsets directory:</source>
        <translation>Pfad des Kartensatz-Ordners:</translation>
    </message>
    <message>
        <source>Eg: /home/you/Cardsets</source>
        <translation>z. B.: /home/du/Cardsets</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>THiScoresWindow</name>
    <message>
        <source>Hi Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message numerus="yes">
        <source>Top %n BlackJack Players</source>
        <comment>the title above the list</comment>
        <translation>
            <numerusform>Der beste BlackJack-Spieler</numerusform>
            <numerusform>Die %n besten BlackJack-Spieler</numerusform>
        </translation>
    </message>
    <message>
        <source>#</source>
        <comment>column: the rank</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column: the player&apos;s name</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cash</source>
        <comment>column: the result</comment>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, new</source>
        <comment>a rank the result has just entered</comment>
        <translation>%1, neu</translation>
    </message>
    <message>
        <source>Your %1 entered at rank %2.</source>
        <comment>%1 is the cash</comment>
        <translation>Ihre %1 $ kamen auf Platz %2.</translation>
    </message>
    <message numerus="yes">
        <source>Your %1 did not make the top %n.</source>
        <comment>%1 is the cash</comment>
        <translation>
            <numerusform>Ihre %1 $ schafften es nicht auf Platz 1.</numerusform>
            <numerusform>Ihre %1 $ schafften es nicht unter die besten %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <comment>the rule set the list is for</comment>
        <translation>Regeln: %1</translation>
    </message>
</context>
<context>
    <name>THowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <comment>window title</comment>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>The help text is missing from this build of the game.</source>
        <translation>Der Hilfetext fehlt in dieser Ausgabe des Spiels.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Geld: %1 $</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>menu</comment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <comment>menu command: deal a round</comment>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>Hi&amp;t</source>
        <comment>menu command: take a card</comment>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>H&amp;old</source>
        <comment>menu command: stand, take no more cards</comment>
        <translation>S&amp;tehen</translation>
    </message>
    <message>
        <source>Double Dow&amp;n</source>
        <comment>menu command</comment>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>menu</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Hi Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Advice</source>
        <translation>&amp;Ratschlag</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Hand &amp;Totals</source>
        <translation>&amp;Handwerte</translation>
    </message>
    <message>
        <source>Option&amp;s</source>
        <comment>menu</comment>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <source>&amp;Card Speed</source>
        <translation>&amp;Kartengeschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Game Graphics</source>
        <comment>menu</comment>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <source>Game &amp;Skin</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>Select &amp;Deck</source>
        <translation>&amp;Deck wählen</translation>
    </message>
    <message>
        <source>Deck &amp;Background</source>
        <comment>menu command: choose the card back</comment>
        <translation>Karten&amp;rücken</translation>
    </message>
    <message>
        <source>Background &amp;Color</source>
        <translation>&amp;Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Background &amp;Image</source>
        <translation>Hintergrund&amp;bild</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Voreinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Cheat</source>
        <comment>menu command: show the cards&apos; totals</comment>
        <translation>S&amp;chummeln</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>status bar</comment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>the sound switch</comment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <comment>button: deal a round</comment>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>Hi&amp;t Me</source>
        <comment>button: take a card</comment>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>Double Dow&amp;n</source>
        <comment>button</comment>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>H&amp;old</source>
        <comment>button: stand, take no more cards</comment>
        <translation>S&amp;tehen</translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation>Spielinformation</translation>
    </message>
    <message>
        <source>Cash:</source>
        <comment>caption before the cash figure</comment>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>$</source>
        <comment>the currency sign before the cash figure</comment>
        <translation>$</translation>
    </message>
    <message>
        <source>Bet</source>
        <comment>caption of the bet field</comment>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Between rounds: Up and Down, + and - move the bet by 5, Page Up and Page Down by 25</source>
        <translation>Zwischen den Runden: Auf und Ab, + und - ändern den Einsatz um 5, Bild auf und Bild ab um 25</translation>
    </message>
    <message>
        <source>Bank notes</source>
        <translation>Geldscheine</translation>
    </message>
    <message>
        <source>The picture beside the cash</source>
        <translation>Das Bild neben dem Geld</translation>
    </message>
    <message>
        <source>Ready to play!</source>
        <translation>Bereit zum Spiel!</translation>
    </message>
    <message>
        <source>Player wins</source>
        <translation>Spieler gewinnt</translation>
    </message>
    <message>
        <source>The player&apos;s picture</source>
        <translation>Das Bild des Spielers</translation>
    </message>
    <message>
        <source>Dealer wins</source>
        <translation>Bank gewinnt</translation>
    </message>
    <message>
        <source>The dealer&apos;s picture</source>
        <translation>Das Bild der Bank</translation>
    </message>
    <message>
        <source>Cheat Display</source>
        <translation>Schummelanzeige</translation>
    </message>
    <message>
        <source>Dealer:</source>
        <comment>cheat panel caption</comment>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Player:</source>
        <comment>cheat panel caption</comment>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Set color</source>
        <comment>title of the background colour dialog</comment>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg)</source>
        <translation>Bilder (*.bmp *.jpg *.jpeg)</translation>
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
        <translation>Skin öffnen</translation>
    </message>
    <message>
        <source>Compressed skin (*.skn)</source>
        <translation>Komprimierter Skin (*.skn)</translation>
    </message>
    <message>
        <source>Practice Mode: a practice bankroll; your game&apos;s cash waits</source>
        <translation>Übungsmodus: ein Übungsguthaben; Ihr Spielgeld wartet</translation>
    </message>
    <message>
        <source>Practice Mode off: your game&apos;s cash is back</source>
        <translation>Übungsmodus aus: Ihr Spielgeld ist zurück</translation>
    </message>
    <message>
        <source>No position to drill</source>
        <translation>Keine Stellung zum Üben</translation>
    </message>
    <message>
        <source>Practice Bankroll</source>
        <translation>Übungsguthaben</translation>
    </message>
    <message>
        <source>Even &amp;Money</source>
        <comment>button: a blackjack paid 1 to 1 at once</comment>
        <translation>Even &amp;Money</translation>
    </message>
    <message>
        <source>&amp;Insure</source>
        <comment>button: take insurance</comment>
        <translation>Ve&amp;rsichern</translation>
    </message>
    <message>
        <source>Take Even &amp;Money</source>
        <comment>menu command</comment>
        <translation>Even &amp;Money nehmen</translation>
    </message>
    <message>
        <source>Take &amp;Insurance</source>
        <comment>menu command</comment>
        <translation>Ver&amp;sicherung nehmen</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <comment>menu command: split a pair</comment>
        <translation>T&amp;eilen</translation>
    </message>
    <message>
        <source>Surrend&amp;er</source>
        <comment>menu command: give up half the bet</comment>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>De&amp;cline Insurance</source>
        <comment>menu command</comment>
        <translation>Versicherung ab&amp;lehnen</translation>
    </message>
    <message>
        <source>&amp;Practice Mode</source>
        <comment>menu command: the strategy trainer</comment>
        <translation>&amp;Übungsmodus</translation>
    </message>
    <message>
        <source>D&amp;rill</source>
        <comment>menu command: practise the positions missed most</comment>
        <translation>&amp;Drill</translation>
    </message>
    <message>
        <source>Table Si&amp;ze</source>
        <comment>menu: the window&apos;s size in per cent</comment>
        <translation>&amp;Tischgröße</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <comment>menu command: the casino rules</comment>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <comment>button: split a pair</comment>
        <translation>T&amp;eilen</translation>
    </message>
    <message>
        <source>Surrend&amp;er</source>
        <comment>button: give up half the bet</comment>
        <translation>Aufge&amp;ben</translation>
    </message>
    <message>
        <source>De&amp;cline</source>
        <comment>button: refuse insurance or even money</comment>
        <translation>Ab&amp;lehnen</translation>
    </message>
    <message>
        <source>Finding the closest calls to drill...</source>
        <translation>Die knappsten Entscheidungen zum Üben werden gesucht...</translation>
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
        <translation>Velquarro BlackJack: ein Fächer Karten auf grünem Filz</translation>
    </message>
    <message>
        <source>Enter your player name</source>
        <translation>Ihr Spielername</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>the name offered to a new player</comment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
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
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Rule set</source>
        <translation>Regelwerk</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Your own table: choose every option below</source>
        <translation>Ihr eigener Tisch: wählen Sie jede Option unten</translation>
    </message>
    <message>
        <source>House edge of %1: %2% of the bet</source>
        <translation>Hausvorteil von %1: %2 % des Einsatzes</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Decks</translation>
    </message>
    <message>
        <source>Cut card at %1% of the deck</source>
        <translation>Abhebekarte bei %1 % des Decks</translation>
    </message>
    <message>
        <source>Cut card at %1% of the shoe</source>
        <translation>Abhebekarte bei %1 % des Schuhs</translation>
    </message>
    <message>
        <source>Reshuffled when few cards are left</source>
        <translation>Neu gemischt, wenn wenige Karten übrig sind</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>The game&apos;s own</source>
        <translation>Die des Spiels</translation>
    </message>
    <message>
        <source>Stands on soft 17</source>
        <translation>Stehen bei Soft 17</translation>
    </message>
    <message>
        <source>Hits soft 17</source>
        <translation>Zieht bei Soft 17</translation>
    </message>
    <message>
        <source>Hole card</source>
        <translation>Verdeckte Karte</translation>
    </message>
    <message>
        <source>Dealer peeks</source>
        <translation>Bank schaut nach</translation>
    </message>
    <message>
        <source>No hole card</source>
        <translation>Keine verdeckte Karte</translation>
    </message>
    <message>
        <source>Blackjack pays</source>
        <translation>Blackjack zahlt</translation>
    </message>
    <message>
        <source>3 to 2</source>
        <translation>3 zu 2</translation>
    </message>
    <message>
        <source>6 to 5</source>
        <translation>6 zu 5</translation>
    </message>
    <message>
        <source>1 to 1</source>
        <translation>1 zu 1</translation>
    </message>
    <message>
        <source>Double down on</source>
        <translation>Verdoppeln bei</translation>
    </message>
    <message>
        <source>Any two cards</source>
        <translation>Zwei beliebigen Karten</translation>
    </message>
    <message>
        <source>9 to 11</source>
        <translation>9 bis 11</translation>
    </message>
    <message>
        <source>10 to 11</source>
        <translation>10 bis 11</translation>
    </message>
    <message>
        <source>Double after split</source>
        <translation>Verdoppeln nach Teilen</translation>
    </message>
    <message>
        <source>Split pairs</source>
        <translation>Paare teilen</translation>
    </message>
    <message>
        <source>No split</source>
        <translation>Kein Teilen</translation>
    </message>
    <message>
        <source>Up to %1 hands</source>
        <translation>Bis zu %1 Hände</translation>
    </message>
    <message>
        <source>Resplit aces</source>
        <translation>Asse erneut teilen</translation>
    </message>
    <message>
        <source>Hit split aces</source>
        <translation>Karte auf geteilte Asse</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Late surrender</source>
        <translation>Spätes Aufgeben</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>A change of rules starts a new game: your cash goes to the hi-score list first.</source>
        <translation>Neue Regeln beginnen ein neues Spiel: Ihr Geld kommt zuerst in die Bestenliste.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>%1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>rounds won</comment>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>rounds lost</comment>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Pushed</source>
        <comment>rounds tied, the bet returned</comment>
        <translation>Gleichstand</translation>
    </message>
    <message>
        <source>Blackjacks</source>
        <translation>Blackjacks</translation>
    </message>
    <message>
        <source>Busts</source>
        <comment>hands over 21</comment>
        <translation>Überkauft</translation>
    </message>
    <message>
        <source>Double downs</source>
        <translation>Verdoppelt</translation>
    </message>
    <message>
        <source>Double down net</source>
        <comment>money won or lost by doubling down</comment>
        <translation>Ergebnis beim Verdoppeln</translation>
    </message>
    <message>
        <source>Net result</source>
        <translation>Gesamtergebnis</translation>
    </message>
    <message>
        <source>Best cash</source>
        <translation>Höchster Stand</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Längste Gewinnserie</translation>
    </message>
    <message>
        <source>Best play when advised</source>
        <translation>Bester Zug laut Ratschlag</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>This game</source>
        <comment>column</comment>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>All time</source>
        <comment>column</comment>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Reset All-Time...</source>
        <translation>Gesamtwerte zurücksetzen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1, this game: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation>%1, dieses Spiel: %2</translation>
    </message>
    <message>
        <source>%1, all time: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation>%1, insgesamt: %2</translation>
    </message>
    <message>
        <source>Reset the all-time statistics and the cash chart? This cannot be undone.</source>
        <translation>Die Gesamtstatistik und den Geldverlauf zurücksetzen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>column: the figures of Practice Mode</comment>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Missed most</source>
        <comment>column: the positions played wrong most</comment>
        <translation>Am häufigsten verfehlt</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>column: how often a position was played wrong</comment>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Cost (bets)</source>
        <comment>column: what the wrong plays cost, in bets</comment>
        <translation>Kosten (Einsätze)</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <comment>the rule set the figures are for</comment>
        <translation>Regeln: %1</translation>
    </message>
    <message>
        <source>%1, practice: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation>%1, Übung: %2</translation>
    </message>
    <message>
        <source>No position missed yet</source>
        <translation>Noch keine Stellung verfehlt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a missed position&apos;s cell read aloud: its column, then the cell</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TUpDownArrows</name>
    <message>
        <source>Raise bet</source>
        <translation>Einsatz erhöhen</translation>
    </message>
    <message>
        <source>Lower bet</source>
        <translation>Einsatz senken</translation>
    </message>
</context>
</TS>
