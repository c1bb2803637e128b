<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Zeigt die Version und endet.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>Die Option „--language“ kennt nur de und en.</source>
        <translation>The option &quot;--language&quot; takes only de or en.</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt alle Optionen.</source>
        <translation>&quot;%1 --help&quot; lists all options.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen]

%2

Optionen:
</source>
        <translation>Usage: %1 [options]

%2

Options:
</translation>
    </message>
    <message>
        <source>%1 %2
Lizenz: GNU GPL, Version 3 oder neuer &lt;https://www.gnu.org/licenses/gpl.html&gt;
Dies ist freie Software: Ändern und Weitergeben sind erlaubt.
Es gibt keine Garantie, soweit das Gesetz es zulässt.
</source>
        <translation>%1 %2
Licence: GNU GPL, version 3 or later &lt;https://www.gnu.org/licenses/gpl.html&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>Die Option „%1“ gibt es nicht.</source>
        <translation>There is no option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Option „%1“ nimmt keinen Wert.</source>
        <translation>The option &quot;%1&quot; takes no value.</translation>
    </message>
    <message>
        <source>Die Option „%1“ braucht einen Wert &lt;%2&gt;.</source>
        <translation>The option &quot;%1&quot; needs a value &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>Die Optionen sind so nicht zu verstehen.</source>
        <translation>These options cannot be understood.</translation>
    </message>
    <message>
        <source>Tarso, das Wurmspiel. Es spielt die Level aus Tarso.dat im aktuellen Ordner;
ohne Tarso.dat dort aus ~/.local/share/tarso ($XDG_DATA_HOME/tarso), wohin beim
ersten Start die mitgelieferten Level kopiert werden. Die Highscores stehen in
TarsoScore.dat neben Tarso.dat. Eine genannte Datei (Tarso DATEI, etwa eine .tarso)
wird geprüft, als Levelsatz übernommen und gespielt.</source>
        <translation>Tarso, the worm game. It plays the levels of Tarso.dat in the current folder;
without a Tarso.dat there, those in ~/.local/share/tarso ($XDG_DATA_HOME/tarso),
where the first start copies the stock levels. The high scores are kept in
TarsoScore.dat beside Tarso.dat. A file named (Tarso FILE, a .tarso say) is
checked, taken in as a level set and played.</translation>
    </message>
    <message>
        <source>Beginnt sofort ein neues Spiel bei Level &lt;n&gt;, ohne nach dem Passwort zu fragen.</source>
        <translation>Starts a new game at level &lt;n&gt; at once, without asking for the password.</translation>
    </message>
    <message>
        <source>Spielt immer aus ~/.local/share/tarso, auch wenn im aktuellen Ordner eine Tarso.dat liegt (so startet das Anwendungsmenü das Spiel).</source>
        <translation>Always plays from ~/.local/share/tarso, even when the current folder holds a Tarso.dat (this is how the application menu starts the game).</translation>
    </message>
    <message>
        <source>--replay und --level schließen einander aus: eine Wiederholung beginnt bei dem Level, bei dem sie aufgenommen wurde.</source>
        <translation>--replay and --level exclude each other: a replay begins at the level where it was recorded.</translation>
    </message>
    <message>
        <source>--level braucht eine Levelnummer.</source>
        <translation>--level needs a level number.</translation>
    </message>
    <message>
        <source>Level %1 gibt es in Tarso.dat nicht.</source>
        <translation>Tarso.dat has no level %1.</translation>
    </message>
    <message>
        <source>Bearbeitet immer die Tarso.dat in ~/.local/share/tarso, die das Spiel aus dem Menü spielt; beim ersten Start werden die mitgelieferten Level dorthin kopiert (so startet das Anwendungsmenü den Editor).</source>
        <translation>Always edits the Tarso.dat in ~/.local/share/tarso, which the game plays when started from the menu; the first start copies the stock levels there (this is how the application menu starts the editor).</translation>
    </message>
    <message>
        <source>Spricht diesmal Deutsch (xx = de) oder Englisch (en), was auch die Einstellungen wählen.</source>
        <translation>Speaks German (xx = de) or English (en) this time, whatever the settings choose.</translation>
    </message>
    <message>
        <source>Spielt diesmal ohne Ton; &quot;Ton&quot; im Menü Spiel schaltet ihn wieder an.</source>
        <translation>Plays without sound this time; &quot;Sound&quot; in the Game menu turns it on again.</translation>
    </message>
    <message>
        <source>Zeigt das Spiel, das &lt;file&gt; aufgenommen hat, noch einmal im Fenster.</source>
        <translation>Shows the game recorded in &lt;file&gt; again in the window.</translation>
    </message>
    <message>
        <source>Ein Testspiel aus dem Editor: es trägt nichts in die Highscores ein.</source>
        <translation>A test game from the editor: it enters nothing into the high scores.</translation>
    </message>
    <message>
        <source>--beside braucht x,y,Breite,Höhe eines Fensters.</source>
        <translation>--beside needs x,y,width,height of a window.</translation>
    </message>
    <message>
        <source>Der Editor bearbeitet einen Ordner: einen genannten, oder mit --player-folder den des Spielers.</source>
        <translation>The editor edits one folder: one named, or with --player-folder the player&apos;s.</translation>
    </message>
    <message>
        <source>Tarso nimmt eine Datei oder einen Ordner, nicht mehrere.</source>
        <translation>Tarso takes one file or folder, not several.</translation>
    </message>
    <message>
        <source>TarsoEdit, der Level-Editor von Tarso. Er bearbeitet Tarso.dat im aktuellen oder
im genannten Ordner und legt beim Start daneben die Sicherung Tarso.bak an; ohne
Tarso.dat dort beginnt er eine neue Leveldatei, die das erste Speichern anlegt.
Eine Leveldatei unter anderem Namen (etwa eine .tarso-Datei) öffnet er im Fenster
mit Strg+O; auf der Kommandozeile gehört sie als Tarso.dat in einen eigenen Ordner.</source>
        <translation>TarsoEdit, Tarso&apos;s level editor. It edits Tarso.dat in the current folder or in
