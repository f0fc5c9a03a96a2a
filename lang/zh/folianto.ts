<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="de">
<context>
    <name>Form1</name>
    <message>
        <source>Lade:</source>
        <extracomment>Shown while a new game is being set up (large red letters).</extracomment>
        <translation>加载中……</translation>
    </message>
    <message>
        <source>Uberwache</source>
        <extracomment>Developer monitor (hidden from players): shows the monitor&apos;s panel.</extracomment>
        <translation>监视器</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <extracomment>Heading of the left page of the book overview: the books still to find.</extracomment>
        <translation>要找的书：</translation>
    </message>
    <message>
        <source>Gefunden:</source>
        <extracomment>Heading of the right page of the book overview: the books found.</extracomment>
        <translation>找到的书：</translation>
    </message>
    <message>
        <source>Aus</source>
        <extracomment>The power button of a search computer: switches it off.</extracomment>
        <translation>关</translation>
    </message>
    <message>
        <source>Spielen</source>
        <extracomment>Main menu entry: starts a game.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Main menu entry: ends the program.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <extracomment>Main menu entry: opens the help screen.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Leicht</source>
        <extracomment>Difficulty: the reading rat is slow.</extracomment>
        <translation>简单</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>Difficulty: the reading rat runs at a middle pace.</extracomment>
        <translation>普通</translation>
    </message>
    <message>
        <source>Schwer</source>
        <extracomment>Difficulty: the reading rat is fast.</extracomment>
        <translation>困难</translation>
    </message>
    <message>
        <source>Lade..</source>
        <extracomment>Shown on the search computer&apos;s screen while its map is being drawn.</extracomment>
        <translation>加载中……</translation>
    </message>
    <message>
        <source>Welches der Bücher soll ich suchen? Klicke es an.</source>
        <extracomment>The search computer asks which of the wanted books it shall look for; the books are shown below it as pictures.</extracomment>
        <translation>你要我找哪本书？点一下它吧。</translation>
    </message>
    <message>
        <source>zurück</source>
        <extracomment>Link on the help screen: back to the main menu.
----------
Link at the foot of the help screen: back to the main menu.
----------
Settings: back to the main menu.</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <source>Ziel des Spieles</source>
        <extracomment>Help heading (not in view): the aim of the game.</extracomment>
        <translation>游戏目标</translation>
    </message>
    <message>
        <source>Das Ziel ist es, 12 bestimmte Bücher in der Bücherei zu finden, dies wird aber von Bücherwürmern und einer wild gewordenen Leseratte verhindert.</source>
        <extracomment>Help text (not in view): the aim of the game.</extracomment>
        <translation>在图书馆里找到那十二本书吧！可是书虫和一只疯狂的读书鼠会想办法拦住你。</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Help heading: how the game is controlled.</extracomment>
        <translation>操作</translation>
    </message>
    <message>
        <source>Man steuert Pello mit den Pfeiltasten durch die Bücherei.Drückt man zusätzlich Shift, fängt Pello an zu rennen.</source>
        <extracomment>Help text: the arrow keys walk the hero Pello; with Shift he runs.</extracomment>
        <translation>用方向键让佩洛在图书馆里走来走去。同时按住Shift键，佩洛就会跑起来！</translation>
    </message>
    <message>
        <source>Dies ist Pello</source>
        <extracomment>Help text beside a picture of the hero.</extracomment>
        <translation>这是佩洛。</translation>
    </message>
    <message>
        <source>Die Regale                                                                      Pello muss über die Regale laufen und gleichzeitig  Strg drücken, um zu gucken, ob sich eines der zu suchenden Bücher in ihnen befindet.</source>
        <extracomment>Help, the shelves: heading, then a new line, then the text. Ctrl on a shelf looks into it.</extracomment>
        <translation>书架
