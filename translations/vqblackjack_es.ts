<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CardTable</name>
    <message>
        <source>Card table</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <source>shows %1</source>
        <comment>the dealer&apos;s face-up total, read aloud</comment>
        <translation>muestra %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a hand&apos;s name, then its cards</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <comment>the dealer, then the face-up total</comment>
        <translation>%1 muestra %2</translation>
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
        <translation>carta boca abajo</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>unknown card</source>
        <translation>carta desconocida</translation>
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
        <translation>No se encontró la carpeta de las barajas.</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Error inesperado.</translation>
    </message>
    <message>
        <source>No CardBacks Found.</source>
        <translation>No se encontraron reversos de carta.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>A skin needs a style sheet and pictures with plain file names</source>
        <translation>Un aspecto necesita una hoja de estilo e imágenes con nombres de archivo sencillos</translation>
    </message>
    <message>
        <source>The skin is too large</source>
        <translation>El aspecto es demasiado grande</translation>
    </message>
    <message>
        <source>The skin could not be compressed</source>
        <translation>No se pudo comprimir el aspecto</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>Bad settings: see .bad</source>
        <translation>Ajustes erróneos: ver .bad</translation>
    </message>
    <message>
        <source>Statistics file damaged</source>
        <translation>Archivo de estadísticas dañado</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to use %1: it is a link, not a card-set folder of the game</source>
        <translation>No se puede usar %1: es un enlace, no una carpeta de baraja del juego</translation>
    </message>
    <message>
        <source>Not a valid wave sound: %1</source>
        <translation>No es un sonido WAVE válido: %1</translation>
    </message>
    <message>
        <source>Not a valid skin file: %1</source>
        <translation>No es un archivo de aspecto válido: %1</translation>
    </message>
    <message>
        <source>Cannot unpack the skin %1</source>
        <translation>No se puede descomprimir el aspecto %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Error JPEG n.º %1</translation>
    </message>
    <message>
        <source>Invalid table state: %1</source>
        <translation>Estado de mesa no válido: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Not saved (is the disk full or the folder read-only?):%1</source>
        <translation>No guardado (¿el disco está lleno o la carpeta es de solo lectura?):%1</translation>
    </message>
    <message>
        <source>Card theme %1: refused</source>
        <translation>Tema de cartas %1: rechazado</translation>
    </message>
    <message>
        <source>Card theme %1</source>
        <translation>Tema de cartas %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <comment>the files whose save failed</comment>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>Unknown error while a window event was handled.</source>
        <translation>Error desconocido al atender un evento de ventana.</translation>
    </message>
    <message>
        <source>Unknown error while a window was attached.</source>
        <translation>Error desconocido al enlazar una ventana.</translation>
    </message>
    <message>
        <source>Decisions file damaged: not read</source>
        <translation>Archivo de decisiones dañado: no leído</translation>
    </message>
    <message>
        <source>Decisions file: damaged lines skipped: %1</source>
        <translation>Archivo de decisiones: líneas dañadas omitidas: %1</translation>
    </message>
</context>
<context>
    <name>ImportDeck</name>
    <message>
        <source>skipped: %1</source>
        <comment>a card theme left out, and why</comment>
        <translation>omitido: %1</translation>
    </message>
    <message>
        <source>%1: the size is a card width of 16 to 400 pixels</source>
        <translation>%1: el tamaño es un ancho de carta de 16 a 400 píxeles</translation>
    </message>
    <message>
        <source>%1: no card theme called %2; see --list</source>
        <translation>%1: no hay ningún tema de cartas llamado %2; vea --list</translation>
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
        <translation>uso: %1 TEMA [TAMAÑO] [--ratio R] [--progress] [--into CARPETA]
     %1 --list</translation>
    </message>
    <message>
        <source>%1: the pixel ratio is a number from %2 to %3</source>
        <comment>the command&apos;s name; the smallest and largest ratio</comment>
        <translation>%1: la proporción de píxeles es un número de %2 a %3</translation>
    </message>
