<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>Form1</name>
    <message>
        <source>Lade:</source>
        <extracomment>Shown while a new game is being set up (large red letters).</extracomment>
        <translation>Un attimo…</translation>
    </message>
    <message>
        <source>Uberwache</source>
        <extracomment>Developer monitor (hidden from players): shows the monitor&apos;s panel.</extracomment>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <extracomment>Heading of the left page of the book overview: the books still to find.</extracomment>
        <translation>Da trovare:</translation>
    </message>
    <message>
        <source>Gefunden:</source>
        <extracomment>Heading of the right page of the book overview: the books found.</extracomment>
        <translation>Trovati:</translation>
    </message>
    <message>
        <source>Aus</source>
        <extracomment>The power button of a search computer: switches it off.</extracomment>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Spielen</source>
        <extracomment>Main menu entry: starts a game.</extracomment>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Main menu entry: ends the program.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Main menu entry: opens the help screen.</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Leicht</source>
        <extracomment>Difficulty: the reading rat is slow.</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Difficulty: the reading rat runs at a middle pace.</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Schwer</source>
        <extracomment>Difficulty: the reading rat is fast.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Lade..</source>
        <extracomment>Shown on the search computer&apos;s screen while its map is being drawn.</extracomment>
        <translation>Un attimo…</translation>
    </message>
    <message>
        <source>Welches der Bücher soll ich suchen? Klicke es an.</source>
        <extracomment>The search computer asks which of the wanted books it shall look for; the books are shown below it as pictures.</extracomment>
        <translation>Quale libro devo cercare? Cliccaci sopra.</translation>
    </message>
    <message>
        <source>zurück</source>
        <extracomment>Link on the help screen: back to the main menu.
----------
Link at the foot of the help screen: back to the main menu.
----------
Settings: back to the main menu.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Ziel des Spieles</source>
        <extracomment>Help heading (not in view): the aim of the game.</extracomment>
        <translation>Lo scopo del gioco</translation>
    </message>
    <message>
        <source>Das Ziel ist es, 12 bestimmte Bücher in der Bücherei zu finden, dies wird aber von Bücherwürmern und einer wild gewordenen Leseratte verhindert.</source>
        <extracomment>Help text (not in view): the aim of the game.</extracomment>
        <translation>Trova i 12 libri cercati! Ma i vermi dei libri e un topo di biblioteca scatenato cercano di fermarti.</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Help heading: how the game is controlled.</extracomment>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Man steuert Pello mit den Pfeiltasten durch die Bücherei.Drückt man zusätzlich Shift, fängt Pello an zu rennen.</source>
        <extracomment>Help text: the arrow keys walk the hero Pello; with Shift he runs.</extracomment>
        <translation>Guida Pello per la biblioteca con i tasti freccia. Tieni premuto anche Maiusc e Pello corre.</translation>
    </message>
    <message>
        <source>Dies ist Pello</source>
        <extracomment>Help text beside a picture of the hero.</extracomment>
        <translation>Questo è Pello.</translation>
    </message>
    <message>
        <source>Die Regale                                                                      Pello muss über die Regale laufen und gleichzeitig  Strg drücken, um zu gucken, ob sich eines der zu suchenden Bücher in ihnen befindet.</source>
        <extracomment>Help, the shelves: heading, then a new line, then the text. Ctrl on a shelf looks into it.</extracomment>
        <translation>Gli scaffali
Porta Pello a uno scaffale e premi Ctrl per vedere se c&apos;è uno dei libri cercati.</translation>
    </message>
    <message>
        <source>Die Leseratte                                                                   Die Leseratte will Pello die schon gesammelten Bücher klauen. Daher verfolgt sie Pello durch die ganze Bücherei. Deshalb muss Pello aufpassen, dass die Ratte ihn nicht erreicht.</source>
        <extracomment>Help, the reading rat: heading, then a new line, then the text.</extracomment>
        <translation>Il topo di biblioteca
Vuole rubare i libri che Pello ha trovato, e lo insegue per tutta la biblioteca. Pello non deve farsi prendere!</translation>
    </message>
    <message>
        <source>Die Bücherwürmer                                                                Die Bücherwürmer laufen in der Bücherei herum  und vertauschen die Bücher in den Regalen.</source>
        <extracomment>Help, the bookworms: heading, then a new line, then the text.</extracomment>
        <translation>I vermi dei libri
Strisciano per la biblioteca e scambiano di posto i libri sugli scaffali.</translation>
    </message>
    <message>
        <source>Die Suchcomputer                                                           Mit Hilfe der Suchcomputer kann man Bücher finden, man mit Pello darauf geht und Strg  drückt.                               Ist der Computerbildschirm schwarz ist der Computer aus.</source>
        <extracomment>Help, the search computers: heading, then a new line, then the text.</extracomment>
        <translation>I computer di ricerca
Ti aiutano a trovare i libri: porta Pello lì davanti e premi Ctrl.
Se lo schermo è nero, il computer è spento.</translation>
    </message>
    <message>
        <source>Der Computer Chip                                                           Mit ihm kann man die Suchcomputer beliebig oft benutzen. Man hebt ihn mit der Strg-Taste auf.</source>
        <extracomment>Help, the computer chip: heading, then a new line, then the text.</extracomment>
        <translation>Il chip del computer
Con il chip puoi usare i computer di ricerca quante volte vuoi. Premi Ctrl per prenderlo.</translation>
    </message>
    <message>
        <source>Der Schraubenzieher                                                      Ohne ihn ist der Computer Chip nutzlos. Man hebt ihn mit der Strg-Taste auf</source>
        <extracomment>Help, the screwdriver: heading, then a new line, then the text.</extracomment>
        <translation>Il cacciavite
