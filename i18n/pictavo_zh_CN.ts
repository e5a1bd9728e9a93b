<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ActionBar</name>
    <message numerus="yes">
        <source>%n icons</source>
        <translation>
            <numerusform>%n 个图标</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>复制代码</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message numerus="yes">
        <source>Save %n %1 files in a folder</source>
        <extracomment>%1: a code format, such as React or SVG.</extracomment>
        <translation>
            <numerusform>将 %n 个 %1 文件保存到文件夹</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>保存 %1</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>复制为 %1</translation>
    </message>
    <message>
        <source>Copy icon</source>
        <translation>复制图标</translation>
    </message>
    <message>
        <source>Copy sprite</source>
        <translation>复制精灵图</translation>
    </message>
    <message>
        <source>Copy as SVG, ready to paste</source>
        <translation>复制为 SVG，可直接粘贴</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n %1 components as one text</source>
        <translation>
            <numerusform>将 %n 个 %1 组件复制为一段文本</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy as one SVG sprite, a symbol per icon</source>
        <translation>复制为一个 SVG 精灵图，每个图标一个符号</translation>
    </message>
</context>
<context>
    <name>BatchExport</name>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace %n file?</source>
        <translation>
            <numerusform>要替换 %n 个文件吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace %n files?</source>
        <translation>
            <numerusform>要替换 %n 个文件吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <translation>这不是文件名</translation>
    </message>
    <message>
        <source>the name holds a slash</source>
        <translation>名称中含有斜杠</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>名称中含有 NUL 字符</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>名称中含有控制字符</translation>
    </message>
    <message>
        <source>Could not export to %1: %2</source>
        <extracomment>%1: the folder; %2: why.</extracomment>
        <translation>无法导出到 %1：%2</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>该文件夹不可写</translation>
    </message>
    <message>
        <source>no drawing</source>
        <translation>没有图形</translation>
    </message>
    <message>
        <source>Export cancelled: %1 written to %2</source>
        <extracomment>%1: how many files, &quot;3 files&quot;; %2: the folder.</extracomment>
        <translation>导出已取消：已将 %1 写入 %2</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <extracomment>%1: how many files, &quot;3 files&quot;; %2: the folder.</extracomment>
        <translation>已将 %1 导出到 %2</translation>
    </message>
    <message>
        <source>Exported %1 of %2 to %3</source>
        <extracomment>%1: a number; %2: how many files, &quot;3 files&quot;; %3: the folder.</extracomment>
        <translation>已将 %2 中的 %1 个导出到 %3</translation>
    </message>
    <message numerus="yes">
        <source>, kept %n that existed</source>
        <translation>
            <numerusform>，保留了 %n 个已有文件</numerusform>
        </translation>
    </message>
    <message>
        <source>. Not written: %1</source>
        <extracomment>The first file that was not written, then how many more: &quot;a.svg (…) and 2 more&quot;.</extracomment>
        <translation>。未写入：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 等另外 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeFormats</name>
    <message>
        <source>SVG data URI</source>
        <translation>SVG 数据 URI</translation>
    </message>
    <message>
        <source>Sprite symbol</source>
        <translation>精灵图符号</translation>
    </message>
    <message>
        <source>Export SVG…</source>
        <translation>导出 SVG…</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <extracomment>%1: a code format, such as React.</extracomment>
        <translation>复制为 %1</translation>
    </message>