the one named, and at start makes the backup Tarso.bak beside it; without a
Tarso.dat there it begins a new level file, which the first save creates. A level
file under another name (such as a .tarso file) it opens in its window with
Ctrl+O; on the command line, it belongs in a folder of its own as Tarso.dat.</translation>
    </message>
    <message>
        <source>Spielt gleich den Level des Tages: für alle derselbe Level an diesem Datum.</source>
        <translation>Plays the level of the day at once: the same level for everyone on this date.</translation>
    </message>
    <message>
        <source>--daily schließt --replay, --level und --test-game aus: der Level des Tages ist ein Spiel für sich.</source>
        <translation>--daily excludes --replay, --level and --test-game: the level of the day is a game of its own.</translation>
    </message>
</context>
<context>
    <name>DailyLevel</name>
    <message>
        <source>Ohne Datenordner des Spielers gibt es kein Level des Tages.</source>
        <translation>Without the player's data folder there is no level of the day.</translation>
    </message>
    <message>
        <source>Das Level des Tages ist beschädigt.</source>
        <translation>The level of the day is damaged.</translation>
    </message>
</context>
<context>
    <name>DeathReason</name>
    <message>
        <source>Du bist gegen eine Mauer gelaufen.</source>
        <translation>You ran into a wall.</translation>
    </message>
    <message>
        <source>Du hast Dich eben vergiftet.</source>
        <translation>You have just poisoned yourself.</translation>
    </message>
    <message>
        <source>Du solltest dich nicht selber fressen.</source>
        <translation>You shouldn&apos;t eat yourself.</translation>
    </message>
    <message>
        <source>Das war die falsche Richtung.</source>
        <translation>That was the wrong way.</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>%1 fehlt.</source>
        <translation>%1 is missing.</translation>
    </message>
</context>
<context>
    <name>DrawingToolsPanel</name>
    <message>
        <source>Malen</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Kein Werkzeug: malen wie gewohnt (Strg+0)</source>
        <translation>No tool: paint as usual (Ctrl+0)</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Linie (Strg+1)</source>
        <translation>Line (Ctrl+1)</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rechteck (Strg+2)</source>
        <translation>Rectangle (Ctrl+2)</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Filled</translation>
    </message>
    <message>
        <source>Gefülltes Rechteck (Strg+3)</source>
        <translation>Filled rectangle (Ctrl+3)</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Füllen (Strg+4)</source>
        <translation>Fill (Ctrl+4)</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Auswahl: kopieren, ausschneiden, einfügen, verschieben (Strg+5)</source>
        <translation>Selection: copy, cut, paste, move (Ctrl+5)</translation>
    </message>
    <message>
        <source>Mauer</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Mauerpinsel: Mauern, die sich verbinden (Strg+6)</source>
        <translation>Wall brush: walls that join up (Ctrl+6)</translation>
    </message>
    <message>
        <source>Links und rechts tauschen (F2)</source>
        <translation>Mirror left and right (F2)</translation>
    </message>
    <message>
        <source>Oben und unten tauschen (F3)</source>
        <translation>Mirror top and bottom (F3)</translation>
    </message>
    <message>
        <source>Halbe Drehung (F4)</source>
        <translation>Half turn (F4)</translation>
    </message>
    <message>
        <source>Vierteldrehung im Uhrzeigersinn (F5)</source>
        <translation>Quarter turn clockwise (F5)</translation>
    </message>
    <message>
        <source>Wurm drehen (F7)</source>
        <translation>Turn the worm (F7)</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Auswahl kopieren (Strg+C)</source>
        <translation>Copy the selection (Ctrl+C)</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Auswahl ausschneiden (Strg+X)</source>
        <translation>Cut the selection (Ctrl+X)</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Felder einfügen (Strg+V)</source>
        <translation>Paste cells (Ctrl+V)</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Auswahl leeren (Entf)</source>
        <translation>Clear the selection (Del)</translation>
    </message>
    <message>
        <source>Wurm schaut nach oben</source>
        <translation>Worm faces up</translation>
    </message>
    <message>
        <source>Wurm schaut nach rechts</source>
        <translation>Worm faces right</translation>
    </message>
    <message>
        <source>Wurm schaut nach unten</source>
        <translation>Worm faces down</translation>
    </message>
    <message>
        <source>Wurm schaut nach links</source>
        <translation>Worm faces left</translation>
    </message>
</context>
<context>
    <name>EditorMessages</name>
    <message>
        <source>Programm wurde von CDRom gestartet.<byte value="xd"/>Level können nicht bearbeitet oder gespeichert werden.</source>
        <translation>The program was started from CD-ROM.<byte value="xd"/>Levels can be neither edited nor saved.</translation>
    </message>
    <message>
        <source>Level wurde verändert - Speichern ?</source>
        <translation>The level has changed - save it?</translation>
    </message>
    <message>
        <source>Speicherung nicht möglich, da Wurm fehlt.</source>
        <translation>Cannot save: the worm is missing.</translation>
    </message>
    <message>
        <source>Das Titelbild ist kein Level und kann nicht gespielt werden.</source>
        <translation>The title picture is no level and cannot be played.</translation>
    </message>
    <message>
        <source>Level kann nicht getestet werden, da Wurm fehlt.</source>
        <translation>Cannot test the level: the worm is missing.</translation>
    </message>
    <message>
        <source>Soll der Level gelöscht werden ?</source>
        <translation>Delete this level?</translation>
    </message>
    <message>
        <source>Level 0 ist das Titelbild und wird nicht gespielt.</source>
        <translation>Level 0 is the title picture and is not played.</translation>
    </message>
    <message>
        <source>Prüfung nicht möglich, da Wurm fehlt.</source>
        <translation>Cannot check the level: the worm is missing.</translation>
    </message>
    <message>
        <source>Level %1 gibt es nicht; die Level gehen von 1 bis %2.</source>
        <translation>There is no level %1; the levels go from 1 to %2.</translation>
    </message>
    <message>
        <source>Kann Datei %1 nicht erstellen.</source>
        <translation>Cannot create the file %1.</translation>
    </message>
    <message>
        <source>Kann Datei %1 nicht erstellen: %2</source>
        <translation>Cannot create the file %1: %2</translation>
    </message>
    <message>
        <source>%1 wurde inzwischen geändert. Überschreiben?</source>
        <translation>%1 has been changed meanwhile. Overwrite it?</translation>
    </message>
    <message>
        <source>%1 ist schon in einem anderen Editor geöffnet.<byte value="xd"/>Bevor eine dort gespeicherte Änderung überschrieben wird, fragt der Editor nach.</source>
        <translation>%1 is already open in another editor.<byte value="xd"/>Before a change saved there is overwritten, the editor asks.</translation>
    </message>
    <message>
        <source>Level %1 wurde hier und in %3 geändert. Beide Fassungen bleiben: die aus %3 als Level %1, die dieses Editors als neuer Level %2.</source>
        <translation>Level %1 was changed both here and in %3. Both versions are kept: the one from %3 as level %1, this editor&apos;s as the new level %2.</translation>
    </message>
    <message>
        <source>Level %1 wurde hier und in %3 geändert. Die Fassung aus %3 bleibt Level %1. %3 hat keinen Platz für einen neuen Level: Die Fassung dieses Editors steht an der Stelle von Level %2 und ersetzt ihn beim Speichern.</source>
        <translation>Level %1 was changed both here and in %3. The version from %3 stays level %1. %3 has no room for a new level: this editor&apos;s version stands in place of level %2 and replaces it when saved.</translation>
    </message>
    <message>
        <source>Kann Datei %1 nicht lesen: %2; sie wird nicht überschrieben, solange sie nicht gelesen werden kann.</source>
        <translation>Cannot read the file %1: %2; it is not overwritten as long as it cannot be read.</translation>
    </message>
    <message>
        <source>Der Text ist kein Level im Textformat von Tarso (%1).</source>
        <translation>The text is no level in Tarso&apos;s text format (%1).</translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>sie ist keine gewöhnliche Datei</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>sie ist größer als %1 KB, größer als jede, die das Spiel schreibt</source>
        <translation>it is larger than %1 KB, larger than any the game writes</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 wird weder gelesen noch ersetzt, %2; es gelten die Voreinstellungen.</source>
        <translation>The settings file %1 is neither read nor replaced, %2; the defaults apply.</translation>
    </message>
