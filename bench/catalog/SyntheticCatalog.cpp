// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "SyntheticCatalog.h"

#include <QFile>

#include <array>
#include <cstdio>

namespace {
// Words of the lengths the bundled keywords have (about 7 characters on average).
constexpr std::array<const char *, 64> words{
    "arrow",        "up",       "down",       "left",     "right",     "bell",      "ring",
    "door",         "user",     "circle",     "square",   "chart",     "bar",       "line",
    "file",         "folder",   "lock",       "open",     "mail",      "send",      "star",
    "heart",        "home",     "search",     "settings", "cloud",     "upload",    "download",
    "camera",       "image",    "play",       "pause",    "stop",      "plus",      "minus",
    "check",        "close",    "edit",       "trash",    "share",     "direction", "pointer",
    "movement",     "vertical", "navigation", "forward",  "backwards", "reverse",   "expand",
    "notification", "alarm",    "message",    "document", "picture",   "profile",   "account",
    "security",     "weather",  "shopping",   "delivery", "calendar",  "schedule",  "location",
    "glyph"};
constexpr std::array<const char *, 4> styles{"line", "duo", "duotone", "solid"};
constexpr int keywordsPerIcon = 12;
constexpr int drawingLength = 1230; // the paths stop past this; a drawing ends near 1280

// Wraps any number into the table, so callers can pass raw hash bits.
const char *word(unsigned n)
{
    return words[n % words.size()];
}

// Appends one icon as a complete JSON object; the commas between icons are the caller's.
// Everything depends on n alone, so the same number gives the same icon in each run. Words and
// styles go in unescaped, so they must stay free of quotes and backslashes.
void appendIcon(QByteArray &out, int n)
{
    // Unsigned multiplication wraps, which scatters neighbouring numbers. The name and keywords
    // take different bits of h: icon 1 gives words 54 and 47, so it is named profile-reverse-1.
    const unsigned h = unsigned(n) * 2654435761u;
    out += "{\"name\":\"";
    out += word(h >> 3);
    out += '-';
    out += word(h >> 11);
    if (n % 3 == 0) {
        out += '-';
        out += word(h >> 19);
    }
    // The number keeps names unique when two icons draw the same words.
    out += '-' + QByteArray::number(n);
    out += "\",\"keywords\":[";
    for (int k = 0; k < keywordsPerIcon; ++k) {
        if (k)
            out += ',';
        out += '"';
        // The step of 7 keeps the keywords apart even for icon 0, whose h is 0: words 0, 7, 14 and
        // so on.
        out += word((h >> (k % 24)) + unsigned(k) * 7u);
        out += '"';
    }
    out += "],\"svgs\":{";
    int k = 0;
    for (const char *style : styles) {
        for (int size : {16, 20, 24}) {
            if (k++)
                out += ',';
            out += '"';
            out += style;
            out += '-' + QByteArray::number(size) + "\":\"";
            const qsizetype start = out.size();
            // The doubled backslashes put \" and \n into the output, as a JSON string needs. Width
            // and height stay 24 whatever size the key names.
            out +=
                "<svg xmlns=\\\"http://www.w3.org/2000/svg\\\" width=\\\"24\\\" height=\\\"24\\\" "
                "viewBox=\\\"0 0 24 24\\\" fill=\\\"none\\\" stroke=\\\"currentColor\\\" "
                "stroke-width=\\\"1.5\\\" stroke-linecap=\\\"round\\\" stroke-linejoin=\\\"round\\\">\\n";
            int p = 0;
            // Counts escaped bytes from after the opening quote, and tests before each path, so
            // the last one runs past the limit.
            while (out.size() - start < drawingLength) {
                out += "  <path ";
                // p++ must come first in the test: it then advances for every style, and the path
                // below varies with it. Every second path of duo and duotone gets the class.
                if (p++ % 2 && style[0] == 'd')
                    out += "class=\\\"secondary\\\" ";
                out +=
                    "d=\\\"M12 " + QByteArray::number((n + p) % 24)
                    + ".5C8.41 3 5.5 5.91 5.5 9.5v3.25L4 15.5h16l-1.5-2.75V9.5C18.5 5.91 15.59 3 12 3Z\\\"/>\\n";
            }
            out += "</svg>\"";
        }
    }
    out += "}}";
}
} // namespace

void writeSyntheticCatalog(int icons, const std::function<void(const QByteArray &)> &sink)
{
    const int perCategory = 50;
    QByteArray out;
    out.reserve(perCategory * 17000);
    out += "{\"version\":1,\"sizes\":[16,20,24],\"categories\":[";
    int n = 0;
    // n runs on across categories, so 120 icons make 50, 50 and 20; zero icons leave an empty but
    // valid list.
    for (int c = 0; n < icons; ++c) {
        if (c)
            out += ',';
        out += "{\"id\":\"category-" + QByteArray::number(c) + "\",\"label\":\"Category "
               + QByteArray::number(c) + "\",\"rep\":null,\"icons\":[";
        for (int i = 0; i < perCategory && n < icons; ++i, ++n) {
            if (i)
                out += ',';
            appendIcon(out, n);
        }
        out += "]}";
        // The buffer is reused after this call, so the sink has to take the bytes before it
        // returns. A piece is not valid JSON by itself.
        sink(out);
        out.clear();
    }
    out += "]}";
    sink(out);
}

QByteArray syntheticCatalog(int icons)
{
    QByteArray all;
    // Widened before multiplying: 150,000 icons need 2.43 billion bytes, more than a 32-bit int
    // holds.
    all.reserve(qsizetype(icons) * 16200);
    writeSyntheticCatalog(icons, [&all](const QByteArray &piece) { all += piece; });
    return all;
}

bool writeSyntheticCatalogFile(int icons, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(f.errorString()));
        return false;
    }
    bool ok = true;
    writeSyntheticCatalog(icons, [&](const QByteArray &piece) {
        // After a failed or short write the remaining pieces are still generated but no longer
        // written.
        if (ok && f.write(piece) != piece.size())
            ok = false;
    });
    // QFile buffers writes, so an error such as a full disk may show only at the flush. A partial
    // file stays behind on failure.
    if (!ok || !f.flush()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(f.errorString()));
        return false;
    }
    return true;
}
