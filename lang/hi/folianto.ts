<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="de">
<context>
    <name>Form1</name>
    <message>
        <source>Lade:</source>
        <extracomment>Shown while a new game is being set up (large red letters).</extracomment>
        <translation>ज़रा रुको…</translation>
    </message>
    <message>
        <source>Uberwache</source>
        <extracomment>Developer monitor (hidden from players): shows the monitor&apos;s panel.</extracomment>
        <translation>मॉनिटर</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <extracomment>Heading of the left page of the book overview: the books still to find.</extracomment>
        <translation>ढूँढो:</translation>
    </message>
    <message>
        <source>Gefunden:</source>
        <extracomment>Heading of the right page of the book overview: the books found.</extracomment>
        <translation>मिल गईं:</translation>
    </message>
    <message>
        <source>Aus</source>
        <extracomment>The power button of a search computer: switches it off.</extracomment>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Spielen</source>
        <extracomment>Main menu entry: starts a game.</extracomment>
        <translation>खेलो</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Main menu entry: ends the program.</extracomment>
        <translation>बंद करो</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Main menu entry: opens the help screen.</extracomment>
        <translation>मदद</translation>
    </message>
    <message>
        <source>Leicht</source>
        <extracomment>Difficulty: the reading rat is slow.</extracomment>
        <translation>आसान</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Difficulty: the reading rat runs at a middle pace.</extracomment>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Schwer</source>
        <extracomment>Difficulty: the reading rat is fast.</extracomment>
        <translation>मुश्किल</translation>
    </message>
    <message>
        <source>Lade..</source>
        <extracomment>Shown on the search computer&apos;s screen while its map is being drawn.</extracomment>
        <translation>लोडिंग…</translation>
    </message>
    <message>
        <source>Welches der Bücher soll ich suchen? Klicke es an.</source>
        <extracomment>The search computer asks which of the wanted books it shall look for; the books are shown below it as pictures.</extracomment>
        <translation>मैं कौन-सी किताब ढूँढूँ? उस पर क्लिक करो।</translation>
    </message>
    <message>
        <source>zurück</source>
        <extracomment>Link on the help screen: back to the main menu.
----------
Link at the foot of the help screen: back to the main menu.
----------
Settings: back to the main menu.</extracomment>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Ziel des Spieles</source>
        <extracomment>Help heading (not in view): the aim of the game.</extracomment>
        <translation>खेल का लक्ष्य</translation>
    </message>
    <message>
        <source>Das Ziel ist es, 12 bestimmte Bücher in der Bücherei zu finden, dies wird aber von Bücherwürmern und einer wild gewordenen Leseratte verhindert.</source>
        <extracomment>Help text (not in view): the aim of the game.</extracomment>
        <translation>लाइब्रेरी में 12 ख़ास किताबें ढूँढो! पर किताबी कीड़े और एक शरारती पढ़ाकू चूहा तुम्हें रोकने की कोशिश करते हैं।</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Help heading: how the game is controlled.</extracomment>
        <translation>कैसे खेलें</translation>
    </message>
    <message>
        <source>Man steuert Pello mit den Pfeiltasten durch die Bücherei.Drückt man zusätzlich Shift, fängt Pello an zu rennen.</source>
        <extracomment>Help text: the arrow keys walk the hero Pello; with Shift he runs.</extracomment>
        <translation>तीर वाले बटनों से पेलो को लाइब्रेरी में चलाओ। साथ में Shift भी दबाए रखो, तो पेलो दौड़ता है।</translation>
    </message>
    <message>
        <source>Dies ist Pello</source>
        <extracomment>Help text beside a picture of the hero.</extracomment>
        <translation>यह पेलो है।</translation>
    </message>
    <message>
        <source>Die Regale                                                                      Pello muss über die Regale laufen und gleichzeitig  Strg drücken, um zu gucken, ob sich eines der zu suchenden Bücher in ihnen befindet.</source>
        <extracomment>Help, the shelves: heading, then a new line, then the text. Ctrl on a shelf looks into it.</extracomment>
        <translation>अलमारियाँ
पेलो को किसी अलमारी के पास ले जाओ और Ctrl दबाओ। तब पता चलेगा कि उसमें कोई ख़ास किताब है या नहीं।</translation>
    </message>
    <message>
        <source>Die Leseratte                                                                   Die Leseratte will Pello die schon gesammelten Bücher klauen. Daher verfolgt sie Pello durch die ganze Bücherei. Deshalb muss Pello aufpassen, dass die Ratte ihn nicht erreicht.</source>
        <extracomment>Help, the reading rat: heading, then a new line, then the text.</extracomment>
        <translation>पढ़ाकू चूहा
