#include "ShellHost.h"

namespace dov {

namespace {
ShellHost* g_host = nullptr;
}

ShellHost* Host() { return g_host; }
void SetHost(ShellHost* host) { g_host = host; }

} // namespace dov
