// The Help menu: a window listing the 3D view's keys and mouse actions, and the About box.
#include "Dialogs.h"
#include "KeyTable.h"
#include "Mainform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace dov {

QString KeysHelpText() {
    return KeysHelpHtml();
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