</context>
<context>
    <name>RoundText</name>
    <message>
        <source>Dealer</source>
        <comment>the dealer&apos;s hand, read aloud</comment>
        <translation>Crupier</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the player&apos;s hand, read aloud</comment>
        <translation>Usted</translation>
    </message>
    <message>
        <source>Dealing...</source>
        <comment>status bar</comment>
        <translation>Repartiendo...</translation>
    </message>
    <message>
        <source>Reshuffling and dealing</source>
        <comment>status bar</comment>
        <translation>Barajando y repartiendo</translation>
    </message>
    <message>
        <source>Ready.</source>
        <comment>status bar: the player&apos;s turn</comment>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Place Your Bet</source>
        <comment>status bar</comment>
        <translation>Hagan su apuesta</translation>
    </message>
    <message>
        <source>Games Played: %1</source>
        <comment>status bar</comment>
        <translation>Partidas jugadas: %1</translation>
    </message>
    <message>
        <source>BLACKJACK!</source>
        <translation>¡BLACKJACK!</translation>
    </message>
    <message>
        <source>%1 Busted!</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>¡%1 se pasa!</translation>
    </message>
    <message>
        <source>Dealer Busted!</source>
        <translation>¡El crupier se pasa!</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>¡Gana %1!</translation>
    </message>
    <message>
        <source>Dealer wins!</source>
        <translation>¡Gana el crupier!</translation>
    </message>
    <message>
        <source>Push - No Wins!</source>
        <comment>a tie: the bet is returned</comment>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Last Hand: %1 won!</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>Última mano: ¡ganó %1!</translation>
    </message>
    <message>
        <source>Last Hand: Dealer won!</source>
        <translation>Última mano: ¡ganó el crupier!</translation>
    </message>
    <message>
        <source>Last Hand: Push at %1</source>
        <comment>a tie; %1 is both hands&apos; total</comment>
        <translation>Última mano: empate a %1</translation>
    </message>
    <message>
        <source>Blackjack!</source>
        <comment>spoken before the result</comment>
        <translation>¡Blackjack!</translation>
    </message>
    <message>
        <source>Dealer has blackjack.</source>
        <comment>spoken before the result</comment>
        <translation>El crupier tiene blackjack.</translation>
    </message>
    <message>
        <source>You bust.</source>
        <comment>spoken before the result</comment>
        <translation>Se pasa.</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <comment>spoken before the result</comment>
        <translation>El crupier se pasa.</translation>
    </message>
    <message>
        <source>You win $%1</source>
        <comment>spoken; %1 is the money won</comment>
        <translation>Gana %1 $</translation>
    </message>
    <message>
        <source>You lose $%1</source>
        <comment>spoken; %1 is the money lost</comment>
        <translation>Pierde %1 $</translation>
    </message>
    <message>
        <source>Push, no money changes hands</source>
        <comment>spoken</comment>
        <translation>Empate, nadie gana ni pierde dinero</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>spoken: what happened (%1), then the result (%2)</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bust %1</source>
        <comment>a hand over 21; %1 is its total</comment>
        <translation>Pasado %1</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <comment>a hand&apos;s total</comment>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>soft %1</source>
        <comment>a hand&apos;s total counting an ace as 11</comment>
        <translation>%1 blando</translation>
    </message>
    <message>
        <source>Dealer shows an ace</source>
        <translation>Crupier muestra un as</translation>
    </message>
    <message>
        <source>Dealer shows %1</source>
        <comment>%1 is the total of the dealer&apos;s face-up cards</comment>
        <translation>Crupier muestra %1</translation>
    </message>
    <message>
        <source>Dealer %1</source>
        <comment>%1 is the dealer&apos;s total: 17, soft 18, Blackjack, Bust 23</comment>
        <translation>Crupier %1</translation>
    </message>
    <message>
        <source>Out of money — your result goes to the hi-score list and a new game starts with $%1</source>
        <translation>Sin dinero: su resultado pasa a la lista de mejores puntuaciones y empieza una partida nueva con %1 $</translation>
    </message>
    <message>
        <source>Start a new game?</source>
        <translation>¿Empezar una partida nueva?</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>the line under the panel once a new game has started</comment>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Hand %1 of %2</source>
        <comment>a split hand read aloud: its number and the hands&apos; count</comment>
        <translation>Mano %1 de %2</translation>
    </message>
    <message>
        <source>%1 Surrendered</source>
        <comment>%1 is the player&apos;s name</comment>
        <translation>%1 se rinde</translation>
    </message>
    <message>
        <source>Even Money!</source>
        <comment>a blackjack paid 1 to 1 against the dealer&apos;s ace</comment>
        <translation>¡Pago igual!</translation>
    </message>
    <message>
        <source>Insurance pays.</source>
        <comment>spoken before the result</comment>
        <translation>El seguro paga.</translation>
    </message>
    <message>
        <source>Insurance lost.</source>
        <comment>spoken before the result</comment>
        <translation>Seguro perdido.</translation>
    </message>
    <message>
        <source>Even money.</source>
        <comment>spoken before the result: a blackjack paid 1 to 1</comment>
        <translation>Pago igual.</translation>
    </message>
    <message>
        <source>You surrender.</source>
        <comment>spoken before the result</comment>
        <translation>Se rinde.</translation>
    </message>
    <message>
        <source>Surrendered</source>
        <comment>a split hand given up, below it</comment>
        <translation>Rendida</translation>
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
        <translation>El crupier muestra un as. ¿Seguro?</translation>
    </message>
    <message>
        <source>Blackjack against an ace. Even money?</source>
        <comment>even money: the blackjack paid 1 to 1 at once instead of risking a push</comment>
        <translation>Blackjack contra un as. ¿Pago igual?</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Hit</source>
        <comment>the trainer: the play named</comment>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>the trainer: the play named</comment>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Double Down</source>
        <comment>the trainer: the play named</comment>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>Split</source>
        <comment>the trainer: the play named</comment>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Surrender</source>
        <comment>the trainer: the play named</comment>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Even money</source>
        <comment>the trainer: the play named</comment>
        <translation>Pago igual</translation>
    </message>
    <message>
        <source>hitting</source>
        <comment>the trainer: the play made</comment>
        <translation>pedir</translation>
    </message>
    <message>
        <source>standing</source>
        <comment>the trainer: the play made</comment>
        <translation>plantarse</translation>
    </message>
    <message>
        <source>doubling down</source>
        <comment>the trainer: the play made</comment>
        <translation>doblar</translation>
    </message>
    <message>
        <source>splitting</source>
        <comment>the trainer: the play made</comment>
        <translation>separar</translation>
    </message>
    <message>
        <source>surrendering</source>
        <comment>the trainer: the play made</comment>
        <translation>rendirse</translation>
    </message>
    <message>
        <source>taking even money</source>
        <comment>the trainer: the play made</comment>
        <translation>tomar el pago igual</translation>
    </message>
    <message>
        <source>%1 was the best play</source>
        <comment>the trainer&apos;s verdict; %1 is the play made, as &apos;hitting&apos;</comment>
        <translation>%1 era la mejor jugada</translation>
    </message>
    <message>
        <source>%1 was best: %2 cost $%3 on a $%4 bet</source>
        <comment>the trainer&apos;s verdict: the best play, the play made, what it cost, the bet</comment>
        <translation>%1 era lo mejor: %2 costó %3 $ con una apuesta de %4 $</translation>
    </message>
    <message>
        <source>%1 was best: %2 cost %3 of the bet</source>
        <comment>the trainer&apos;s verdict: the best play, the play made, what it cost in bets</comment>
        <translation>%1 era lo mejor: %2 costó %3 de la apuesta</translation>
    </message>
    <message>
        <source>This play is not judged</source>
        <comment>the trainer&apos;s line after a play it has no value for</comment>
        <translation>Esta jugada no se evalúa</translation>
    </message>
    <message>
        <source>an ace</source>
        <comment>the dealer&apos;s up card in a position</comment>
        <translation>un as</translation>
    </message>
    <message>
        <source>hard %1 against %2</source>
        <comment>a position: the player&apos;s total, the up card</comment>
        <translation>%1 duro contra %2</translation>
    </message>
    <message>
        <source>soft %1 against %2</source>
        <comment>a position: the player&apos;s total, the up card</comment>
        <translation>%1 blando contra %2</translation>
    </message>
    <message>
        <source>pair of aces against %1</source>
        <comment>a position: the up card</comment>
        <translation>pareja de ases contra %1</translation>
    </message>
    <message>
        <source>pair of %1s against %2</source>
        <comment>a position: a pair of 8s; the up card</comment>
        <translation>pareja de %1 contra %2</translation>
    </message>
    <message>
        <source>1 deck: %1 dealt, cut at %2</source>
        <comment>the deck below the stack: the share dealt, the cut card&apos;s place</comment>
        <translation>1 baraja: %1 repartido, corte al %2</translation>
    </message>
    <message numerus="yes">
        <source>%n decks: %1 dealt, cut at %2</source>
        <comment>the shoe below the stack: its decks, the share dealt, the cut card&apos;s place</comment>
        <translation>
            <numerusform>%n baraja: %1 repartido, corte al %2</numerusform>
            <numerusform>%n barajas: %1 repartido, corte al %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decks: %1 dealt</source>
        <comment>the shoe below the stack: its decks, the share dealt</comment>
        <translation>
            <numerusform>%n baraja: %1 repartido</numerusform>
            <numerusform>%n barajas: %1 repartido</numerusform>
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
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>declining</source>
        <comment>the trainer: the play made</comment>
        <translation>rechazar</translation>
    </message>
    <message>
        <source>Declining even money</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Rechazar el pago igual</translation>
    </message>
    <message>
        <source>Taking even money</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Tomar el pago igual</translation>
    </message>
    <message>
        <source>Declining insurance</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Rechazar el seguro</translation>
    </message>
    <message>
        <source>Taking insurance</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>Tomar el seguro</translation>
    </message>
    <message>
        <source>declining it</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>rechazarlo</translation>
    </message>
    <message>
        <source>taking it</source>
        <comment>the trainer: the answer to the insurance question</comment>
        <translation>tomarlo</translation>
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
        <translation>crupier propio</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>This game&apos;s own: one deck, its own dealer, no split, blackjack pays 3:2</source>
        <translation>Las reglas de este juego: una baraja, su propio crupier, sin separar, el blackjack paga 3:2</translation>
    </message>
    <message>
        <source>Six-deck shoe</source>
        <translation>Zapato de seis barajas</translation>
    </message>
    <message>
        <source>6 decks, dealer stands on soft 17, split to 4, late surrender, 3:2</source>
        <translation>6 barajas, el crupier se planta con 17 suave, separar hasta 4, rendición tardía, 3:2</translation>
    </message>
    <message>
        <source>Eight-deck H17</source>
        <translation>Ocho barajas H17</translation>
    </message>
    <message>
        <source>8 decks, dealer hits soft 17, split to 4, double after split, 3:2</source>
        <translation>8 barajas, el crupier pide con 17 suave, separar hasta 4, doblar tras separar, 3:2</translation>
    </message>
    <message>
        <source>Single deck 6:5</source>
        <translation>Una baraja 6:5</translation>
    </message>
    <message>
        <source>1 deck, dealer hits soft 17, split once, blackjack pays only 6:5</source>
        <translation>1 baraja, el crupier pide con 17 suave, separar una vez, el blackjack paga solo 6:5</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europeo</translation>
    </message>
    <message>
        <source>6 decks, no hole card, double on 9 to 11 only, split once, 3:2</source>
        <translation>6 barajas, sin carta oculta, doblar solo con 9 a 11, separar una vez, 3:2</translation>
    </message>
    <message>
        <source>1 deck</source>
        <comment>in a custom table&apos;s name</comment>
        <translation>1 baraja</translation>
    </message>
    <message numerus="yes">
        <source>%n decks</source>
        <comment>in a custom table&apos;s name</comment>
        <translation>
            <numerusform>%n baraja</numerusform>
            <numerusform>%n barajas</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3:%4)</source>
        <comment>custom rules: the decks, the dealer, the payout</comment>
        <translation>Personalizadas (%1, %2, %3:%4)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <comment>window title</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Visit Our Website!</source>
        <translation>¡Visite nuestra web!</translation>
    </message>
    <message>
        <source>Ace of diamonds: visit our website</source>
        <translation>As de diamantes: visitar nuestra web</translation>
    </message>
    <message>
        <source>Velquarro BlackJack</source>
        <comment>the game&apos;s name</comment>
        <translation>Velquarro BlackJack</translation>
    </message>
    <message>
        <source>version %1</source>
        <comment>the game&apos;s version</comment>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>An addicting BlackJack game which includes </source>
        <comment>first line</comment>
        <translation>Un adictivo juego de BlackJack con </translation>
    </message>
    <message>
        <source>custom skins, card decks, and more.</source>
        <comment>second line</comment>
        <translation>aspectos, barajas y mucho más.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TAccuracyChart</name>
    <message>
        <source>Accuracy: no decisions judged yet</source>
        <translation>Precisión: aún no hay decisiones evaluadas</translation>
    </message>
    <message>
        <source>Accuracy per %1 decisions (%2 in all)</source>
        <translation>Precisión por cada %1 decisiones (%2 en total)</translation>
    </message>
    <message>
        <source>best plays</source>
        <translation>mejores jugadas</translation>
    </message>
    <message>
        <source>EV lost per decision</source>
        <translation>VE perdido por decisión</translation>
    </message>
    <message>
        <source>blocks of decisions (the latest on the right)</source>
        <translation>bloques de decisiones (los últimos a la derecha)</translation>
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
        <translation>Probabilidades exactas según las cartas que ve. La carta boca abajo del crupier no se usa: cuenta como una de las cartas no vistas.</translation>
    </message>
    <message>
        <source>Advice</source>
        <comment>the advice panel</comment>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Advice: expected result per $1 bet</source>
        <translation>Consejo: resultado esperado por 1 $ apostado</translation>
    </message>
    <message>
        <source>If you hold, the dealer finishes on:</source>
        <translation>Si se planta, el crupier termina en:</translation>
    </message>
    <message>
        <source>%1: %2  (best)</source>
        <comment>a play, its expected result, the best of them</comment>
        <translation>%1: %2  (mejor)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a play, then its expected result</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hit</source>
        <comment>the play: take a card</comment>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>the play: stand, take no more cards</comment>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Double Down</source>
        <comment>the play</comment>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>under 17 %1</source>
        <comment>the dealer&apos;s chance to end under 17</comment>
        <translation>menos de 17 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a dealer&apos;s total, then its chance</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>bust %1</source>
        <comment>the dealer&apos;s chance to go over 21</comment>
        <translation>se pasa %1</translation>
    </message>
    <message>
        <source>Split</source>
        <comment>the play: split a pair</comment>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Surrender</source>
        <comment>the play: give up half the bet</comment>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Even Money</source>
        <comment>the play: a blackjack paid 1 to 1 against the dealer&apos;s ace</comment>
        <translation>Pago igual</translation>
    </message>
    <message>
        <source>Insurance</source>
        <comment>the side bet against the dealer&apos;s blackjack</comment>
        <translation>Seguro</translation>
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
        <translation>Elegir reverso</translation>
    </message>
    <message>
        <source>Card back %1 of %2</source>
        <translation>Reverso %1 de %2</translation>
    </message>
    <message>
        <source>%1: the arrows move, Enter takes it, Escape keeps the back</source>
        <comment>%1 is the card back</comment>
        <translation>%1: las flechas mueven, Intro lo elige, Escape conserva el reverso</translation>
    </message>
