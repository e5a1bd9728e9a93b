// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "FuzzInput.h"
#include "render/SharpCorners.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QString d = fuzzText(data, size);
    QString out;
    const bool folded = SharpCorners::fold(QStringView(d), out);
    const QString whole = SharpCorners::fold(d);
    if (!folded) {
        // Nothing folded: nothing appended, and the text comes back exactly.
        if (!out.isEmpty() || whole != d)
            std::abort();
        return 0;
    }
    // Something folded: the input parsed, and so must the normalised output.
    if (whole != out || !SharpCorners::parse(d) || !SharpCorners::parse(out))
        std::abort();
    return 0;
}
