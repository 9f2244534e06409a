<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardTable</name>
    <message>
        <source>Card table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shows %1</source>
        <comment>the dealer&apos;s face-up total, read aloud</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a hand&apos;s name, then its cards</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <comment>the dealer, then the face-up total</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a hand&apos;s name, then its total</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>face-down card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a card: its value, then its suit</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cardsets directory not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No CardBacks Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A skin needs a style sheet and pictures with plain file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skin is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skin could not be compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad settings: see .bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics file damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to use %1: it is a link, not a card-set folder of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid wave sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid skin file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot unpack the skin %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid table state: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved (is the disk full or the folder read-only?):%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card theme %1: refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card theme %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <comment>the files whose save failed</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoundText</name>
    <message>
        <source>Dealer</source>
        <comment>the dealer&apos;s hand, read aloud</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <comment>the player&apos;s hand, read aloud</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <comment>window title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Our Website!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of diamonds: visit our website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquarro BlackJack</source>
        <comment>the game&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1</source>
        <comment>the game&apos;s version</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An addicting BlackJack game which includes </source>
        <comment>first line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom skins, card decks, and more.</source>
        <comment>second line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAdvicePanel</name>
    <message>
        <source>%1%</source>
        <comment>a chance in per cent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact odds from the cards you can see. The dealer&apos;s face-down card is not used: it counts as one of the unseen cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advice</source>
        <comment>the advice panel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advice: expected result per $1 bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you hold, the dealer finishes on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2  (best)</source>
        <comment>a play, its expected result, the best of them</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a play, then its expected result</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit</source>
        <comment>the play: take a card</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>the play: stand, take no more cards</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Down</source>
        <comment>the play</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under 17 %1</source>
        <comment>the dealer&apos;s chance to end under 17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a dealer&apos;s total, then its chance</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bust %1</source>
        <comment>the dealer&apos;s chance to go over 21</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCardBackForm</name>
    <message>
        <source>Card Back Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card back %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the arrows move, Enter takes it, Escape keeps the back</source>
        <comment>%1 is the card back</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCardDeckForm</name>
    <message>
        <source>Select a card deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up and Down pick a deck, Enter or Space takes it, Escape keeps the deck in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCardSpeedWindow</name>
    <message>
        <source>Card Speed Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the slowest, %2 the fastest; Up and Down change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = slowest, %2 = fastest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCashChart</name>
    <message>
        <source>Cash: no rounds played yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cash after each of the last %n rounds</source>
        <comment>the chart&apos;s title</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>red marks: bankruptcy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$%1</source>
        <comment>the cash axis&apos; label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last</source>
        <comment>the rounds axis: the latest round</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-%1</source>
        <comment>the rounds axis: so many rounds before the latest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rounds (the latest on the right)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDeckPathForm</name>
    <message>
        <source>CardTable Configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the path of the Cardsets directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eg: /home/you/Cardsets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THiScoresWindow</name>
    <message>
        <source>Hi Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Top %n BlackJack Players</source>
        <comment>the title above the list</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>#</source>
        <comment>column: the rank</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column: the player&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash</source>
        <comment>column: the result</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, new</source>
        <comment>a rank the result has just entered</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 entered at rank %2.</source>
        <comment>%1 is the cash</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Your %1 did not make the top %n.</source>
        <comment>%1 is the cash</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>THowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <comment>window title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help text is missing from this build of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Velquarro BlackJack</source>
        <comment>the game&apos;s name, the main window&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash: $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <comment>menu command: deal a round</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi&amp;t</source>
        <comment>menu command: take a card</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;old</source>
        <comment>menu command: stand, take no more cards</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dow&amp;n</source>
        <comment>menu command</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hi Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Advice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand &amp;Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option&amp;s</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Card Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game Graphics</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game &amp;Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck &amp;Background</source>
        <comment>menu command: choose the card back</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background &amp;Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background &amp;Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cheat</source>
        <comment>menu command: show the cards&apos; totals</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>status bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>the sound switch</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <comment>button: deal a round</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi&amp;t Me</source>
        <comment>button: take a card</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dow&amp;n</source>
        <comment>button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;old</source>
        <comment>button: stand, take no more cards</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash:</source>
        <comment>caption before the cash figure</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <comment>the currency sign before the cash figure</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet</source>
        <comment>caption of the bet field</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between rounds: Up and Down, + and - move the bet by 5, Page Up and Page Down by 25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture beside the cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to play!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player&apos;s picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dealer&apos;s picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer:</source>
        <comment>cheat panel caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player:</source>
        <comment>cheat panel caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set color</source>
        <comment>title of the background colour dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed skin (*.skn)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlayerNameWindow</name>
    <message>
        <source>Velquarro BlackJack</source>
        <comment>the game&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquarro BlackJack: a fan of cards on green baize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your player name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <comment>the name offered to a new player</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message>
        <source>$%1</source>
        <comment>an amount of money</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <comment>best plays of the advised ones, in per cent</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <comment>rounds won</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>rounds lost</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pushed</source>
        <comment>rounds tied, the bet returned</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackjacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busts</source>
        <comment>hands over 21</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double downs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double down net</source>
        <comment>money won or lost by doubling down</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best play when advised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game</source>
        <comment>column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All time</source>
        <comment>column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All-Time...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, this game: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, all time: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the all-time statistics and the cash chart? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpDownArrows</name>
    <message>
        <source>Raise bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower bet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