Senza cacciavite il chip non funziona. Premi Ctrl per prenderlo.</translation>
    </message>
    <message>
        <source>Die Steuerleiste</source>
        <extracomment>Help heading: the bar at the bottom of the screen during play.</extracomment>
        <translation>La barra dei comandi</translation>
    </message>
    <message>
        <source>Sie ist am unterem Rand zu sehen und es gibt drei Bedienungsfelder.</source>
        <extracomment>Help text (one line): the control bar and its three controls.</extracomment>
        <translation>Sta in fondo allo schermo e ha tre pulsanti.</translation>
    </message>
    <message>
        <source>Das rote Buch</source>
        <extracomment>Help: the red book on the control bar.</extracomment>
        <translation>Il libro rosso</translation>
    </message>
    <message>
        <source>Wenn man es anklickt, öffnet sich auf dem Bildschirm ein großes Buch, das alle noch zu suchenden und schon gefundenen Bücher anzeigt. Wenn man noch mal darauf klickt, schließt sich das Buch wieder </source>
        <extracomment>Help text: the red book opens the overview of wanted and found books.</extracomment>
        <translation>Cliccaci sopra e si apre un grande libro con tutti i libri ancora da trovare e quelli già trovati. Clicca di nuovo per chiuderlo.</translation>
    </message>
    <message>
        <source>Die Karte</source>
        <extracomment>Help: the small map on the control bar.</extracomment>
        <translation>La mappa</translation>
    </message>
    <message>
        <source>Wenn man darauf  klickt, öffnet sich eine Karte mit allen Bücherregalen der Bücherei. </source>
        <extracomment>Help text: the small map opens a map of all shelves.</extracomment>
        <translation>Cliccaci sopra e si apre la mappa di tutti gli scaffali.</translation>
    </message>
    <message>
        <source>Die Tür</source>
        <extracomment>Help: the door on the control bar.</extracomment>
        <translation>La porta</translation>
    </message>
    <message>
        <source>Mit dieser Tür wird das aktuelle Spiel abgebrochen und man kommt zum Hauptmenü</source>
        <extracomment>Help text: the door ends the game and leads back to the main menu.</extracomment>
        <translation>La porta chiude la partita e ti riporta al menu principale.</translation>
    </message>
    <message>
        <source>Auf der Steuerleiste kann man auch sehen ,ob man einen Schraubenzieher und/oder Computer Chip gefunden hat.</source>
        <extracomment>Help text: the control bar shows whether the screwdriver and the chip were found.</extracomment>
        <translation>Sulla barra dei comandi vedi anche se hai trovato il cacciavite o il chip del computer.</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>Main menu entry after a game: starts the next game.</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <extracomment>Heading of the book overview once all twelve books are found (large letters).</extracomment>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <extracomment>Tooltip of the small gear on the menu&apos;s right page: opens the settings page for parents.
----------
Heading of the settings page for parents.</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>Tooltip of the loudspeaker on the help screen: reads the help aloud (also the space bar).
----------
Settings: every text of the game is read aloud for children who cannot read yet (menu entries, book titles, the help).</extracomment>
        <translation>Ad alta voce</translation>
    </message>
    <message>
        <source>Sprache</source>
        <extracomment>Settings: the language of the game.</extracomment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <extracomment>Settings: heading of the three volumes.</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Stimme</source>
        <extracomment>Settings: the volume of speech (the spoken words).</extracomment>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Anhören</source>
        <extracomment>Settings: plays a sample at the chosen volume.</extracomment>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Geräusche</source>
        <extracomment>Settings: the volume of the noises and jingles.</extracomment>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Musik</source>
        <extracomment>Settings: the volume of the title tune.</extracomment>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <extracomment>Settings: the game covers the whole screen (else it plays in a window).</extracomment>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>gilt ab dem nächsten Start</source>
        <extracomment>Settings: small note under the full screen choice.</extracomment>
        <translation>dal prossimo avvio</translation>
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
        <translation>Prende:%1  lascia:%2 Nome: Verme %3</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Fehler beim Image öffnen</source>
        <translation>Errore nell&apos;aprire un&apos;immagine</translation>
    </message>
    <message>
        <source>Fehler beim Image suchen</source>
        <translation>Errore nel cercare un&apos;immagine</translation>
    </message>
    <message>
        <source>Fehler beim Panel suchen</source>
        <translation>Errore nel cercare un pannello</translation>
    </message>
    <message>
        <source>Fehler beim Panel finden</source>
        <translation>Errore nel trovare un pannello</translation>
    </message>
    <message>
        <source>Animation fehlt.</source>
        <translation>Animazione mancante.</translation>
    </message>
    <message>
        <source>Ladenvorgang ist vehlgeschlagen</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Ratte fehler 1</source>
        <translation>Errore del topo 1</translation>
    </message>
    <message>
        <source>Ratte fehler 2</source>
        <translation>Errore del topo 2</translation>
    </message>
    <message>
        <source>Ratte fehler 3</source>
        <translation>Errore del topo 3</translation>
    </message>
    <message>
        <source>Ratte fehler 4</source>
        <translation>Errore del topo 4</translation>
    </message>
    <message>
        <source>Ratten fehler 5</source>
        <translation>Errore del topo 5</translation>
    </message>
    <message>
        <source>Steuerelement fehlt: %1</source>
        <translation>Controllo mancante: %1</translation>
    </message>
    <message>
        <source>Bilddatei fehlt: %1</source>
        <translation>File immagine mancante: %1</translation>
    </message>
    <message>
        <source>Bilddatei unlesbar: %1</source>
        <translation>File immagine illeggibile: %1</translation>
    </message>
    <message>
        <source>Bild %1 fehlt in der Bildliste</source>
        <translation>Immagine %1 mancante nell&apos;elenco degli sprite</translation>
    </message>
</context>
</TS>