</context>
<context>
    <name>TCardDeckForm</name>
    <message>
        <source>Select a card deck</source>
        <translation>Elegir una baraja</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Barajas</translation>
    </message>
    <message>
        <source>Up and Down pick a deck, Enter or Space takes it, Escape keeps the deck in use</source>
        <translation>Arriba y Abajo eligen una baraja, Intro o Espacio la toma, Escape conserva la actual</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Converting %1: %p%</source>
        <translation>Convirtiendo %1: %p %</translation>
    </message>
    <message>
        <source>Progress of the card theme&apos;s conversion</source>
        <translation>Progreso de la conversión del tema de cartas</translation>
    </message>
</context>
<context>
    <name>TCardSpeedWindow</name>
    <message>
        <source>Card Speed Settings</source>
        <translation>Velocidad de las cartas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Card speed</source>
        <translation>Velocidad de las cartas</translation>
    </message>
    <message>
        <source>%1 is the slowest, %2 the fastest; Up and Down change it</source>
        <translation>%1 es la más lenta, %2 la más rápida; Arriba y Abajo la cambian</translation>
    </message>
    <message>
        <source>%1 = slowest, %2 = fastest</source>
        <translation>%1 = lenta, %2 = rápida</translation>
    </message>
</context>
<context>
    <name>TCashChart</name>
    <message>
        <source>Cash: no rounds played yet</source>
        <translation>Dinero: aún no se ha jugado</translation>
    </message>
    <message numerus="yes">
        <source>Cash after each of the last %n rounds</source>
        <comment>the chart&apos;s title</comment>
        <translation>
            <numerusform>Dinero tras la última ronda</numerusform>
            <numerusform>Dinero tras cada una de las últimas %n rondas</numerusform>
        </translation>
    </message>
    <message>
        <source>red marks: bankruptcy</source>
        <translation>marcas rojas: bancarrota</translation>
    </message>
    <message>
        <source>$%1</source>
        <comment>the cash axis&apos; label</comment>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>last</source>
        <comment>the rounds axis: the latest round</comment>
        <translation>última</translation>
    </message>
    <message>
        <source>-%1</source>
        <comment>the rounds axis: so many rounds before the latest</comment>
        <translation>-%1</translation>
    </message>
    <message>
        <source>rounds (the latest on the right)</source>
        <translation>rondas (la última a la derecha)</translation>
    </message>
