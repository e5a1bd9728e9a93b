<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ActionBar</name>
    <message numerus="yes">
        <source>%n icons</source>
        <translation>
            <numerusform>%n 個のアイコン</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>コードをコピー</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message numerus="yes">
        <source>Save %n %1 files in a folder</source>
        <extracomment>%1: a code format, such as React or SVG.</extracomment>
        <translation>
            <numerusform>%n 個の %1 ファイルをフォルダーに保存</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 を保存</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>%1 としてコピー</translation>
    </message>
    <message>
        <source>Copy icon</source>
        <translation>アイコンをコピー</translation>
    </message>
    <message>
        <source>Copy sprite</source>
        <translation>スプライトをコピー</translation>
    </message>
    <message>
        <source>Copy as SVG, ready to paste</source>
        <translation>SVG としてコピー (そのまま貼り付け可能)</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n %1 components as one text</source>
        <translation>
            <numerusform>%n 個の %1 コンポーネントを 1 つのテキストとしてコピー</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy as one SVG sprite, a symbol per icon</source>
        <translation>アイコンごとに 1 シンボルの SVG スプライトとしてコピー</translation>
    </message>
</context>
<context>
    <name>BatchExport</name>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace %n file?</source>
        <translation>
            <numerusform>%n 個のファイルを置き換えますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace %n files?</source>
        <translation>
            <numerusform>%n 個のファイルを置き換えますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a file name</source>
        <translation>ファイル名ではありません</translation>
    </message>
    <message>
        <source>the name holds a slash</source>
        <translation>名前にスラッシュが含まれています</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>名前に NUL 文字が含まれています</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>名前に制御文字が含まれています</translation>
    </message>
    <message>
        <source>Could not export to %1: %2</source>
        <extracomment>%1: the folder; %2: why.</extracomment>
        <translation>%1 にエクスポートできませんでした: %2</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>no drawing</source>
        <translation>図形がありません</translation>
    </message>
    <message>
        <source>Export cancelled: %1 written to %2</source>
        <extracomment>%1: how many files, &quot;3 files&quot;; %2: the folder.</extracomment>
        <translation>エクスポートを中止しました: %2 に %1 を書き込み済み</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <extracomment>%1: how many files, &quot;3 files&quot;; %2: the folder.</extracomment>
        <translation>%2 に %1 をエクスポートしました</translation>
    </message>
    <message>
        <source>Exported %1 of %2 to %3</source>
        <extracomment>%1: a number; %2: how many files, &quot;3 files&quot;; %3: the folder.</extracomment>
        <translation>%3 に %2 中 %1 をエクスポートしました</translation>
    </message>
    <message numerus="yes">
        <source>, kept %n that existed</source>
        <translation>
            <numerusform>、既存の %n 個はそのまま</numerusform>
        </translation>
    </message>
    <message>
        <source>. Not written: %1</source>
        <extracomment>The first file that was not written, then how many more: &quot;a.svg (…) and 2 more&quot;.</extracomment>
        <translation>。書き込めなかったもの: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeFormats</name>
    <message>
        <source>SVG data URI</source>
        <translation>SVG データ URI</translation>
    </message>
    <message>
        <source>Sprite symbol</source>
        <translation>スプライトシンボル</translation>
    </message>
    <message>
        <source>Export SVG…</source>
        <translation>SVG をエクスポート…</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <extracomment>%1: a code format, such as React.</extracomment>
        <translation>%1 としてコピー</translation>
    </message>
