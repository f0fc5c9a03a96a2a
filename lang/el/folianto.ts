<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="de">
<context>
    <name>Form1</name>
    <message>
        <source>Lade:</source>
        <extracomment>Shown while a new game is being set up (large red letters).</extracomment>
        <translation>Φόρτωση…</translation>
    </message>
    <message>
        <source>Uberwache</source>
        <extracomment>Developer monitor (hidden from players): shows the monitor&apos;s panel.</extracomment>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <extracomment>Heading of the left page of the book overview: the books still to find.</extracomment>
        <translation>Να βρεις:</translation>
    </message>
    <message>
        <source>Gefunden:</source>
        <extracomment>Heading of the right page of the book overview: the books found.</extracomment>
        <translation>Βρήκες:</translation>
    </message>
    <message>
        <source>Aus</source>
        <extracomment>The power button of a search computer: switches it off.</extracomment>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Spielen</source>
        <extracomment>Main menu entry: starts a game.</extracomment>
        <translation>Παίξε</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Main menu entry: ends the program.</extracomment>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Main menu entry: opens the help screen.</extracomment>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Leicht</source>
        <extracomment>Difficulty: the reading rat is slow.</extracomment>
        <translation>Εύκολο</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Difficulty: the reading rat runs at a middle pace.</extracomment>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Schwer</source>
        <extracomment>Difficulty: the reading rat is fast.</extracomment>
        <translation>Δύσκολο</translation>
    </message>
    <message>
        <source>Lade..</source>
        <extracomment>Shown on the search computer&apos;s screen while its map is being drawn.</extracomment>
        <translation>Φόρτωση…</translation>
    </message>
    <message>
        <source>Welches der Bücher soll ich suchen? Klicke es an.</source>
        <extracomment>The search computer asks which of the wanted books it shall look for; the books are shown below it as pictures.</extracomment>
        <translation>Ποιο βιβλίο να ψάξω; Κάνε κλικ πάνω του.</translation>
    </message>
    <message>
        <source>zurück</source>
        <extracomment>Link on the help screen: back to the main menu.
----------
Link at the foot of the help screen: back to the main menu.
----------
Settings: back to the main menu.</extracomment>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Ziel des Spieles</source>
        <extracomment>Help heading (not in view): the aim of the game.</extracomment>
        <translation>Ο σκοπός του παιχνιδιού</translation>
    </message>
    <message>
        <source>Das Ziel ist es, 12 bestimmte Bücher in der Bücherei zu finden, dies wird aber von Bücherwürmern und einer wild gewordenen Leseratte verhindert.</source>
        <extracomment>Help text (not in view): the aim of the game.</extracomment>
        <translation>Βρες στη βιβλιοθήκη τα 12 βιβλία που ψάχνεις! Όμως τα βιβλιοσκούληκα κι ένας άγριος αρουραίος προσπαθούν να σε σταματήσουν.</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Help heading: how the game is controlled.</extracomment>
        <translation>Πώς παίζεις</translation>
    </message>
    <message>
        <source>Man steuert Pello mit den Pfeiltasten durch die Bücherei.Drückt man zusätzlich Shift, fängt Pello an zu rennen.</source>
        <extracomment>Help text: the arrow keys walk the hero Pello; with Shift he runs.</extracomment>
        <translation>Οδήγησε τον Πέλο μέσα στη βιβλιοθήκη με τα βελάκια. Κράτα πατημένο και το Shift, και ο Πέλο τρέχει!</translation>
    </message>
    <message>
        <source>Dies ist Pello</source>
        <extracomment>Help text beside a picture of the hero.</extracomment>
        <translation>Αυτός είναι ο Πέλο.</translation>
    </message>
    <message>
        <source>Die Regale                                                                      Pello muss über die Regale laufen und gleichzeitig  Strg drücken, um zu gucken, ob sich eines der zu suchenden Bücher in ihnen befindet.</source>
        <extracomment>Help, the shelves: heading, then a new line, then the text. Ctrl on a shelf looks into it.</extracomment>
        <translation>Τα ράφια
Πήγαινε τον Πέλο σε ένα ράφι και πάτα Ctrl, για να δεις αν έχει κάποιο από τα βιβλία που ψάχνεις.</translation>
    </message>
    <message>
        <source>Die Leseratte                                                                   Die Leseratte will Pello die schon gesammelten Bücher klauen. Daher verfolgt sie Pello durch die ganze Bücherei. Deshalb muss Pello aufpassen, dass die Ratte ihn nicht erreicht.</source>
        <extracomment>Help, the reading rat: heading, then a new line, then the text.</extracomment>
        <translation>Ο αρουραίος
