#pragma once
// A label showing a caption; labels made at run time live in a ControlArray.
#include <QLabel>

namespace dov {

class Label : public QLabel {
    Q_OBJECT

  public:
    explicit Label(QWidget* parent = nullptr) : QLabel(parent) {}
    Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
};

} // namespace dov
