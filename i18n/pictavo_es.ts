<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ActionBar</name>
    <message numerus="yes">
        <source>%n icons</source>
        <translation>
            <numerusform>%n icono</numerusform>
            <numerusform>%n iconos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message numerus="yes">
        <source>Save %n %1 files in a folder</source>
        <extracomment>%1: a code format, such as React or SVG.</extracomment>
        <translation>
            <numerusform>Guardar %n archivo %1 en una carpeta</numerusform>
            <numerusform>Guardar %n archivos %1 en una carpeta</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Guardar %1</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Copiar como %1</translation>
    </message>
    <message>
        <source>Copy icon</source>
        <translation>Copiar icono</translation>
    </message>
    <message>
        <source>Copy sprite</source>
        <translation>Copiar sprite</translation>
    </message>
    <message>
        <source>Copy as SVG, ready to paste</source>
        <translation>Copiar como SVG, listo para pegar</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n %1 components as one text</source>
        <translation>
            <numerusform>Copiar el componente %1 como un solo texto</numerusform>
            <numerusform>Copiar los %n componentes %1 como un solo texto</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy as one SVG sprite, a symbol per icon</source>
        <translation>Copiar como un sprite SVG, un símbolo por icono</translation>
    </message>
</context>
<context>
    <name>BatchExport</name>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace %n file?</source>
        <translation>
            <numerusform>¿Reemplazar %n archivo?</numerusform>
            <numerusform>¿Reemplazar %n archivos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace %n files?</source>
        <translation>
            <numerusform>¿Reemplazar %n archivo?</numerusform>
            <numerusform>¿Reemplazar %n archivos?</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <translation>no es un nombre de archivo</translation>
    </message>
    <message>
        <source>the name holds a slash</source>
        <translation>el nombre contiene una barra</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>el nombre contiene un carácter NUL</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>el nombre contiene un carácter de control</translation>
    </message>
    <message>
        <source>Could not export to %1: %2</source>
        <extracomment>%1: the folder; %2: why.</extracomment>
        <translation>No se pudo exportar a %1: %2</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>la carpeta no admite escritura</translation>
    </message>
    <message>
        <source>no drawing</source>
        <translation>sin dibujo</translation>
    </message>
    <message>
        <source>Export cancelled: %1 written to %2</source>
        <extracomment>%1: how many files, &quot;3 files&quot;; %2: the folder.</extracomment>
        <translation>Exportación cancelada: %1 escrito(s) en %2</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <extracomment>%1: how many files, &quot;3 files&quot;; %2: the folder.</extracomment>
        <translation>%1 exportado(s) a %2</translation>
    </message>
    <message>
        <source>Exported %1 of %2 to %3</source>
        <extracomment>%1: a number; %2: how many files, &quot;3 files&quot;; %3: the folder.</extracomment>
        <translation>%1 de %2 exportado(s) a %3</translation>
    </message>
    <message numerus="yes">
        <source>, kept %n that existed</source>
        <translation>
            <numerusform>, se conservó %n que ya existía</numerusform>
            <numerusform>, se conservaron %n que ya existían</numerusform>
        </translation>
    </message>
    <message>
        <source>. Not written: %1</source>
        <extracomment>The first file that was not written, then how many more: &quot;a.svg (…) and 2 more&quot;.</extracomment>
        <translation>. Sin escribir: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeFormats</name>
    <message>
        <source>SVG data URI</source>
        <translation>URI de datos SVG</translation>
    </message>
    <message>
        <source>Sprite symbol</source>
        <translation>Símbolo de sprite</translation>
    </message>
    <message>
        <source>Export SVG…</source>
        <translation>Exportar SVG…</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <extracomment>%1: a code format, such as React.</extracomment>
        <translation>Copiar como %1</translation>
    </message>
