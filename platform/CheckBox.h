#pragma once
// A check box whose Value is 0 (clear) or 1 (checked). Click fires when the user toggles it; setting
// the Value from the program does not fire it, so code can show a state without acting on it.
#include <QCheckBox>

namespace dov {

class CheckBox : public QCheckBox {
    Q_OBJECT

  public:
    explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr) : QCheckBox(caption, parent) {
        connect(this, &QCheckBox::clicked, this, &CheckBox::Click);
    }

    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value) { setChecked(value != 0); }
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

  signals:
    void Click();
};

} // namespace dov
