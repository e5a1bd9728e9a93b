#pragma once

#include <QByteArray>

// A catalog.json shaped like the bundled one: 50 icons a category, 12 drawings an icon
// (four styles at 16, 20, 24) of about 1.2 KB each, hyphenated names and a few keywords.
QByteArray syntheticCatalog(int icons);
