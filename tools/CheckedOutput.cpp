/*
 * Implements the checked output device: each write loops over ::write until every byte is out, and
 * the first failure's reason is kept, so later writes fail at once and FinishOutput can turn it
 * into the exit status.
 */
#include "CheckedOutput.h"

#include "LvxTool.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace dov::tool {

CheckedOutput::CheckedOutput(int fd) : fd_(fd) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CheckedOutput::readData(char*, qint64) {
    return -1;
}

qint64 CheckedOutput::writeData(const char* data, qint64 size) {
    if (!failure_.isEmpty())
        return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(fd_, data + done, std::size_t(size - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        // A write of zero bytes would loop forever, so it counts as a failure and is reported as
        // no space left on the device.
        if (wrote <= 0) {
            failure_ = QString::fromLocal8Bit(std::strerror(wrote < 0 ? errno : ENOSPC));
            return -1;
        }
        done += wrote;
    }
    return done;
}

int FinishOutput(QTextStream& out, const CheckedOutput& output, QTextStream& err, int status) {
    out.flush();
    if (output.FailureReason().isEmpty() && out.status() == QTextStream::Ok)
        return status;
    err << "lvxtool: write error: "
        << (output.FailureReason().isEmpty() ? QString("the output could not be written")
                                             : output.FailureReason())
        << "\n";
    err.flush();
    return kFailed;
}

} // namespace dov::tool