</context>
<context>
    <name>HighScoreTable</name>
    <message>
        <source>Die Highscore-Datei %1 wird gerade von einem anderen Programm gesperrt gehalten; die Änderung bleibt erhalten und wird beim nächsten Speichern eingetragen.</source>
        <translation>Another program holds a lock on the high-score file %1 just now; the change is kept and goes into the file with the next save.</translation>
    </message>
    <message>
        <source>Die Highscore-Datei %1 ist unvollständig: nur %2 von %3 Bytes gelesen.</source>
        <translation>The high-score file %1 is incomplete: only %2 of %3 bytes were read.</translation>
    </message>
    <message>
        <source>Die Highscore-Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>Cannot write the high-score file %1: %2</translation>
    </message>
    <message>
        <source>Die Highscore-Datei %1 kann nicht gelesen werden und wird darum nicht überschrieben: %2</source>
        <translation>Cannot read the high-score file %1, so it is not overwritten: %2</translation>
    </message>
    <message>
        <source>Die Highscore-Datei %1 ist keine gewöhnliche Datei und wird darum nicht überschrieben.</source>
        <translation>The high-score file %1 is not a regular file, so it is not overwritten.</translation>
    </message>
</context>
<context>
    <name>KeyPlaceNames</name>
    <message>
        <source>Taste %1</source>
        <translation>Key %1</translation>
    </message>
</context>
<context>
    <name>LevelFolder</name>
    <message>
        <source>HOME ist nicht gesetzt.</source>
        <translation>HOME is not set.</translation>
    </message>
    <message>
        <source>Kann den Ordner %1 nicht anlegen: %2
Die Level-Dateien bleiben im aktuellen Ordner %3.</source>
        <translation>Cannot create the folder %1: %2
The level files stay in the current folder %3.</translation>
    </message>
    <message>
        <source>Kann die Level-Datei %1 nicht nach %2 kopieren: %3</source>
        <translation>Cannot copy the level file %1 to %2: %3</translation>
    </message>
    <message>
        <source>Kann den Ordner %1 nicht anlegen: %2</source>
        <translation>Cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>Kann %1 nicht öffnen: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1 ist keine Tarso.dat: Der Editor bearbeitet die Tarso.dat eines Ordners. Eine Leveldatei unter anderem Namen gehört als Tarso.dat in einen eigenen Ordner.</source>
        <translation>%1 is no Tarso.dat: the editor edits a folder&apos;s Tarso.dat. A level file under another name belongs in a folder of its own as Tarso.dat.</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>Der Name ist leer.</source>
        <translation>The name is empty.</translation>
    </message>
    <message>
        <source>Der Name darf keinen Schrägstrich / enthalten.</source>
        <translation>The name must not hold a slash /.</translation>
    </message>
    <message>
        <source>Der Name darf nicht mit einem Punkt beginnen.</source>
        <translation>The name must not begin with a dot.</translation>
    </message>
    <message>
        <source>Der Name darf keine Steuerzeichen enthalten.</source>
        <translation>The name must not hold control characters.</translation>
    </message>
    <message>
        <source>Der Name ist länger als %1 Bytes.</source>
        <translation>The name is longer than %1 bytes.</translation>
    </message>
    <message>
        <source>Levelsatz</source>
        <translation>Level set</translation>
    </message>
    <message>
        <source>%1 hat %2 Datensätze, ein Levelsatz höchstens %3.</source>
        <translation>%1 has %2 records; a level set has at most %3.</translation>
    </message>
    <message>
        <source>%1 ist mit %2 Bytes zu groß für eine Level-Datei (höchstens %3 Bytes).</source>
        <translation>%1 is too large for a level file at %2 bytes (at most %3 bytes).</translation>
    </message>
    <message>
        <source>%1 ist leer.</source>
        <translation>%1 is empty.</translation>
    </message>
    <message>
        <source>%1 ist beschädigt: %2 Bytes sind keine ganze Zahl von Datensätzen zu je %3 Bytes.</source>
        <translation>%1 is damaged: %2 bytes are no whole number of records of %3 bytes each.</translation>
    </message>
    <message>
        <source>%1 enthält nur das Titelbild und keinen spielbaren Level.</source>
        <translation>%1 holds only the title picture and no playable level.</translation>
    </message>
    <message>
        <source>%1 ist beschädigt: %2</source>
        <translation>%1 is damaged: %2</translation>
    </message>
    <message>
        <source>Kann %1 nicht lesen: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei, sondern ein Ordner, eine FIFO oder ein Gerät.</source>
        <translation>%1 is no regular file but a folder, a FIFO or a device.</translation>
    </message>
    <message>
        <source>Der Ordner %1 enthält keine Level-Datei %2.</source>
        <translation>The folder %1 holds no level file %2.</translation>
    </message>
    <message>
        <source>Kann den Ordner %1 nicht öffnen: %2</source>
        <translation>Cannot open the folder %1: %2</translation>
    </message>
    <message>
        <source>Kann den Ordner %1 nicht anlegen: %2</source>
        <translation>Cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>Kann %1 nicht schreiben: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Es gibt schon %1 Levelsätze namens %2.</source>
        <translation>There are already %1 level sets named %2.</translation>
    </message>
    <message>
        <source>Der Levelsatz kann nicht %1 heißen: %2</source>
        <translation>The level set cannot be named %1: %2</translation>
    </message>
    <message>
        <source>Es gibt keinen Levelsatz %1.</source>
        <translation>There is no level set %1.</translation>
    </message>
    <message>
        <source>Der Name %1 ist schon vergeben.</source>
        <translation>The name %1 is already taken.</translation>
    </message>
    <message>
        <source>Kann den Levelsatz %1 nicht umbenennen: %2</source>
        <translation>Cannot rename the level set %1: %2</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner eines Levelsatzes, sondern ein symbolischer Link; er und sein Ziel bleiben, wie sie sind.</source>
        <translation>%1 is no level set&apos;s folder but a symbolic link; it and what it leads to stay as they are.</translation>
    </message>
    <message>
        <source>Kann den Levelsatz %1 nicht ganz entfernen: %2</source>
        <translation>Cannot remove all of the level set %1: %2</translation>
    </message>
    <message>
        <source>Kann %1 nicht als %2 speichern: %3</source>
        <translation>Cannot save %1 as %2: %3</translation>
    </message>
    <message>
        <source>Den Levelsatz gibt es nicht mehr.</source>
        <translation>That level set is no longer there.</translation>
    </message>
    <message>
        <source>Der Levelsatz wird gerade gespielt.</source>
        <translation>The level set is being played.</translation>
    </message>
    <message>
        <source>Der Levelsatz wird gerade gespielt; wähle vorher einen anderen.</source>
        <translation>The level set is being played; choose another one first.</translation>
    </message>
