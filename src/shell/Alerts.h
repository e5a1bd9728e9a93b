// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "updates/Updates.h"

// The update checker's alerts as message boxes.
namespace Alerts {
// Shows `alert` application-modal in the app's colours and waits. The first button is the
// default (Return), the last the cancel button (Escape, or closing the window). Returns the
// index of the pressed button.
int present(const Updates::Alert &alert);
} // namespace Alerts
