<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ActionBar</name>
    <message numerus="yes">
        <source>%n icons</source>
        <translation>
            <numerusform>%n icône</numerusform>
            <numerusform>%n icônes</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message numerus="yes">
        <source>Save %n %1 files in a folder</source>
        <extracomment>%1: a code format, such as React or SVG.</extracomment>
        <translation>
            <numerusform>Enregistrer %n fichier %1 dans un dossier</numerusform>
            <numerusform>Enregistrer %n fichiers %1 dans un dossier</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Enregistrer %1</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Copier en %1</translation>
    </message>
    <message>
        <source>Copy icon</source>
        <translation>Copier l’icône</translation>
    </message>
    <message>
        <source>Copy sprite</source>
        <translation>Copier le sprite</translation>
    </message>
    <message>
        <source>Copy as SVG, ready to paste</source>
        <translation>Copier en SVG, prêt à coller</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n %1 components as one text</source>
        <translation>
            <numerusform>Copier le composant %1 en un seul texte</numerusform>
            <numerusform>Copier les %n composants %1 en un seul texte</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy as one SVG sprite, a symbol per icon</source>
        <translation>Copier en un sprite SVG, un symbole par icône</translation>
    </message>
</context>
<context>
    <name>BatchExport</name>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace %n file?</source>
        <translation>
            <numerusform>Remplacer %n fichier ?</numerusform>
            <numerusform>Remplacer %n fichiers ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace %n files?</source>
        <translation>
            <numerusform>Remplacer %n fichier ?</numerusform>
            <numerusform>Remplacer %n fichiers ?</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <translation>ce n’est pas un nom de fichier</translation>
    </message>
    <message>
        <source>the name holds a slash</source>
        <translation>le nom contient une barre oblique</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>le nom contient un caractère NUL</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>le nom contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>Could not export to %1: %2</source>
        <extracomment>%1: the folder; %2: why.</extracomment>
        <translation>Impossible d’exporter vers %1 : %2</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>le dossier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>no drawing</source>
        <translation>aucun dessin</translation>
    </message>
    <message>
        <source>Export cancelled: %1 written to %2</source>
        <extracomment>%1: how many files, &quot;3 files&quot;; %2: the folder.</extracomment>
        <translation>Export annulé : %1 écrit(s) dans %2</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <extracomment>%1: how many files, &quot;3 files&quot;; %2: the folder.</extracomment>
        <translation>%1 exporté(s) vers %2</translation>
    </message>
    <message>
        <source>Exported %1 of %2 to %3</source>
        <extracomment>%1: a number; %2: how many files, &quot;3 files&quot;; %3: the folder.</extracomment>
        <translation>%1 sur %2 exporté(s) vers %3</translation>
    </message>
    <message numerus="yes">
        <source>, kept %n that existed</source>
        <translation>
            <numerusform>, %n existant conservé</numerusform>
            <numerusform>, %n existants conservés</numerusform>
        </translation>
    </message>
    <message>
        <source>. Not written: %1</source>
        <extracomment>The first file that was not written, then how many more: &quot;a.svg (…) and 2 more&quot;.</extracomment>
        <translation>. Non écrit : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeFormats</name>
    <message>
        <source>SVG data URI</source>
        <translation>URI de données SVG</translation>
    </message>
    <message>
        <source>Sprite symbol</source>
        <translation>Symbole de sprite</translation>
    </message>
    <message>
        <source>Export SVG…</source>
        <translation>Exporter en SVG…</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <extracomment>%1: a code format, such as React.</extracomment>
        <translation>Copier en %1</translation>
    </message>
