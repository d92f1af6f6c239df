#pragma once
// A registered child window that records each refresh, standing in for windows under test elsewhere.
#include "ChildWindow.h"

#include <string>
#include <vector>

namespace dov::test {

inline std::vector<std::string>& RefreshLog() {
    static std::vector<std::string> log;
    return log;
}

class FakeWindow : public ChildWindow {
  public:
    FakeWindow(ShellHost& host, RegistryEntry entry, std::string name)
        : ChildWindow(host, entry), name_(std::move(name)) {
        setWindowTitle(QString::fromStdString(name_));
    }
    void do_dirty() override { RefreshLog().push_back(name_); }

  private:
    std::string name_;
};

} // namespace dov::test
