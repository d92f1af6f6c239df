/*
 * Holds one table of the program's keys and mouse actions, grouped by the place where they work,
 * and turns it into help text. MakeTable builds every row once, on the first call to KeyTable.
 * KeyRows filters the rows by place, and KeyRowFor finds a row by its action name; both keep table
 * order. KeysHelpHtml walks the places in a fixed order and renders each as a heading and a
 * two-column table, with the keys in bold or, for a row without keys, its mouse text.
 */
#include "KeyTable.h"

#include <algorithm>

namespace dov {
namespace {

QKeySequence Ctrl(int key) {
    return QKeySequence(Qt::CTRL | Qt::Key(key));
}
QKeySequence CtrlShift(int key) {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(key));
}

// Menu and TextureKey rows carry an action name that KeyRowFor can find; ViewKey and FlightKey
// rows have none and are only listed in the help.
KeyRow Menu(const char* action, QList<QKeySequence> keys, const char* what) {
    return {KeyPlace::MainWindow, action, std::move(keys), {}, what};
}
KeyRow ViewKey(QList<QKeySequence> keys, const char* what) {
    return {KeyPlace::RoomView, {}, std::move(keys), {}, what};
}
KeyRow FlightKey(QList<QKeySequence> keys, const char* what) {
    return {KeyPlace::RoomFlight, {}, std::move(keys), {}, what};
}
KeyRow TextureKey(const char* action, QList<QKeySequence> keys, const char* what) {
    return {KeyPlace::TextureWindow, action, std::move(keys), {}, what};
}
// A row with no keys: the help shows its mouse text in the keys column instead.
KeyRow MouseRow(KeyPlace place, const char* mouse, const char* what) {
    return {place, {}, {}, mouse, what};
}

// The order here is the order of the help and of KeyRows. KeyRowFor returns the first row with a
// given action, so an action listed twice would only ever yield its first row.
QList<KeyRow> MakeTable() {
    using P = KeyPlace;
    return {
        Menu("fileload", {Ctrl(Qt::Key_O)}, "Load KZ Data"),
        Menu("FileSave", {Ctrl(Qt::Key_S)}, "Save"),
        Menu("FileSaveAS", {CtrlShift(Qt::Key_S)}, "Save KZ Data As..."),
        Menu("EditUndo", {Ctrl(Qt::Key_Z)}, "Undo the last change of the level"),
        Menu("EditRedo", {CtrlShift(Qt::Key_Z), Ctrl(Qt::Key_Y)}, "Redo"),
        Menu("WindowClose", {Ctrl(Qt::Key_W), Ctrl(Qt::Key_F4)}, "Close the active window"),
        Menu("WindowNext", {Ctrl(Qt::Key_F6), Ctrl(Qt::Key_Tab)}, "Next window"),
        Menu("WindowPrevious", {CtrlShift(Qt::Key_F6), CtrlShift(Qt::Key_Backtab)}, "Previous window"),
        Menu("M_ApplyExtent", {Ctrl(Qt::Key_T)},
             "Apply Texture Extent: the faces selected in the 3D view take the extent the texture window "
             "shows"),
        Menu("M_RotateTexture", {Ctrl(Qt::Key_R)},
             "Rotate Texture: the mapping of the selected faces turns (quads a quarter, triangles a third)"),
        Menu("HelpKeys", {QKeySequence(Qt::Key_F1)}, "This help"),
        Menu("FileExit", {Ctrl(Qt::Key_Q)}, "Exit"),

        ViewKey({QKeySequence("8"), QKeySequence("2")}, "Forward / back"),
        ViewKey({QKeySequence("4"), QKeySequence("6")}, "Left / right"),
        ViewKey({QKeySequence("7"), QKeySequence("9")}, "Turn left / turn right (15 degrees)"),
        ViewKey({QKeySequence("+"), QKeySequence("-")}, "Up / down"),
        MouseRow(P::RoomView, "Shift with a digit key", "Four steps at once"),
        MouseRow(P::RoomView, "Left button drag", "Up: forward, down: back, sideways: left and right"),
        MouseRow(P::RoomView, "Right button drag", "Up and down: rise and sink, sideways: turn"),
        MouseRow(P::RoomView, "Middle button drag", "Look around (turn and tilt)"),
        MouseRow(P::RoomView, "Wheel", "Forward / back; with Shift four steps a notch"),
        MouseRow(P::RoomView, "Double-click a face",
                 "Show its texture in the texture window and the extent editor"),
        MouseRow(P::RoomView, "Click < / >", "Previous / next room"),

        FlightKey({QKeySequence(Qt::Key_Up), QKeySequence("W")}, "Fly forward"),
        FlightKey({QKeySequence(Qt::Key_Down), QKeySequence("S")}, "Fly back"),
        FlightKey({QKeySequence("A"), QKeySequence("D")}, "Fly left / right"),
        FlightKey({QKeySequence(Qt::Key_Left), QKeySequence("Q")}, "Turn left"),
        FlightKey({QKeySequence(Qt::Key_Right), QKeySequence("E")}, "Turn right"),
        FlightKey({QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_PageDown)}, "Rise / sink"),
        MouseRow(P::RoomFlight, "Shift with a held key", "Four times as fast"),

        MouseRow(P::RoomFaces, "Click a face", "Select it; a click on no face clears the selection"),
        MouseRow(P::RoomFaces, "Shift+click a face", "Add it to the selection, or take it out"),
        {P::RoomFaces, {}, {QKeySequence(Qt::Key_Escape)}, {}, "Clear the selection"},

        TextureKey("TextureZoomIn", {Ctrl(Qt::Key_Plus), Ctrl(Qt::Key_Equal)}, "Zoom in"),
        TextureKey("TextureZoomOut", {Ctrl(Qt::Key_Minus)}, "Zoom out"),
        TextureKey("TextureZoomFit", {Ctrl(Qt::Key_0)}, "Fit the extent to the window"),
        TextureKey("TextureBrushLarger", {QKeySequence(Qt::Key_BracketRight)}, "Larger brush"),
        TextureKey("TextureBrushSmaller", {QKeySequence(Qt::Key_BracketLeft)}, "Smaller brush"),
        MouseRow(P::TextureWindow, "Left / right button", "Paint in the left / right colour"),
        MouseRow(P::TextureWindow, "Shift+click", "Paint a straight line from the last painted pixel"),
        MouseRow(P::TextureWindow, "Ctrl+click", "Pick the colour under the pointer for that button"),
        MouseRow(P::TextureWindow, "Ctrl+wheel", "Zoom about the pointer"),
        MouseRow(P::TextureWindow, "Wheel / Shift+wheel", "Scroll down / across"),
        MouseRow(P::TextureWindow, "Click the small picture", "Left: zoom in, right: zoom out"),
        MouseRow(P::TextureWindow, "Drag a corner handle", "Move the extent's corner"),
    };
}

