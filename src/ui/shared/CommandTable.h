// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AppModel;
class Support;

// One command of the window: its texts, its keys, whether it can run now, and what it does.
// Every place that offers it (desktop menu bar, shortcuts, tray menu, the grid's context menu,
// the support menu) reads it from the CommandTable, so none of them declares its own copy.
class Command : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Commands are declared in the CommandTable.")
    Q_PROPERTY(QString id READ id CONSTANT)
    // The desktop menu bar and the tray menu.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // The grid's context menu and the support menu, where they word it differently.
    Q_PROPERTY(QString contextText READ contextText NOTIFY textChanged)
    Q_PROPERTY(QString supportText READ supportText NOTIFY textChanged)
    // What a Shortcut's `sequence` takes: the portable text ("Ctrl+S"), a StandardKey, or
    // undefined for a command without keys.
    Q_PROPERTY(QVariant sequence READ sequence CONSTANT)
    // False for an icon command while no catalog icon is selected.
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)

public:
    struct Spec {
        QString id;
        QString text;
        QString contextText; // empty: `text`
        QString supportText; // empty: `text`
        QString keys;        // portable text, or empty
        QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
        // Keys the grid answers while it has the focus (Return, Ctrl+C, Ctrl+A); never window
        // shortcuts, so the search field and the buttons keep them for themselves.
        QStringList gridKeys;
        // Acts on an icon: the one given, or else the one selected when it runs; off while none
        // is selected.
        bool forIcon = false;
        // An icon command with no meaning for several icons: off while more than one is
        // selected (the context menu still runs it for its own icon).
        bool single = false;
        // Run from outside the window (the tray), the window comes forward first.
        bool raisesWindow = false;
        std::function<void(const QString &iconId)> run;
        // For a command whose words depend on the icon ("Add to Favourites" or "Remove from
        // Favourites"): its text for an icon, or for the selection when given "". Every
        // place then shows these words; `text` follows the selection.
        std::function<QString(const QString &iconId)> textFor;
    };

    Command(Spec spec, QObject *parent);

    QString id() const { return m_spec.id; }
    QString text() const { return m_spec.text; }
    QString contextText() const;
    QString supportText() const;
    QVariant sequence() const;
    QKeySequence keys() const;
    const QStringList &gridKeys() const { return m_spec.gridKeys; }
    bool isEnabled() const { return m_enabled; }
    bool forIcon() const { return m_spec.forIcon; }
    bool raisesWindow() const { return m_spec.raisesWindow; }

    // Icon commands run on the selected icon, read now; a disabled command does nothing.
    Q_INVOKABLE void trigger();
    // Icon commands run on `iconId` whatever the selection (the context menu's icon).
    Q_INVOKABLE void triggerFor(const QString &iconId);
    // The words for that icon where they depend on it, else the context menu's text.
    Q_INVOKABLE QString textFor(const QString &iconId) const;

    void setText(const QString &text);
    void setContextText(const QString &text);
    // Reads the selection's words again (for a command with textFor).
    void refreshText();
    void setEnabled(bool enabled);
    bool single() const { return m_spec.single; }

Q_SIGNALS:
    void textChanged();
    void enabledChanged();

private:
    Spec m_spec;
    bool m_enabled = true;
};

// The window's commands, declared once in CommandTable.cpp. QML reads it as the
// `CommandTable` singleton, the tray menu in C++. What only the shell can do (bring the
// window forward) and what only the window can do (open the settings panel) reach them as
// signals.
class CommandTable : public QObject {
    Q_OBJECT
    // The commands with keys, in table order: the window makes one Shortcut for each.
    Q_PROPERTY(QQmlListProperty<Command> shortcuts READ shortcutList CONSTANT)

public:
    explicit CommandTable(AppModel *model, QObject *parent = nullptr);
    ~CommandTable() override;

    // The command with this id, or null.
    Q_INVOKABLE Command *command(const QString &id) const;
    // The command the grid runs for this key and these modifiers (a key event's), or null.
    Q_INVOKABLE Command *gridCommand(int key, int modifiers) const;
    const QList<Command *> &commands() const { return m_commands; }
    // The support menu's addresses and browser hand-off, which the link commands go through.
    Support *support() const { return m_support; }

Q_SIGNALS:
    // The settings panel should open (the window closes the tour first).
    void settingsRequested();
    // The main window should come forward, or open again if it was closed.
    void windowRequested();

private:
    Command *add(Command::Spec spec);
    QQmlListProperty<Command> shortcutList();

    AppModel *m_model;
    Support *m_support;
    QList<Command *> m_commands;
    QList<Command *> m_shortcuts;
};
