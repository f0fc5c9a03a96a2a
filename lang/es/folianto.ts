<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>Form1</name>
    <message>
        <source>Lade:</source>
        <extracomment>Shown while a new game is being set up (large red letters).</extracomment>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Uberwache</source>
        <extracomment>Developer monitor (hidden from players): shows the monitor&apos;s panel.</extracomment>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <extracomment>Heading of the left page of the book overview: the books still to find.</extracomment>
        <translation>Por buscar:</translation>
    </message>
    <message>
        <source>Gefunden:</source>
        <extracomment>Heading of the right page of the book overview: the books found.</extracomment>
        <translation>Encontrados:</translation>
    </message>
    <message>
        <source>Aus</source>
        <extracomment>The power button of a search computer: switches it off.</extracomment>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Spielen</source>
        <extracomment>Main menu entry: starts a game.</extracomment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Main menu entry: ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Main menu entry: opens the help screen.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Leicht</source>
        <extracomment>Difficulty: the reading rat is slow.</extracomment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Difficulty: the reading rat runs at a middle pace.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Schwer</source>
        <extracomment>Difficulty: the reading rat is fast.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Lade..</source>
        <extracomment>Shown on the search computer&apos;s screen while its map is being drawn.</extracomment>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Welches der Bücher soll ich suchen? Klicke es an.</source>
        <extracomment>The search computer asks which of the wanted books it shall look for; the books are shown below it as pictures.</extracomment>
        <translation>¿Qué libro tengo que buscar? Haz clic en él.</translation>
    </message>
    <message>
        <source>zurück</source>
        <extracomment>Link on the help screen: back to the main menu.
----------
Link at the foot of the help screen: back to the main menu.
----------
Settings: back to the main menu.</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Ziel des Spieles</source>
        <extracomment>Help heading (not in view): the aim of the game.</extracomment>
        <translation>El objetivo del juego</translation>
    </message>
    <message>
        <source>Das Ziel ist es, 12 bestimmte Bücher in der Bücherei zu finden, dies wird aber von Bücherwürmern und einer wild gewordenen Leseratte verhindert.</source>
        <extracomment>Help text (not in view): the aim of the game.</extracomment>
        <translation>¡Encuentra en la biblioteca los 12 libros que buscas! Pero los gusanos y una rata de biblioteca muy alocada intentan impedírtelo.</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Help heading: how the game is controlled.</extracomment>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Man steuert Pello mit den Pfeiltasten durch die Bücherei.Drückt man zusätzlich Shift, fängt Pello an zu rennen.</source>
        <extracomment>Help text: the arrow keys walk the hero Pello; with Shift he runs.</extracomment>
        <translation>Lleva a Pello por la biblioteca con las flechas. Si además pulsas Mayús, Pello corre.</translation>
    </message>
    <message>
        <source>Dies ist Pello</source>
        <extracomment>Help text beside a picture of the hero.</extracomment>
        <translation>Este es Pello.</translation>
    </message>
    <message>
        <source>Die Regale                                                                      Pello muss über die Regale laufen und gleichzeitig  Strg drücken, um zu gucken, ob sich eines der zu suchenden Bücher in ihnen befindet.</source>
        <extracomment>Help, the shelves: heading, then a new line, then the text. Ctrl on a shelf looks into it.</extracomment>
        <translation>Las estanterías
Lleva a Pello hasta una estantería y pulsa Ctrl para ver si tiene uno de los libros que buscas.</translation>
    </message>
    <message>
        <source>Die Leseratte                                                                   Die Leseratte will Pello die schon gesammelten Bücher klauen. Daher verfolgt sie Pello durch die ganze Bücherei. Deshalb muss Pello aufpassen, dass die Ratte ihn nicht erreicht.</source>
        <extracomment>Help, the reading rat: heading, then a new line, then the text.</extracomment>
        <translation>La rata de biblioteca
