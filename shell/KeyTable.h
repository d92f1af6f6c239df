#pragma once
// The one table of the program's keys and mouse actions. The main window sets its menu shortcuts from
// it, the texture window its own keys, and Help > Keys and Mouse lists exactly these rows; a key the
// program does not act on has no row here, and a row's key is the key that acts.
#include <QKeySequence>
#include <QList>
#include <QString>

namespace dov {

// Where a row acts: the group of the help window it is listed under.
enum class KeyPlace {
    MainWindow,    // a menu command, wherever the focus is inside the program
    RoomView,      // the 3D view, while it has the keyboard: each press one step
    RoomFlight,    // the 3D view, while it has the keyboard: the camera flies while the key is held
    RoomFaces,     // the 3D view: selecting faces to texture
    TextureWindow, // the texture window, while it has the keyboard
};

struct KeyRow {
    KeyPlace Place;
    // The object name of the action the keys trigger (menu entries and the texture window's keys); empty
    // for keys the 3D view reads itself and for mouse actions.
    QString Action;
    // The keys, first the one shown in menus; empty for a mouse action.
    QList<QKeySequence> Keys;
    // For a mouse action: what the hand does ("Shift+click"); empty for keys.
    QString Mouse;
    // What it does, as the help window says it.
    QString What;
};

// Every row, grouped by place in the order the help window lists them.
const QList<KeyRow>& KeyTable();
// The rows of one place.
QList<KeyRow> KeyRows(KeyPlace place);
// The keys of the row for action; empty when the table has none.
const KeyRow* KeyRowFor(const QString& action);
// The help window's text: one table per place, every row of KeyTable.
QString KeysHelpHtml();

} // namespace dov
