#pragma once
// The program's fixed files live under one root folder, its "drive": by default the folder "c" in the
// user's data folder of the program; tests point it at a temporary folder.
#include "FileIO.h"

#include <QString>

namespace dov {

// Uses `folder` as the root from now on; an empty folder returns to the default.
void SetDriveRoot(const QString& folder);

// The root folder, without a trailing separator.
QString RootPath();

// A path on the drive, written as the program's fixed paths are ("c:\\vale\\data", "c:\\"), mapped under
// the root: the drive letter is dropped and backslashes become slashes. A path without a drive letter
// is taken relative to the root.
QString MapDrivePath(const QString& drivePath);

// The fixed places.
QString SettingsFilePath();   // windows/system/vazudu.ini
QString TemplateBitmapPath(); // template.bmp
QString LevelFolderPath();    // vale/data

// Creates the root and the folders of the fixed places, and writes the built-in template bitmap when
// there is none (written through ops). An existing template is left as it is. False when a folder or the
// file cannot be made.
bool EnsureDriveRoot(FileSystemOps& ops = SystemFileOps());

} // namespace dov