</context>
<context>
    <name>ColorPopover</name>
    <message>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The tab for the colour of the icon&apos;s lines (not the line style).</extracomment>
        <translation>线条</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The tab for the colour behind the lines (not the fill style).</extracomment>
        <translation>填充色</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Hex colour</source>
        <translation>十六进制颜色</translation>
    </message>
    <message>
        <source>Copy hex</source>
        <translation>复制十六进制</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The colour of the icon&apos;s lines (not the line style).</extracomment>
        <translation>线条</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The colour behind the lines (not the fill style).</extracomment>
        <translation>填充色</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Copy SVG</source>
        <translation>复制 SVG</translation>
    </message>
    <message>
        <source>Open Pictavo</source>
        <translation>打开 Pictavo</translation>
    </message>
    <message>
        <source>How It Works</source>
        <translation>使用方法</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>查看导览</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Pictavo</source>
        <translation>退出 Pictavo</translation>
    </message>
    <message>
        <source>Copy Icon</source>
        <translation>复制图标</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy as PNG</source>
        <translation>复制为 PNG</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>保存 SVG…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>保存 PNG…</translation>
    </message>
    <message>
        <source>Save Sprite…</source>
        <translation>保存精灵图…</translation>
    </message>
    <message>
        <source>Save sprite…</source>
        <translation>保存精灵图…</translation>
    </message>
    <message>
        <source>Export Icons…</source>
        <translation>导出图标…</translation>
    </message>
    <message numerus="yes">
        <source>Export %n icons…</source>
        <translation>
            <numerusform>导出 %n 个图标…</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy as SVG sprite</source>
        <translation>复制为 SVG 精灵图</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>复制为 %1</translation>
    </message>
    <message>
        <source>Select All Icons</source>
        <translation>选择全部图标</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>清除最近使用</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>访问网站</translation>
    </message>
    <message>
        <source>Share on X</source>
        <extracomment>X is the social network.</extracomment>
        <translation>分享到 X</translation>
    </message>
    <message>
        <source>Request icon</source>
        <translation>申请图标</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Icon</source>
        <extracomment>The menu bar&apos;s menu of icon commands.</extracomment>
        <translation>图标</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No favourites yet</source>
        <translation>还没有收藏</translation>
    </message>
    <message>
        <source>No recent icons</source>
        <translation>没有最近使用的图标</translation>
    </message>
    <message>
        <source>No icons found</source>
        <translation>未找到图标</translation>
    </message>
    <message>
        <source>Right-click an icon and choose Add to Favourites, or press Ctrl+D.</source>
        <translation>右键点击图标并选择“添加到收藏”，或按 Ctrl+D。</translation>
    </message>
    <message>
        <source>Icons you copy, save, export or drag show up here.</source>
        <translation>你复制、保存、导出或拖动过的图标会显示在这里。</translation>
    </message>
    <message>
        <source>Try another word, or All Categories.</source>
        <translation>换个关键词试试，或选择“全部分类”。</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>The icons&apos; style: line, two-tone, duotone or fill.</extracomment>
        <translation>样式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Corner</source>
        <extracomment>The shape of the icons&apos; corners: round or sharp.</extracomment>
        <translation>边角</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>线条粗细</translation>
    </message>