पढ़ाकू चूहा पेलो की मिली हुई किताबें चुराना चाहता है। वह पूरी लाइब्रेरी में पेलो का पीछा करता है। ध्यान रखो, चूहा पेलो को पकड़ न पाए!</translation>
    </message>
    <message>
        <source>Die Bücherwürmer                                                                Die Bücherwürmer laufen in der Bücherei herum  und vertauschen die Bücher in den Regalen.</source>
        <extracomment>Help, the bookworms: heading, then a new line, then the text.</extracomment>
        <translation>किताबी कीड़े
किताबी कीड़े लाइब्रेरी में रेंगते फिरते हैं और अलमारियों की किताबें अदल-बदल देते हैं।</translation>
    </message>
    <message>
        <source>Die Suchcomputer                                                           Mit Hilfe der Suchcomputer kann man Bücher finden, man mit Pello darauf geht und Strg  drückt.                               Ist der Computerbildschirm schwarz ist der Computer aus.</source>
        <extracomment>Help, the search computers: heading, then a new line, then the text.</extracomment>
        <translation>खोज कंप्यूटर
खोज कंप्यूटर किताबें ढूँढने में मदद करता है: पेलो को उसके पास ले जाओ और Ctrl दबाओ।
अगर उसकी स्क्रीन काली है, तो कंप्यूटर बंद है।</translation>
    </message>
    <message>
        <source>Der Computer Chip                                                           Mit ihm kann man die Suchcomputer beliebig oft benutzen. Man hebt ihn mit der Strg-Taste auf.</source>
        <extracomment>Help, the computer chip: heading, then a new line, then the text.</extracomment>
        <translation>कंप्यूटर चिप
इस चिप से खोज कंप्यूटर जितनी बार चाहो, चलाओ। इसे उठाने के लिए Ctrl दबाओ।</translation>
    </message>
    <message>
        <source>Der Schraubenzieher                                                      Ohne ihn ist der Computer Chip nutzlos. Man hebt ihn mit der Strg-Taste auf</source>
        <extracomment>Help, the screwdriver: heading, then a new line, then the text.</extracomment>
        <translation>पेचकस
पेचकस के बिना कंप्यूटर चिप बेकार है। इसे उठाने के लिए Ctrl दबाओ।</translation>
    </message>
    <message>
        <source>Die Steuerleiste</source>
        <extracomment>Help heading: the bar at the bottom of the screen during play.</extracomment>
        <translation>नीचे की पट्टी</translation>
    </message>
    <message>
        <source>Sie ist am unterem Rand zu sehen und es gibt drei Bedienungsfelder.</source>
        <extracomment>Help text (one line): the control bar and its three controls.</extracomment>
        <translation>यह स्क्रीन पर सबसे नीचे है और इसमें तीन बटन हैं।</translation>
    </message>
    <message>
        <source>Das rote Buch</source>
        <extracomment>Help: the red book on the control bar.</extracomment>
        <translation>लाल किताब</translation>
    </message>
    <message>
        <source>Wenn man es anklickt, öffnet sich auf dem Bildschirm ein großes Buch, das alle noch zu suchenden und schon gefundenen Bücher anzeigt. Wenn man noch mal darauf klickt, schließt sich das Buch wieder </source>
        <extracomment>Help text: the red book opens the overview of wanted and found books.</extracomment>
        <translation>इस पर क्लिक करो, तो एक बड़ी किताब खुलती है। उसमें वे सारी किताबें दिखती हैं जो अभी ढूँढनी हैं और जो मिल चुकी हैं। फिर से क्लिक करो, तो किताब बंद हो जाती है।</translation>
    </message>
    <message>
        <source>Die Karte</source>
        <extracomment>Help: the small map on the control bar.</extracomment>
        <translation>नक़्शा</translation>
    </message>
    <message>
        <source>Wenn man darauf  klickt, öffnet sich eine Karte mit allen Bücherregalen der Bücherei. </source>
        <extracomment>Help text: the small map opens a map of all shelves.</extracomment>
        <translation>इस पर क्लिक करो, तो लाइब्रेरी की सारी अलमारियों का नक़्शा खुलता है।</translation>
    </message>
    <message>
        <source>Die Tür</source>
        <extracomment>Help: the door on the control bar.</extracomment>
        <translation>दरवाज़ा</translation>
    </message>
    <message>
        <source>Mit dieser Tür wird das aktuelle Spiel abgebrochen und man kommt zum Hauptmenü</source>
        <extracomment>Help text: the door ends the game and leads back to the main menu.</extracomment>
        <translation>दरवाज़ा खेल ख़त्म करके तुम्हें मुख्य मेनू पर वापस ले जाता है।</translation>
    </message>
    <message>
        <source>Auf der Steuerleiste kann man auch sehen ,ob man einen Schraubenzieher und/oder Computer Chip gefunden hat.</source>
        <extracomment>Help text: the control bar shows whether the screwdriver and the chip were found.</extracomment>
        <translation>नीचे की पट्टी पर यह भी दिखता है कि तुम्हें पेचकस और कंप्यूटर चिप मिले हैं या नहीं।</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>Main menu entry after a game: starts the next game.</extracomment>
        <translation>नया खेल</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <extracomment>Heading of the book overview once all twelve books are found (large letters).</extracomment>
        <translation>तुम्हारी जीत!</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <extracomment>Tooltip of the small gear on the menu&apos;s right page: opens the settings page for parents.
