#include "TextBox.h"

namespace dov {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // textChanged, unlike textEdited, also reports changes made through setText.
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

} // namespace dov