</context>
<context>
    <name>DetailHead</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message numerus="yes">
        <source>Exporting %1 of %n files</source>
        <extracomment>%1: the files written so far; %n: all the files.</extracomment>
        <translation>
            <numerusform>正在导出第 %1 个，共 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <source>SVG image (*.svg)</source>
        <extracomment>The save dialog&apos;s file type; keep the pattern in brackets.</extracomment>
        <translation>SVG 图像 (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
</context>
<context>
    <name>IconActions</name>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>无法复制到剪贴板</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1: the icon&apos;s name.</extracomment>
        <translation>已复制 %1</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n icons as an SVG sprite</source>
        <translation>
            <numerusform>已将 %n 个图标复制为 SVG 精灵图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n icons as %1</source>
        <extracomment>%1: a code format, such as React.</extracomment>
        <translation>
            <numerusform>已将 %n 个图标复制为 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied %1 as PNG (%2 px)</source>
        <extracomment>%1: the icon&apos;s name; %2: its width in pixels.</extracomment>
        <translation>已将 %1 复制为 PNG（%2 px）</translation>
    </message>
    <message>
        <source>Copied as %1</source>
        <translation>已复制为 %1</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Icons</source>
        <extracomment>The folder dialog&apos;s title.</extracomment>
        <translation>
            <numerusform>导出 %n 个图标</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>无法写入该文件</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <extracomment>%1: why, from the system.</extracomment>
        <translation>无法保存：%1</translation>
    </message>
    <message>
        <source>Could not prepare the drag</source>
        <translation>无法准备拖放</translation>
    </message>
</context>
<context>
    <name>IconCollections</name>
    <message>
        <source>Favourites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
</context>
<context>
    <name>IconGrid</name>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>The icon&apos;s name, its place and how many icons show: &quot;bell, 3 of 120&quot;.</extracomment>
        <translation>%1，第 %2 个，共 %3 个</translation>
    </message>
    <message numerus="yes">
        <source>, %n selected</source>
        <translation>
            <numerusform>，已选择 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
</context>
<context>
    <name>IconStyles</name>
    <message>
        <source>Line</source>
        <extracomment>The icon style drawn with lines only.</extracomment>
        <translation>线条</translation>
    </message>
    <message>
        <source>Two-tone</source>
        <translation>双色</translation>
    </message>
    <message>
        <source>Duotone</source>
        <translation>双色调</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The icon style drawn as filled shapes (not a colour).</extracomment>
        <translation>填充</translation>
    </message>
    <message>
        <source>%1 icons are drawn without strokes</source>
        <extracomment>Why the corner and stroke controls are off. %1: an icon style, such as Fill.</extracomment>
        <translation>%1图标不绘制描边</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>System</source>
        <extracomment>The language follows the desktop&apos;s.</extracomment>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>ModalShell</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Pictavo</source>
        <translation>欢迎使用 Pictavo</translation>
    </message>
    <message>
        <source>Thank you for using Pictavo. Here is a short tour of the app, so you know where everything is before you start.</source>
        <translation>感谢使用 Pictavo。开始之前，先通过简短的导览了解各项功能的位置。</translation>
    </message>
    <message numerus="yes">
        <source>%1 icons, one shape each</source>
        <translation>
            <numerusform>%1 个图标，各有一个形状</numerusform>
        </translation>
    </message>
    <message>
        <source>Every icon is a single, clean vector, so it pastes into Figma, Inkscape or code ready to use. Line, two-tone, duotone and fill, sharp at every size.</source>
        <translation>每个图标都是一个简洁的矢量图形，可直接粘贴到 Figma、Inkscape 或代码中使用。线条、双色、双色调和填充，任何尺寸都清晰锐利。</translation>
    </message>
    <message>
        <source>Find any icon in a keystroke</source>
        <translation>键入即可找到图标</translation>
    </message>
    <message>
        <source>Keyword search with synonyms across every icon in the library. Results filter as you type.</source>
        <translation>支持同义词的关键词搜索，覆盖图标库中的所有图标。结果随输入即时筛选。</translation>
    </message>
    <message>
        <source>Organized the way you think</source>
        <translation>按你的思路分类</translation>
    </message>
    <message numerus="yes">
        <source>%1 categories, from Essentials and Arrows to Commerce and Development. Jump straight to the set you need.</source>
        <translation>
            <numerusform>%1 个分类，从基础、箭头到商务、开发。直接跳转到你需要的一组。</numerusform>
        </translation>
    </message>
    <message>
        <source>Line, two-tone, duotone and fill</source>
        <translation>线条、双色、双色调和填充</translation>
    </message>
    <message>
        <source>Every icon comes in four styles from one shared shape, so they align pixel for pixel when you swap.</source>
        <translation>每个图标都有基于同一形状的四种样式，切换时逐像素对齐。</translation>
    </message>
    <message>
        <source>Dial it in to the pixel</source>
        <translation>精确到像素</translation>
    </message>
    <message>
        <source>Set size, stroke weight and round or sharp corners before you copy. The grid re-renders as you change them.</source>
        <translation>复制前设置尺寸、线条粗细以及圆角或直角。更改时网格会立即重新绘制。</translation>
    </message>
    <message>
        <source>Recolor to match your palette</source>
        <translation>按你的配色重新着色</translation>
    </message>
    <message>
        <source>Pick any color and the whole grid follows. Two-tone takes two: the icon color in front, and the tint behind it.</source>
        <translation>选择任意颜色，整个网格随之改变。双色样式使用两种颜色：前面的图标颜色和后面的衬色。</translation>
    </message>
    <message>
        <source>Copy, drag or export</source>
        <translation>复制、拖动或导出</translation>
    </message>
    <message>
        <source>Copy puts the icon on the clipboard as SVG, or drag a cell straight into Figma, Inkscape or your file manager. Export saves a file or copies code, and Settings sets which.</source>
        <translation>复制会把图标以 SVG 放到剪贴板，也可以把单元格直接拖到 Figma、Inkscape 或文件管理器中。导出会保存文件或复制代码，具体由设置决定。</translation>
    </message>
    <message>
        <source>See how it works</source>
        <translation>了解使用方法</translation>
    </message>
    <message>
        <source>Skip onboarding</source>
        <translation>跳过导览</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Round</source>
        <extracomment>Round corners.</extracomment>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Sharp</source>
        <extracomment>Sharp corners.</extracomment>
        <translation>直角</translation>
    </message>
</context>
<context>
    <name>PickerResetButton</name>
    <message>
        <source>Reset colour</source>
        <translation>重置颜色</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>, </source>
        <comment>between file names</comment>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>The file names shown, then how many more there are: &quot;a.svg, b.svg and 3 more&quot;.</extracomment>
        <translation>
            <numerusform>%1 等另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <extracomment>%1: the file names; %2: the folder.</extracomment>
        <translation>%2 中已存在 %1。</translation>
    </message>
    <message>
        <source>%1 already exist in %2.</source>
        <translation>%2 中已存在 %1。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SaturationSquare</name>
    <message>
        <source>Saturation and brightness</source>
        <translation>饱和度和亮度</translation>
    </message>
    <message>
        <source>saturation %1 %, brightness %2 %</source>
        <extracomment>%1 and %2: percentages, 0 to 100.</extracomment>
        <translation>饱和度 %1%，亮度 %2%</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>All Categories</source>
        <translation>全部分类</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Category, %1</source>
        <translation>分类，%1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <extracomment>%1: a category, or Favourites or Recent.</extracomment>
        <translation>正在显示：%1</translation>
    </message>
    <message>
        <source>Search icons</source>
        <translation>搜索图标</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Copy &amp; export format</source>
        <translation>复制和导出格式</translation>
    </message>
    <message>
        <source>File export name</source>
        <translation>导出文件名</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Applies after a restart.</source>
        <translation>重新启动后生效。</translation>
    </message>
    <message>
        <source>Used by Export, and by Copy with several icons selected.</source>
        <translation>用于导出，以及选中多个图标时的复制。</translation>
    </message>
    <message>
        <source>Tokens {name}, {style}. For example {name}-{style} exports %1.</source>
        <extracomment>{name} and {style} are typed as they are; keep them in English. %1: a file name.</extracomment>
        <translation>占位符 {name}、{style}。例如 {name}-{style} 导出为 %1。</translation>
    </message>
</context>
<context>
    <name>SupMenu</name>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Pictavo v%1</source>
        <translation>Pictavo v%1</translation>
    </message>
    <message>
        <source>Icons: Solar by 480 Design, CC BY 4.0</source>
        <extracomment>Solar is the icon set&apos;s name, 480 Design its maker.</extracomment>
        <translation>图标：Solar，由 480 Design 制作，CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>%1 theme</source>
        <extracomment>%1: Light, Dark or System.</extracomment>
        <translation>%1主题</translation>
    </message>
</context>
<context>
    <name>ThemeSwitch</name>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light theme.</extracomment>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark theme.</extracomment>
        <translation>深色</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The theme follows the desktop&apos;s.</extracomment>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>无法检查更新</translation>
    </message>
    <message>
        <source>Check your connection, or get the latest version from %1.</source>
        <extracomment>%1: the website&apos;s host name.</extracomment>
        <translation>请检查网络连接，或从 %1 获取最新版本。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Pictavo %1 is available</source>
        <extracomment>%1: the new version.</extracomment>
        <translation>Pictavo %1 已发布</translation>
    </message>
    <message>
        <source>You have %1. </source>
        <extracomment>%1: the version running; the release notes or a hint follow.</extracomment>
        <translation>你当前的版本是 %1。</translation>
    </message>
    <message>
        <source>Download the new version and install it.</source>
        <translation>请下载并安装新版本。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Pictavo 已是最新版本</translation>
    </message>
    <message>
        <source>Pictavo %1 is the newest version.</source>
        <extracomment>%1: the version running.</extracomment>
        <translation>Pictavo %1 是最新版本。</translation>
    </message>
</context>
<context>
    <name>WindowButton</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
</TS>
