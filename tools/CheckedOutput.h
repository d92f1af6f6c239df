#pragma once
// Standard output with every write checked, as Unix tools do: a write that fails (a full disk, an I/O
// error) is remembered with the system's reason, and the run ends with "write error" and exit status 1.
#include <QIODevice>
#include <QString>
#include <QTextStream>

namespace dov::tool {

class CheckedOutput : public QIODevice {
  public:
    // Writes to the open descriptor fd (1 for standard output); it stays open.
    explicit CheckedOutput(int fd);

    // The reason of the first failed write; empty while every write succeeded.
    QString FailureReason() const { return failure_; }

  protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    int fd_;
    QString failure_;
};

// Flushes out, which writes to output, and gives the exit status of the run: status itself when every
// write succeeded, otherwise 1 after "lvxtool: write error: " and the reason on err.
int FinishOutput(QTextStream& out, const CheckedOutput& output, QTextStream& err, int status);

} // namespace dov::tool