</context>
<context>
    <name>LevelStore</name>
    <message>
        <source>Beim Speichern wird nur der geladene Teil geschrieben.</source>
        <translation>Saving writes only the part that was loaded.</translation>
    </message>
    <message>
        <source>%1 enthält %2 Level-Datensätze; geladen wurden nur die ersten %3.</source>
        <translation>%1 holds %2 level records; only the first %3 were loaded.</translation>
    </message>
    <message>
        <source>%1 endet mit einem unvollständigen Level-Datensatz (%2 Bytes), der nicht geladen wurde.</source>
        <translation>%1 ends in an incomplete level record (%2 bytes), which was not loaded.</translation>
    </message>
    <message>
        <source>Die ganze Datei bleibt in %1 erhalten.</source>
        <translation>The whole file is kept in %1.</translation>
    </message>
</context>
<context>
    <name>LevelStyle</name>
    <message>
        <source>Räume mit Türen und Schlüsseln</source>
        <translation>Rooms with doors and keys</translation>
    </message>
    <message>
        <source>Labyrinth</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Pfeilbahnen</source>
        <translation>Arrow lanes</translation>
    </message>
    <message>
        <source>Giftfelder</source>
        <translation>Poison fields</translation>
    </message>
    <message>
        <source>Offenes Gelände</source>
        <translation>Open ground</translation>
    </message>
</context>
<context>
    <name>LevelView</name>
    <message>
        <source>Level: %1/%2</source>
        <translation>Level: %1/%2</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>Buttons</translation>
    </message>
</context>
<context>
    <name>ProofReport</name>
    <message>
        <source>Tür blau</source>
        <translation>blue door</translation>
    </message>
    <message>
        <source>Schlüssel blau</source>
        <translation>blue key</translation>
    </message>
    <message>
        <source>Tür orange</source>
        <translation>orange door</translation>
    </message>
    <message>
        <source>Schlüssel orange</source>
        <translation>orange key</translation>
    </message>
    <message>
        <source>Tür violett</source>
        <translation>violet door</translation>
    </message>
    <message>
        <source>Schlüssel violett</source>
        <translation>violet key</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>erreichbar in 1 Schritt.</source>
        <translation>reachable in 1 step.</translation>
    </message>
    <message>
        <source>erreichbar in %1 Schritten.</source>
        <translation>reachable in %1 steps.</translation>
    </message>
    <message>
        <source>nicht erreichbar.</source>
        <translation>out of reach.</translation>
    </message>
    <message>
        <source>in der Suchgrenze kein Weg gefunden.</source>
        <translation>no way found within the search limit.</translation>
    </message>
    <message>
        <source>Der Level hat Fehler:</source>
        <translation>The level has faults:</translation>
    </message>
    <message>
        <source><byte value="xd"/>Als Erstes auf dem Spielfeld nicht erreicht: %1.</source>
        <translation><byte value="xd"/>The first thing on the board not reached: %1.</translation>
    </message>
    <message>
        <source>In der Suchgrenze wurde kein Weg gefunden, der den Level ohne Verlust eines Lebens schafft.</source>
        <translation>Within the search limit no way was found that solves the level without losing a life.</translation>
    </message>
    <message>
        <source>Level ist lösbar: Der Wurm überlebt %1 Schritte ohne Verlust eines Lebens, bis die Zeit abgelaufen ist.</source>
        <translation>The level can be solved: the worm survives %1 steps without losing a life, until the time has run out.</translation>
    </message>
    <message>
        <source>Level ist lösbar: Der Wurm erreicht den Ausgang in 1 Schritt ohne Verlust eines Lebens.</source>
        <translation>The level can be solved: the worm reaches the exit in 1 step without losing a life.</translation>
    </message>
    <message>
        <source>Level ist lösbar: Der Wurm erreicht den Ausgang in %1 Schritten ohne Verlust eines Lebens.</source>
        <translation>The level can be solved: the worm reaches the exit in %1 steps without losing a life.</translation>
    </message>
    <message>
        <source>Schwierigkeit %1 von 10, aus den Versuchen zweier simulierter Spieler: Der vorsichtige schafft den Level in %2 von %4, der gierige in %3 von %4.</source>
        <translation>Difficulty %1 of 10, from the tries of two simulated players: the cautious one completes the level in %2 of %4, the greedy one in %3 of %4.</translation>
    </message>
    <message>
        <source>… und %1 weitere, alle erreichbar.</source>
        <translation>… and %1 more, all reachable.</translation>
    </message>
    <message>
        <source>… und %1 weitere, davon %2 nicht erreicht.</source>
        <translation>… and %1 more, %2 of them not reached.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Feld %1, Zeile %2, Spalte %3</source>
        <translation>cell %1, row %2, column %3</translation>
    </message>
