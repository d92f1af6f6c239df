/*
 * Keeps the one installed host; file operations fall back to the system's while none is set.
 */
#include "ShellHost.h"

namespace dov {

namespace {
ShellHost* g_host = nullptr;
}

ShellHost* Host() {
    return g_host;
}
void SetHost(ShellHost* host) {
    g_host = host;
}
FileSystemOps& HostFileOps() {
    return g_host ? g_host->FileOps() : SystemFileOps();
}

} // namespace dov
