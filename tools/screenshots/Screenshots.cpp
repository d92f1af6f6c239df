// Takes the README's pictures from the real program: a demo level made by the fixture builder is
// loaded through the File menu, each window is opened as a user would, and the main window is grabbed.
// Usage (under an X server): dov_screenshots OUTDIR
#include "ChildWindow.h"
#include "DriveRoot.h"
#include "LevelBuilder.h"
#include "Mainform.h"
#include "ScriptedDialogs.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Lets the windows lay themselves out and paint (the 3D view draws when its surface is first shown).
void Settle() {
    for (int i = 0; i < 40; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The fixture builder's rich level with a first room worth looking at: a textured box around the camera,
// every face given in both windings so that it shows from inside whichever way it is culled.
dov::test::LevelDesc DemoLevel() {
    using namespace dov::test;
    LevelDesc level = RichLevel();
    RoomDesc box;
    const int16_t w = 2048, h = 768;
    box.Vertices.Items = {{int16_t(-w), int16_t(-h), int16_t(-w), 0}, {w, int16_t(-h), int16_t(-w), 0},
                          {w, int16_t(-h), w, 0},                     {int16_t(-w), int16_t(-h), w, 0},
                          {int16_t(-w), h, int16_t(-w), 0},           {w, h, int16_t(-w), 0},
                          {w, h, w, 0},                               {int16_t(-w), h, w, 0}};
    const uint16_t faces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
    uint16_t texture = 0;
    for (const auto& f : faces) {
        box.Rectangles.Items.push_back({f[0], f[1], f[2], f[3], texture});
        box.Rectangles.Items.push_back({f[3], f[2], f[1], f[0], texture});
        texture = uint16_t((texture + 1) % 3);
    }
    level.Rooms.Items.front() = box;
    return level;
}

bool Shot(QWidget& window, const QString& path) {
    Settle();
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dov_screenshots OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir drive, files;
    dov::SetDriveRoot(drive.path());
    dov::ScopedScriptedDialogs dialogs;

    dov::Mainform main;
    main.resize(1280, 860);
    main.show();
    bool ok = Shot(main, out + "/main-window.png");

    const QString level = dov::test::WriteLevelFile(files, "demo.lvx", DemoLevel());
    dialogs->QueueFileName(level);
    main.fileload->trigger();
    ok &= Shot(main, out + "/information-window.png");

    // One picture per window: the others are closed first, so that each shows clearly.
    const std::pair<QAction*, const char*> windows[] = {
        {main.viewPal, "palette-window.png"},         {main.M_editPalette, "palette-adjust.png"},
        {main.M_GraphicsSet, "graphics-set.png"},     {main.ViewTextures, "texture-window.png"},
        {main.M_editTextExtent, "extent-editor.png"}, {main.M_TextAnim, "animation-window.png"},
        {main.M_DrawRoom, "room-view.png"},
    };
    for (const auto& [action, name] : windows) {
        main.MdiArea()->closeAllSubWindows();
        Settle();
        action->trigger();
        ok &= Shot(main, out + "/" + name);
    }
    return ok ? 0 : 1;
}
