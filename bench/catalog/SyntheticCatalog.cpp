#include "SyntheticCatalog.h"

#include <array>

namespace {
constexpr std::array<const char *, 40> words{
    "arrow", "up", "down", "left", "right", "bell", "ring", "door", "user", "circle", "square",
    "chart", "bar", "line", "file", "folder", "lock", "open", "mail", "send", "star", "heart",
    "home", "search", "settings", "cloud", "upload", "download", "camera", "image", "play",
    "pause", "stop", "plus", "minus", "check", "close", "edit", "trash", "share"};
constexpr std::array<const char *, 4> styles{"line", "duo", "duotone", "solid"};

const char *word(unsigned n) { return words[n % words.size()]; }
} // namespace

QByteArray syntheticCatalog(int icons)
{
    QByteArray out;
    out.reserve(qsizetype(icons) * 15200);
    out += "{\"version\":1,\"sizes\":[16,20,24],\"categories\":[";
    const int perCategory = 50;
    int n = 0;
    for (int c = 0; n < icons; ++c) {
        if (c)
            out += ',';
        out += "{\"id\":\"category-" + QByteArray::number(c) + "\",\"label\":\"Category "
               + QByteArray::number(c) + "\",\"rep\":null,\"icons\":[";
        for (int i = 0; i < perCategory && n < icons; ++i, ++n) {
            if (i)
                out += ',';
            const unsigned h = unsigned(n) * 2654435761u;
            out += "{\"name\":\"";
            out += word(h >> 3);
            out += '-';
            out += word(h >> 11);
            if (n % 3 == 0) {
                out += '-';
                out += word(h >> 19);
            }
            out += '-' + QByteArray::number(n);
            out += "\",\"keywords\":[\"";
            out += word(h >> 7);
            out += "\",\"";
            out += word(h >> 15);
            out += "\",\"glyph\"],\"svgs\":{";
            int k = 0;
            for (const char *style : styles) {
                for (int size : {16, 20, 24}) {
                    if (k++)
                        out += ',';
                    out += '"';
                    out += style;
                    out += '-' + QByteArray::number(size) + "\":\"";
                    const qsizetype start = out.size();
                    out += "<svg xmlns=\\\"http://www.w3.org/2000/svg\\\" width=\\\"24\\\" height=\\\"24\\\" "
                           "viewBox=\\\"0 0 24 24\\\" fill=\\\"none\\\" stroke=\\\"currentColor\\\" "
                           "stroke-width=\\\"1.5\\\" stroke-linecap=\\\"round\\\" stroke-linejoin=\\\"round\\\">\\n";
                    int p = 0;
                    while (out.size() - start < 1150) {
                        out += "  <path ";
                        if (p++ % 2 && style[0] == 'd')
                            out += "class=\\\"secondary\\\" ";
                        out += "d=\\\"M12 " + QByteArray::number((n + p) % 24)
                               + ".5C8.41 3 5.5 5.91 5.5 9.5v3.25L4 15.5h16l-1.5-2.75V9.5C18.5 5.91 15.59 3 12 3Z\\\"/>\\n";
                    }
                    out += "</svg>\"";
                }
            }
            out += "}}";
        }
        out += "]}";
    }
    out += "]}";
    return out;
}