</context>
<context>
    <name>ColorPopover</name>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The tab for the colour of the icon&apos;s lines (not the line style).</extracomment>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The tab for the colour behind the lines (not the fill style).</extracomment>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Hex colour</source>
        <translation>Couleur hexadécimale</translation>
    </message>
    <message>
        <source>Copy hex</source>
        <translation>Copier l’hexa</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The colour of the icon&apos;s lines (not the line style).</extracomment>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The colour behind the lines (not the fill style).</extracomment>
        <translation>Remplissage</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Copy SVG</source>
        <translation>Copier le SVG</translation>
    </message>
    <message>
        <source>Open Pictavo</source>
        <translation>Ouvrir Pictavo</translation>
    </message>
    <message>
        <source>How It Works</source>
        <translation>Fonctionnement</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>Faire la visite</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit Pictavo</source>
        <translation>Quitter Pictavo</translation>
    </message>
    <message>
        <source>Copy Icon</source>
        <translation>Copier l’icône</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy as PNG</source>
        <translation>Copier en PNG</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Enregistrer en SVG…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Enregistrer en PNG…</translation>
    </message>
    <message>
        <source>Save Sprite…</source>
        <translation>Enregistrer le sprite…</translation>
    </message>
    <message>
        <source>Save sprite…</source>
        <translation>Enregistrer le sprite…</translation>
    </message>
    <message>
        <source>Export Icons…</source>
        <translation>Exporter les icônes…</translation>
    </message>
    <message numerus="yes">
        <source>Export %n icons…</source>
        <translation>
            <numerusform>Exporter %n icône…</numerusform>
            <numerusform>Exporter %n icônes…</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy as SVG sprite</source>
        <translation>Copier en sprite SVG</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Copier en %1</translation>
    </message>
    <message>
        <source>Select All Icons</source>
        <translation>Sélectionner toutes les icônes</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Effacer les récents</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>Share on X</source>
        <extracomment>X is the social network.</extracomment>
        <translation>Partager sur X</translation>
    </message>
    <message>
        <source>Request icon</source>
        <translation>Demander une icône</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Icon</source>
        <extracomment>The menu bar&apos;s menu of icon commands.</extracomment>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No favourites yet</source>
        <translation>Aucun favori pour l’instant</translation>
    </message>
    <message>
        <source>No recent icons</source>
        <translation>Aucune icône récente</translation>
    </message>
    <message>
        <source>No icons found</source>
        <translation>Aucune icône trouvée</translation>
    </message>
    <message>
        <source>Right-click an icon and choose Add to Favourites, or press Ctrl+D.</source>
        <translation>Faites un clic droit sur une icône et choisissez « Ajouter aux favoris », ou appuyez sur Ctrl+D.</translation>
    </message>
    <message>
        <source>Icons you copy, save, export or drag show up here.</source>
        <translation>Les icônes que vous copiez, enregistrez, exportez ou glissez apparaissent ici.</translation>
    </message>
    <message>
        <source>Try another word, or All Categories.</source>
        <translation>Essayez un autre mot, ou « Toutes les catégories ».</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>The icons&apos; style: line, two-tone, duotone or fill.</extracomment>
        <translation>Style</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Corner</source>
        <extracomment>The shape of the icons&apos; corners: round or sharp.</extracomment>
        <translation>Coins</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
</context>
<context>
    <name>DetailHead</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message numerus="yes">
        <source>Exporting %1 of %n files</source>
        <extracomment>%1: the files written so far; %n: all the files.</extracomment>
        <translation>
            <numerusform>Export de %1 sur %n fichier</numerusform>
            <numerusform>Export de %1 sur %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <source>SVG image (*.svg)</source>
        <extracomment>The save dialog&apos;s file type; keep the pattern in brackets.</extracomment>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>IconActions</name>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>Impossible de copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1: the icon&apos;s name.</extracomment>
        <translation>%1 copiée</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n icons as an SVG sprite</source>
        <translation>
            <numerusform>%n icône copiée en sprite SVG</numerusform>
            <numerusform>%n icônes copiées en sprite SVG</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n icons as %1</source>
        <extracomment>%1: a code format, such as React.</extracomment>
        <translation>
            <numerusform>%n icône copiée en %1</numerusform>
            <numerusform>%n icônes copiées en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied %1 as PNG (%2 px)</source>
        <extracomment>%1: the icon&apos;s name; %2: its width in pixels.</extracomment>
        <translation>%1 copiée en PNG (%2 px)</translation>
    </message>
    <message>
        <source>Copied as %1</source>
        <translation>Copié en %1</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Icons</source>
        <extracomment>The folder dialog&apos;s title.</extracomment>
        <translation>
            <numerusform>Exporter %n icône</numerusform>
            <numerusform>Exporter %n icônes</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <extracomment>%1: why, from the system.</extracomment>
        <translation>Impossible d’enregistrer : %1</translation>
    </message>
    <message>
        <source>Could not prepare the drag</source>
        <translation>Impossible de préparer le glisser</translation>
    </message>
</context>
<context>
    <name>IconCollections</name>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