Ο αρουραίος λατρεύει τα βιβλία και θέλει να κλέψει όσα έχει βρει ο Πέλο. Τον κυνηγάει σε όλη τη βιβλιοθήκη. Πρόσεχε να μην πιάσει τον Πέλο!</translation>
    </message>
    <message>
        <source>Die Bücherwürmer                                                                Die Bücherwürmer laufen in der Bücherei herum  und vertauschen die Bücher in den Regalen.</source>
        <extracomment>Help, the bookworms: heading, then a new line, then the text.</extracomment>
        <translation>Τα βιβλιοσκούληκα
Τα βιβλιοσκούληκα τριγυρνούν στη βιβλιοθήκη και ανακατεύουν τα βιβλία στα ράφια.</translation>
    </message>
    <message>
        <source>Die Suchcomputer                                                           Mit Hilfe der Suchcomputer kann man Bücher finden, man mit Pello darauf geht und Strg  drückt.                               Ist der Computerbildschirm schwarz ist der Computer aus.</source>
        <extracomment>Help, the search computers: heading, then a new line, then the text.</extracomment>
        <translation>Οι υπολογιστές
Ένας υπολογιστής σε βοηθάει να βρεις βιβλία: πήγαινε τον Πέλο σε αυτόν και πάτα Ctrl.
Αν η οθόνη του είναι μαύρη, ο υπολογιστής είναι κλειστός.</translation>
    </message>
    <message>
        <source>Der Computer Chip                                                           Mit ihm kann man die Suchcomputer beliebig oft benutzen. Man hebt ihn mit der Strg-Taste auf.</source>
        <extracomment>Help, the computer chip: heading, then a new line, then the text.</extracomment>
        <translation>Το τσιπ
Με το τσιπ μπορείς να χρησιμοποιείς τους υπολογιστές όσες φορές θέλεις. Πάτα Ctrl για να το πάρεις.</translation>
    </message>
    <message>
        <source>Der Schraubenzieher                                                      Ohne ihn ist der Computer Chip nutzlos. Man hebt ihn mit der Strg-Taste auf</source>
        <extracomment>Help, the screwdriver: heading, then a new line, then the text.</extracomment>
        <translation>Το κατσαβίδι
Χωρίς το κατσαβίδι, το τσιπ δεν δουλεύει. Πάτα Ctrl για να το πάρεις.</translation>
    </message>
    <message>
        <source>Die Steuerleiste</source>
        <extracomment>Help heading: the bar at the bottom of the screen during play.</extracomment>
        <translation>Η γραμμή ελέγχου</translation>
    </message>
    <message>
        <source>Sie ist am unterem Rand zu sehen und es gibt drei Bedienungsfelder.</source>
        <extracomment>Help text (one line): the control bar and its three controls.</extracomment>
        <translation>Βρίσκεται στο κάτω μέρος της οθόνης και έχει τρία κουμπιά.</translation>
    </message>
    <message>
        <source>Das rote Buch</source>
        <extracomment>Help: the red book on the control bar.</extracomment>
        <translation>Το κόκκινο βιβλίο</translation>
    </message>
    <message>
        <source>Wenn man es anklickt, öffnet sich auf dem Bildschirm ein großes Buch, das alle noch zu suchenden und schon gefundenen Bücher anzeigt. Wenn man noch mal darauf klickt, schließt sich das Buch wieder </source>
        <extracomment>Help text: the red book opens the overview of wanted and found books.</extracomment>
        <translation>Κάνε κλικ πάνω του και ανοίγει ένα μεγάλο βιβλίο με όλα τα βιβλία που μένουν να βρεις και όσα βρήκες ήδη. Κάνε ξανά κλικ για να κλείσει.</translation>
    </message>
    <message>
        <source>Die Karte</source>
        <extracomment>Help: the small map on the control bar.</extracomment>
        <translation>Ο χάρτης</translation>
    </message>
    <message>
        <source>Wenn man darauf  klickt, öffnet sich eine Karte mit allen Bücherregalen der Bücherei. </source>
        <extracomment>Help text: the small map opens a map of all shelves.</extracomment>
        <translation>Κάνε κλικ πάνω του και ανοίγει ένας χάρτης με όλα τα ράφια της βιβλιοθήκης.</translation>
    </message>
    <message>
        <source>Die Tür</source>
        <extracomment>Help: the door on the control bar.</extracomment>
        <translation>Η πόρτα</translation>
    </message>
    <message>
        <source>Mit dieser Tür wird das aktuelle Spiel abgebrochen und man kommt zum Hauptmenü</source>
        <extracomment>Help text: the door ends the game and leads back to the main menu.</extracomment>
        <translation>Η πόρτα τελειώνει το παιχνίδι και σε πηγαίνει πίσω στο κύριο μενού.</translation>
    </message>
    <message>
        <source>Auf der Steuerleiste kann man auch sehen ,ob man einen Schraubenzieher und/oder Computer Chip gefunden hat.</source>
        <extracomment>Help text: the control bar shows whether the screwdriver and the chip were found.</extracomment>
        <translation>Η γραμμή ελέγχου δείχνει επίσης αν βρήκες το κατσαβίδι ή το τσιπ.</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>Main menu entry after a game: starts the next game.</extracomment>
        <translation>Νέο παιχνίδι</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <extracomment>Heading of the book overview once all twelve books are found (large letters).</extracomment>
        <translation>Κέρδισες!</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <extracomment>Tooltip of the small gear on the menu&apos;s right page: opens the settings page for parents.
