// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Writes the pseudo-locale en_XA from a catalogue's source texts: each one accented, padded to
// 40 % longer and bracketed, so the layout tests see what a long translation does. Placeholders
// (%1, %n, %L1), {tokens} and markup are kept as they are.
//
//   pictavo-pseudolocale pictavo_de.ts pictavo_en_XA.ts
#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// Letters without an entry, digits and punctuation come back unchanged, so each character maps to
// exactly one; the lengthening comes only from pseudo()'s padding. The table is static, so it is
// built once, on the first call.
QString accented(QChar c)
{
    static const QHash<QChar, QChar> map = {{u'a', u'á'}, {u'e', u'é'}, {u'i', u'í'}, {u'o', u'ö'},
                                            {u'u', u'ü'}, {u'c', u'ç'}, {u'n', u'ñ'}, {u'y', u'ý'},
                                            {u'A', u'Å'}, {u'E', u'É'}, {u'I', u'Î'}, {u'O', u'Ø'},
                                            {u'U', u'Û'}, {u'C', u'Ç'}, {u'N', u'Ñ'}, {u'S', u'Š'},
                                            {u'Z', u'Ž'}};
    return QString(map.value(c, c));
}

QString pseudo(const QString &text)
{
    // One pass from left to right: a kept token is copied whole and skipped, anything else goes
    // through accented(). Only letters outside kept tokens count towards the padding.
    QString out;
    int letters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // %1, %n, %L1: the placeholder stays whole.
        if (c == u'%' && i + 1 < text.size()) {
            qsizetype j = i + 1;
            if (text.at(j) == u'L')
                ++j;
            // The bound is checked again because skipping the L can put j at the end, as in a text
            // ending in "%L". A % that starts no placeholder falls through and is copied as an
            // ordinary character.
            if (j < text.size() && (text.at(j).isDigit() || text.at(j) == u'n')) {
                while (j + 1 < text.size() && text.at(j + 1).isDigit())
                    ++j;
                out += text.mid(i, j - i + 1);
                // i rests on the token's last character, since the loop's own ++i then steps past
                // it. For "%12" at 0, j ends at 2 and the scan resumes at 3.
                i = j;
                continue;
            }
        }
        // {name}, <b>, &amp;: tokens and markup stay whole.
        const QChar close = c == u'{' ? u'}' : c == u'<' ? u'>' : c == u'&' ? u';' : QChar();
        if (!close.isNull()) {
            const qsizetype end = text.indexOf(close, i);
            // A missing closer gives -1 and fails the first test, so a lone & stays plain text.
            // The second test keeps tokens of up to 16 characters, closer included; longer spans
            // are accented like other text.
            if (end > i && end - i < 16) {
                out += text.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        if (c.isLetter())
            ++letters;
        out += accented(c);
    }
    // 40 % longer, counted in letters, padded with a word of its own so wrapping can break it.
    const int pad = (letters * 2 + 4) / 5;
    QString padding;
    for (int k = 0; k < pad; ++k)
        padding += QStringLiteral("·~")[k % 2];
    return QStringLiteral("[") + out + (pad ? QStringLiteral(" ") + padding : QString())
           + QStringLiteral("]");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: pictavo-pseudolocale FROM.ts TO.ts\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pictavo-pseudolocale: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pictavo-pseudolocale: cannot write %s\n", argv[2]);
        return 1;
    }
    QXmlStreamReader r(&in);
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    w.writeStartElement(QStringLiteral("TS"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    w.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
    w.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    // These hold the current message between its start and end tags; nothing of it is written
    // until the end tag.
    QString source;
    QString comment;
    bool numerus = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto name = r.name();
            if (name == u"context") {
                w.writeStartElement(QStringLiteral("context"));
            } else if (name == u"name") {
                // readElementText() leaves the reader on the closing tag, so the end branch below
                // sees only the elements not read this way.
                w.writeTextElement(QStringLiteral("name"), r.readElementText());
            } else if (name == u"message") {
                numerus = r.attributes().value(QLatin1String("numerus")) == u"yes";
                // Cleared so that a message without a comment does not take over the previous
                // one's.
                source.clear();
                comment.clear();
            } else if (name == u"source") {
                source = r.readElementText();
            } else if (name == u"comment") {
                comment = r.readElementText();
            }
        } else if (r.isEndElement()) {
            const auto name = r.name();
            if (name == u"context") {
                w.writeEndElement();
            } else if (name == u"message") {
                // Built from the source alone: the input's own translation, and any other child
                // elements, are not carried over.
                w.writeStartElement(QStringLiteral("message"));
                if (numerus)
                    w.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                w.writeTextElement(QStringLiteral("source"), source);
                if (!comment.isEmpty())
                    w.writeTextElement(QStringLiteral("comment"), comment);
                w.writeStartElement(QStringLiteral("translation"));
                if (numerus) {
                    // English has two forms; the pseudo-locale keeps both.
                    w.writeTextElement(QStringLiteral("numerusform"), pseudo(source));
                    w.writeTextElement(QStringLiteral("numerusform"), pseudo(source));
                } else {
                    w.writeCharacters(pseudo(source));
                }
                w.writeEndElement();
                w.writeEndElement();
            }
        }
    }
    w.writeEndElement();
    w.writeEndDocument();
    // atEnd() is also true after a parse error, so the loop ends the same way for broken input. By
    // then the output holds whatever was converted before the error, and only the exit code and
    // message tell the difference.
    if (r.hasError()) {
        std::fprintf(stderr, "pictavo-pseudolocale: %s: %s\n", argv[1],
                     qPrintable(r.errorString()));
        return 1;
    }
    return 0;
}