</context>
<context>
    <name>TDeckPathForm</name>
    <message>
        <source>CardTable Configuration.</source>
        <translation>Configuración de la mesa</translation>
    </message>
    <message>
        <source>Enter the path of the Cardsets directory:</source>
        <translation>Ruta de la carpeta de barajas:</translation>
    </message>
    <message>
        <source>Eg: /home/you/Cardsets</source>
        <translation>Ej.: /home/usted/Cardsets</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>THiScoresWindow</name>
    <message>
        <source>Hi Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message numerus="yes">
        <source>Top %n BlackJack Players</source>
        <comment>the title above the list</comment>
        <translation>
            <numerusform>El mejor jugador de BlackJack</numerusform>
            <numerusform>Los %n mejores jugadores de BlackJack</numerusform>
        </translation>
    </message>
    <message>
        <source>#</source>
        <comment>column: the rank</comment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column: the player&apos;s name</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cash</source>
        <comment>column: the result</comment>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1, new</source>
        <comment>a rank the result has just entered</comment>
        <translation>%1, nuevo</translation>
    </message>
    <message>
        <source>Your %1 entered at rank %2.</source>
        <comment>%1 is the cash</comment>
        <translation>Sus %1 $ entran en el puesto %2.</translation>
    </message>
    <message numerus="yes">
        <source>Your %1 did not make the top %n.</source>
        <comment>%1 is the cash</comment>
        <translation>
            <numerusform>Sus %1 $ no entran en el primer puesto.</numerusform>
            <numerusform>Sus %1 $ no entran entre los %n mejores.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <comment>the rule set the list is for</comment>
        <translation>Reglas: %1</translation>
    </message>
