#pragma once
// A timer: while Enabled with an Interval above 0 it emits Tick every Interval milliseconds.
// Fire runs the tick handlers at once, so tests step a timer without waiting for it.
#include <QObject>
#include <QTimer>

namespace dov {

class Timer : public QObject {
    Q_OBJECT

  public:
    explicit Timer(QObject* parent = nullptr);

    int Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    void SetInterval(int milliseconds);
    void SetEnabled(bool enabled);

    // True while ticks are actually coming.
    bool Running() const { return timer_.isActive(); }

    void Fire() { emit Tick(); }

  signals:
    void Tick();

  private:
    void Apply();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace dov
