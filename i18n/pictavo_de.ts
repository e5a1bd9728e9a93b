<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ActionBar</name>
    <message numerus="yes">
        <source>%n icons</source>
        <translation>
            <numerusform>%n Symbol</numerusform>
            <numerusform>%n Symbole</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Code kopieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Save %n %1 files in a folder</source>
        <extracomment>%1: a code format, such as React or SVG.</extracomment>
        <translation>
            <numerusform>%n %1-Datei in einem Ordner speichern</numerusform>
            <numerusform>%n %1-Dateien in einem Ordner speichern</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 speichern</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Als %1 kopieren</translation>
    </message>
    <message>
        <source>Copy icon</source>
        <translation>Symbol kopieren</translation>
    </message>
    <message>
        <source>Copy sprite</source>
        <translation>Sprite kopieren</translation>
    </message>
    <message>
        <source>Copy as SVG, ready to paste</source>
        <translation>Als SVG kopieren, bereit zum Einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n %1 components as one text</source>
        <translation>
            <numerusform>Die %1-Komponente als Text kopieren</numerusform>
            <numerusform>Die %n %1-Komponenten als einen Text kopieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy as one SVG sprite, a symbol per icon</source>
        <translation>Als ein SVG-Sprite kopieren, ein Symbol je Icon</translation>
    </message>
</context>
<context>
    <name>BatchExport</name>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace %n file?</source>
        <translation>
            <numerusform>%n Datei ersetzen?</numerusform>
            <numerusform>%n Dateien ersetzen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace %n files?</source>
        <translation>
            <numerusform>%n Datei ersetzen?</numerusform>
            <numerusform>%n Dateien ersetzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <translation>es ist kein Dateiname</translation>
    </message>
    <message>
        <source>the name holds a slash</source>
        <translation>der Name enthält einen Schrägstrich</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>der Name enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>der Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>Could not export to %1: %2</source>
        <extracomment>%1: the folder; %2: why.</extracomment>
        <translation>Export nach %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>der Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>no drawing</source>
        <translation>keine Zeichnung</translation>
    </message>
    <message>
        <source>Export cancelled: %1 written to %2</source>
        <extracomment>%1: how many files, &quot;3 files&quot;; %2: the folder.</extracomment>
        <translation>Export abgebrochen: %1 in %2 geschrieben</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <extracomment>%1: how many files, &quot;3 files&quot;; %2: the folder.</extracomment>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>Exported %1 of %2 to %3</source>
        <extracomment>%1: a number; %2: how many files, &quot;3 files&quot;; %3: the folder.</extracomment>
        <translation>%1 von %2 nach %3 exportiert</translation>
    </message>
    <message numerus="yes">
        <source>, kept %n that existed</source>
        <translation>
            <numerusform>, %n vorhandene behalten</numerusform>
            <numerusform>, %n vorhandene behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>. Not written: %1</source>
        <extracomment>The first file that was not written, then how many more: &quot;a.svg (…) and 2 more&quot;.</extracomment>
        <translation>. Nicht geschrieben: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeFormats</name>
    <message>
        <source>SVG data URI</source>
        <translation>SVG-Daten-URI</translation>
    </message>
    <message>
        <source>Sprite symbol</source>
        <translation>Sprite-Symbol</translation>
    </message>
    <message>
        <source>Export SVG…</source>
        <translation>SVG exportieren …</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <extracomment>%1: a code format, such as React.</extracomment>
        <translation>Als %1 kopieren</translation>
    </message>
