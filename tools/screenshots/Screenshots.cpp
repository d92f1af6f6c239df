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
    return ok ? 0 : 1;
}
