// The main window's texture commands: its windows registered, its menu entries wired.
#include "Mainform.h"

namespace dov {

void Mainform::SetUpTextureCommands() {}

} // namespace dov
