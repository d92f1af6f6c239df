#pragma once
// The platform services one run of the program uses: the handle table of contexts and bitmaps, the
// dialogs that ask and tell the user, and the drive root with the program's fixed files. The program
// makes one and hands it down (the main window, the document, the windows); a test makes a fresh one
// on a temporary drive with scripted dialogs. Two services objects share nothing.
#include "Dialogs.h"
#include "DriveRoot.h"
#include "Gdi.h"
#include "QtDialogs.h"

#include <QString>

namespace dov {

class PlatformServices {
  public:
    // The real dialogs, and the drive at driveFolder (empty: the default place).
    explicit PlatformServices(const QString& driveFolder = QString());
    // dialogs answer instead of the real ones; they must outlive the services.
    PlatformServices(const QString& driveFolder, Dialogs& dialogs);
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    Gdi& Graphics() { return gdi_; }
    Dialogs& UserDialogs() { return *dialogs_; }
    const DriveRoot& Drive() const { return drive_; }

    // A message box with the text and an OK button.
    void MsgBox(const QString& text) { dialogs_->ShowMessage(text); }

  private:
    Gdi gdi_;
    QtDialogs realDialogs_;
    Dialogs* dialogs_;
    DriveRoot drive_;
};

} // namespace dov
