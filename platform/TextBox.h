#pragma once
// A one-line text box whose Change signal fires on every change of its text, typed or set by the
// program alike (setting the text it already holds is no change). A Change handler may set the text again.
#include <QLineEdit>

namespace dov {

class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

  signals:
    void Change();
};

} // namespace dov