让佩洛走到书架前，按Ctrl键，看看书架上有没有要找的书。</translation>
    </message>
    <message>
        <source>Die Leseratte                                                                   Die Leseratte will Pello die schon gesammelten Bücher klauen. Daher verfolgt sie Pello durch die ganze Bücherei. Deshalb muss Pello aufpassen, dass die Ratte ihn nicht erreicht.</source>
        <extracomment>Help, the reading rat: heading, then a new line, then the text.</extracomment>
        <translation>读书鼠
读书鼠想偷走佩洛找到的书，所以它会在图书馆里到处追佩洛。佩洛要小心，别让它抓住！</translation>
    </message>
    <message>
        <source>Die Bücherwürmer                                                                Die Bücherwürmer laufen in der Bücherei herum  und vertauschen die Bücher in den Regalen.</source>
        <extracomment>Help, the bookworms: heading, then a new line, then the text.</extracomment>
        <translation>书虫
书虫在图书馆里爬来爬去，把书架上的书换来换去。</translation>
    </message>
    <message>
        <source>Die Suchcomputer                                                           Mit Hilfe der Suchcomputer kann man Bücher finden, man mit Pello darauf geht und Strg  drückt.                               Ist der Computerbildschirm schwarz ist der Computer aus.</source>
        <extracomment>Help, the search computers: heading, then a new line, then the text.</extracomment>
        <translation>查书电脑
查书电脑能帮你找书：让佩洛走到电脑前，按Ctrl键。
如果屏幕是黑的，电脑就是关着的。</translation>
    </message>
    <message>
        <source>Der Computer Chip                                                           Mit ihm kann man die Suchcomputer beliebig oft benutzen. Man hebt ihn mit der Strg-Taste auf.</source>
        <extracomment>Help, the computer chip: heading, then a new line, then the text.</extracomment>
        <translation>电脑芯片
有了它，查书电脑想用几次就用几次。按Ctrl键就能捡起它。</translation>
    </message>
    <message>
        <source>Der Schraubenzieher                                                      Ohne ihn ist der Computer Chip nutzlos. Man hebt ihn mit der Strg-Taste auf</source>
        <extracomment>Help, the screwdriver: heading, then a new line, then the text.</extracomment>
        <translation>螺丝刀
没有它，电脑芯片就没有用。按Ctrl键就能捡起它。</translation>
    </message>
    <message>
        <source>Die Steuerleiste</source>
        <extracomment>Help heading: the bar at the bottom of the screen during play.</extracomment>
        <translation>控制栏</translation>
    </message>
    <message>
        <source>Sie ist am unterem Rand zu sehen und es gibt drei Bedienungsfelder.</source>
        <extracomment>Help text (one line): the control bar and its three controls.</extracomment>
        <translation>它在屏幕的最下面，上面有三个按钮。</translation>
    </message>
    <message>
        <source>Das rote Buch</source>
        <extracomment>Help: the red book on the control bar.</extracomment>
        <translation>红色的书</translation>
    </message>
    <message>
        <source>Wenn man es anklickt, öffnet sich auf dem Bildschirm ein großes Buch, das alle noch zu suchenden und schon gefundenen Bücher anzeigt. Wenn man noch mal darauf klickt, schließt sich das Buch wieder </source>
        <extracomment>Help text: the red book opens the overview of wanted and found books.</extracomment>
        <translation>点一下它，就会打开一本大书，里面有还要找的书，也有已经找到的书。再点一下，大书就会合上。</translation>
    </message>
    <message>
        <source>Die Karte</source>
        <extracomment>Help: the small map on the control bar.</extracomment>
        <translation>地图</translation>
    </message>
    <message>
        <source>Wenn man darauf  klickt, öffnet sich eine Karte mit allen Bücherregalen der Bücherei. </source>
        <extracomment>Help text: the small map opens a map of all shelves.</extracomment>
        <translation>点一下它，就会打开一张地图，上面画着图书馆里所有的书架。</translation>
    </message>
    <message>
        <source>Die Tür</source>
        <extracomment>Help: the door on the control bar.</extracomment>
        <translation>门</translation>
    </message>
    <message>
        <source>Mit dieser Tür wird das aktuelle Spiel abgebrochen und man kommt zum Hauptmenü</source>
        <extracomment>Help text: the door ends the game and leads back to the main menu.</extracomment>
        <translation>这扇门会结束游戏，带你回到主菜单。</translation>
    </message>
    <message>
        <source>Auf der Steuerleiste kann man auch sehen ,ob man einen Schraubenzieher und/oder Computer Chip gefunden hat.</source>
        <extracomment>Help text: the control bar shows whether the screwdriver and the chip were found.</extracomment>
        <translation>在控制栏上还能看到，你有没有找到螺丝刀和电脑芯片。</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>Main menu entry after a game: starts the next game.</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <extracomment>Heading of the book overview once all twelve books are found (large letters).</extracomment>
        <translation>你赢了！</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <extracomment>Tooltip of the small gear on the menu&apos;s right page: opens the settings page for parents.