</context>
<context>
    <name>SetProgress</name>
    <message>
        <source>Kann den Spielstand %1 nicht lesen: %2; er wird nicht verwendet.</source>
        <translation>Cannot read the progress %1: %2; it is not used.</translation>
    </message>
    <message>
        <source>Der Spielstand %1 ist beschädigt; er wird nicht verwendet und beim nächsten Speichern ersetzt.</source>
        <translation>The progress %1 is damaged; it is not used, and the next save replaces it.</translation>
    </message>
    <message>
        <source>Kann den Spielstand %1 nicht speichern: %2</source>
        <translation>Cannot save the progress %1: %2</translation>
    </message>
    <message>
        <source>Es ist keine gewöhnliche Datei.</source>
        <translation>It is no regular file.</translation>
    </message>
</context>
<context>
    <name>StepTempo</name>
    <message>
        <source>Langsam</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Fast</translation>
    </message>
</context>
<context>
    <name>tarso::TInfoBox</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Programmname</source>
        <translation>Program name</translation>
    </message>
    <message>
        <source>Version :</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Homepage :</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Ein Spiel vom Tarso-Team</source>
        <translation>A game by the Tarso team</translation>
    </message>
    <message>
        <source>Tarso ist freie Software:</source>
        <translation>Tarso is free software:</translation>
    </message>
    <message>
        <source>Lizenz GPL 3 oder später,</source>
        <translation>licence GPL 3 or later,</translation>
    </message>
    <message>
        <source>ohne jede Gewährleistung</source>
        <translation>without any warranty</translation>
    </message>
</context>
<context>
    <name>tarso::TInfoBoxDlg</name>
    <message>
        <source>Version : </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source> - Info über ...</source>
        <translation> - About ...</translation>
    </message>
</context>
<context>
    <name>tarso::editor::CompanionWindow</name>
    <message>
        <source>Levelübersicht</source>
        <translation>Level overview</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Level einen Platz nach vorn (Strg+Bild auf)</source>
        <translation>Move the level one place forward (Ctrl+PgUp)</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Level einen Platz nach hinten (Strg+Bild ab)</source>
        <translation>Move the level one place back (Ctrl+PgDown)</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Neuen Level davor einfügen (Strg+I)</source>
        <translation>Insert a new level before it (Ctrl+I)</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Level duplizieren (Strg+D)</source>
        <translation>Duplicate the level (Ctrl+D)</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Level löschen</source>
        <translation>Delete level</translation>
    </message>
    <message>
        <source>Zurückholen</source>
        <translation>Bring back</translation>
    </message>
    <message>
        <source>Zuletzt gelöschten Level zurückholen (Strg+Umschalt+E)</source>
        <translation>Bring back the level erased last (Ctrl+Shift+E)</translation>
    </message>
    <message>
        <source>Level erzeugen …</source>
        <translation>Generate level …</translation>
    </message>
    <message>
        <source>Einen Level erzeugen, der sich lösen lässt, in einer gewählten Wertung, hinter dem letzten</source>
        <translation>Generate a level that can be completed, at a chosen rating, behind the last</translation>
    </message>
</context>
<context>
    <name>tarso::editor::DrawingToolsPanel</name>
    <message>
        <source>Feld unter der Maus</source>
        <translation>Cell under the mouse</translation>
    </message>
    <message>
        <source>Richtung des Wurms</source>
        <translation>Heading of the worm</translation>
    </message>
</context>
<context>
    <name>tarso::editor::GenerateLevelDialog</name>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>links und rechts gespiegelt</source>
        <translation>mirrored left and right</translation>
    </message>
    <message>
        <source>oben und unten gespiegelt</source>
        <translation>mirrored top and bottom</translation>
    </message>
    <message>
        <source>um die Mitte gedreht</source>
        <translation>turned about the centre</translation>
    </message>
    <message>
        <source>Level erzeugen</source>
        <translation>Generate level</translation>
    </message>
    <message>
        <source>zufällig</source>
        <translation>random</translation>
    </message>
    <message>
        <source>&amp;Stil:</source>
        <translation>&amp;Style:</translation>
    </message>
    <message>
        <source>&amp;Wertung (1 leicht bis 10 schwer):</source>
        <translation>&amp;Rating (1 easy to 10 hard):</translation>
    </message>
    <message>
        <source>S&amp;ymmetrie:</source>
        <translation>S&amp;ymmetry:</translation>
    </message>
    <message>
        <source>Start&amp;wert:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>&amp;Erzeugen</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Der Level wird erzeugt und geprüft …</source>
        <translation>Generating and proving the level …</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Mit diesem Startwert fand sich in %1 Versuchen kein Level der Wertung %2. Ein anderer Startwert oder eine Wertung daneben hilft.</source>
        <translation>This seed gave no level of rating %2 in %1 tries. Another seed or a rating beside it will do.</translation>
    </message>
</context>
<context>
    <name>tarso::editor::LevelOverview</name>
    <message>
        <source>Level</source>
        <translation>Levels</translation>
    </message>