La rata quiere robarle a Pello los libros que ha encontrado. Lo persigue por toda la biblioteca, así que Pello no debe dejar que lo atrape.</translation>
    </message>
    <message>
        <source>Die Bücherwürmer                                                                Die Bücherwürmer laufen in der Bücherei herum  und vertauschen die Bücher in den Regalen.</source>
        <extracomment>Help, the bookworms: heading, then a new line, then the text.</extracomment>
        <translation>Los gusanos
Los gusanos se arrastran por la biblioteca y cambian de sitio los libros de las estanterías.</translation>
    </message>
    <message>
        <source>Die Suchcomputer                                                           Mit Hilfe der Suchcomputer kann man Bücher finden, man mit Pello darauf geht und Strg  drückt.                               Ist der Computerbildschirm schwarz ist der Computer aus.</source>
        <extracomment>Help, the search computers: heading, then a new line, then the text.</extracomment>
        <translation>Los ordenadores
Los ordenadores te ayudan a encontrar libros: lleva a Pello hasta uno y pulsa Ctrl.
Si la pantalla está negra, el ordenador está apagado.</translation>
    </message>
    <message>
        <source>Der Computer Chip                                                           Mit ihm kann man die Suchcomputer beliebig oft benutzen. Man hebt ihn mit der Strg-Taste auf.</source>
        <extracomment>Help, the computer chip: heading, then a new line, then the text.</extracomment>
        <translation>El chip
Con el chip puedes usar los ordenadores todas las veces que quieras. Pulsa Ctrl para recogerlo.</translation>
    </message>
    <message>
        <source>Der Schraubenzieher                                                      Ohne ihn ist der Computer Chip nutzlos. Man hebt ihn mit der Strg-Taste auf</source>
        <extracomment>Help, the screwdriver: heading, then a new line, then the text.</extracomment>
        <translation>El destornillador
Sin él, el chip no funciona. Pulsa Ctrl para recogerlo.</translation>
    </message>
    <message>
        <source>Die Steuerleiste</source>
        <extracomment>Help heading: the bar at the bottom of the screen during play.</extracomment>
        <translation>La barra de control</translation>
    </message>
    <message>
        <source>Sie ist am unterem Rand zu sehen und es gibt drei Bedienungsfelder.</source>
        <extracomment>Help text (one line): the control bar and its three controls.</extracomment>
        <translation>Está en la parte de abajo de la pantalla y tiene tres botones.</translation>
    </message>
    <message>
        <source>Das rote Buch</source>
        <extracomment>Help: the red book on the control bar.</extracomment>
        <translation>El libro rojo</translation>
    </message>
    <message>
        <source>Wenn man es anklickt, öffnet sich auf dem Bildschirm ein großes Buch, das alle noch zu suchenden und schon gefundenen Bücher anzeigt. Wenn man noch mal darauf klickt, schließt sich das Buch wieder </source>
        <extracomment>Help text: the red book opens the overview of wanted and found books.</extracomment>
        <translation>Haz clic en él y se abrirá un libro grande con todos los libros que aún tienes que buscar y los que ya has encontrado. Haz clic otra vez para cerrarlo.</translation>
    </message>
    <message>
        <source>Die Karte</source>
        <extracomment>Help: the small map on the control bar.</extracomment>
        <translation>El mapa</translation>
    </message>
    <message>
        <source>Wenn man darauf  klickt, öffnet sich eine Karte mit allen Bücherregalen der Bücherei. </source>
        <extracomment>Help text: the small map opens a map of all shelves.</extracomment>
        <translation>Haz clic en él y se abrirá un mapa con todas las estanterías de la biblioteca.</translation>
    </message>
    <message>
        <source>Die Tür</source>
        <extracomment>Help: the door on the control bar.</extracomment>
        <translation>La puerta</translation>
    </message>
    <message>
        <source>Mit dieser Tür wird das aktuelle Spiel abgebrochen und man kommt zum Hauptmenü</source>
        <extracomment>Help text: the door ends the game and leads back to the main menu.</extracomment>
        <translation>La puerta termina la partida y te lleva de vuelta al menú principal.</translation>
    </message>
    <message>
        <source>Auf der Steuerleiste kann man auch sehen ,ob man einen Schraubenzieher und/oder Computer Chip gefunden hat.</source>
        <extracomment>Help text: the control bar shows whether the screwdriver and the chip were found.</extracomment>
        <translation>La barra de control también te muestra si ya has encontrado el destornillador o el chip.</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>Main menu entry after a game: starts the next game.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <extracomment>Heading of the book overview once all twelve books are found (large letters).</extracomment>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <extracomment>Tooltip of the small gear on the menu&apos;s right page: opens the settings page for parents.
