// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "OutputChecks.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

// Tests a finished SVG text against the output rules and returns the first broken one as a
// message, or an empty string when all hold. Text searches cover the root tag, the paints, the
// secondary layer and the path data, in that order. A full XML parse comes last, so a malformed
// text may be reported under an earlier rule.
QString OutputChecks::check(const QString &svg, Secondary secondary)
{
    if (!svg.startsWith(QLatin1String("<svg "))
        || !svg.contains(QLatin1String(" xmlns=\"http://www.w3.org/2000/svg\"")))
        return QStringLiteral("root does not start with <svg  or lacks the SVG namespace");
    const qsizetype rootEnd = svg.indexOf(QLatin1Char('>'));
    // Searched only up to the first ">", so a view box on a nested element does not count.
    if (!svg.left(rootEnd).contains(QLatin1String(" viewBox=\"0 0 24 24\"")))
        return QStringLiteral("root lacks the 24-unit view box");
    if (!svg.contains(QLatin1String("currentColor")))
        return QStringLiteral("no currentColor ink");

    // The equals sign right after the name keeps stroke-width and the like out of the match.
    static const QRegularExpression paint(QStringLiteral(R"re(\s(fill|stroke)="([^"]*)")re"));
    for (auto it = paint.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2) != QLatin1String("currentColor")
            && m.captured(2) != QLatin1String("none"))
            return QStringLiteral("%1 colour %2 is not currentColor")
                .arg(m.captured(1), m.captured(2));
    }
    // A plain substring test, so fill-opacity and stroke-opacity are caught too.
    if (svg.contains(QLatin1String("opacity")))
        return QStringLiteral("an opacity attribute is stored");

    // Finds the word anywhere in a tag, so a group with that class, or a path with another
    // attribute first, fails the exact prefix test below.
    static const QRegularExpression secondaryTag(QStringLiteral(R"(<[^>]*\bsecondary\b[^>]*>)"));
    int secondaries = 0;
    for (auto it = secondaryTag.globalMatch(svg); it.hasNext();) {
        if (!it.next().captured(0).startsWith(QLatin1String("<path class=\"secondary\"")))
            return QStringLiteral("secondary tag not written as <path class=\"secondary\"");
        ++secondaries;
    }
    if (secondary == Secondary::Required && secondaries == 0)
        return QStringLiteral("two-tone style without a secondary layer");
    if (secondary == Secondary::None && secondaries > 0)
        return QStringLiteral("secondary layer in a one-colour style");

    // The leading space keeps id="…" from being read as path data.
    static const QRegularExpression data(QStringLiteral(R"re(\sd="([^"]*)")re"));
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
    int paths = 0;
    for (auto it = data.globalMatch(svg); it.hasNext();) {
        const QString d = it.next().captured(1);
        ++paths;
        if (!d.startsWith(QLatin1Char('M')))
            return QStringLiteral("path data does not start with M");
        // Relative commands fail as lower case, and so does a number like 1e-5, because of its e.
        for (auto l = letters.globalMatch(d); l.hasNext();) {
            const QString c = l.next().captured(0);
            if (!QStringLiteral("MLQCAZ").contains(c))
                return QStringLiteral("path command %1 outside M L Q C A Z").arg(c);
        }
    }
    if (paths == 0)
        return QStringLiteral("no path data");

    QXmlStreamReader xml(svg);
    // The reader also reports its end after an error, so the loop stops on broken input.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return QStringLiteral("not well-formed: ") + xml.errorString();
    return {};
}
