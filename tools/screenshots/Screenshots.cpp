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

void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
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

    const QString level = dov::test::WriteLevelFile(files, "demo.lvx", dov::test::RichLevel());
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