</context>
<context>
    <name>ColorPopover</name>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The tab for the colour of the icon&apos;s lines (not the line style).</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The tab for the colour behind the lines (not the fill style).</extracomment>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Hex colour</source>
        <translation>Color hexadecimal</translation>
    </message>
    <message>
        <source>Copy hex</source>
        <translation>Copiar hex</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The colour of the icon&apos;s lines (not the line style).</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The colour behind the lines (not the fill style).</extracomment>
        <translation>Relleno</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Copy SVG</source>
        <translation>Copiar SVG</translation>
    </message>
    <message>
        <source>Open Pictavo</source>
        <translation>Abrir Pictavo</translation>
    </message>
    <message>
        <source>How It Works</source>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>Hacer el recorrido</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit Pictavo</source>
        <translation>Salir de Pictavo</translation>
    </message>
    <message>
        <source>Copy Icon</source>
        <translation>Copiar icono</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy as PNG</source>
        <translation>Copiar como PNG</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Guardar SVG…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Guardar PNG…</translation>
    </message>
    <message>
        <source>Save Sprite…</source>
        <translation>Guardar sprite…</translation>
    </message>
    <message>
        <source>Save sprite…</source>
        <translation>Guardar sprite…</translation>
    </message>
    <message>
        <source>Export Icons…</source>
        <translation>Exportar iconos…</translation>
    </message>
    <message numerus="yes">
        <source>Export %n icons…</source>
        <translation>
            <numerusform>Exportar %n icono…</numerusform>
            <numerusform>Exportar %n iconos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy as SVG sprite</source>
        <translation>Copiar como sprite SVG</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>Copiar como %1</translation>
    </message>
    <message>
        <source>Select All Icons</source>
        <translation>Seleccionar todos los iconos</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Añadir a Favoritos</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Quitar de Favoritos</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Vaciar Recientes</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>Visitar el sitio web</translation>
    </message>
    <message>
        <source>Share on X</source>
        <extracomment>X is the social network.</extracomment>
        <translation>Compartir en X</translation>
    </message>
    <message>
        <source>Request icon</source>
        <translation>Solicitar un icono</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Icon</source>
        <extracomment>The menu bar&apos;s menu of icon commands.</extracomment>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No favourites yet</source>
        <translation>Aún no hay favoritos</translation>
    </message>
    <message>
        <source>No recent icons</source>
        <translation>No hay iconos recientes</translation>
    </message>
    <message>
        <source>No icons found</source>
        <translation>No se encontraron iconos</translation>
    </message>
    <message>
        <source>Right-click an icon and choose Add to Favourites, or press Ctrl+D.</source>
        <translation>Haga clic derecho en un icono y elija «Añadir a Favoritos», o pulse Ctrl+D.</translation>
    </message>
    <message>
        <source>Icons you copy, save, export or drag show up here.</source>
        <translation>Aquí aparecen los iconos que copia, guarda, exporta o arrastra.</translation>
    </message>
    <message>
        <source>Try another word, or All Categories.</source>
        <translation>Pruebe otra palabra, o «Todas las categorías».</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>The icons&apos; style: line, two-tone, duotone or fill.</extracomment>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Corner</source>
        <extracomment>The shape of the icons&apos; corners: round or sharp.</extracomment>
        <translation>Esquinas</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Grosor de línea</translation>
    </message>
</context>
<context>
    <name>DetailHead</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message numerus="yes">
        <source>Exporting %1 of %n files</source>
        <extracomment>%1: the files written so far; %n: all the files.</extracomment>
        <translation>
            <numerusform>Exportando %1 de %n archivo</numerusform>
            <numerusform>Exportando %1 de %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <source>SVG image (*.svg)</source>
        <extracomment>The save dialog&apos;s file type; keep the pattern in brackets.</extracomment>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>IconActions</name>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>No se pudo copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1: the icon&apos;s name.</extracomment>
        <translation>Se copió %1</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n icons as an SVG sprite</source>
        <translation>
            <numerusform>Se copió %n icono como sprite SVG</numerusform>
            <numerusform>Se copiaron %n iconos como sprite SVG</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n icons as %1</source>
        <extracomment>%1: a code format, such as React.</extracomment>
        <translation>
            <numerusform>Se copió %n icono como %1</numerusform>
            <numerusform>Se copiaron %n iconos como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied %1 as PNG (%2 px)</source>
        <extracomment>%1: the icon&apos;s name; %2: its width in pixels.</extracomment>
        <translation>Se copió %1 como PNG (%2 px)</translation>
    </message>
    <message>
        <source>Copied as %1</source>
        <translation>Copiado como %1</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Icons</source>
        <extracomment>The folder dialog&apos;s title.</extracomment>
        <translation>
            <numerusform>Exportar %n icono</numerusform>
            <numerusform>Exportar %n iconos</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>Se guardó %1</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <extracomment>%1: why, from the system.</extracomment>
        <translation>No se pudo guardar: %1</translation>
    </message>
    <message>
        <source>Could not prepare the drag</source>
        <translation>No se pudo preparar el arrastre</translation>
    </message>
