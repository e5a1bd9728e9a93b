// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "util/SystemPath.h"

namespace SystemPath {

namespace {

constexpr char16_t escapeBase = 0xDC00; // byte b (0x80..0xFF) stands as U+DC00 + b

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at `p` (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0 when there is none.
int sequenceLength(const unsigned char *p, qsizetype left)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    int n = 0;
    unsigned char lo = 0x80, hi = 0xBF; // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // Surrogates would be ED A0 to ED BF, so capping the second byte at 9F keeps a converted
        // sequence from yielding a character that encode() takes for an escape.
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (left < n || p[1] < lo || p[1] > hi)
        return 0;
    for (int i = 2; i < n; ++i)
        if (!isContinuation(p[i]))
            return 0;
    return n;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const int n = sequenceLength(p + i, size - i);
        if (n == 0) {
            out.append(QChar(char16_t(escapeBase + p[i])));
            ++i;
            continue;
        }
        out.append(QString::fromUtf8(reinterpret_cast<const char *>(p + i), n));
        i += n;
    }
    return out;
}

QByteArray encode(const QString &path)
{
    QByteArray out;
    out.reserve(path.size());
    qsizetype start = 0; // first character not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        const bool escaped = c >= escapeBase + 0x80 && c <= escapeBase + 0xFF
                             && !(i > 0 && QChar::isHighSurrogate(path.at(i - 1).unicode()));
        if (!escaped)
            continue;
        out += QStringView(path).mid(start, i - start).toUtf8();
        out += char(c - escapeBase);
        start = i + 1;
    }
    out += QStringView(path).mid(start).toUtf8();
    return out;
}

bool qtCanReach(const QString &path)
{
    return encode(path) == path.toUtf8();
}

} // namespace SystemPath