</context>
<context>
    <name>ColorPopover</name>
    <message>
        <source>Colours</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The tab for the colour of the icon&apos;s lines (not the line style).</extracomment>
        <translation>線</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The tab for the colour behind the lines (not the fill style).</extracomment>
        <translation>塗り</translation>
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
        <translation>16 進カラー</translation>
    </message>
    <message>
        <source>Copy hex</source>
        <translation>16 進値をコピー</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The colour of the icon&apos;s lines (not the line style).</extracomment>
        <translation>線</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>塗りの色</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The colour behind the lines (not the fill style).</extracomment>
        <translation>塗り</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Copy SVG</source>
        <translation>SVG をコピー</translation>
    </message>
    <message>
        <source>Open Pictavo</source>
        <translation>Pictavo を開く</translation>
    </message>
    <message>
        <source>How It Works</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>Take the tour</source>
        <translation>ツアーを見る</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Pictavo</source>
        <translation>Pictavo を終了</translation>
    </message>
    <message>
        <source>Copy Icon</source>
        <translation>アイコンをコピー</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy as PNG</source>
        <translation>PNG としてコピー</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>SVG を保存…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>PNG を保存…</translation>
    </message>
    <message>
        <source>Save Sprite…</source>
        <translation>スプライトを保存…</translation>
    </message>
    <message>
        <source>Save sprite…</source>
        <translation>スプライトを保存…</translation>
    </message>
    <message>
        <source>Export Icons…</source>
        <translation>アイコンをエクスポート…</translation>
    </message>
    <message numerus="yes">
        <source>Export %n icons…</source>
        <translation>
            <numerusform>%n 個のアイコンをエクスポート…</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy as SVG sprite</source>
        <translation>SVG スプライトとしてコピー</translation>
    </message>
    <message>
        <source>Copy as %1</source>
        <translation>%1 としてコピー</translation>
    </message>
    <message>
        <source>Select All Icons</source>
        <translation>すべてのアイコンを選択</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>最近使用した項目を消去</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>Web サイトを開く</translation>
    </message>
    <message>
        <source>Share on X</source>
        <extracomment>X is the social network.</extracomment>
        <translation>X で共有</translation>
    </message>
    <message>
        <source>Request icon</source>
        <translation>アイコンをリクエスト</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Icon</source>
        <extracomment>The menu bar&apos;s menu of icon commands.</extracomment>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>No favourites yet</source>
        <translation>お気に入りはまだありません</translation>
    </message>
    <message>
        <source>No recent icons</source>
        <translation>最近使用したアイコンはありません</translation>
    </message>
    <message>
        <source>No icons found</source>
        <translation>アイコンが見つかりません</translation>
    </message>
    <message>
        <source>Right-click an icon and choose Add to Favourites, or press Ctrl+D.</source>
        <translation>アイコンを右クリックして「お気に入りに追加」を選ぶか、Ctrl+D を押します。</translation>
    </message>
    <message>
        <source>Icons you copy, save, export or drag show up here.</source>
        <translation>コピー、保存、エクスポート、ドラッグしたアイコンがここに表示されます。</translation>
    </message>
    <message>
        <source>Try another word, or All Categories.</source>
        <translation>別の語句を試すか、「すべてのカテゴリ」を選んでください。</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Style</source>
        <extracomment>The icons&apos; style: line, two-tone, duotone or fill.</extracomment>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Corner</source>
        <extracomment>The shape of the icons&apos; corners: round or sharp.</extracomment>
        <translation>角</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>線の太さ</translation>
    </message>
</context>
<context>
    <name>DetailHead</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message numerus="yes">
        <source>Exporting %1 of %n files</source>
        <extracomment>%1: the files written so far; %n: all the files.</extracomment>
        <translation>
            <numerusform>%n 個中 %1 個のファイルをエクスポート中</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <source>SVG image (*.svg)</source>
        <extracomment>The save dialog&apos;s file type; keep the pattern in brackets.</extracomment>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
</context>
<context>
    <name>IconActions</name>
    <message>
        <source>Could not copy to the clipboard</source>
        <translation>クリップボードにコピーできませんでした</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1: the icon&apos;s name.</extracomment>
        <translation>%1 をコピーしました</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n icons as an SVG sprite</source>
        <translation>
            <numerusform>%n 個のアイコンを SVG スプライトとしてコピーしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n icons as %1</source>
        <extracomment>%1: a code format, such as React.</extracomment>
        <translation>
            <numerusform>%n 個のアイコンを %1 としてコピーしました</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied %1 as PNG (%2 px)</source>
        <extracomment>%1: the icon&apos;s name; %2: its width in pixels.</extracomment>
        <translation>%1 を PNG (%2 px) としてコピーしました</translation>
    </message>
    <message>
        <source>Copied as %1</source>
        <translation>%1 としてコピーしました</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Icons</source>
        <extracomment>The folder dialog&apos;s title.</extracomment>
        <translation>
            <numerusform>%n 個のアイコンをエクスポート</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <extracomment>%1: why, from the system.</extracomment>
        <translation>保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not prepare the drag</source>
        <translation>ドラッグを準備できませんでした</translation>
    </message>
</context>
<context>
    <name>IconCollections</name>
    <message>
        <source>Favourites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用した項目</translation>
    </message>
