#pragma once
// Names that a screen reader reads for a window's controls. A control that has no name of its own takes
// the caption of the label standing left of it on its row ("x1=" names the box "x1"); buttons and check
// boxes carry their captions already, and pictures and scroll bars are named by their window.
#include <QList>
#include <QString>

class QWidget;

namespace dov {

// A caption as a name: without its mnemonic marker and the ":" or "=" that ends it ("Curr X:" gives
// "Curr X").
QString NameFromCaption(const QString& caption);

// The controls of window that a person reaches with the keyboard or the mouse and that must be told
// apart: text boxes, scroll bars, lists and trees, pictures, buttons and check boxes.
QList<QWidget*> NamedControls(const QWidget& window);

// Gives each control of window without an accessible name the name of the label left of it on its row.
void NameControlsFromLabels(QWidget& window);

} // namespace dov