</context>
<context>
    <name>tarso::editor::PaletteEntryNames</name>
    <message>
        <source>Wand waagerecht</source>
        <translation>Horizontal wall</translation>
    </message>
    <message>
        <source>Wand senkrecht</source>
        <translation>Vertical wall</translation>
    </message>
    <message>
        <source>Ecke oben links</source>
        <translation>Top left corner</translation>
    </message>
    <message>
        <source>Ecke oben rechts</source>
        <translation>Top right corner</translation>
    </message>
    <message>
        <source>Ecke unten links</source>
        <translation>Bottom left corner</translation>
    </message>
    <message>
        <source>Ecke unten rechts</source>
        <translation>Bottom right corner</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Pfeil nach rechts</source>
        <translation>Arrow to the right</translation>
    </message>
    <message>
        <source>Pfeil nach unten</source>
        <translation>Arrow down</translation>
    </message>
    <message>
        <source>Pfeil nach links</source>
        <translation>Arrow to the left</translation>
    </message>
    <message>
        <source>Pfeil nach oben</source>
        <translation>Arrow up</translation>
    </message>
    <message>
        <source>Wecker</source>
        <translation>Alarm clock</translation>
    </message>
    <message>
        <source>Herz</source>
        <translation>Heart</translation>
    </message>
    <message>
        <source>Gift</source>
        <translation>Poison</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Blaue Tür</source>
        <translation>Blue door</translation>
    </message>
    <message>
        <source>Blauer Schlüssel</source>
        <translation>Blue key</translation>
    </message>
    <message>
        <source>Orange Tür</source>
        <translation>Orange door</translation>
    </message>
    <message>
        <source>Oranger Schlüssel</source>
        <translation>Orange key</translation>
    </message>
    <message>
        <source>Violette Tür</source>
        <translation>Violet door</translation>
    </message>
    <message>
        <source>Violetter Schlüssel</source>
        <translation>Violet key</translation>
    </message>
    <message>
        <source>Einträge: %1</source>
        <translation>Entries: %1</translation>
    </message>
    <message>
        <source>Gewählt: %1. %2</source>
        <translation>Chosen: %1. %2</translation>
    </message>
    <message>
        <source>Wurm</source>
        <translation>Worm</translation>
    </message>
</context>
<context>
    <name>tarso::editor::TMainForm</name>
    <message>
        <source>Level : 0/0</source>
        <translation>Level : 0/0</translation>
    </message>
    <message>
        <source>Tarso - Editor - Hilfe</source>
        <translation>Tarso - Editor - Help</translation>
    </message>
    <message>
        <source>Neuer Level</source>
        <translation>New level</translation>
    </message>
    <message>
        <source>Level bearbeiten</source>
        <translation>Edit level</translation>
    </message>
    <message>
        <source>Level löschen</source>
        <translation>Delete level</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Paßwort :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Kann das Spiel nicht starten: </source>
        <translation>Cannot start the game: </translation>
    </message>
    <message>
        <source>Level wird geprüft ...</source>
        <translation>Checking the level ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Level prüfen</source>
        <translation>Check level</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Show the solution</translation>
    </message>
    <message>
        <source>Änderungen zurücknehmen</source>
        <translation>Undo changes</translation>
    </message>
    <message>
        <source>Speichern Level</source>
        <translation>Save level</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Level testen</source>
        <translation>Test level</translation>
    </message>
    <message>
        <source>Auswahl 1</source>
        <translation>Palette 1</translation>
    </message>
    <message>
        <source>Auswahl 2</source>
        <translation>Palette 2</translation>
    </message>
    <message>
        <source>Levelnummer</source>
        <translation>Level number</translation>
    </message>
    <message>
        <source>Spielfeld, Level %1</source>
        <translation>Board, level %1</translation>
    </message>
    <message>
        <source>Leveldatei öffnen</source>
        <translation>Open level file</translation>
    </message>
    <message>
        <source>Leveldatei speichern unter</source>
        <translation>Save level file as</translation>
    </message>
    <message>
        <source>Leveldateien (*.dat *.tarso);;Alle Dateien (*)</source>
        <translation>Level files (*.dat *.tarso);;All files (*)</translation>
    </message>
</context>
<context>
    <name>tarso::game::GameDevices</name>
    <message>
        <source>Kein Ton und keine Gamepads: %1</source>
        <translation>No sound and no game controllers: %1</translation>
    </message>
    <message>
        <source>Keine Gamepads: %1</source>
        <translation>No game controllers: %1</translation>
    </message>
    <message>
        <source>Kein Ton: %1</source>
        <translation>No sound: %1</translation>
    </message>
</context>
<context>
    <name>tarso::game::ListChoiceDialog</name>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tarso::game::OwnKeysBox</name>
    <message>
        <source>Oben</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Eigene Tasten</source>
        <translation>Own keys</translation>
    </message>
    <message>
        <source>Je eine Taste mehr, nach ihrem Platz auf der Tastatur, gleich mit welcher Tastaturbelegung. Pfeiltasten, 2, 4, 5, 6 im Ziffernblock und die Leertaste gelten immer.</source>
        <translation>One more key each, by its place on the keyboard, whatever the keyboard layout. The arrow keys, 2, 4, 5, 6 on the keypad and the space bar always work.</translation>
    </message>
    <message>
        <source>Eigene Taste für %1</source>
        <translation>Own key for %1</translation>
    </message>
    <message>
        <source>Eigene Taste für %1 löschen</source>
        <translation>Clear the own key for %1</translation>
    </message>
    <message>
        <source>W, A, S, D und P</source>
        <translation>W, A, S, D and P</translation>
    </message>
    <message>
        <source>Die Plätze von W, A, S, D und P einer amerikanischen Tastatur</source>
        <translation>The places of W, A, S, D and P on a US keyboard</translation>
    </message>
    <message>
        <source>%1 gilt schon für %2</source>
        <translation>%1 is taken for %2</translation>
    </message>
</context>
<context>
    <name>tarso::game::ScanCodeKeyEdit</name>
    <message>
        <source>Eine Taste drücken, um sie zu wählen</source>
        <translation>Press a key to choose it</translation>
    </message>
    <message>
        <source>%1 ist ein Befehl des Spiels</source>
        <translation>%1 is a command of the game</translation>
    </message>
    <message>
        <source>%1 gilt ohnehin</source>
        <translation>%1 works anyway</translation>
    </message>
    <message>
        <source>%1 meldet keinen Platz</source>
        <translation>%1 tells no place</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>tarso::game::TAswForm</name>
    <message>
        <source>Auswertung</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Punkte für Level 1</source>
        <translation>Points for level 1</translation>
    </message>
    <message>
        <source>Paßwort für Level 2</source>
        <translation>Password for level 2</translation>
    </message>
    <message>
        <source>Punkte für Level Nr. %1</source>
        <translation>Points for level no. %1</translation>
    </message>
    <message>
        <source>Passwort für Level Nr. %1</source>
        <translation>Password for level no. %1</translation>
    </message>