</context>
<context>
    <name>IconGrid</name>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>The icon&apos;s name, its place and how many icons show: &quot;bell, 3 of 120&quot;.</extracomment>
        <translation>%1、%3 個中 %2 番目</translation>
    </message>
    <message numerus="yes">
        <source>, %n selected</source>
        <translation>
            <numerusform>、%n 個を選択中</numerusform>
        </translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
</context>
<context>
    <name>IconStyles</name>
    <message>
        <source>Line</source>
        <extracomment>The icon style drawn with lines only.</extracomment>
        <translation>線</translation>
    </message>
    <message>
        <source>Two-tone</source>
        <translation>2 色</translation>
    </message>
    <message>
        <source>Duotone</source>
        <translation>デュオトーン</translation>
    </message>
    <message>
        <source>Fill</source>
        <extracomment>The icon style drawn as filled shapes (not a colour).</extracomment>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>%1 icons are drawn without strokes</source>
        <extracomment>Why the corner and stroke controls are off. %1: an icon style, such as Fill.</extracomment>
        <translation>%1 のアイコンは線なしで描かれます</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>System</source>
        <extracomment>The language follows the desktop&apos;s.</extracomment>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>ModalShell</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Pictavo</source>
        <translation>Pictavo へようこそ</translation>
    </message>
    <message>
        <source>Thank you for using Pictavo. Here is a short tour of the app, so you know where everything is before you start.</source>
        <translation>Pictavo をご利用いただきありがとうございます。始める前に、どこに何があるかを短いツアーでご紹介します。</translation>
    </message>
    <message numerus="yes">
        <source>%1 icons, one shape each</source>
        <translation>
            <numerusform>%1 個のアイコン、それぞれ 1 つの形</numerusform>
        </translation>
    </message>
    <message>
        <source>Every icon is a single, clean vector, so it pastes into Figma, Inkscape or code ready to use. Line, two-tone, duotone and fill, sharp at every size.</source>
        <translation>どのアイコンもすっきりした 1 つのベクターなので、Figma、Inkscape、コードにそのまま貼り付けられます。線、2 色、デュオトーン、塗りつぶし、どのサイズでもくっきり。</translation>
    </message>
    <message>
        <source>Find any icon in a keystroke</source>
        <translation>キー入力ですぐに見つかる</translation>
    </message>
    <message>
        <source>Keyword search with synonyms across every icon in the library. Results filter as you type.</source>
        <translation>ライブラリのすべてのアイコンを、類義語も含めてキーワード検索。入力に合わせて結果が絞り込まれます。</translation>
    </message>
    <message>
        <source>Organized the way you think</source>
        <translation>考えるとおりに整理</translation>
    </message>
    <message numerus="yes">
        <source>%1 categories, from Essentials and Arrows to Commerce and Development. Jump straight to the set you need.</source>
        <translation>
            <numerusform>基本や矢印から商取引や開発まで、%1 のカテゴリ。必要なセットへ直接移動できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Line, two-tone, duotone and fill</source>
        <translation>線、2 色、デュオトーン、塗りつぶし</translation>
    </message>
    <message>
        <source>Every icon comes in four styles from one shared shape, so they align pixel for pixel when you swap.</source>
        <translation>どのアイコンも共通の形から作られた 4 つのスタイルがあり、切り替えてもピクセル単位でぴったり揃います。</translation>
    </message>
    <message>
        <source>Dial it in to the pixel</source>
        <translation>ピクセル単位で調整</translation>
    </message>
    <message>
        <source>Set size, stroke weight and round or sharp corners before you copy. The grid re-renders as you change them.</source>
        <translation>コピーする前に、サイズ、線の太さ、角の丸みを設定します。変更するたびにグリッドが描き直されます。</translation>
    </message>
    <message>
        <source>Recolor to match your palette</source>
        <translation>パレットに合わせて色を変更</translation>
    </message>
    <message>
        <source>Pick any color and the whole grid follows. Two-tone takes two: the icon color in front, and the tint behind it.</source>
        <translation>色を選ぶとグリッド全体が変わります。2 色スタイルでは、手前のアイコンの色と背後の色合いの 2 色を使います。</translation>
    </message>
    <message>
        <source>Copy, drag or export</source>
        <translation>コピー、ドラッグ、エクスポート</translation>
    </message>
    <message>
        <source>Copy puts the icon on the clipboard as SVG, or drag a cell straight into Figma, Inkscape or your file manager. Export saves a file or copies code, and Settings sets which.</source>
        <translation>コピーするとアイコンが SVG としてクリップボードに入ります。セルを Figma、Inkscape、ファイルマネージャーへ直接ドラッグすることもできます。エクスポートはファイルを保存するかコードをコピーします。どちらにするかは設定で選べます。</translation>
    </message>
    <message>
        <source>See how it works</source>
        <translation>使い方を見る</translation>
    </message>
    <message>
        <source>Skip onboarding</source>
        <translation>ツアーをスキップ</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>始める</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Round</source>
        <extracomment>Round corners.</extracomment>
        <translation>角丸</translation>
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
        <translation>色をリセット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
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
            <numerusform>%1 ほか %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <extracomment>%1: the file names; %2: the folder.</extracomment>
        <translation>%1 は %2 にすでに存在します。</translation>
    </message>
    <message>
        <source>%1 already exist in %2.</source>
        <translation>%1 は %2 にすでに存在します。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SaturationSquare</name>
    <message>
        <source>Saturation and brightness</source>
        <translation>彩度と明るさ</translation>
    </message>
    <message>
        <source>saturation %1 %, brightness %2 %</source>
        <extracomment>%1 and %2: percentages, 0 to 100.</extracomment>
        <translation>彩度 %1 %、明るさ %2 %</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>All Categories</source>
        <translation>すべてのカテゴリ</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Category, %1</source>
        <translation>カテゴリ、%1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <extracomment>%1: a category, or Favourites or Recent.</extracomment>
        <translation>%1 を表示中</translation>
    </message>
    <message>
        <source>Search icons</source>
        <translation>アイコンを検索</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Copy &amp; export format</source>
        <translation>コピーとエクスポートの形式</translation>
    </message>
    <message>
        <source>File export name</source>
        <translation>エクスポートするファイル名</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Applies after a restart.</source>
        <translation>再起動後に反映されます。</translation>
    </message>
    <message>
        <source>Used by Export, and by Copy with several icons selected.</source>
        <translation>エクスポートと、複数のアイコンを選択したときのコピーで使われます。</translation>
    </message>
    <message>
        <source>Tokens {name}, {style}. For example {name}-{style} exports %1.</source>
        <extracomment>{name} and {style} are typed as they are; keep them in English. %1: a file name.</extracomment>
        <translation>トークン {name}、{style}。たとえば {name}-{style} は %1 としてエクスポートします。</translation>
    </message>
