#pragma once
// lvxtool render: a picture of a level for file managers and scripts, drawn without a display: the plan
// of its rooms seen from above, each floor textured from the level's own pages.
#include "FileIO.h"
#include "LevelData.h"

#include <QImage>
#include <QStringList>
#include <QTextStream>

namespace dov::tool {

// The plan of level from above, its longer side size pixels: every face of room (1-based; 0 for every
// room) that faces up is drawn with its texture extent, lower floors first so that higher ones cover
// them; walls and ceilings are left out, and so is everything outside the floors (transparent). Seen as
// the 3D view sees the level from above. A null image when there is no floor to draw.
QImage RenderPlan(const LevelData& level, int size, int room = 0);

// lvxtool render FILE OUT.png [--size N] [--room R]; "-" as OUT.png is standard output. Returns the
// exit status.
int Render(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops);

} // namespace dov::tool
