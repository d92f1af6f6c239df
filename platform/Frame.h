#pragma once
// A frame: a captioned group box; controls inside it are placed relative to its top left corner.
#include <QGroupBox>

namespace dov {

class Frame : public QGroupBox {
    Q_OBJECT

  public:
    explicit Frame(const QString& caption = {}, QWidget* parent = nullptr) : QGroupBox(caption, parent) {}

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
};

} // namespace dov