</context>
<context>
    <name>SupMenu</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Pictavo v%1</source>
        <translation>Pictavo v%1</translation>
    </message>
    <message>
        <source>Icons: Solar by 480 Design, CC BY 4.0</source>
        <extracomment>Solar is the icon set&apos;s name, 480 Design its maker.</extracomment>
        <translation>アイコン: Solar (480 Design)、CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>%1 theme</source>
        <extracomment>%1: Light, Dark or System.</extracomment>
        <translation>%1 テーマ</translation>
    </message>
</context>
<context>
    <name>ThemeSwitch</name>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light theme.</extracomment>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark theme.</extracomment>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The theme follows the desktop&apos;s.</extracomment>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Couldn’t check for updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>Check your connection, or get the latest version from %1.</source>
        <extracomment>%1: the website&apos;s host name.</extracomment>
        <translation>接続を確認するか、%1 から最新版を入手してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pictavo %1 is available</source>
        <extracomment>%1: the new version.</extracomment>
        <translation>Pictavo %1 が利用可能です</translation>
    </message>
    <message>
        <source>You have %1. </source>
        <extracomment>%1: the version running; the release notes or a hint follow.</extracomment>
        <translation>現在のバージョンは %1 です。</translation>
    </message>
    <message>
        <source>Download the new version and install it.</source>
        <translation>新しいバージョンをダウンロードしてインストールしてください。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Pictavo は最新です</translation>
    </message>
    <message>
        <source>Pictavo %1 is the newest version.</source>
        <extracomment>%1: the version running.</extracomment>
        <translation>Pictavo %1 は最新バージョンです。</translation>
    </message>
</context>
<context>
    <name>WindowButton</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>元のサイズに戻す</translation>
    </message>
</context>
</TS>
