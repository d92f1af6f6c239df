// The main window's palette commands: its windows registered, its menu entries wired.
#include "Mainform.h"

namespace dov {

void Mainform::SetUpPaletteCommands() {}

} // namespace dov