</context>
<context>
    <name>IconGrid</name>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>The icon&apos;s name, its place and how many icons show: &quot;bell, 3 of 120&quot;.</extracomment>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message numerus="yes">
        <source>, %n selected</source>
        <translation>
            <numerusform>, %n sélectionnée</numerusform>
            <numerusform>, %n sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
</context>
<context>
    <name>IconStyles</name>
    <message>
        <source>Line</source>
        <extracomment>The icon style drawn with lines only.</extracomment>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Two-tone</source>
        <translation>Bicolore</translation>
    </message>
    <message>
        <source>Duotone</source>
        <translation>Duotone</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The icon style drawn as filled shapes (not a colour).</extracomment>
        <translation>Plein</translation>
    </message>
    <message>
        <source>%1 icons are drawn without strokes</source>
        <extracomment>Why the corner and stroke controls are off. %1: an icon style, such as Fill.</extracomment>
        <translation>Les icônes %1 sont dessinées sans contours</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>System</source>
        <extracomment>The language follows the desktop&apos;s.</extracomment>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>ModalShell</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Pictavo</source>
        <translation>Bienvenue dans Pictavo</translation>
    </message>
    <message>
        <source>Thank you for using Pictavo. Here is a short tour of the app, so you know where everything is before you start.</source>
        <translation>Merci d’utiliser Pictavo. Voici une courte visite de l’application, pour savoir où tout se trouve avant de commencer.</translation>
    </message>
    <message numerus="yes">
        <source>%1 icons, one shape each</source>
        <translation>
            <numerusform>%1 icône, une forme chacune</numerusform>
            <numerusform>%1 icônes, une forme chacune</numerusform>
        </translation>
    </message>
    <message>
        <source>Every icon is a single, clean vector, so it pastes into Figma, Inkscape or code ready to use. Line, two-tone, duotone and fill, sharp at every size.</source>
        <translation>Chaque icône est un vecteur unique et net : elle se colle prête à l’emploi dans Figma, Inkscape ou du code. Contour, bicolore, duotone et plein, nette à chaque taille.</translation>
    </message>
    <message>
        <source>Find any icon in a keystroke</source>
        <translation>Trouvez une icône en une frappe</translation>
    </message>
    <message>
        <source>Keyword search with synonyms across every icon in the library. Results filter as you type.</source>
        <translation>Recherche par mot-clé, synonymes compris, dans toute la bibliothèque. Les résultats se filtrent pendant la saisie.</translation>
    </message>
    <message>
        <source>Organized the way you think</source>
        <translation>Rangées comme vous pensez</translation>
    </message>
    <message numerus="yes">
        <source>%1 categories, from Essentials and Arrows to Commerce and Development. Jump straight to the set you need.</source>
        <translation>
            <numerusform>%1 catégorie, des Essentiels et Flèches au Commerce et au Développement. Allez droit à l’ensemble qu’il vous faut.</numerusform>
            <numerusform>%1 catégories, des Essentiels et Flèches au Commerce et au Développement. Allez droit à l’ensemble qu’il vous faut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line, two-tone, duotone and fill</source>
        <translation>Contour, bicolore, duotone et plein</translation>
    </message>
    <message>
        <source>Every icon comes in four styles from one shared shape, so they align pixel for pixel when you swap.</source>
        <translation>Chaque icône existe en quatre styles issus d’une même forme : elles s’alignent au pixel près quand vous changez.</translation>
    </message>
    <message>
        <source>Dial it in to the pixel</source>
        <translation>Réglez au pixel près</translation>
    </message>
    <message>
        <source>Set size, stroke weight and round or sharp corners before you copy. The grid re-renders as you change them.</source>
        <translation>Choisissez la taille, l’épaisseur du trait et les coins arrondis ou vifs avant de copier. La grille se redessine à chaque changement.</translation>
    </message>
    <message>
        <source>Recolor to match your palette</source>
        <translation>Recolorez selon votre palette</translation>
    </message>
    <message>
        <source>Pick any color and the whole grid follows. Two-tone takes two: the icon color in front, and the tint behind it.</source>
        <translation>Choisissez une couleur et toute la grille suit. Le bicolore en prend deux : la couleur de l’icône devant, la teinte derrière.</translation>
    </message>
    <message>
        <source>Copy, drag or export</source>
        <translation>Copiez, glissez ou exportez</translation>
    </message>
    <message>
        <source>Copy puts the icon on the clipboard as SVG, or drag a cell straight into Figma, Inkscape or your file manager. Export saves a file or copies code, and Settings sets which.</source>
        <translation>Copier place l’icône dans le presse-papiers en SVG, ou glissez une case directement dans Figma, Inkscape ou votre gestionnaire de fichiers. Exporter enregistre un fichier ou copie du code, selon les Paramètres.</translation>
    </message>
    <message>
        <source>See how it works</source>
        <translation>Voir le fonctionnement</translation>
    </message>
    <message>
        <source>Skip onboarding</source>
        <translation>Passer la visite</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Round</source>
        <extracomment>Round corners.</extracomment>
        <translation>Arrondis</translation>
    </message>
    <message>
        <source>Sharp</source>
        <extracomment>Sharp corners.</extracomment>
        <translation>Vifs</translation>
    </message>
