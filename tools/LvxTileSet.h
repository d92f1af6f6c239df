#pragma once
// lvxtool tiles --set: tile images of a folder put back into their pages of a level.
#include "FileIO.h"

#include <QString>
#include <QTextStream>

namespace dov::tool {

// Writes to outPath a copy of the level at levelPath in which every page t that folder holds an image
// for, named tile_NNN.bmp or tile_NNN.png with NNN = t in decimal (leading zeros allowed, letter case
// ignored), is read from that image in place of the page (ImageToPage: index for index with the level
// palette, through its colours otherwise, keeping the page's index where it has the pixel's colour).
// Every other byte stays. Says per file how many pixels changed and how many had no exact colour. Nothing is
// written when any file is refused: a wrong size or an unreadable image, a number 0 or past the last
// page, two images for one page, or no tile image at all. Returns the exit status.
int SetTiles(const QString& levelPath, const QString& folder, const QString& outPath, QTextStream& out,
             QTextStream& err, FileSystemOps& ops);

} // namespace dov::tool