----------
Heading of the settings page for parents.</extracomment>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>Tooltip of the loudspeaker on the help screen: reads the help aloud (also the space bar).
----------
Settings: every text of the game is read aloud for children who cannot read yet (menu entries, book titles, the help).</extracomment>
        <translation>Διάβασέ μου</translation>
    </message>
    <message>
        <source>Sprache</source>
        <extracomment>Settings: the language of the game.</extracomment>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <extracomment>Settings: heading of the three volumes.</extracomment>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Stimme</source>
        <extracomment>Settings: the volume of speech (the spoken words).</extracomment>
        <translation>Φωνή</translation>
    </message>
    <message>
        <source>Anhören</source>
        <extracomment>Settings: plays a sample at the chosen volume.</extracomment>
        <translation>Άκουσε</translation>
    </message>
    <message>
        <source>Geräusche</source>
        <extracomment>Settings: the volume of the noises and jingles.</extracomment>
        <translation>Ήχοι</translation>
    </message>
    <message>
        <source>Musik</source>
        <extracomment>Settings: the volume of the title tune.</extracomment>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <extracomment>Settings: the game covers the whole screen (else it plays in a window).</extracomment>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>gilt ab dem nächsten Start</source>
        <extracomment>Settings: small note under the full screen choice.</extracomment>
        <translation>ισχύει από την επόμενη εκκίνηση</translation>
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
        <translation>Παίρνει:%1  δίνει:%2 Όνομα: Σκουλήκι %3</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Fehler beim Image öffnen</source>
        <translation>Σφάλμα στο άνοιγμα εικόνας</translation>
    </message>
    <message>
        <source>Fehler beim Image suchen</source>
        <translation>Σφάλμα στην αναζήτηση εικόνας</translation>
    </message>
    <message>
        <source>Fehler beim Panel suchen</source>
        <translation>Σφάλμα στην αναζήτηση πλαισίου</translation>
    </message>
    <message>
        <source>Fehler beim Panel finden</source>
        <translation>Σφάλμα: δεν βρέθηκε πλαίσιο</translation>
    </message>
    <message>
        <source>Animation fehlt.</source>
        <translation>Λείπει κινούμενη εικόνα.</translation>
    </message>
    <message>
        <source>Ladenvorgang ist vehlgeschlagen</source>
        <translation>Η φόρτωση απέτυχε</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>Ratte fehler 1</source>
        <translation>Σφάλμα αρουραίου 1</translation>
    </message>
    <message>
        <source>Ratte fehler 2</source>
        <translation>Σφάλμα αρουραίου 2</translation>
    </message>
    <message>
        <source>Ratte fehler 3</source>
        <translation>Σφάλμα αρουραίου 3</translation>
    </message>
    <message>
        <source>Ratte fehler 4</source>
        <translation>Σφάλμα αρουραίου 4</translation>
    </message>
    <message>
        <source>Ratten fehler 5</source>
        <translation>Σφάλμα αρουραίου 5</translation>
    </message>
    <message>
        <source>Steuerelement fehlt: %1</source>
        <translation>Λείπει στοιχείο ελέγχου: %1</translation>
    </message>
    <message>
        <source>Bilddatei fehlt: %1</source>
        <translation>Λείπει αρχείο εικόνας: %1</translation>
    </message>
    <message>
        <source>Bilddatei unlesbar: %1</source>
        <translation>Το αρχείο εικόνας δεν διαβάζεται: %1</translation>
    </message>
    <message>
        <source>Bild %1 fehlt in der Bildliste</source>
        <translation>Η εικόνα %1 λείπει από τη λίστα εικόνων</translation>
    </message>
</context>
</TS>