</context>
<context>
    <name>IconCollections</name>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
</context>
<context>
    <name>IconGrid</name>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>The icon&apos;s name, its place and how many icons show: &quot;bell, 3 of 120&quot;.</extracomment>
        <translation>%1, %2 de %3</translation>
    </message>
    <message numerus="yes">
        <source>, %n selected</source>
        <translation>
            <numerusform>, %n seleccionado</numerusform>
            <numerusform>, %n seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
</context>
<context>
    <name>IconStyles</name>
    <message>
        <source>Line</source>
        <extracomment>The icon style drawn with lines only.</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Two-tone</source>
        <translation>Bicolor</translation>
    </message>
    <message>
        <source>Duotone</source>
        <translation>Duotono</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The icon style drawn as filled shapes (not a colour).</extracomment>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>%1 icons are drawn without strokes</source>
        <extracomment>Why the corner and stroke controls are off. %1: an icon style, such as Fill.</extracomment>
        <translation>Los iconos %1 se dibujan sin trazos</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>System</source>
        <extracomment>The language follows the desktop&apos;s.</extracomment>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>ModalShell</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Pictavo</source>
        <translation>Le damos la bienvenida a Pictavo</translation>
    </message>
    <message>
        <source>Thank you for using Pictavo. Here is a short tour of the app, so you know where everything is before you start.</source>
        <translation>Gracias por usar Pictavo. Este es un breve recorrido por la aplicación, para que sepa dónde está todo antes de empezar.</translation>
    </message>
    <message numerus="yes">
        <source>%1 icons, one shape each</source>
        <translation>
            <numerusform>%1 icono, una forma cada uno</numerusform>
            <numerusform>%1 iconos, una forma cada uno</numerusform>
        </translation>
    </message>
    <message>
        <source>Every icon is a single, clean vector, so it pastes into Figma, Inkscape or code ready to use. Line, two-tone, duotone and fill, sharp at every size.</source>
        <translation>Cada icono es un único vector limpio, así que se pega en Figma, Inkscape o en el código listo para usar. Línea, bicolor, duotono y sólido, nítidos en cualquier tamaño.</translation>
    </message>
    <message>
        <source>Find any icon in a keystroke</source>
        <translation>Encuentre cualquier icono al teclear</translation>
    </message>
    <message>
        <source>Keyword search with synonyms across every icon in the library. Results filter as you type.</source>
        <translation>Búsqueda por palabras clave, con sinónimos, en todos los iconos de la biblioteca. Los resultados se filtran mientras escribe.</translation>
    </message>
    <message>
        <source>Organized the way you think</source>
        <translation>Organizados como usted piensa</translation>
    </message>
    <message numerus="yes">
        <source>%1 categories, from Essentials and Arrows to Commerce and Development. Jump straight to the set you need.</source>
        <translation>
            <numerusform>%1 categoría, de Básicos y Flechas a Comercio y Desarrollo. Vaya directo al conjunto que necesita.</numerusform>
            <numerusform>%1 categorías, de Básicos y Flechas a Comercio y Desarrollo. Vaya directo al conjunto que necesita.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line, two-tone, duotone and fill</source>
        <translation>Línea, bicolor, duotono y sólido</translation>
    </message>
    <message>
        <source>Every icon comes in four styles from one shared shape, so they align pixel for pixel when you swap.</source>
        <translation>Cada icono viene en cuatro estilos a partir de una misma forma, así que coinciden píxel a píxel al cambiar.</translation>
    </message>
    <message>
        <source>Dial it in to the pixel</source>
        <translation>Ajústelo al píxel</translation>
    </message>
    <message>
        <source>Set size, stroke weight and round or sharp corners before you copy. The grid re-renders as you change them.</source>
        <translation>Elija tamaño, grosor de trazo y esquinas redondeadas o rectas antes de copiar. La cuadrícula se redibuja con cada cambio.</translation>
    </message>
    <message>
        <source>Recolor to match your palette</source>
        <translation>Cambie el color para su paleta</translation>
    </message>
    <message>
        <source>Pick any color and the whole grid follows. Two-tone takes two: the icon color in front, and the tint behind it.</source>
        <translation>Elija cualquier color y toda la cuadrícula lo sigue. El bicolor usa dos: el color del icono delante y el tono detrás.</translation>
    </message>
    <message>
        <source>Copy, drag or export</source>
        <translation>Copie, arrastre o exporte</translation>
    </message>
    <message>
        <source>Copy puts the icon on the clipboard as SVG, or drag a cell straight into Figma, Inkscape or your file manager. Export saves a file or copies code, and Settings sets which.</source>
        <translation>Copiar pone el icono en el portapapeles como SVG; o arrastre una celda directamente a Figma, Inkscape o su gestor de archivos. Exportar guarda un archivo o copia código, según la Configuración.</translation>
    </message>
    <message>
        <source>See how it works</source>
        <translation>Ver cómo funciona</translation>
    </message>
    <message>
        <source>Skip onboarding</source>
        <translation>Omitir la introducción</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Round</source>
        <extracomment>Round corners.</extracomment>
        <translation>Redondeadas</translation>
    </message>
    <message>
        <source>Sharp</source>
        <extracomment>Sharp corners.</extracomment>
        <translation>Rectas</translation>
    </message>
