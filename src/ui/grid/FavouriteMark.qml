// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

import QtQuick
import Pictavo

// The small star on a favourite's tile, in the palette's secondary ink.
CollectionGlyph {
    objectName: "favouriteStar"
    collection: IconCollection.Favourites
    filled: true
    size: 10
    stroke: 1.6
    color: Tokens.current.muted
}