</context>
<context>
    <name>PickerResetButton</name>
    <message>
        <source>Reset colour</source>
        <translation>Réinitialiser la couleur</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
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
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <extracomment>%1: the file names; %2: the folder.</extracomment>
        <translation>%1 existe déjà dans %2.</translation>
    </message>
    <message>
        <source>%1 already exist in %2.</source>
        <translation>%1 existent déjà dans %2.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SaturationSquare</name>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturation et luminosité</translation>
    </message>
    <message>
        <source>saturation %1 %, brightness %2 %</source>
        <extracomment>%1 and %2: percentages, 0 to 100.</extracomment>
        <translation>saturation %1 %, luminosité %2 %</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>All Categories</source>
        <translation>Toutes les catégories</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Category, %1</source>
        <translation>Catégorie, %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <extracomment>%1: a category, or Favourites or Recent.</extracomment>
        <translation>Affichage : %1</translation>
    </message>
    <message>
        <source>Search icons</source>
        <translation>Rechercher des icônes</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Copy &amp; export format</source>
        <translation>Format de copie et d’export</translation>
    </message>
    <message>
        <source>File export name</source>
        <translation>Nom des fichiers exportés</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Applies after a restart.</source>
        <translation>S’applique après un redémarrage.</translation>
    </message>
    <message>
        <source>Used by Export, and by Copy with several icons selected.</source>
        <translation>Utilisé par Exporter, et par Copier lorsque plusieurs icônes sont sélectionnées.</translation>
    </message>
    <message>
        <source>Tokens {name}, {style}. For example {name}-{style} exports %1.</source>
        <extracomment>{name} and {style} are typed as they are; keep them in English. %1: a file name.</extracomment>
        <translation>Jetons {name}, {style}. Par exemple, {name}-{style} exporte %1.</translation>
    </message>
</context>
<context>
    <name>SupMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Pictavo v%1</source>
        <translation>Pictavo v%1</translation>
    </message>
    <message>
        <source>Icons: Solar by 480 Design, CC BY 4.0</source>
        <extracomment>Solar is the icon set&apos;s name, 480 Design its maker.</extracomment>
        <translation>Icônes : Solar par 480 Design, CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>%1 theme</source>
        <extracomment>%1: Light, Dark or System.</extracomment>
        <translation>Thème %1</translation>
    </message>
</context>
<context>
    <name>ThemeSwitch</name>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light theme.</extracomment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark theme.</extracomment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The theme follows the desktop&apos;s.</extracomment>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Check your connection, or get the latest version from %1.</source>
        <extracomment>%1: the website&apos;s host name.</extracomment>
        <translation>Vérifiez votre connexion, ou téléchargez la dernière version sur %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pictavo %1 is available</source>
        <extracomment>%1: the new version.</extracomment>
        <translation>Pictavo %1 est disponible</translation>
    </message>
    <message>
        <source>You have %1. </source>
        <extracomment>%1: the version running; the release notes or a hint follow.</extracomment>
        <translation>Vous avez la %1. </translation>
    </message>
    <message>
        <source>Download the new version and install it.</source>
        <translation>Téléchargez la nouvelle version et installez-la.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Pictavo est à jour</translation>
    </message>
    <message>
        <source>Pictavo %1 is the newest version.</source>
        <extracomment>%1: the version running.</extracomment>
        <translation>Pictavo %1 est la version la plus récente.</translation>
    </message>
</context>
<context>
    <name>WindowButton</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
</TS>
