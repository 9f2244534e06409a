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
</context>
<context>
    <name>ImportDeck</name>
    <message>
        <source>usage: %1 THEME [SIZE] [--into FOLDER]
       %1 --list</source>
        <comment>the command line; keep the words in capitals and the options</comment>
        <translation>uso: %1 TEMA [TAMAÑO] [--into CARPETA]
     %1 --list</translation>
    </message>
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
