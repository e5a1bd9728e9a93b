// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "cli/CliOptions.h"

#include "colour/Color.h"

#include <QRegularExpression>

#include <cmath>

#ifndef PICTAVO_VERSION
// Turns the argument list into a CliOptions, or into the first CliFailure met. parse looks for
// help and version, matches the first argument to a command, then walks the rest: optionSpecs says
// whether an option exists, suits the command and takes a value, setOption checks and stores the
// value, and other arguments become words. Rules that span several options wait until the walk is
// over, since options may come in any order. Style options are kept as edits that applyTo later
// replays on a base look. Nothing here prints or opens files.
#define PICTAVO_VERSION ""
#endif

namespace {

// One bit per command, at the position of its CliCommand value, so a set of commands fits in one
// unsigned. parse builds the bit for the current command with the same shift; png is enumerator 4,
// so its bit is 16.
enum : unsigned {
    cList = 1u << int(CliCommand::list),
    cCategories = 1u << int(CliCommand::categories),
    cSvg = 1u << int(CliCommand::svg),
    cCode = 1u << int(CliCommand::code),
    cPng = 1u << int(CliCommand::png),
    cExport = 1u << int(CliCommand::exportFiles),
    cFavourites = 1u << int(CliCommand::favourites),
    cSprite = 1u << int(CliCommand::sprite),
    // A new command has to be added here by hand, or --catalog would be refused for it.
    cAll = cList | cCategories | cSvg | cCode | cPng | cExport | cFavourites | cSprite,
    cStyled = cSvg | cCode | cPng | cExport | cSprite,
};

// commands is a mask of the bits above. takesValue decides whether parse reads a value or refuses
// one.
struct OptionSpec {
    QStringView name;
    bool takesValue;
    unsigned commands;
};

// For --pixels the mask is 16 | 32 = 48; with list (bit 1) the test 48 & 1 gives 0, and parse
// reports that the option does not apply. A new row also needs a branch in setOption, which
// accepts a name it has no branch for without storing anything.
constexpr OptionSpec optionSpecs[] = {
    {u"--catalog", true, cAll},
    {u"--category", true, cList | cExport | cSprite},
    {u"--favourites", false, cList | cExport | cSprite},
    {u"--recent", false, cList | cExport | cSprite},
    {u"--query", true, cExport | cSprite},
    {u"--format", true, cCode | cExport},
    {u"-o", true, cPng | cSprite},
    {u"--pixels", true, cPng | cExport},
    {u"--out", true, cExport},
    {u"--png", false, cExport},
    {u"--pattern", true, cExport},
    {u"--force", false, cPng | cExport | cSprite},
    {u"--style", true, cStyled},
    {u"--size", true, cStyled},
    {u"--stroke", true, cStyled},
    {u"--corners", true, cStyled},
    {u"--color", true, cStyled},
    {u"--alpha", true, cStyled},
    {u"--tint", true, cStyled},
    {u"--tint-alpha", true, cStyled},
    {u"--dark", false, cStyled},
    {u"--settings", false, cStyled},
};

// Exact, case-sensitive match, so shortened names are unknown. The pointer leads into the constant
// table and stays valid; it is null for an unknown name.
const OptionSpec *findSpec(QStringView name)
{
    for (const OptionSpec &spec : optionSpecs)
        if (spec.name == name)
            return &spec;
    return nullptr;
}

// Has to stay the inverse of commandName, which spells the command again in messages. The
// enumerator exportFiles stands for the word "export".
std::optional<CliCommand> commandNamed(QStringView word)
{
    if (word == u"list")
        return CliCommand::list;
    if (word == u"categories")
        return CliCommand::categories;
    if (word == u"svg")
        return CliCommand::svg;
    if (word == u"code")
        return CliCommand::code;
    if (word == u"png")
        return CliCommand::png;
    if (word == u"export")
        return CliCommand::exportFiles;
    if (word == u"favourites")
        return CliCommand::favourites;
    if (word == u"sprite")
        return CliCommand::sprite;
    return std::nullopt;
}

QString commandName(CliCommand c)
{
    // There is no default case, so a compiler can warn when a new enumerator lacks its name here.
    switch (c) {
    case CliCommand::list: return QStringLiteral("list");
    case CliCommand::categories: return QStringLiteral("categories");
    case CliCommand::svg: return QStringLiteral("svg");
    case CliCommand::code: return QStringLiteral("code");
    case CliCommand::png: return QStringLiteral("png");
    case CliCommand::exportFiles: return QStringLiteral("export");
    case CliCommand::favourites: return QStringLiteral("favourites");
    case CliCommand::sprite: return QStringLiteral("sprite");
    }
    return {};
}

// Failures made in this file pass through here, so they share the usage status and end with the
// pointer to the help.
CliFailure usage(const QString &text)
{
    return {CliStatus::usage, text + QStringLiteral(" (see pictavo-cli --help)")};
}

// For example --size 0 gives: --size: expected a whole number from 1 to 2048, got "0", followed by
// the hint from usage.
CliFailure badValue(QStringView option, const QString &value, const QString &expected)
{
    return usage(option.toString() + QStringLiteral(": expected ") + expected
                 + QStringLiteral(", got \"") + value + u'"');
}

// Lets callers pass a plain literal. It is read as Latin-1, so text outside that range needs the
// QString overload.
CliFailure badValue(QStringView option, const QString &value, const char *expected)
{
    return badValue(option, value, QString::fromLatin1(expected));
}

// The --format values in the table's order: "svg|react|..." or "svg, react, ... or vue".
QString formatValues(QStringView between, QStringView beforeLast)
{
    QString out;
    for (qsizetype i = 0; i < CodeFormats::all.size(); ++i) {
        // The separator goes before a value, so a single value gets none. With three values, i = 1
        // adds between and i = 2 adds beforeLast, which reads "a, b or c".
        if (i > 0)
            out += i + 1 == CodeFormats::all.size() ? beforeLast : between;
        out += CodeFormats::raw(CodeFormats::all[i]);
    }
    return out;
}

// Help text: words filled into lines of at most 80 columns, each indented by six spaces.
QString wrapped(const QString &text)
{
    QString out;
    qsizetype lineStart = 0;
    for (const QString &word : text.split(u' ')) {
        // The width so far includes the indent, and the 1 is the space before the word. At width
        // 75 a word of four letters fits exactly (80), one of five moves to the next line. The
        // first test keeps a word that is too long by itself from leaving an empty line before it.
        if (out.size() > lineStart && out.size() - lineStart + 1 + word.size() > 80) {
            out += u'\n';
            lineStart = out.size();
        }
        out += out.size() == lineStart ? QStringLiteral("      ") : QStringLiteral(" ");
        out += word;
    }
    return out + u'\n';
}

// Digits only: no sign, no spaces, no exponent.
std::optional<int> positiveInt(const QString &text, int max)
{
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the conversion below cannot
    // overflow. Leading zeros are accepted.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int n = text.toInt();
    // Zero passes the pattern and is refused here, as is a number above the caller's limit.
    if (n < 1 || n > max)
        return std::nullopt;
    return n;
}

std::optional<double> finiteNumber(const QString &text)
{
    // Takes forms such as "2", "2.", ".5" and "1e-3", and refuses a lone point, "inf" and "nan". A
    // sign is let through, so callers check the range themselves.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double d = text.toDouble(&ok);
    // "1e999" fits the pattern but is too large for a double, so it is refused here.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// What the picker's hex field takes (spaces and tabs around it, "#" or none, three or six
// digits in either case), stored "#RRGGBB" upper case as the app stores it; "auto" gives none.
// Anything else, a line break included, is refused rather than written into the drawing.
std::optional<std::optional<QString>> colourValue(const QString &text)
{
    // The two optionals mean different things: an empty outer one is a refused value, an empty
    // inner one is the automatic colour. "auto" must be typed exactly so; spaces are ignored
    // around hex digits only.
    if (text == u"auto")
        return std::optional<QString>();
    if (const std::optional<QString> hex = Color::typedHex(text))
        return std::optional<QString>(*hex);
    return std::nullopt;
}

// The raw values and the app's labels (Line, Two-tone, Duotone, Fill), in any case.
std::optional<IconStyle> styleValue(const QString &text)
{
    // The whole text has to match apart from case, so spaces around a style name make it fail.
    for (IconStyle s : IconStyles::all)
        if (text.compare(IconStyles::raw(s), Qt::CaseInsensitive) == 0
            || text.compare(IconStyles::label(s), Qt::CaseInsensitive) == 0)
            return s;
    return std::nullopt;
}

// Stores one option, or returns the failure to report. Expects a name that parse has already found
// in optionSpecs and allowed for the command; for an option without a value the text is empty and
// not read. A repeated option replaces the earlier value, except that the two collections exclude
// each other.
std::optional<CliFailure> setOption(CliOptions &o, QStringView name, const QString &value)
{
    if (name == u"--catalog") {
        if (value.isEmpty())
            return badValue(name, value, "a file path");
        o.catalogPath = value;
    } else if (name == u"--category") {
        // An empty value is stored too, so "--category=" still counts as given when parse checks
        // the combinations.
        o.category = value;
    } else if (name == u"--favourites" || name == u"--recent") {
        const IconCollection c = name == u"--favourites" ? IconCollection::Favourites
                                                         : IconCollection::Recent;
        // Both options share one field, so a clash has to be caught before the second overwrites
        // the first. Repeating the same one is harmless.
        if (o.collection && *o.collection != c)
            return usage(
                QStringLiteral("options \"--favourites\" and \"--recent\" cannot be combined"));
        o.collection = c;
    } else if (name == u"--query") {
        o.query = value;
    } else if (name == u"--format") {
        const auto f = CodeFormats::fromRaw(value);
        if (!f)
            return badValue(name, value, formatValues(u", ", u" or "));
        o.format = *f;
    } else if (name == u"-o") {
        if (value.isEmpty())
            return badValue(name, value, "a file path");
        o.output = value;
    } else if (name == u"--pixels") {
        const auto n = positiveInt(value, CliOptions::maxPixels);
        // The 8192 in the message is typed out and has to follow maxPixels.
        if (!n)
            return badValue(name, value, "a whole number from 1 to 8192");
        o.pixels = *n;
    } else if (name == u"--out") {
        if (value.isEmpty())
            return badValue(name, value, "a directory");
        o.outDir = value;
    } else if (name == u"--png") {
        o.png = true;
    } else if (name == u"--pattern") {
        o.pattern = value;
    } else if (name == u"--force") {
        o.force = true;
    } else if (name == u"--style") {
        const auto s = styleValue(value);
        if (!s)
            return badValue(name, value, "line, two-tone (duo), duotone or fill (solid)");
        o.overrides.set(&StyleSettings::style, *s);
    } else if (name == u"--size") {
        // Catalog sizes are small; the cap keeps the default PNG (size x 4) within --pixels.
        const auto n = positiveInt(value, CliOptions::maxPixels / 4);
        // The 2048 is maxPixels / 4, also typed out in the message.
        if (!n)
            return badValue(name, value, "a whole number from 1 to 2048");
        o.overrides.set(&StyleSettings::size, *n);
    } else if (name == u"--stroke") {
        const auto w = finiteNumber(value);
        // No number and a number that is zero or negative get the same message. The dereference
        // relies on the first test having ruled out an empty optional.
        if (!w || *w <= 0)
            return badValue(name, value, "a positive number");
        // set deduces one type from both the field and the value, so the value has to have exactly
        // the field's type, here double.
        o.overrides.set(&StyleSettings::stroke, *w);
    } else if (name == u"--corners") {
        // Unlike --style, these words are matched with their case.
        if (value == u"round")
            o.overrides.set(&StyleSettings::round, 2);
        else if (value == u"sharp")
            o.overrides.set(&StyleSettings::round, 0);
        else
            return badValue(name, value, "round or sharp");
    } else if (name == u"--color" || name == u"--tint") {
        const auto c = colourValue(value);
        if (!c)
            return badValue(name, value, "a hex colour (#RRGGBB, RRGGBB, #RGB or RGB) or auto");
        // The value is itself an optional. With "auto" the edit stores an empty one, which also
        // clears a colour that the base look brought along.
        o.overrides.set(name == u"--color" ? &StyleSettings::colorHex : &StyleSettings::duoHex, *c);
    } else if (name == u"--alpha" || name == u"--tint-alpha") {
        const auto a = finiteNumber(value);
        // Both ends are allowed, so 0 and 1 are valid.
        if (!a || *a < 0 || *a > 1)
            return badValue(name, value, "a number from 0 to 1");
        o.overrides.set(name == u"--alpha" ? &StyleSettings::colorAlpha : &StyleSettings::duoAlpha,
                        *a);
    } else if (name == u"--dark") {
        // There is no option for the opposite, so a base look that is already dark stays dark.
        o.overrides.set(&StyleSettings::dark, true);
    } else if (name == u"--settings") {
        // A flag and not an edit: it picks the look that the edits start from, so its place among
        // the style options does not matter.
        o.useSettings = true;
    }
    return std::nullopt;
}

} // namespace

// Replays the edits in the order given, so after --size 24 --size 32 the size is 32. Fields that
// no option named keep what the caller put in s.
void CliOptions::StyleOverrides::applyTo(StyleSettings &s) const
{
    for (const auto &edit : edits)
        edit(s);
}

// Stops at the first problem, so a result holding CliOptions has passed every check below. When
// help or version is set the rest was not looked at and command still has its default, so a caller
// has to test those two flags first.
std::variant<CliOptions, CliFailure> CliOptions::parse(const QStringList &args)
{
    CliOptions o;
    // --help and --version win wherever they stand, so a half-typed command can still ask.
    for (const QString &a : args) {
        // What follows "--" is plain words, so "list -- --help" searches for that text.
        if (a == u"--")
            break;
        // Values are not told apart from options at this stage: "list --query --help" shows the
        // help.
        if (a == u"--help" || a == u"-h") {
            o.help = true;
            return o;
        }
    }
    // A second pass, so that help wins over version in whichever order they stand.
    for (const QString &a : args) {
        if (a == u"--")
            break;
        if (a == u"--version") {
            o.version = true;
            return o;
        }
    }

    // Has to come before args.first(), which needs a list that is not empty.
    if (args.isEmpty())
        return usage(QStringLiteral("no command given"));
    const auto command = commandNamed(args.first());
    if (!command) {
        // Catches options placed ahead of the command, as in "--dark svg ICON", where "unknown
        // command" would mislead.
        if (args.first().startsWith(u'-'))
            return usage(QStringLiteral("expected a command before \"") + args.first() + u'"');
        return usage(QStringLiteral("unknown command \"") + args.first() + u'"');
    }
    o.command = *command;
    // The same shift as in the enum of command bits, so the test against spec->commands lines up.
    const unsigned bit = 1u << int(o.command);

    bool optionsEnded = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        // A lone "-" counts as a word, and after "--" so does anything else, dashes or not.
        if (optionsEnded || arg == u"-" || !arg.startsWith(u'-')) {
            o.words.append(arg);
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        // Only long options are split at "=", and at the first one: "--query=a=b" has eq = 7, name
        // "--query" and value "a=b". "-o=x" is looked up whole and is unknown.
        const qsizetype eq = arg.startsWith(u"--") ? arg.indexOf(u'=') : -1;
        const QStringView name = eq < 0 ? QStringView(arg) : QStringView(arg).left(eq);
        const OptionSpec *spec = findSpec(name);
        if (!spec)
            return usage(QStringLiteral("unknown option \"") + name.toString() + u'"');
        // Tested apart from the unknown name, so that a real option used with the wrong command
        // gets a message that says so.
        if (!(spec->commands & bit))
            return usage(QStringLiteral("option \"") + name.toString()
                         + QStringLiteral("\" does not apply to ") + commandName(o.command));
        QString value;
        if (spec->takesValue) {
            // "--out=" gives an empty value here; whether that is acceptable is up to setOption.
            if (eq >= 0) {
                value = arg.mid(eq + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it looks like, so "--out --png" names a
                // directory "--png". Moving i keeps the loop from reading it twice; arg and name
                // still refer to the option itself.
                value = args[++i];
            } else {
                return usage(QStringLiteral("option \"") + name.toString()
                             + QStringLiteral("\" needs a value"));
            }
        } else if (eq >= 0) {
            // Refuses "--dark=1" and the like instead of dropping the text after "=".
            return usage(QStringLiteral("option \"") + name.toString()
                         + QStringLiteral("\" takes no value"));
        }
        if (auto failure = setOption(o, name, value))
            return *failure;
    }

    // These checks need the complete set of words and options, so they cannot run inside the loop.
    switch (o.command) {
    case CliCommand::list:
        // The message builds the option's name from the collection's raw value, which therefore
        // has to match the spelling in optionSpecs.
        if (o.collection && o.category)
            return usage(QStringLiteral("option \"--category\" cannot be combined with \"--")
                         + IconCollections::raw(*o.collection) + u'"');
        break;
    case CliCommand::favourites:
        if (!o.words.isEmpty()) {
            // Takes the action off the list, so that words holds nothing but icons afterwards.
            // Without any words the action stays at list.
            const QString action = o.words.takeFirst();
            if (action == u"add")
                o.favouritesAction = FavouritesAction::add;
            else if (action == u"remove")
                o.favouritesAction = FavouritesAction::remove;
            else
                return usage(QStringLiteral("unexpected argument \"") + action
                             + QStringLiteral("\": favourites takes add or remove"));
            if (o.words.isEmpty())
                return usage(QStringLiteral("favourites ") + action
                             + QStringLiteral(" needs an ICON"));
        }
        break;
    case CliCommand::categories:
        if (!o.words.isEmpty())
            return usage(QStringLiteral("unexpected argument \"") + o.words.first() + u'"');
        break;
    case CliCommand::svg:
    case CliCommand::code:
    case CliCommand::png:
        if (o.words.isEmpty())
            return usage(commandName(o.command) + QStringLiteral(" needs an ICON"));
        // words[1] is the first argument too many, and the size test makes it exist.
        if (o.words.size() > 1)
            return usage(QStringLiteral("unexpected argument \"") + o.words[1] + u'"');
        if (o.command == CliCommand::png && !o.output)
            return usage(QStringLiteral("png needs -o FILE"));
        break;
    case CliCommand::exportFiles: {
        // Counts kinds of source, not icons: "export a b c" gives 1, and adding --category makes
        // it 2, which is refused. Favourites and recent share one field and count once.
        const int sources = (o.words.isEmpty() ? 0 : 1) + (o.category ? 1 : 0) + (o.query ? 1 : 0)
                            + (o.collection ? 1 : 0);
        if (sources == 0)
            return usage(QStringLiteral(
                "export needs icons, --category ID, --query Q, --favourites or --recent"));
        if (sources > 1)
            return usage(QStringLiteral(
                "export takes icons, --category, --query, --favourites or --recent, not more than one of them"));
        if (!o.outDir)
            return usage(QStringLiteral("export needs --out DIR"));
        // Either option decides the kind of file written, so giving both would be ambiguous.
        if (o.png && o.format)
            return usage(QStringLiteral("option \"--format\" cannot be combined with \"--png\""));
        // The png command has no such check, because there the pixel size always has something to
        // act on.
        if (o.pixels && !o.png)
            return usage(QStringLiteral("option \"--pixels\" needs \"--png\""));
        break;
    }
    case CliCommand::sprite: {
        const int sources = (o.words.isEmpty() ? 0 : 1) + (o.category ? 1 : 0) + (o.query ? 1 : 0)
                            + (o.collection ? 1 : 0);
        if (sources == 0)
            return usage(QStringLiteral(
                "sprite needs icons, --category ID, --query Q, --favourites or --recent"));
        if (sources > 1)
            return usage(QStringLiteral(
                "sprite takes icons, --category, --query, --favourites or --recent, not more than one of them"));
        // Without -o the sprite goes to stdout, where there is no file to replace.
        if (o.force && !o.output)
            return usage(QStringLiteral("option \"--force\" needs \"-o\""));
        break;
    }
    }
    return o;
}

QString CliOptions::helpText()
{
    // The format names come from CodeFormats and follow it by themselves; defaults and limits are
    // typed out and have to be kept in step with the code. wrapped ends its text with a line
    // break, so the next literal starts on a new line.
    return QStringLiteral(
               "Usage:\n"
               "  pictavo-cli list [--category ID | --favourites | --recent] [QUERY...]\n"
               "      ranked icon ids (category/name), one per line; the QUERY words are joined\n"
               "      by single spaces into one search; --favourites and --recent search the\n"
               "      app's favourites (in the order added) or recent icons (newest first)\n"
               "  pictavo-cli categories\n"
               "      one line per category: id, tab, label, tab, count\n"
               "  pictavo-cli svg ICON [STYLE OPTIONS]\n"
               "      the finished SVG text on stdout, byte for byte what the app copies\n"
               "  pictavo-cli code ICON [--format F] [STYLE OPTIONS]\n")
           + wrapped(QStringLiteral("the component text on stdout; F is ")
                     + formatValues(u", ", u" or ") + QStringLiteral(" (default svg)"))
           + QStringLiteral(
               "  pictavo-cli png ICON -o FILE [--pixels N] [--force] [STYLE OPTIONS]\n"
               "      a PNG file; N defaults to size x 4; an existing FILE is kept unless --force\n"
               "  pictavo-cli favourites [add ICON... | remove ICON...]\n"
               "      the app's favourites, one id per line in the order added; add puts the\n"
               "      icons at the end, remove takes them out, in the app's settings (an ICON\n"
               "      that is not an icon: nothing changes)\n"
               "  pictavo-cli export (ICON... | --category ID | --query Q | --favourites | --recent)\n"
               "                     --out DIR [--format F]\n"
               "                     [--png [--pixels N]] [--pattern P] [--force] [STYLE OPTIONS]\n"
               "      one file per icon in DIR, named by the pattern ({name}, {style}; default the\n"
               "      app's saved pattern, else {name}-{style}) plus the format's extension;\n"
               "      an existing file is kept unless --force; one line per file written\n"
               "  pictavo-cli sprite (ICON... | --category ID | --query Q | --favourites | --recent)\n"
               "                     [-o FILE [--force]] [STYLE OPTIONS]\n"
               "      one SVG sprite of the icons, a <symbol> each with the icon's name as its\n"
               "      id, byte for byte what the app copies for several icons; on stdout, or in\n"
               "      FILE (kept if it exists, unless --force)\n"
               "\n"
               "ICON is an icon id (category/name) or a name; a name means the first icon of that\n"
               "name in catalog order.\n"
               "\n"
               "Style options:\n"
               "  --style S                        line, two-tone (or duo), duotone, fill (or\n"
               "                                   solid), in any case; default line\n"
               "  --size N                         default 20; a size the catalog has drawings for\n"
               "  --stroke W                       default 1.5 (line and duo only)\n"
               "  --corners round|sharp            default round (line and duo only)\n"
               "  --color HEX|auto                 #RRGGBB, RRGGBB, #RGB or RGB, spaces around\n"
               "                                   ignored; auto is black, white with --dark\n"
               "  --alpha A                        0 to 1, default 1\n"
               "  --tint HEX|auto                  as --color; auto is the ink colour\n"
               "  --tint-alpha A                   0 to 1, default 0.25\n"
               "  --dark                           automatic colours become white\n"
               "  --settings                       start from the app's saved settings (style,\n"
               "                                   colours, export format), then apply the options\n"
               "  --catalog FILE                   read FILE instead of looking for the catalog\n"
               "                                   (applies to every command)\n"
               "\n"
               "  --help, --version\n"
               "\n"
               "Exit status: 0 success, 1 usage error, 2 no such icon or category, nothing to\n"
               "export, or no drawing for that style and size (or one that cannot be rendered),\n"
               "3 catalog missing or unreadable, 4 a file (or the settings) could not be written.\n");
}

QString CliOptions::versionText()
{
    // The macro has to expand to a quoted string literal, as QStringLiteral needs one. An empty
    // version is shown as "dev".
    const QString v = QStringLiteral(PICTAVO_VERSION);
    return QStringLiteral("pictavo-cli ") + (v.isEmpty() ? QStringLiteral("dev") : v) + u'\n';
}