----------
Heading of the settings page for parents.</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>Tooltip of the loudspeaker on the help screen: reads the help aloud (also the space bar).
----------
Settings: every text of the game is read aloud for children who cannot read yet (menu entries, book titles, the help).</extracomment>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Sprache</source>
        <extracomment>Settings: the language of the game.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <extracomment>Settings: heading of the three volumes.</extracomment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Stimme</source>
        <extracomment>Settings: the volume of speech (the spoken words).</extracomment>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Anhören</source>
        <extracomment>Settings: plays a sample at the chosen volume.</extracomment>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Geräusche</source>
        <extracomment>Settings: the volume of the noises and jingles.</extracomment>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Musik</source>
        <extracomment>Settings: the volume of the title tune.</extracomment>
        <translation>Música</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <extracomment>Settings: the game covers the whole screen (else it plays in a window).</extracomment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>gilt ab dem nächsten Start</source>
        <extracomment>Settings: small note under the full screen choice.</extracomment>
        <translation>tras reiniciar</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction the language is written in: LTR (left to right) or RTL (right to left, as Arabic and Hebrew). Translate it as one of these two words only.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Nehme:%1  gebe:%2 Name: Wurm %3</source>
        <extracomment>Developer monitor&apos;s log of a bookworm&apos;s swap: %1 the book the worm now carries, %2 the book it left in the shelf, %3 the worm&apos;s number.</extracomment>
        <translation>Toma:%1  deja:%2 Nombre: Gusano %3</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Fehler beim Image öffnen</source>
        <translation>Error al abrir una imagen</translation>
    </message>
    <message>
        <source>Fehler beim Image suchen</source>
        <translation>Error al buscar una imagen</translation>
    </message>
    <message>
        <source>Fehler beim Panel suchen</source>
        <translation>Error al buscar un panel</translation>
    </message>
    <message>
        <source>Fehler beim Panel finden</source>
        <translation>Error al encontrar un panel</translation>
    </message>
    <message>
        <source>Animation fehlt.</source>
        <translation>Falta una animación.</translation>
    </message>
    <message>
        <source>Ladenvorgang ist vehlgeschlagen</source>
        <translation>No se ha podido cargar</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Ratte fehler 1</source>
        <translation>Error de la rata 1</translation>
    </message>
    <message>
        <source>Ratte fehler 2</source>
        <translation>Error de la rata 2</translation>
    </message>
    <message>
        <source>Ratte fehler 3</source>
        <translation>Error de la rata 3</translation>
    </message>
    <message>
        <source>Ratte fehler 4</source>
        <translation>Error de la rata 4</translation>
    </message>
    <message>
        <source>Ratten fehler 5</source>
        <translation>Error de la rata 5</translation>
    </message>
    <message>
        <source>Steuerelement fehlt: %1</source>
        <translation>Falta un control: %1</translation>
    </message>
    <message>
        <source>Bilddatei fehlt: %1</source>
        <translation>Falta el archivo de imagen: %1</translation>
    </message>
    <message>
        <source>Bilddatei unlesbar: %1</source>
        <translation>No se puede leer el archivo de imagen: %1</translation>
    </message>
    <message>
        <source>Bild %1 fehlt in der Bildliste</source>
        <translation>Falta la imagen %1 en la lista de imágenes</translation>
    </message>
</context>
</TS>
