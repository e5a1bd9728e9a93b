// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "QmlFixture.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(PictavoPlugin)

QUICK_TEST_MAIN_WITH_SETUP(pictavo_qml, QmlFixture)
