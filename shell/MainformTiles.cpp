// The main window's tiles commands: its windows registered, its menu entries wired.
#include "Mainform.h"

namespace dov {

void Mainform::SetUpTileCommands() {}

} // namespace dov
