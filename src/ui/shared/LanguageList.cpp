// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/LanguageList.h"

#include "app/Languages.h"

// Fills an option model once with the system choice followed by the known languages, and looks
// labels up in that same model, so the list and label() agree.
LanguageList::LanguageList(QObject *parent) : QObject(parent)
{
    QList<OptionModel::Option> options;
    const QString system = Languages::system.toString();
    //: The language follows the desktop's.
    options.append({system, tr("System"), system});
    for (const Languages::Language &l : Languages::all)
        options.append({l.code.toString(), l.name.toString(), l.code.toString()});
    m_options.setOptions(options);
}

// The key must match exactly, including upper and lower case.
QString LanguageList::label(const QString &choice) const
{
    for (const OptionModel::Option &o : m_options.options())
        if (o.key == choice)
            return o.label;
    return {};
}