</context>
<context>
    <name>THowToPlayWindow</name>
    <message>
        <source>How to Play</source>
        <comment>window title</comment>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>The help text is missing from this build of the game.</source>
        <translation>Falta el texto de ayuda en esta versión del juego.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Dinero: %1 $</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <comment>menu</comment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <comment>menu command: deal a round</comment>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source>Hi&amp;t</source>
        <comment>menu command: take a card</comment>
        <translation>&amp;Pedir</translation>
    </message>
    <message>
        <source>H&amp;old</source>
        <comment>menu command: stand, take no more cards</comment>
        <translation>Pl&amp;antarse</translation>
    </message>
    <message>
        <source>Double Dow&amp;n</source>
        <comment>menu command</comment>
        <translation>&amp;Doblar</translation>
    </message>
    <message>
        <source>New &amp;Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>menu</comment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Hi Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Advice</source>
        <translation>&amp;Consejos</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>Hand &amp;Totals</source>
        <translation>&amp;Totales de las manos</translation>
    </message>
    <message>
        <source>Option&amp;s</source>
        <comment>menu</comment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Card Speed</source>
        <translation>&amp;Velocidad de las cartas</translation>
    </message>
    <message>
        <source>&amp;Game Graphics</source>
        <comment>menu</comment>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>Game &amp;Skin</source>
        <translation>&amp;Aspecto</translation>
    </message>
    <message>
        <source>Select &amp;Deck</source>
        <translation>Elegir &amp;baraja</translation>
    </message>
    <message>
        <source>Deck &amp;Background</source>
        <comment>menu command: choose the card back</comment>
        <translation>&amp;Reverso de las cartas</translation>
    </message>
    <message>
        <source>Background &amp;Color</source>
        <translation>&amp;Color de fondo</translation>
    </message>
    <message>
        <source>Background &amp;Image</source>
        <translation>&amp;Imagen de fondo</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>Restablecer &amp;valores predeterminados</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;Cheat</source>
        <comment>menu command: show the cards&apos; totals</comment>
        <translation>&amp;Trampa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>status bar</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Sonido sí</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Sonido no</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>the sound switch</comment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <comment>button: deal a round</comment>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source>Hi&amp;t Me</source>
        <comment>button: take a card</comment>
        <translation>&amp;Pedir</translation>
    </message>
    <message>
        <source>Double Dow&amp;n</source>
        <comment>button</comment>
        <translation>&amp;Doblar</translation>
    </message>
    <message>
        <source>H&amp;old</source>
        <comment>button: stand, take no more cards</comment>
        <translation>Pl&amp;antarse</translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Cash:</source>
        <comment>caption before the cash figure</comment>
        <translation>Dinero:</translation>
    </message>
    <message>
        <source>$</source>
        <comment>the currency sign before the cash figure</comment>
        <translation>$</translation>
    </message>
    <message>
        <source>Bet</source>
        <comment>caption of the bet field</comment>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Between rounds: Up and Down, + and - move the bet by 5, Page Up and Page Down by 25</source>
        <translation>Entre rondas: Arriba y Abajo, + y - cambian la apuesta en 5, Re Pág y Av Pág en 25</translation>
    </message>
    <message>
        <source>Bank notes</source>
        <translation>Billetes</translation>
    </message>
    <message>
        <source>The picture beside the cash</source>
        <translation>La imagen junto al dinero</translation>
    </message>
    <message>
        <source>Ready to play!</source>
        <translation>¡Listo para jugar!</translation>
    </message>
    <message>
        <source>Player wins</source>
        <translation>Gana el jugador</translation>
    </message>
    <message>
        <source>The player&apos;s picture</source>
        <translation>La imagen del jugador</translation>
    </message>
    <message>
        <source>Dealer wins</source>
        <translation>Gana el crupier</translation>
    </message>
    <message>
        <source>The dealer&apos;s picture</source>
        <translation>La imagen del crupier</translation>
    </message>
    <message>
        <source>Cheat Display</source>
        <translation>Trampa</translation>
    </message>
    <message>
        <source>Dealer:</source>
        <comment>cheat panel caption</comment>
        <translation>Crupier:</translation>
    </message>
    <message>
        <source>Player:</source>
        <comment>cheat panel caption</comment>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Set color</source>
        <comment>title of the background colour dialog</comment>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg)</source>
        <translation>Imágenes (*.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *.jpeg)</source>
        <translation>JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Open skin</source>
        <translation>Abrir aspecto</translation>
    </message>
    <message>
        <source>Compressed skin (*.skn)</source>
        <translation>Aspecto comprimido (*.skn)</translation>
    </message>
    <message>
        <source>Practice Mode: a practice bankroll; your game&apos;s cash waits</source>
        <translation>Modo práctica: un fondo de práctica; su dinero espera</translation>
    </message>
    <message>
        <source>Practice Mode off: your game&apos;s cash is back</source>
        <translation>Modo práctica desactivado: su dinero ha vuelto</translation>
    </message>
    <message>
        <source>No position to drill</source>
        <translation>No hay posiciones para practicar</translation>
    </message>
    <message>
        <source>Practice Bankroll</source>
        <translation>Fondo de práctica</translation>
    </message>
    <message>
        <source>Even &amp;Money</source>
        <comment>button: a blackjack paid 1 to 1 at once</comment>
        <translation>Pago &amp;igual</translation>
    </message>
    <message>
        <source>&amp;Insure</source>
        <comment>button: take insurance</comment>
        <translation>Ase&amp;gurar</translation>
    </message>
    <message>
        <source>Take Even &amp;Money</source>
        <comment>menu command</comment>
        <translation>Tomar pago igua&amp;l</translation>
    </message>
    <message>
        <source>Take &amp;Insurance</source>
        <comment>menu command</comment>
        <translation>Tomar el se&amp;guro</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <comment>menu command: split a pair</comment>
        <translation>S&amp;eparar</translation>
    </message>
    <message>
        <source>Surrend&amp;er</source>
        <comment>menu command: give up half the bet</comment>
        <translation>Rend&amp;irse</translation>
    </message>
    <message>
        <source>De&amp;cline Insurance</source>
        <comment>menu command</comment>
        <translation>Re&amp;chazar el seguro</translation>
    </message>
    <message>
        <source>&amp;Practice Mode</source>
        <comment>menu command: the strategy trainer</comment>
        <translation>&amp;Modo práctica</translation>
    </message>
    <message>
        <source>D&amp;rill</source>
        <comment>menu command: practise the positions missed most</comment>
        <translation>E&amp;jercicio</translation>
    </message>
    <message>
        <source>Table Si&amp;ze</source>
        <comment>menu: the window&apos;s size in per cent</comment>
        <translation>Tamaño de la me&amp;sa</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <comment>menu command: the casino rules</comment>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <comment>button: split a pair</comment>
        <translation>&amp;Separar</translation>
    </message>
    <message>
        <source>Surrend&amp;er</source>
        <comment>button: give up half the bet</comment>
        <translation>R&amp;endirse</translation>
    </message>
    <message>
        <source>De&amp;cline</source>
        <comment>button: refuse insurance or even money</comment>
        <translation>Re&amp;chazar</translation>
    </message>
    <message>
        <source>Finding the closest calls to drill...</source>
        <translation>Buscando las decisiones más ajustadas para practicar...</translation>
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
        <translation>Velquarro BlackJack: un abanico de cartas sobre tapete verde</translation>
    </message>
    <message>
        <source>Enter your player name</source>
        <translation>Su nombre de jugador</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>the name offered to a new player</comment>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TRulesWindow</name>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Rule set</source>
        <translation>Conjunto de reglas</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizadas</translation>
    </message>
    <message>
        <source>Your own table: choose every option below</source>
        <translation>Su propia mesa: elija cada opción abajo</translation>
    </message>
    <message>
        <source>House edge of %1: %2% of the bet</source>
        <translation>Ventaja de la casa de %1: %2 % de la apuesta</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Barajas</translation>
    </message>
    <message>
        <source>Cut card at %1% of the deck</source>
        <translation>Carta de corte al %1 % de la baraja</translation>
    </message>
    <message>
        <source>Cut card at %1% of the shoe</source>
        <translation>Carta de corte al %1 % del zapato</translation>
    </message>
    <message>
        <source>Reshuffled when few cards are left</source>
        <translation>Se baraja cuando quedan pocas cartas</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Crupier</translation>
    </message>
    <message>
        <source>The game&apos;s own</source>
        <translation>El del juego</translation>
    </message>
    <message>
        <source>Stands on soft 17</source>
        <translation>Se planta con 17 suave</translation>
    </message>
    <message>
        <source>Hits soft 17</source>
        <translation>Pide con 17 suave</translation>
    </message>
    <message>
        <source>Hole card</source>
        <translation>Carta oculta</translation>
    </message>
    <message>
        <source>Dealer peeks</source>
        <translation>El crupier mira</translation>
    </message>
    <message>
        <source>No hole card</source>
        <translation>Sin carta oculta</translation>
    </message>
    <message>
        <source>Blackjack pays</source>
        <translation>El blackjack paga</translation>
    </message>
    <message>
        <source>3 to 2</source>
        <translation>3 a 2</translation>
    </message>
    <message>
        <source>6 to 5</source>
        <translation>6 a 5</translation>
    </message>
    <message>
        <source>1 to 1</source>
        <translation>1 a 1</translation>
    </message>
    <message>
        <source>Double down on</source>
        <translation>Doblar con</translation>
    </message>
    <message>
        <source>Any two cards</source>
        <translation>Dos cartas cualesquiera</translation>
    </message>
    <message>
        <source>9 to 11</source>
        <translation>9 a 11</translation>
    </message>
    <message>
        <source>10 to 11</source>
        <translation>10 a 11</translation>
    </message>
    <message>
        <source>Double after split</source>
        <translation>Doblar tras separar</translation>
    </message>
    <message>
        <source>Split pairs</source>
        <translation>Separar parejas</translation>
    </message>
    <message>
        <source>No split</source>
        <translation>Sin separar</translation>
    </message>
    <message>
        <source>Up to %1 hands</source>
        <translation>Hasta %1 manos</translation>
    </message>
    <message>
        <source>Resplit aces</source>
        <translation>Volver a separar ases</translation>
    </message>
    <message>
        <source>Hit split aces</source>
        <translation>Pedir con ases separados</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Late surrender</source>
        <translation>Rendición tardía</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>A change of rules starts a new game: your cash goes to the hi-score list first.</source>
        <translation>Un cambio de reglas empieza una partida nueva: su dinero pasa antes a las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>%1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Rondas jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>rounds won</comment>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>rounds lost</comment>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Pushed</source>
        <comment>rounds tied, the bet returned</comment>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Blackjacks</source>
        <translation>Blackjacks</translation>
    </message>
    <message>
        <source>Busts</source>
        <comment>hands over 21</comment>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>Double downs</source>
        <translation>Dobladas</translation>
    </message>
    <message>
        <source>Double down net</source>
        <comment>money won or lost by doubling down</comment>
        <translation>Saldo al doblar</translation>
    </message>
    <message>
        <source>Net result</source>
        <translation>Resultado neto</translation>
    </message>
    <message>
        <source>Best cash</source>
        <translation>Mejor saldo</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Racha ganadora más larga</translation>
    </message>
    <message>
        <source>Best play when advised</source>
        <translation>Mejor jugada aconsejada</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>This game</source>
        <comment>column</comment>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>All time</source>
        <comment>column</comment>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Reset All-Time...</source>
        <translation>Borrar el histórico...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1, this game: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation>%1, esta partida: %2</translation>
    </message>
    <message>
        <source>%1, all time: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation>%1, histórico: %2</translation>
    </message>
    <message>
        <source>Reset the all-time statistics and the cash chart? This cannot be undone.</source>
        <translation>¿Borrar las estadísticas históricas y el gráfico del dinero? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>column: the figures of Practice Mode</comment>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Missed most</source>
        <comment>column: the positions played wrong most</comment>
        <translation>Más falladas</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>column: how often a position was played wrong</comment>
        <translation>Veces</translation>
    </message>
    <message>
        <source>Cost (bets)</source>
        <comment>column: what the wrong plays cost, in bets</comment>
        <translation>Coste (apuestas)</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <comment>the rule set the figures are for</comment>
        <translation>Reglas: %1</translation>
    </message>
    <message>
        <source>%1, practice: %2</source>
        <comment>a figure read aloud: its row, then the figure</comment>
        <translation>%1, práctica: %2</translation>
    </message>
    <message>
        <source>No position missed yet</source>
        <translation>Aún ninguna posición fallada</translation>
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
        <translation>Subir la apuesta</translation>
    </message>
    <message>
        <source>Lower bet</source>
        <translation>Bajar la apuesta</translation>
    </message>
</context>
</TS>
