<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="de">
<context>
    <name>Form1</name>
    <message>
        <source>Lade:</source>
        <extracomment>Shown while a new game is being set up (large red letters).</extracomment>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Uberwache</source>
        <extracomment>Developer monitor (hidden from players): shows the monitor&apos;s panel.</extracomment>
        <translation>المراقبة</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <extracomment>Heading of the left page of the book overview: the books still to find.</extracomment>
        <translation>ابحث عن:</translation>
    </message>
    <message>
        <source>Gefunden:</source>
        <extracomment>Heading of the right page of the book overview: the books found.</extracomment>
        <translation>وجدت:</translation>
    </message>
    <message>
        <source>Aus</source>
        <extracomment>The power button of a search computer: switches it off.</extracomment>
        <translation>إطفاء</translation>
    </message>
    <message>
        <source>Spielen</source>
        <extracomment>Main menu entry: starts a game.</extracomment>
        <translation>العب</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Main menu entry: ends the program.</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Main menu entry: opens the help screen.</extracomment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Leicht</source>
        <extracomment>Difficulty: the reading rat is slow.</extracomment>
        <translation>سهل</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Difficulty: the reading rat runs at a middle pace.</extracomment>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Schwer</source>
        <extracomment>Difficulty: the reading rat is fast.</extracomment>
        <translation>صعب</translation>
    </message>
    <message>
        <source>Lade..</source>
        <extracomment>Shown on the search computer&apos;s screen while its map is being drawn.</extracomment>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Welches der Bücher soll ich suchen? Klicke es an.</source>
        <extracomment>The search computer asks which of the wanted books it shall look for; the books are shown below it as pictures.</extracomment>
        <translation>عَنْ أَيِّ كِتَابٍ أَبْحَثُ؟ انْقُرْ عَلَيْهِ.</translation>
    </message>
    <message>
        <source>zurück</source>
        <extracomment>Link on the help screen: back to the main menu.
----------
Link at the foot of the help screen: back to the main menu.
----------
Settings: back to the main menu.</extracomment>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Ziel des Spieles</source>
        <extracomment>Help heading (not in view): the aim of the game.</extracomment>
        <translation>هدف اللعبة</translation>
    </message>
    <message>
        <source>Das Ziel ist es, 12 bestimmte Bücher in der Bücherei zu finden, dies wird aber von Bücherwürmern und einer wild gewordenen Leseratte verhindert.</source>
        <extracomment>Help text (not in view): the aim of the game.</extracomment>
        <translation>ابْحَثْ فِي الْمَكْتَبَةِ عَنِ اثْنَيْ عَشَرَ كِتَابًا مَطْلُوبًا! لَكِنَّ دِيدَانَ الْكُتُبِ وَجُرَذًا قَارِئًا مُشَاغِبًا يُحَاوِلُونَ أَنْ يَمْنَعُوكَ.</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Help heading: how the game is controlled.</extracomment>
        <translation>كيف تلعب</translation>
    </message>
    <message>
        <source>Man steuert Pello mit den Pfeiltasten durch die Bücherei.Drückt man zusätzlich Shift, fängt Pello an zu rennen.</source>
        <extracomment>Help text: the arrow keys walk the hero Pello; with Shift he runs.</extracomment>
        <translation>حَرِّكْ بيلو فِي الْمَكْتَبَةِ بِمَفَاتِيحِ الْأَسْهُمِ. وَإِذَا ضَغَطْتَ مَعَهَا عَلَى مِفْتَاحِ Shift، يَرْكُضُ بيلو.</translation>
    </message>
    <message>
        <source>Dies ist Pello</source>
        <extracomment>Help text beside a picture of the hero.</extracomment>
        <translation>هَذَا بيلو.</translation>
    </message>
    <message>
        <source>Die Regale                                                                      Pello muss über die Regale laufen und gleichzeitig  Strg drücken, um zu gucken, ob sich eines der zu suchenden Bücher in ihnen befindet.</source>
        <extracomment>Help, the shelves: heading, then a new line, then the text. Ctrl on a shelf looks into it.</extracomment>
        <translation>الرفوف
حَرِّكْ بيلو إِلَى رَفٍّ، وَاضْغَطْ عَلَى مِفْتَاحِ Ctrl لِتَرَى هَلْ فِيهِ كِتَابٌ مِنَ الْكُتُبِ الْمَطْلُوبَةِ.</translation>
    </message>
    <message>
        <source>Die Leseratte                                                                   Die Leseratte will Pello die schon gesammelten Bücher klauen. Daher verfolgt sie Pello durch die ganze Bücherei. Deshalb muss Pello aufpassen, dass die Ratte ihn nicht erreicht.</source>
        <extracomment>Help, the reading rat: heading, then a new line, then the text.</extracomment>
        <translation>الجرذ القارئ
