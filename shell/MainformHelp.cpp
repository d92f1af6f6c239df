// The Help menu: a window listing the 3D view's keys and mouse actions, and the About box.
#include "Dialogs.h"
#include "Mainform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace dov {

namespace {

const char* const kKeysText =
    "<h3>The 3D view</h3>"
    "<table cellspacing='4'>"
    "<tr><td><b>8</b> / <b>2</b></td><td>forward / back</td></tr>"
    "<tr><td><b>4</b> / <b>6</b></td><td>left / right</td></tr>"
    "<tr><td><b>7</b> / <b>9</b></td><td>turn left / turn right (15 degrees)</td></tr>"
    "<tr><td><b>+</b> / <b>-</b></td><td>up / down</td></tr>"
    "<tr><td><b>&lt;</b> / <b>&gt;</b></td><td>previous / next room</td></tr>"
    "<tr><td>left button drag</td><td>up: forward, down: back, sideways: left and right</td></tr>"
    "<tr><td>right button drag</td><td>up and down: rise and sink, sideways: turn</td></tr>"
    "<tr><td>click / <b>Shift</b>+click</td><td>select the face under the pointer / add or remove "
    "it</td></tr>"
    "<tr><td><b>Esc</b></td><td>clear the face selection</td></tr>"
    "<tr><td><b>Ctrl+T</b></td><td>Apply Texture Extent: the selected faces take the shown extent</td></tr>"
    "<tr><td><b>Ctrl+R</b></td><td>Rotate Texture: turn the mapping of the selected faces</td></tr>"
    "<tr><td>double-click</td><td>show the face's extent in the texture window</td></tr>"
    "</table>"
    "<h3>The main window</h3>"
    "<table cellspacing='4'>"
    "<tr><td><b>Ctrl+O</b></td><td>Load KZ Data</td></tr>"
    "<tr><td><b>Ctrl+S</b></td><td>Save</td></tr>"
    "<tr><td><b>Ctrl+Shift+S</b></td><td>Save KZ Data As...</td></tr>"
    "<tr><td><b>Ctrl+Z</b> / <b>Ctrl+Shift+Z</b></td><td>Undo / Redo</td></tr>"
    "<tr><td><b>Ctrl+W</b></td><td>close the active window</td></tr>"
    "<tr><td><b>Ctrl+F6</b> / <b>Ctrl+Shift+F6</b></td><td>next / previous window</td></tr>"
    "<tr><td><b>F1</b></td><td>this help</td></tr>"
    "<tr><td><b>Ctrl+Q</b></td><td>Exit</td></tr>"
    "</table>";

} // namespace

QString KeysHelpText() {
    return QString::fromUtf8(kKeysText);
}

QString AboutText() {
    return QString("DOVurered %1\nA viewer and editor for .lvx level files.\n\nBuilt with Qt %2 (running on "
                   "Qt %3) and OpenGL.")
        .arg(QCoreApplication::applicationVersion().isEmpty() ? QString(DOVURERED_VERSION)
                                                              : QCoreApplication::applicationVersion(),
             QT_VERSION_STR, qVersion());
}

void Mainform::HelpKeys_Click() {
    // One help window, not modal, so that it can stay open beside the 3D view.
    auto* dialog = findChild<QDialog*>("HelpKeysWindow");
    if (!dialog) {
        dialog = new QDialog(this);
        dialog->setObjectName("HelpKeysWindow");
        dialog->setWindowTitle("Keys and Mouse");
        auto* layout = new QVBoxLayout(dialog);
        auto* text = new QLabel(KeysHelpText(), dialog);
        text->setObjectName("HelpKeysText");
        text->setTextFormat(Qt::RichText);
        layout->addWidget(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
        connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::hide);
        layout->addWidget(buttons);
    }
    dialog->show();
    dialog->raise();
}

void Mainform::HelpAbout_Click() {
    services_.MsgBox(AboutText());
}

} // namespace dov
