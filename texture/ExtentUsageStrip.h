#pragma once
// The usage line under an extent display: "used by N faces in M rooms and K animation ranges" for the
// extent the window shows, and the button "Select Faces Using This Extent", which selects them in the 3D
// view. The texture window and the extent editor each hold one along their bottom edge.
#include <QWidget>

namespace dov {

class CommandButton;
class Label;
class LevelDocument;
class ShellHost;

class ExtentUsageStrip : public QWidget {
    Q_OBJECT
  public:
    // Height of the strip in twips: the line, the button and their margins.
    static constexpr int kHeightTwips = 810;

    // A strip width twips wide at top (twips) of parent.
    ExtentUsageStrip(LevelDocument& doc, ShellHost& host, QWidget* parent, int top, int width);

    // Counts and shows the use of extent k (1-based); an extent the level lacks shows nothing.
    void Show(int k);
    int Extent() const { return extent_; }

    Label* UsageLabel = nullptr;
    CommandButton* SelectButton = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    LevelDocument& doc_;
    ShellHost& host_;
    int extent_ = 0;
};

} // namespace dov
