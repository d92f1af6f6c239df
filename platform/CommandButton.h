#pragma once
// A push button with a caption; Click fires when the user (or click()) presses it.
#include <QPushButton>

namespace dov {

class CommandButton : public QPushButton {
    Q_OBJECT

  public:
    explicit CommandButton(const QString& caption = {}, QWidget* parent = nullptr)
        : QPushButton(caption, parent) {
        connect(this, &QPushButton::clicked, this, &CommandButton::Click);
    }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

  signals:
    void Click();
};

} // namespace dov