----------
Heading of the settings page for parents.</extracomment>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>Tooltip of the loudspeaker on the help screen: reads the help aloud (also the space bar).
----------
Settings: every text of the game is read aloud for children who cannot read yet (menu entries, book titles, the help).</extracomment>
        <translation>पढ़कर सुनाओ</translation>
    </message>
    <message>
        <source>Sprache</source>
        <extracomment>Settings: the language of the game.</extracomment>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <extracomment>Settings: heading of the three volumes.</extracomment>
        <translation>वॉल्यूम</translation>
    </message>
    <message>
        <source>Stimme</source>
        <extracomment>Settings: the volume of speech (the spoken words).</extracomment>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>Anhören</source>
        <extracomment>Settings: plays a sample at the chosen volume.</extracomment>
        <translation>सुनो</translation>
    </message>
    <message>
        <source>Geräusche</source>
        <extracomment>Settings: the volume of the noises and jingles.</extracomment>
        <translation>ध्वनियाँ</translation>
    </message>
    <message>
        <source>Musik</source>
        <extracomment>Settings: the volume of the title tune.</extracomment>
        <translation>संगीत</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <extracomment>Settings: the game covers the whole screen (else it plays in a window).</extracomment>
        <translation>पूरी स्क्रीन</translation>
    </message>
    <message>
        <source>gilt ab dem nächsten Start</source>
        <extracomment>Settings: small note under the full screen choice.</extracomment>
        <translation>खेल दोबारा खोलने पर</translation>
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
        <translation>लिया:%1  दिया:%2 नाम: कीड़ा %3</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Fehler beim Image öffnen</source>
        <translation>तस्वीर खोलने में गड़बड़ी</translation>
    </message>
    <message>
        <source>Fehler beim Image suchen</source>
        <translation>तस्वीर ढूँढने में गड़बड़ी</translation>
    </message>
    <message>
        <source>Fehler beim Panel suchen</source>
        <translation>पैनल ढूँढने में गड़बड़ी</translation>
    </message>
    <message>
        <source>Fehler beim Panel finden</source>
        <translation>पैनल नहीं मिला</translation>
    </message>
    <message>
        <source>Animation fehlt.</source>
        <translation>ऐनिमेशन ग़ायब है।</translation>
    </message>
    <message>
        <source>Ladenvorgang ist vehlgeschlagen</source>
        <translation>लोड नहीं हो सका</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>अनजानी गड़बड़ी</translation>
    </message>
    <message>
        <source>Ratte fehler 1</source>
        <translation>चूहे की गड़बड़ी 1</translation>
    </message>
    <message>
        <source>Ratte fehler 2</source>
        <translation>चूहे की गड़बड़ी 2</translation>
    </message>
    <message>
        <source>Ratte fehler 3</source>
        <translation>चूहे की गड़बड़ी 3</translation>
    </message>
    <message>
        <source>Ratte fehler 4</source>
        <translation>चूहे की गड़बड़ी 4</translation>
    </message>
    <message>
        <source>Ratten fehler 5</source>
        <translation>चूहे की गड़बड़ी 5</translation>
    </message>
    <message>
        <source>Steuerelement fehlt: %1</source>
        <translation>कंट्रोल ग़ायब: %1</translation>
    </message>
    <message>
        <source>Bilddatei fehlt: %1</source>
        <translation>तस्वीर की फ़ाइल ग़ायब: %1</translation>
    </message>
    <message>
        <source>Bilddatei unlesbar: %1</source>
        <translation>तस्वीर की फ़ाइल पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Bild %1 fehlt in der Bildliste</source>
        <translation>तस्वीर %1 स्प्राइट सूची में नहीं है</translation>
    </message>
</context>
</TS>
