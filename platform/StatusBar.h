#pragma once
// A status bar divided into panels, each showing one text; panels are numbered from 1.
#include <QLabel>
#include <QList>
#include <QStatusBar>

namespace dov {

class StatusBar : public QStatusBar {
    Q_OBJECT

  public:
    explicit StatusBar(int panels, QWidget* parent = nullptr);

    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // An index outside 1..PanelCount is ignored (set) or gives an empty text (read).
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;

  private:
    QList<QLabel*> panels_;
};

} // namespace dov
