#pragma once
// lvxtool tiles: every tile of a level as an 8-bit indexed image file with the level palette.
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace dov::tool {

// The file name of tile t (1-based) of count tiles: "tile_" and t with leading zeros to at least three
// digits (as many as count has), so that the names sort in tile order, then "." and the extension.
QString TileFileName(int t, int count, const QString& extension);

// lvxtool tiles FILE OUTDIR [--format bmp|png] (arguments after the command name). OUTDIR is made when
// missing; existing files of the same names are replaced.
// lvxtool tiles FILE --set DIR OUT.lvx puts the tile images of DIR back (see LvxTileSet.h).
// Returns the exit status.
int Tiles(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace dov::tool
