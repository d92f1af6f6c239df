// Takes the README's pictures from the real program: the demo level is loaded as `dovurered --demo` does,
// each window is opened as a user would, the main window is grabbed, and a walk through the rooms in the
// 3D view is saved frame by frame (the script joins the frames into an animation).
// Usage (under an X server): dov_screenshots OUTDIR [FRAMEDIR]
#include "CheckBox.h"
#include "ChildWindow.h"
#include "Mainform.h"
#include "OpenGLPicture.h"
#include "ScriptedDialogs.h"
#include "TreeView.h"
#include "WindowRegistry.h"
#include "view3DRoom.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Lets the windows lay themselves out and paint (the 3D view draws when its surface is first shown).
void Settle(int rounds = 40) {
    for (int i = 0; i < rounds; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Closes every child window and deletes the closed ones now (there is no running event loop to do it),
// so that the next command makes its window afresh, as it does for a user.
void CloseAll(dov::Mainform& main) {
    main.MdiArea()->closeAllSubWindows();
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
}

bool Save(const QPixmap& picture, const QString& path) {
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The window as shown. The 3D picture is a window of its own that grabbing widgets does not see: its
// frame is read back and put in its place.
bool Shot(QWidget& window, const QString& path) {
    Settle();
    QPixmap shot = window.grab();
    QPainter painter(&shot);
    for (dov::OpenGLPicture* picture : window.findChildren<dov::OpenGLPicture*>())
        if (picture->isVisible())
            painter.drawImage(picture->mapTo(&window, QPoint(0, 0)), picture->grabFramebuffer());
    painter.end();
    return Save(shot, path);
}

// The walk for the animation, one frame of the 3D picture per key: a few steps into the first room and a
// look all round it, then the following rooms one after another with the view's next-room button,
// looking a third of the way round in each.
bool WalkFrames(dov::view3DRoom& view, const QString& dir) {
    QDir().mkpath(dir);
    int frame = 0;
    bool ok = true;
    auto take = [&] {
        Settle(4);
        ok &= view.Picture1->grabFramebuffer().save(
            QString("%1/frame_%2.png").arg(dir).arg(frame++, 3, 10, QChar('0')));
    };
    auto keys = [&](QChar key, int times) {
        for (int i = 0; i < times; ++i) {
            view.Form_KeyPress(key);
            take();
        }
    };
    take();
    keys('8', 3);
    keys('7', 24); // 15 degrees a key: a full turn
    for (int room = 0; room < 4; ++room) {
        view.Command2_Click();
        take();
        keys('9', 8);
    }
    std::printf("%s %d frames in %s\n", ok ? "wrote" : "FAILED", frame, qPrintable(dir));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: dov_screenshots OUTDIR [FRAMEDIR]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir drive;
    dov::ScriptedDialogs dialogs;
    dov::PlatformServices services(drive.path(), dialogs);

    dov::Mainform main(services);
    main.resize(1400, 900);
    main.show();
    Settle();

    // The start of `dovurered --demo`: the 3D view on the first room, the texture window beside it.
    main.OpenDemoAtStart();
    bool ok = Shot(main, out + "/main-window.png");
    if (argc == 3) {
        if (dov::view3DRoom* view = main.Room3D().Window())
            ok &= WalkFrames(*view, QString::fromLocal8Bit(argv[2]));
        else
            ok = false;
    }

    CloseAll(main);
    main.VFileInfo->trigger();
    ok &= Shot(main, out + "/information-window.png");

    // One picture per window: the others are closed first, so that each shows clearly.
    const std::pair<QAction*, const char*> windows[] = {
        {main.viewPal, "palette-window.png"},         {main.M_editPalette, "palette-adjust.png"},
        {main.M_GraphicsSet, "graphics-set.png"},     {main.ViewTextures, "texture-window.png"},
        {main.M_editTextExtent, "extent-editor.png"}, {main.M_TextAnim, "animation-window.png"},
    };
    for (const auto& [action, name] : windows) {
        CloseAll(main);
        action->trigger();
        ok &= Shot(main, out + "/" + name);
    }

    // The 3D view on the pool hall: back to the first room, then on to the first water-filled one.
    CloseAll(main);
    main.M_DrawRoom->trigger();
    if (dov::view3DRoom* view = main.Room3D().Window()) {
        while (main.Room3D().State().CurrentRoom > 1)
            view->Command1_Click();
        while (view->Check1->Value() != 1 &&
               main.Room3D().State().CurrentRoom < main.Document().Level().NumRooms)
            view->Command2_Click();
        // Facing the way the first room faces, a little downwards and stepped back, so that the pool shows.
        dov::ViewState& state = main.Room3D().State();
        state.ViewAngle = 0;
        state.ViewPitch = -20;
        view->Form_KeyPress('2');
        view->Form_KeyPress('2');
        view->TreeView1->expandAll();
    }
    ok &= Shot(main, out + "/room-view.png");
    return ok ? 0 : 1;
}