// Both key and mouse texts go through HTML escaping, so that a text such as "Click < / >" shows
// its angle brackets instead of being read as markup.
QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Each sequence is written in the platform's native text, in bold, and the sequences are joined by
// slashes: EditRedo gives "<b>Ctrl+Shift+Z</b> / <b>Ctrl+Y</b>" where the native text is written
// that way.
QString KeysText(const KeyRow& row) {
    QStringList keys;
    for (const QKeySequence& key : row.Keys)
        keys << "<b>" + Escaped(key.toString(QKeySequence::NativeText)) + "</b>";
    return keys.join(" / ");
}

const char* PlaceTitle(KeyPlace place) {
    switch (place) {
    case KeyPlace::MainWindow:
        return "Anywhere in the program";
    case KeyPlace::RoomView:
        return "The 3D view";
    case KeyPlace::RoomFlight:
        return "The 3D view: hold a key to fly (2048 units, 90 degrees a second)";
    case KeyPlace::RoomFaces:
        return "The 3D view: faces to texture";
    case KeyPlace::TextureWindow:
        return "The texture window";
    }
    // Reached only for a value outside the five places; the heading is then empty.
    return "";
}

} // namespace

const QList<KeyRow>& KeyTable() {
    // Built on the first call and kept for the program's life, so the pointers that KeyRowFor
    // returns stay valid.
    static const QList<KeyRow> table = MakeTable();
    return table;
}

QList<KeyRow> KeyRows(KeyPlace place) {
    QList<KeyRow> rows;
    // Rows are copied, in table order.
    for (const KeyRow& row : KeyTable())
        if (row.Place == place)
            rows.append(row);
    return rows;
}

const KeyRow* KeyRowFor(const QString& action) {
    const QList<KeyRow>& table = KeyTable();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const KeyRow& row) { return row.Action == action; });
    return found == table.end() ? nullptr : &*found;
}

// Places missing from this list would never appear in the help, whatever rows the table holds for
// them.
QString KeysHelpHtml() {
    QString html;
    for (KeyPlace place : {KeyPlace::MainWindow, KeyPlace::RoomView, KeyPlace::RoomFlight,
                           KeyPlace::RoomFaces, KeyPlace::TextureWindow}) {
        html += QString("<h3>%1</h3><table cellspacing='4'>").arg(PlaceTitle(place));
        for (const KeyRow& row : KeyRows(place)) {
            // Rows with keys show them; rows without keys, such as the mouse rows and the Shift
            // rows, show their mouse text.
            const QString hand = row.Keys.isEmpty() ? Escaped(row.Mouse) : KeysText(row);
            html += QString("<tr><td>%1</td><td>%2</td></tr>").arg(hand, Escaped(row.What));
        }
        html += "</table>";
    }
    return html;
}

} // namespace dov