</context>
<context>
    <name>ColorPopover</name>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The tab for the colour of the icon&apos;s lines (not the line style).</extracomment>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The tab for the colour behind the lines (not the fill style).</extracomment>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Hex colour</source>
        <translation>Hex-Farbe</translation>
    </message>
    <message>
        <source>Copy hex</source>
        <translation>Hex kopieren</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The colour of the icon&apos;s lines (not the line style).</extracomment>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The colour behind the lines (not the fill style).</extracomment>
        <translation>Füllung</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Copy SVG</source>
        <translation>SVG kopieren</translation>
    </message>
    <message>
        <source>Open Pictavo</source>
        <translation>Pictavo öffnen</translation>
    </message>
    <message>
        <source>How It Works</source>
        <translation>So funktioniert es</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>Einführung ansehen</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Pictavo</source>
        <translation>Pictavo beenden</translation>
    </message>
    <message>
        <source>Copy Icon</source>
        <translation>Symbol kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy as PNG</source>
        <translation>Als PNG kopieren</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>SVG speichern …</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>PNG speichern …</translation>
    </message>
    <message>
        <source>Save Sprite…</source>
        <translation>Sprite speichern …</translation>
    </message>
    <message>
        <source>Save sprite…</source>
        <translation>Sprite speichern …</translation>
    </message>
    <message>
        <source>Export Icons…</source>
        <translation>Symbole exportieren …</translation>
    </message>
    <message numerus="yes">
        <source>Export %n icons…</source>
        <translation>
            <numerusform>%n Symbol exportieren …</numerusform>
            <numerusform>%n Symbole exportieren …</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy as SVG sprite</source>
        <translation>Als SVG-Sprite kopieren</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Als %1 kopieren</translation>
    </message>
    <message>
        <source>Select All Icons</source>
        <translation>Alle Symbole auswählen</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Zuletzt verwendete leeren</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>Share on X</source>
        <extracomment>X is the social network.</extracomment>
        <translation>Auf X teilen</translation>
    </message>
    <message>
        <source>Request icon</source>
        <translation>Symbol anfragen</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Icon</source>
        <extracomment>The menu bar&apos;s menu of icon commands.</extracomment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No favourites yet</source>
        <translation>Noch keine Favoriten</translation>
    </message>
    <message>
        <source>No recent icons</source>
        <translation>Keine zuletzt verwendeten Symbole</translation>
    </message>
    <message>
        <source>No icons found</source>
        <translation>Keine Symbole gefunden</translation>
    </message>
    <message>
        <source>Right-click an icon and choose Add to Favourites, or press Ctrl+D.</source>
        <translation>Klicken Sie mit der rechten Maustaste auf ein Symbol und wählen Sie »Zu Favoriten hinzufügen« oder drücken Sie Strg+D.</translation>
    </message>
    <message>
        <source>Icons you copy, save, export or drag show up here.</source>
        <translation>Symbole, die Sie kopieren, speichern, exportieren oder ziehen, erscheinen hier.</translation>
    </message>
    <message>
        <source>Try another word, or All Categories.</source>
        <translation>Versuchen Sie ein anderes Wort oder »Alle Kategorien«.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>The icons&apos; style: line, two-tone, duotone or fill.</extracomment>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Corner</source>
        <extracomment>The shape of the icons&apos; corners: round or sharp.</extracomment>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Linienstärke</translation>
    </message>
</context>
<context>
    <name>DetailHead</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message numerus="yes">
        <source>Exporting %1 of %n files</source>
        <extracomment>%1: the files written so far; %n: all the files.</extracomment>
        <translation>
            <numerusform>%1 von %n Datei wird exportiert</numerusform>
            <numerusform>%1 von %n Dateien werden exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <source>SVG image (*.svg)</source>
        <extracomment>The save dialog&apos;s file type; keep the pattern in brackets.</extracomment>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
</context>
<context>
    <name>IconActions</name>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>Kopieren in die Zwischenablage nicht möglich</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1: the icon&apos;s name.</extracomment>
        <translation>%1 kopiert</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n icons as an SVG sprite</source>
        <translation>
            <numerusform>%n Symbol als SVG-Sprite kopiert</numerusform>
            <numerusform>%n Symbole als SVG-Sprite kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n icons as %1</source>
        <extracomment>%1: a code format, such as React.</extracomment>
        <translation>
            <numerusform>%n Symbol als %1 kopiert</numerusform>
            <numerusform>%n Symbole als %1 kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied %1 as PNG (%2 px)</source>
        <extracomment>%1: the icon&apos;s name; %2: its width in pixels.</extracomment>
        <translation>%1 als PNG kopiert (%2 px)</translation>
    </message>
    <message>
        <source>Copied as %1</source>
        <translation>Als %1 kopiert</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Icons</source>
        <extracomment>The folder dialog&apos;s title.</extracomment>
        <translation>
            <numerusform>%n Symbol exportieren</numerusform>
            <numerusform>%n Symbole exportieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <extracomment>%1: why, from the system.</extracomment>
        <translation>Speichern nicht möglich: %1</translation>
    </message>
    <message>
        <source>Could not prepare the drag</source>
        <translation>Ziehen konnte nicht vorbereitet werden</translation>
    </message>
</context>
<context>
    <name>IconCollections</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
</context>
<context>
    <name>IconGrid</name>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>The icon&apos;s name, its place and how many icons show: &quot;bell, 3 of 120&quot;.</extracomment>
        <translation>%1, %2 von %3</translation>
    </message>
    <message numerus="yes">
        <source>, %n selected</source>
        <translation>
            <numerusform>, %n ausgewählt</numerusform>
            <numerusform>, %n ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