يُرِيدُ الْجُرَذُ الْقَارِئُ أَنْ يَسْرِقَ الْكُتُبَ الَّتِي وَجَدَهَا بيلو، فَيُطَارِدُهُ فِي كُلِّ مَكَانٍ فِي الْمَكْتَبَةِ. لِذَلِكَ يَجِبُ أَنْ يَنْتَبِهَ بيلو، حَتَّى لَا يُمْسِكَ بِهِ الْجُرَذُ.</translation>
    </message>
    <message>
        <source>Die Bücherwürmer                                                                Die Bücherwürmer laufen in der Bücherei herum  und vertauschen die Bücher in den Regalen.</source>
        <extracomment>Help, the bookworms: heading, then a new line, then the text.</extracomment>
        <translation>ديدان الكتب
تَزْحَفُ دِيدَانُ الْكُتُبِ فِي الْمَكْتَبَةِ، وَتُبَدِّلُ الْكُتُبَ بَيْنَ الرُّفُوفِ.</translation>
    </message>
    <message>
        <source>Die Suchcomputer                                                           Mit Hilfe der Suchcomputer kann man Bücher finden, man mit Pello darauf geht und Strg  drückt.                               Ist der Computerbildschirm schwarz ist der Computer aus.</source>
        <extracomment>Help, the search computers: heading, then a new line, then the text.</extracomment>
        <translation>حواسيب البحث
حَاسُوبُ الْبَحْثِ يُسَاعِدُكَ فِي إِيجَادِ الْكُتُبِ: حَرِّكْ بيلو إِلَيْهِ، وَاضْغَطْ عَلَى مِفْتَاحِ Ctrl.
إِذَا كَانَتْ شَاشَتُهُ سَوْدَاءَ، فَالْحَاسُوبُ مُطْفَأٌ.</translation>
    </message>
    <message>
        <source>Der Computer Chip                                                           Mit ihm kann man die Suchcomputer beliebig oft benutzen. Man hebt ihn mit der Strg-Taste auf.</source>
        <extracomment>Help, the computer chip: heading, then a new line, then the text.</extracomment>
        <translation>رقاقة الحاسوب
بِهَا تَسْتَطِيعُ أَنْ تَسْتَعْمِلَ حَوَاسِيبَ الْبَحْثِ كُلَّمَا أَرَدْتَ. اضْغَطْ عَلَى مِفْتَاحِ Ctrl لِتَأْخُذَهَا.</translation>
    </message>
    <message>
        <source>Der Schraubenzieher                                                      Ohne ihn ist der Computer Chip nutzlos. Man hebt ihn mit der Strg-Taste auf</source>
        <extracomment>Help, the screwdriver: heading, then a new line, then the text.</extracomment>
        <translation>المفك
مِنْ دُونِهِ لَا تَنْفَعُ رُقَاقَةُ الْحَاسُوبِ. اضْغَطْ عَلَى مِفْتَاحِ Ctrl لِتَأْخُذَهُ.</translation>
    </message>
    <message>
        <source>Die Steuerleiste</source>
        <extracomment>Help heading: the bar at the bottom of the screen during play.</extracomment>
        <translation>شريط التحكم</translation>
    </message>
    <message>
        <source>Sie ist am unterem Rand zu sehen und es gibt drei Bedienungsfelder.</source>
        <extracomment>Help text (one line): the control bar and its three controls.</extracomment>
        <translation>تَرَاهُ فِي أَسْفَلِ الشَّاشَةِ، وَفِيهِ ثَلَاثَةُ أَزْرَارٍ.</translation>
    </message>
    <message>
        <source>Das rote Buch</source>
        <extracomment>Help: the red book on the control bar.</extracomment>
        <translation>الكتاب الأحمر</translation>
    </message>
    <message>
        <source>Wenn man es anklickt, öffnet sich auf dem Bildschirm ein großes Buch, das alle noch zu suchenden und schon gefundenen Bücher anzeigt. Wenn man noch mal darauf klickt, schließt sich das Buch wieder </source>
        <extracomment>Help text: the red book opens the overview of wanted and found books.</extracomment>
        <translation>عِنْدَمَا تَنْقُرُ عَلَيْهِ، يُفْتَحُ كِتَابٌ كَبِيرٌ فِيهِ كُلُّ الْكُتُبِ: الَّتِي مَا زِلْتَ تَبْحَثُ عَنْهَا، وَالَّتِي وَجَدْتَهَا. انْقُرْ عَلَيْهِ مَرَّةً أُخْرَى لِتُغْلِقَهُ.</translation>
    </message>
    <message>
        <source>Die Karte</source>
        <extracomment>Help: the small map on the control bar.</extracomment>
        <translation>الخريطة</translation>
    </message>
    <message>
        <source>Wenn man darauf  klickt, öffnet sich eine Karte mit allen Bücherregalen der Bücherei. </source>
        <extracomment>Help text: the small map opens a map of all shelves.</extracomment>
        <translation>عِنْدَمَا تَنْقُرُ عَلَيْهَا، تُفْتَحُ خَرِيطَةٌ فِيهَا كُلُّ رُفُوفِ الْمَكْتَبَةِ.</translation>
    </message>
    <message>
        <source>Die Tür</source>
        <extracomment>Help: the door on the control bar.</extracomment>
        <translation>الباب</translation>
    </message>
    <message>
        <source>Mit dieser Tür wird das aktuelle Spiel abgebrochen und man kommt zum Hauptmenü</source>
        <extracomment>Help text: the door ends the game and leads back to the main menu.</extracomment>
        <translation>الْبَابُ يُنْهِي اللُّعْبَةَ، وَيُعِيدُكَ إِلَى الْقَائِمَةِ الرَّئِيسِيَّةِ.</translation>
    </message>
    <message>
        <source>Auf der Steuerleiste kann man auch sehen ,ob man einen Schraubenzieher und/oder Computer Chip gefunden hat.</source>
        <extracomment>Help text: the control bar shows whether the screwdriver and the chip were found.</extracomment>
        <translation>وَتَرَى فِي شَرِيطِ التَّحَكُّمِ أَيْضًا هَلْ وَجَدْتَ الْمِفَكَّ وَرُقَاقَةَ الْحَاسُوبِ.</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>Main menu entry after a game: starts the next game.</extracomment>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <extracomment>Heading of the book overview once all twelve books are found (large letters).</extracomment>
        <translation>لقد فزت!</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <extracomment>Tooltip of the small gear on the menu&apos;s right page: opens the settings page for parents.