</context>
<context>
    <name>tarso::game::TEinstellungenForm</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Startpause</source>
        <translation>Start pause</translation>
    </message>
    <message>
        <source>Nach dem Passwort und nach jedem Tod wartet der Wurm auf die erste Richtungstaste.</source>
        <translation>After the password and after each death the worm waits for the first direction key.</translation>
    </message>
    <message>
        <source>Tastenpuffer</source>
        <translation>Key buffer</translation>
    </message>
    <message>
        <source>Eine zweite Richtungstaste während eines Schritts gilt für den nächsten Schritt.</source>
        <translation>A second direction key pressed during a step counts for the next step.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Wie laut der Ton spielt; an und aus im Menü Spiel &gt; Ton</source>
        <translation>How loud the sound plays; on and off in the menu Game &gt; Sound</translation>
    </message>
    <message>
        <source>Pause, wenn das Fenster den Fokus verliert</source>
        <translation>Pause when the window loses the focus</translation>
    </message>
    <message>
        <source>Ein offenes Menü, die Hilfe oder ein anderes Programm hält das laufende Spiel an.</source>
        <translation>An open menu, the help or another program pauses the running game.</translation>
    </message>
    <message>
        <source>Schlüssel und Türen mit Zeichen</source>
        <translation>Keys and doors with marks</translation>
    </message>
    <message>
        <source>Kreis für Blau, Dreieck für Orange, Quadrat für Violett. Ab dem nächsten Start, auch im Editor.</source>
        <translation>A circle for blue, a triangle for orange, a square for violet. From the next start on, in the editor too.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start, auch für den Editor.</source>
        <translation>From the next start on, for the editor too.</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ein Schritt des Wurms alle %1 ms</source>
        <translation>The worm steps every %1 ms</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten neuen Spiel.</source>
        <translation>From the next new game on.</translation>
    </message>
    <message>
        <source>Startpause als Countdown</source>
        <translation>Start pause as a countdown</translation>
    </message>
    <message>
        <source>Statt auf die erste Taste zu warten, zählt das Spiel 3, 2, 1 und startet dann.</source>
        <translation>Instead of waiting for the first key, the game counts 3, 2, 1 and then starts.</translation>
    </message>
    <message>
        <source>Geist bei der Revanche</source>
        <translation>Ghost in a rematch</translation>
    </message>
    <message>
        <source>Der Wurm des beantworteten Spiels läuft halb durchsichtig mit, samt seinen Punkten.</source>
        <translation>The worm of the game answered runs along half transparent, with its points.</translation>
    </message>
</context>
<context>
    <name>tarso::game::TEndForm</name>
    <message>
        <source>Auswertung</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>tarso::game::THighScoreForm</name>
    <message>
        <source>Highscores</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>Platz  Name                         Level  Punkte</source>
        <translation>Rank   Name                         Level  Score</translation>
    </message>
    <message>
        <source>Neuer Eintrag</source>
        <translation>New entry</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Highscores können nicht gespeichert werden,<byte value="xd"/>da Programm von CDRom gestartet wurde.</source>
        <translation>High scores cannot be saved,<byte value="xd"/>as the program was started from CD-ROM.</translation>
    </message>
    <message>
        <source>Tempo: %1</source>
        <translation>Speed: %1</translation>
    </message>
</context>
<context>
    <name>tarso::game::TLevelsaetzeForm</name>
    <message>
        <source>Mitgelieferte Level</source>
        <translation>Stock levels</translation>
    </message>
    <message>
        <source>Levelsätze</source>
        <translation>Level sets</translation>
    </message>
    <message>
        <source>Spielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Umbenennen …</source>
        <translation>Rename …</translation>
    </message>
    <message>
        <source>Entfernen …</source>
        <translation>Remove …</translation>
    </message>
    <message>
        <source>Kopie speichern …</source>
        <translation>Save a copy …</translation>
    </message>
    <message>
        <source>Im Editor öffnen</source>
        <translation>Open in the editor</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kopie des Levelsatzes speichern</source>
        <translation>Save a copy of the level set</translation>
    </message>
    <message>
        <source>Levelsätze (*.tarso);;Alle Dateien (*)</source>
        <translation>Level sets (*.tarso);;All files (*)</translation>
    </message>
    <message>
        <source>%1   (wird gespielt)</source>
        <translation>%1   (in play)</translation>
    </message>
    <message numerus="yes">
        <source>%n Level</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levels</numerusform>
        </translation>
    </message>
    <message>
        <source>erreicht bis Level %1</source>
        <translation>reached level %1</translation>
    </message>
    <message>
        <source>Highscore %1 Punkte</source>
        <translation>high score %1 points</translation>
    </message>
    <message>
        <source>noch kein Highscore</source>
        <translation>no high score yet</translation>
    </message>
    <message>
        <source>Levelsatz umbenennen</source>
        <translation>Rename the level set</translation>
    </message>
    <message>
        <source>Neuer Name des Levelsatzes:</source>
        <translation>New name of the level set:</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Levelsatz „%1“ wirklich entfernen?</source>
        <translation>Really remove the level set “%1”?</translation>
    </message>