</context>
<context>
    <name>PickerResetButton</name>
    <message>
        <source>Reset colour</source>
        <translation>Restablecer el color</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <extracomment>%1: the file names; %2: the folder.</extracomment>
        <translation>%1 ya existe en %2.</translation>
    </message>
    <message>
        <source>%1 already exist in %2.</source>
        <translation>%1 ya existen en %2.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SaturationSquare</name>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturación y brillo</translation>
    </message>
    <message>
        <source>saturation %1 %, brightness %2 %</source>
        <extracomment>%1 and %2: percentages, 0 to 100.</extracomment>
        <translation>saturación %1 %, brillo %2 %</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>All Categories</source>
        <translation>Todas las categorías</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Category, %1</source>
        <translation>Categoría, %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <extracomment>%1: a category, or Favourites or Recent.</extracomment>
        <translation>Mostrando %1</translation>
    </message>
    <message>
        <source>Search icons</source>
        <translation>Buscar iconos</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Copy &amp; export format</source>
        <translation>Formato de copia y exportación</translation>
    </message>
    <message>
        <source>File export name</source>
        <translation>Nombre de archivo al exportar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Applies after a restart.</source>
        <translation>Se aplica tras reiniciar.</translation>
    </message>
    <message>
        <source>Used by Export, and by Copy with several icons selected.</source>
        <translation>Lo usan Exportar y Copiar cuando hay varios iconos seleccionados.</translation>
    </message>
    <message>
        <source>Tokens {name}, {style}. For example {name}-{style} exports %1.</source>
        <extracomment>{name} and {style} are typed as they are; keep them in English. %1: a file name.</extracomment>
        <translation>Marcadores {name}, {style}. Por ejemplo, {name}-{style} exporta %1.</translation>
    </message>
</context>
<context>
    <name>SupMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Pictavo v%1</source>
        <translation>Pictavo v%1</translation>
    </message>
    <message>
        <source>Icons: Solar by 480 Design, CC BY 4.0</source>
        <extracomment>Solar is the icon set&apos;s name, 480 Design its maker.</extracomment>
        <translation>Iconos: Solar de 480 Design, CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>%1 theme</source>
        <extracomment>%1: Light, Dark or System.</extracomment>
        <translation>Tema %1</translation>
    </message>
</context>
<context>
    <name>ThemeSwitch</name>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light theme.</extracomment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark theme.</extracomment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The theme follows the desktop&apos;s.</extracomment>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check your connection, or get the latest version from %1.</source>
        <extracomment>%1: the website&apos;s host name.</extracomment>
        <translation>Compruebe su conexión u obtenga la última versión en %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Pictavo %1 is available</source>
        <extracomment>%1: the new version.</extracomment>
        <translation>Pictavo %1 está disponible</translation>
    </message>
    <message>
        <source>You have %1. </source>
        <extracomment>%1: the version running; the release notes or a hint follow.</extracomment>
        <translation>Tiene la %1. </translation>
    </message>
    <message>
        <source>Download the new version and install it.</source>
        <translation>Descargue la nueva versión e instálela.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Pictavo está al día</translation>
    </message>
    <message>
        <source>Pictavo %1 is the newest version.</source>
        <extracomment>%1: the version running.</extracomment>
        <translation>Pictavo %1 es la versión más reciente.</translation>
    </message>
</context>
<context>
    <name>WindowButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
</TS>
