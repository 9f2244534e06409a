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
</context>
<context>
    <name>ImportDeck</name>
    <message>
        <source>usage: %1 THEME [SIZE] [--into FOLDER]
       %1 --list</source>
        <comment>the command line; keep the words in capitals and the options</comment>
        <translation>Aufruf: %1 THEMA [GRÖSSE] [--into ORDNER]
        %1 --list</translation>
    </message>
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
