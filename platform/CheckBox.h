#pragma once
// A check box whose Value is 0 (clear) or 1 (checked). Click fires when the user toggles it, by any
// means; setting the Value from the program does not fire it, so code can show a state without acting on it.
#include <QCheckBox>

namespace dov {

class CheckBox : public QCheckBox {
    Q_OBJECT

  public:
    explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr) : QCheckBox(caption, parent) {
        // Every toggle but the program's own: a click, the space bar, a shortcut or an assistive
        // technology's toggle action alike.
        connect(this, &QCheckBox::toggled, this, [this] {
            if (!setting_)
                emit Click();
        });
    }

    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value) {
        setting_ = true;
        setChecked(value != 0);
        setting_ = false;
    }
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

  signals:
    void Click();

  private:
    bool setting_ = false; // the program is setting the value
};

} // namespace dov
