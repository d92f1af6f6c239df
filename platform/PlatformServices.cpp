/*
 * Builds the services, with the dialogs pointing at the owned real ones or at the caller's.
 */
#include "PlatformServices.h"

namespace dov {

PlatformServices::PlatformServices(const QString& driveFolder)
    : dialogs_(&realDialogs_), drive_(driveFolder) {}

PlatformServices::PlatformServices(const QString& driveFolder, Dialogs& dialogs)
    : dialogs_(&dialogs), drive_(driveFolder) {}

} // namespace dov