</context>
<context>
    <name>IconStyles</name>
    <message>
        <source>Line</source>
        <extracomment>The icon style drawn with lines only.</extracomment>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Two-tone</source>
        <translation>Zweifarbig</translation>
    </message>
    <message>
        <source>Duotone</source>
        <translation>Duoton</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The icon style drawn as filled shapes (not a colour).</extracomment>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>%1 icons are drawn without strokes</source>
        <extracomment>Why the corner and stroke controls are off. %1: an icon style, such as Fill.</extracomment>
        <translation>%1-Symbole werden ohne Linien gezeichnet</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>System</source>
        <extracomment>The language follows the desktop&apos;s.</extracomment>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>ModalShell</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Pictavo</source>
        <translation>Willkommen bei Pictavo</translation>
    </message>
    <message>
        <source>Thank you for using Pictavo. Here is a short tour of the app, so you know where everything is before you start.</source>
        <translation>Danke, dass Sie Pictavo verwenden. Hier ist eine kurze Einführung, damit Sie wissen, wo alles ist, bevor Sie loslegen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 icons, one shape each</source>
        <translation>
            <numerusform>%1 Symbol, je eine Form</numerusform>
            <numerusform>%1 Symbole, jedes eine Form</numerusform>
        </translation>
    </message>
    <message>
        <source>Every icon is a single, clean vector, so it pastes into Figma, Inkscape or code ready to use. Line, two-tone, duotone and fill, sharp at every size.</source>
        <translation>Jedes Symbol ist ein einzelner, sauberer Vektor und lässt sich gebrauchsfertig in Figma, Inkscape oder Code einfügen. Linie, zweifarbig, Duoton und gefüllt, scharf in jeder Größe.</translation>
    </message>
    <message>
        <source>Find any icon in a keystroke</source>
        <translation>Jedes Symbol mit einem Tastendruck finden</translation>
    </message>
    <message>
        <source>Keyword search with synonyms across every icon in the library. Results filter as you type.</source>
        <translation>Stichwortsuche mit Synonymen über alle Symbole der Bibliothek. Die Ergebnisse filtern sich beim Tippen.</translation>
    </message>
    <message>
        <source>Organized the way you think</source>
        <translation>So geordnet, wie Sie denken</translation>
    </message>
    <message numerus="yes">
        <source>%1 categories, from Essentials and Arrows to Commerce and Development. Jump straight to the set you need.</source>
        <translation>
            <numerusform>%1 Kategorie, von Grundlagen und Pfeilen bis Handel und Entwicklung. Springen Sie direkt zur gesuchten Gruppe.</numerusform>
            <numerusform>%1 Kategorien, von Grundlagen und Pfeilen bis Handel und Entwicklung. Springen Sie direkt zur gesuchten Gruppe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line, two-tone, duotone and fill</source>
        <translation>Linie, zweifarbig, Duoton und gefüllt</translation>
    </message>
    <message>
        <source>Every icon comes in four styles from one shared shape, so they align pixel for pixel when you swap.</source>
        <translation>Jedes Symbol gibt es in vier Stilen aus derselben Form, sodass sie beim Wechseln pixelgenau übereinanderliegen.</translation>
    </message>
    <message>
        <source>Dial it in to the pixel</source>
        <translation>Pixelgenau einstellen</translation>
    </message>
    <message>
        <source>Set size, stroke weight and round or sharp corners before you copy. The grid re-renders as you change them.</source>
        <translation>Legen Sie Größe, Linienstärke und runde oder spitze Ecken fest, bevor Sie kopieren. Das Raster zeichnet sich bei jeder Änderung neu.</translation>
    </message>
    <message>
        <source>Recolor to match your palette</source>
        <translation>Passend zu Ihrer Palette einfärben</translation>
    </message>
    <message>
        <source>Pick any color and the whole grid follows. Two-tone takes two: the icon color in front, and the tint behind it.</source>
        <translation>Wählen Sie eine beliebige Farbe, und das ganze Raster folgt. Zweifarbig nimmt zwei: die Symbolfarbe vorn und die Tönung dahinter.</translation>
    </message>
    <message>
        <source>Copy, drag or export</source>
        <translation>Kopieren, ziehen oder exportieren</translation>
    </message>
    <message>
        <source>Copy puts the icon on the clipboard as SVG, or drag a cell straight into Figma, Inkscape or your file manager. Export saves a file or copies code, and Settings sets which.</source>
        <translation>Kopieren legt das Symbol als SVG in die Zwischenablage, oder ziehen Sie eine Zelle direkt in Figma, Inkscape oder Ihre Dateiverwaltung. Exportieren speichert eine Datei oder kopiert Code – was davon, legen die Einstellungen fest.</translation>
    </message>
    <message>
        <source>See how it works</source>
        <translation>So funktioniert es</translation>
    </message>
    <message>
        <source>Skip onboarding</source>
        <translation>Einführung überspringen</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Loslegen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Round</source>
        <extracomment>Round corners.</extracomment>
        <translation>Rund</translation>
    </message>
    <message>
        <source>Sharp</source>
        <extracomment>Sharp corners.</extracomment>
        <translation>Spitz</translation>
    </message>