</context>
<context>
    <name>tarso::game::TLevelwahlForm</name>
    <message>
        <source>Level wählen</source>
        <translation>Choose a level</translation>
    </message>
    <message>
        <source>Bestwert %1 Punkte</source>
        <translation>best %1 points</translation>
    </message>
    <message>
        <source>noch ohne Punkte</source>
        <translation>no points yet</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>tarso::game::TMainForm</name>
    <message>
        <source>GAME OVER</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>Pfeiltaste drücken</source>
        <translation>Press an arrow key</translation>
    </message>
    <message>
        <source>Tarso - Hilfe</source>
        <translation>Tarso - Help</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Leben</source>
        <translation>Lives</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Highscores</source>
        <translation>&amp;High scores</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Kann Datei TARSO.DAT nicht finden.<byte value="xd"/><byte value="xd"/>Programm wird beendet.</source>
        <translation>Cannot find the file TARSO.DAT.<byte value="xd"/><byte value="xd"/>The program will end.</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>&amp;Einstellungen …</source>
        <translation>&amp;Settings …</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>&amp;Ton</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>Die Spiele werden nicht als Wiederholung aufgezeichnet: %1</source>
        <translation>The games are not recorded as replays: %1</translation>
    </message>
    <message>
        <source>%1   beschädigt</source>
        <translation>%1   damaged</translation>
    </message>
    <message>
        <source>%1   andere Level-Datei</source>
        <translation>%1   another level file</translation>
    </message>
    <message>
        <source>%1   zu groß</source>
        <translation>%1   too large</translation>
    </message>
    <message>
        <source>Die Wiederholung kann nicht gelesen werden: %1</source>
        <translation>The replay cannot be read: %1</translation>
    </message>
    <message>
        <source>Die Wiederholung ist leer.</source>
        <translation>The replay is empty.</translation>
    </message>
    <message>
        <source>Die Wiederholung stammt von einer anderen Version von Tarso.</source>
        <translation>The replay comes from another version of Tarso.</translation>
    </message>
    <message>
        <source>Die Wiederholung ist größer als die %1 MiB, die eine Wiederholung haben darf.</source>
        <translation>The replay is larger than the %1 MiB a replay may hold.</translation>
    </message>
    <message>
        <source>Die Wiederholung ist in Zeile %1 beschädigt.</source>
        <translation>The replay is damaged in line %1.</translation>
    </message>
    <message>
        <source>%1   ab Level %2   %3 Punkte</source>
        <translation>%1   from level %2   %3 points</translation>
    </message>
    <message>
        <source>   Highscore</source>
        <translation>   high score</translation>
    </message>
    <message>
        <source>&amp;Wiederholung ansehen …</source>
        <translation>&amp;Watch a replay …</translation>
    </message>
    <message>
        <source>Die Wiederholung wurde mit einer anderen Level-Datei aufgenommen.</source>
        <translation>The replay was recorded on another level file.</translation>
    </message>
    <message>
        <source>Level %1 gibt es in Tarso.dat nicht.</source>
        <translation>Tarso.dat has no level %1.</translation>
    </message>
    <message>
        <source>Wiederholung %1× – 1, 2, 4: Tempo, Leertaste: halten, Esc: beenden</source>
        <translation>Replay %1× – 1, 2, 4: speed, space: hold, Esc: end</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>d MMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>&amp;Level wählen …</source>
        <translation>Choose a &amp;level …</translation>
    </message>
    <message>
        <source>Levelsatz &amp;öffnen …</source>
        <translation>&amp;Open a level set …</translation>
    </message>
    <message>
        <source>Level&amp;sätze …</source>
        <translation>Level s&amp;ets …</translation>
    </message>
    <message>
        <source>Levelsatz öffnen</source>
        <translation>Open a level set</translation>
    </message>
    <message>
        <source>Levelsätze (*.tarso *.dat);;Alle Dateien (*)</source>
        <translation>Level sets (*.tarso *.dat);;All files (*)</translation>
    </message>
    <message>
        <source>Das laufende Spiel endet damit. Den anderen Levelsatz spielen?</source>
        <translation>The game in play ends with that. Play the other level set?</translation>
    </message>
    <message>
        <source>Der Editor lässt sich nicht starten: %1</source>
        <translation>The editor cannot be started: %1</translation>
    </message>
    <message>
        <source>Spielfeld, Titelbild</source>
        <translation>Board, title picture</translation>
    </message>
    <message>
        <source>Spielfeld, Level %1</source>
        <translation>Board, level %1</translation>
    </message>
    <message>
        <source>Wurm</source>
        <translation>Worm</translation>
    </message>
    <message>
        <source>Menüleiste</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>Countdown: %1</source>
        <translation>Countdown: %1</translation>
    </message>
    <message>
        <source>&amp;Revanche</source>
        <translation>&amp;Rematch</translation>
    </message>
    <message>
        <source>Geist: %1</source>
        <translation>Ghost: %1</translation>
    </message>
    <message>
        <source>Punkte des Geists: %1</source>
        <translation>Ghost's points: %1</translation>
    </message>
    <message>
        <source>Level des Tages wird erzeugt …</source>
        <translation>Making the level of the day …</translation>
    </message>
    <message>
        <source>Level des &amp;Tages …</source>
        <translation>Level of the &amp;day …</translation>
    </message>
    <message>
        <source>Das Level des Tages lässt sich nicht spielen:
%1</source>
        <translation>The level of the day cannot be played:
%1</translation>
    </message>
</context>
<context>
    <name>tarso::game::TPasswortForm</name>
    <message>
        <source>Eingabe Paßwort</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Paßwort :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tarso::game::TTagesForm</name>
    <message>
        <source>Level des Tages</source>
        <translation>Level of the day</translation>
    </message>
    <message>
        <source>Spielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Bestwert %1 Punkte</source>
        <translation>best %1 points</translation>
    </message>
    <message>
        <source>noch nicht gespielt</source>
        <translation>not played yet</translation>
    </message>
    <message>
        <source>%1   Bewertung %2, %3   %4</source>
        <translation>%1   rating %2, %3   %4</translation>
    </message>
    <message>
        <source>Heute: %1</source>
        <translation>Today: %1</translation>
    </message>
</context>
<context>
    <name>tarso::game::TWiederholungForm</name>
    <message>
        <source>Wiederholung ansehen</source>
        <translation>Watch a replay</translation>
    </message>
    <message>
        <source>Beim Ansehen: 1, 2 und 4 wählen die Geschwindigkeit, die Leertaste hält an, Esc beendet.</source>
        <translation>While watching: 1, 2 and 4 choose the speed, the space bar holds it, Esc ends it.</translation>
    </message>
    <message>
        <source>&amp;Revanche</source>
        <translation>&amp;Rematch</translation>
    </message>
    <message>
        <source>Dasselbe Level mit demselben Futter spielen, gegen den Wurm dieses Spiels</source>
        <translation>Play the same level with the same food, against this game's worm</translation>
    </message>
</context>
</TS>