----------
Heading of the settings page for parents.</extracomment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>Tooltip of the loudspeaker on the help screen: reads the help aloud (also the space bar).
----------
Settings: every text of the game is read aloud for children who cannot read yet (menu entries, book titles, the help).</extracomment>
        <translation>اقرأ لي</translation>
    </message>
    <message>
        <source>Sprache</source>
        <extracomment>Settings: the language of the game.</extracomment>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <extracomment>Settings: heading of the three volumes.</extracomment>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Stimme</source>
        <extracomment>Settings: the volume of speech (the spoken words).</extracomment>
        <translation>الكلام</translation>
    </message>
    <message>
        <source>Anhören</source>
        <extracomment>Settings: plays a sample at the chosen volume.</extracomment>
        <translation>استمع</translation>
    </message>
    <message>
        <source>Geräusche</source>
        <extracomment>Settings: the volume of the noises and jingles.</extracomment>
        <translation>الأصوات</translation>
    </message>
    <message>
        <source>Musik</source>
        <extracomment>Settings: the volume of the title tune.</extracomment>
        <translation>الموسيقى</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <extracomment>Settings: the game covers the whole screen (else it plays in a window).</extracomment>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>gilt ab dem nächsten Start</source>
        <extracomment>Settings: small note under the full screen choice.</extracomment>
        <translation>بعد إعادة التشغيل</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction the language is written in: LTR (left to right) or RTL (right to left, as Arabic and Hebrew). Translate it as one of these two words only.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Nehme:%1  gebe:%2 Name: Wurm %3</source>
        <extracomment>Developer monitor&apos;s log of a bookworm&apos;s swap: %1 the book the worm now carries, %2 the book it left in the shelf, %3 the worm&apos;s number.</extracomment>
        <translation>أخذ:%1  أعطى:%2 الاسم: دودة %3</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Fehler beim Image öffnen</source>
        <translation>خطأ في فتح صورة</translation>
    </message>
    <message>
        <source>Fehler beim Image suchen</source>
        <translation>خطأ في البحث عن صورة</translation>
    </message>
    <message>
        <source>Fehler beim Panel suchen</source>
        <translation>خطأ في البحث عن لوحة</translation>
    </message>
    <message>
        <source>Fehler beim Panel finden</source>
        <translation>خطأ في إيجاد لوحة</translation>
    </message>
    <message>
        <source>Animation fehlt.</source>
        <translation>الرسم المتحرك مفقود.</translation>
    </message>
    <message>
        <source>Ladenvorgang ist vehlgeschlagen</source>
        <translation>فشل التحميل</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Ratte fehler 1</source>
        <translation>خطأ الجرذ 1</translation>
    </message>
    <message>
        <source>Ratte fehler 2</source>
        <translation>خطأ الجرذ 2</translation>
    </message>
    <message>
        <source>Ratte fehler 3</source>
        <translation>خطأ الجرذ 3</translation>
    </message>
    <message>
        <source>Ratte fehler 4</source>
        <translation>خطأ الجرذ 4</translation>
    </message>
    <message>
        <source>Ratten fehler 5</source>
        <translation>خطأ الجرذ 5</translation>
    </message>
    <message>
        <source>Steuerelement fehlt: %1</source>
        <translation>عنصر التحكم مفقود: %1</translation>
    </message>
    <message>
        <source>Bilddatei fehlt: %1</source>
        <translation>ملف الصورة مفقود: %1</translation>
    </message>
    <message>
        <source>Bilddatei unlesbar: %1</source>
        <translation>تعذّرت قراءة ملف الصورة: %1</translation>
    </message>
    <message>
        <source>Bild %1 fehlt in der Bildliste</source>
        <translation>الصورة %1 مفقودة من قائمة الرسوم</translation>
    </message>
</context>
</TS>
