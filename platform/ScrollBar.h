#pragma once
// A scroll bar with the classic semantics: Min and Max in either order (with Max below Min the bar runs
// reversed, Min at the top or left end), the value always inside the range, and a Change signal on every
// change of the value, also when a new Min or Max moves it.
#include <QScrollBar>
#include <QWidget>

namespace dov {

class ScrollBar : public QWidget {
    Q_OBJECT

  public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int Value() const { return value_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }

    // Values are clamped: Min and Max into -32768..32767, the value into the range between them, the
    // changes into 1..32767.
    void SetValue(int value);
    void SetMin(int min);
    void SetMax(int max);
    void SetSmallChange(int step);
    void SetLargeChange(int step);

    // The Qt bar inside, for driving the control as a user would.
    QScrollBar& Bar() { return bar_; }

  signals:
    void Change();

  private:
    void SetRange(int min, int max);
    void Mirror(); // puts range, steps and value into the Qt bar
    void OnBarMoved(int position);
    void Store(int value);

    QScrollBar bar_;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
};

} // namespace dov
