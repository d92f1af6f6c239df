// The main window's room commands: its windows registered, its menu entries wired.
#include "Mainform.h"

namespace dov {

void Mainform::SetUpRoomCommands() {}

} // namespace dov
