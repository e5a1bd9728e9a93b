// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

// One absolute segment: M, L, Q, C, A or Z. For A the numbers are rx ry rotation large sweep x y.
struct PathSeg {
    char cmd = 'M';
    std::array<double, 7> v{};

    int count() const;
    // End point; Z has none, so callers track the sub-path start themselves.
    double endX() const { return v[count() - 2]; }
    double endY() const { return v[count() - 1]; }

    friend bool operator==(const PathSeg &, const PathSeg &) = default;
};