----------
Heading of the settings page for parents.</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Vorlesen</source>
        <extracomment>Tooltip of the loudspeaker on the help screen: reads the help aloud (also the space bar).
----------
Settings: every text of the game is read aloud for children who cannot read yet (menu entries, book titles, the help).</extracomment>
        <translation>朗读</translation>
    </message>
    <message>
        <source>Sprache</source>
        <extracomment>Settings: the language of the game.</extracomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <extracomment>Settings: heading of the three volumes.</extracomment>
        <translation>音量</translation>
    </message>
    <message>
        <source>Stimme</source>
        <extracomment>Settings: the volume of speech (the spoken words).</extracomment>
        <translation>语音</translation>
    </message>
    <message>
        <source>Anhören</source>
        <extracomment>Settings: plays a sample at the chosen volume.</extracomment>
        <translation>试听</translation>
    </message>
    <message>
        <source>Geräusche</source>
        <extracomment>Settings: the volume of the noises and jingles.</extracomment>
        <translation>音效</translation>
    </message>
    <message>
        <source>Musik</source>
        <extracomment>Settings: the volume of the title tune.</extracomment>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <extracomment>Settings: the game covers the whole screen (else it plays in a window).</extracomment>
        <translation>全屏</translation>
    </message>
    <message>
        <source>gilt ab dem nächsten Start</source>
        <extracomment>Settings: small note under the full screen choice.</extracomment>
        <translation>下次启动时生效</translation>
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
        <translation>拿：%1  给：%2 名字：书虫 %3</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Fehler beim Image öffnen</source>
        <translation>打开图片时出错</translation>
    </message>
    <message>
        <source>Fehler beim Image suchen</source>
        <translation>查找图片时出错</translation>
    </message>
    <message>
        <source>Fehler beim Panel suchen</source>
        <translation>查找面板时出错</translation>
    </message>
    <message>
        <source>Fehler beim Panel finden</source>
        <translation>找不到面板</translation>
    </message>
    <message>
        <source>Animation fehlt.</source>
        <translation>缺少动画。</translation>
    </message>
    <message>
        <source>Ladenvorgang ist vehlgeschlagen</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Ratte fehler 1</source>
        <translation>老鼠错误1</translation>
    </message>
    <message>
        <source>Ratte fehler 2</source>
        <translation>老鼠错误2</translation>
    </message>
    <message>
        <source>Ratte fehler 3</source>
        <translation>老鼠错误3</translation>
    </message>
    <message>
        <source>Ratte fehler 4</source>
        <translation>老鼠错误4</translation>
    </message>
    <message>
        <source>Ratten fehler 5</source>
        <translation>老鼠错误5</translation>
    </message>
    <message>
        <source>Steuerelement fehlt: %1</source>
        <translation>缺少控件：%1</translation>
    </message>
    <message>
        <source>Bilddatei fehlt: %1</source>
        <translation>缺少图片文件：%1</translation>
    </message>
    <message>
        <source>Bilddatei unlesbar: %1</source>
        <translation>无法读取图片文件：%1</translation>
    </message>
    <message>
        <source>Bild %1 fehlt in der Bildliste</source>
        <translation>图片列表里没有图片 %1</translation>
    </message>
</context>
</TS>
