#pragma once
// The program's fixed files live under one root folder, its "drive": by default the folder "c" in the
// user's data folder of the program; tests make one on a temporary folder.
#include "FileIO.h"
#include "TemplateBitmap.h"

#include <QString>

namespace dov {

class DriveRoot {
  public:
    // The drive at folder; an empty folder means the default place.
    explicit DriveRoot(const QString& folder = QString());

    // The root folder, without a trailing separator.
    QString RootPath() const { return root_; }

    // A path on the drive, written as the program's fixed paths are ("c:\\vale\\data", "c:\\"), mapped
    // under the root: the drive letter is dropped and backslashes become slashes. A path without a drive
    // letter is taken relative to the root.
    QString MapDrivePath(const QString& drivePath) const;

    // The fixed places.
    QString SettingsFilePath() const;   // windows/system/vazudu.ini
    QString TemplateBitmapPath() const; // template.bmp
    QString LevelFolderPath() const;    // vale/data

    // Creates the root and the folders of the fixed places, and when there is no template bitmap writes
    // one (through ops): a copy of installedTemplate, the template installed with the program, when that
    // can serve, else the built-in one. An existing template is left as it is. False when a folder or the
    // file cannot be made.
    bool EnsureDriveRoot(FileSystemOps& ops = SystemFileOps(),
                         const QString& installedTemplate = InstalledTemplatePath()) const;

  private:
    QString root_;
};

} // namespace dov