</context>
<context>
    <name>PickerResetButton</name>
    <message>
        <source>Reset colour</source>
        <translation>Farbe zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>, </source>
        <comment>between file names</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>The file names shown, then how many more there are: &quot;a.svg, b.svg and 3 more&quot;.</extracomment>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <extracomment>%1: the file names; %2: the folder.</extracomment>
        <translation>%1 ist in %2 bereits vorhanden.</translation>
    </message>
    <message>
        <source>%1 already exist in %2.</source>
        <translation>%1 sind in %2 bereits vorhanden.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SaturationSquare</name>
    <message>
        <source>Saturation and brightness</source>
        <translation>Sättigung und Helligkeit</translation>
    </message>
    <message>
        <source>saturation %1 %, brightness %2 %</source>
        <extracomment>%1 and %2: percentages, 0 to 100.</extracomment>
        <translation>Sättigung %1 %, Helligkeit %2 %</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>All Categories</source>
        <translation>Alle Kategorien</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Category, %1</source>
        <translation>Kategorie, %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <extracomment>%1: a category, or Favourites or Recent.</extracomment>
        <translation>Angezeigt: %1</translation>
    </message>
    <message>
        <source>Search icons</source>
        <translation>Symbole suchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Copy &amp; export format</source>
        <translation>Format für Kopieren und Export</translation>
    </message>
    <message>
        <source>File export name</source>
        <translation>Dateiname beim Export</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Applies after a restart.</source>
        <translation>Wird nach einem Neustart wirksam.</translation>
    </message>
    <message>
        <source>Used by Export, and by Copy with several icons selected.</source>
        <translation>Für „Exportieren“ und für „Kopieren“, wenn mehrere Symbole ausgewählt sind.</translation>
    </message>
    <message>
        <source>Tokens {name}, {style}. For example {name}-{style} exports %1.</source>
        <extracomment>{name} and {style} are typed as they are; keep them in English. %1: a file name.</extracomment>
        <translation>Platzhalter {name}, {style}. Zum Beispiel exportiert {name}-{style} die Datei %1.</translation>
    </message>
</context>
<context>
    <name>SupMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Pictavo v%1</source>
        <translation>Pictavo v%1</translation>
    </message>
    <message>
        <source>Icons: Solar by 480 Design, CC BY 4.0</source>
        <extracomment>Solar is the icon set&apos;s name, 480 Design its maker.</extracomment>
        <translation>Symbole: Solar von 480 Design, CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>%1 theme</source>
        <extracomment>%1: Light, Dark or System.</extracomment>
        <translation>Design: %1</translation>
    </message>
</context>
<context>
    <name>ThemeSwitch</name>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light theme.</extracomment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark theme.</extracomment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The theme follows the desktop&apos;s.</extracomment>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Check your connection, or get the latest version from %1.</source>
        <extracomment>%1: the website&apos;s host name.</extracomment>
        <translation>Prüfen Sie Ihre Verbindung oder laden Sie die neueste Version von %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pictavo %1 is available</source>
        <extracomment>%1: the new version.</extracomment>
        <translation>Pictavo %1 ist verfügbar</translation>
    </message>
    <message>
        <source>You have %1. </source>
        <extracomment>%1: the version running; the release notes or a hint follow.</extracomment>
        <translation>Sie haben %1. </translation>
    </message>
    <message>
        <source>Download the new version and install it.</source>
        <translation>Laden Sie die neue Version herunter und installieren Sie sie.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Pictavo ist aktuell</translation>
    </message>
    <message>
        <source>Pictavo %1 is the newest version.</source>
        <extracomment>%1: the version running.</extracomment>
        <translation>Pictavo %1 ist die neueste Version.</translation>
    </message>
</context>
<context>
    <name>WindowButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
</TS>
