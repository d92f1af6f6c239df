// Measures the 3D view's drawing surface and its frame rate in a running window under an X server (for
// example xvfb-run with Mesa's llvmpipe). A measurement tool, not a test: it prints figures.
//
//  1. Surfaces: the large level (150 rooms, 40,050 faces) drawn into a 480 x 360 surface inside a child
//     window of a main window's MDI area, beside a text box, once as an OpenGL widget and once as an
//     OpenGL window in a window container. For each: the time of a frame when the camera moves and a new
//     frame is asked for (as a held movement key does), and the processor time spent per second while
//     the surface is idle and the focus is in the text box (its cursor blinking).
//  2. The editor: the main window with the large level and the 3D view open, the camera inside the
//     level; a held movement key is played as events "8" and "2" in turn, sent to the picture's window as
//     the window system sends them, each followed by the event loop until the frame it asked for has
//     been drawn or no frame came within a second (the next key of a held key comes no sooner). Reports
//     frames per key event and frames per second in whole-level and single-room mode, measured in one
//     run, and the idle cost of the blinking cursor in a position box. The same with the demo building at
//     150 and 1000 rooms, the camera in its first room looking towards the next (doorways in view).
//
// Usage: bench_view_surface [x server pid]   (the X server's processor time is added when given)
#include "DemoCameras.h"
#include "DemoLevel.h"
#include "LargeLevel.h"
#include "LevelDocument.h"
#include "Mainform.h"
#include "OGLheader.h"
#include "OpenGLPicture.h"
#include "PlatformServices.h"
#include "RoomGeometry.h"
#include "RoomView.h"
#include "TextBox.h"
#include "ViewResources.h"
#include "ViewState.h"
#include "WindowRegistry.h"
#include "view3DRoom.h"
#include "view3DRoombas.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLWidget>
#include <QOpenGLWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace dov;

constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr int kKeyEvents = 100;
constexpr int kIdleMs = 4000;
constexpr int16_t kCameraRoom = 83; // inside the level, most of it ahead
constexpr int kRuns = 3;

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The processor time of another process (the X server), from /proc; 0 when unknown.
double OtherCpuMs(long pid) {
    if (pid <= 0)
        return 0;
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QString line = QString::fromLatin1(stat.readAll());
    const QStringList fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const double ticks = fields[11].toDouble() + fields[12].toDouble(); // utime, stime
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct IdleCost {
    double ownMsPerSecond;
    double serverMsPerSecond;
};

IdleCost MeasureIdle(long serverPid) {
    RunEventsFor(300);
    const double own = ProcessCpuMs(), server = OtherCpuMs(serverPid);
    RunEventsFor(kIdleMs);
    return {(ProcessCpuMs() - own) * 1000 / kIdleMs, (OtherCpuMs(serverPid) - server) * 1000 / kIdleMs};
}

// The level and a camera inside it, drawn from the view's vertex buffers.
struct LevelPainter {
    const LevelData& level;
    ViewResources resources;
    ViewState camera;
    int frames = 0;
    int drawn = 0; // vertices of the last frame; the rest lay out of sight

    explicit LevelPainter(const LevelData& l) : level(l) {
        const Room& room = level.Rooms(kCameraRoom);
        camera.ViewX = room.x;
        camera.ViewZ = room.y;
        camera.ViewY = (room.floor + room.ceiling) / 2;
        camera.ViewAngle = 30;
    }
    void SetUp(int width, int height) { view3DRoombas::SetUpRenderContext(resources, level, width, height); }
    void Paint() {
        ++frames;
        view3DRoombas::SetCamera(camera);
        drawn = view3DRoombas::RenderLevel(resources, level, camera);
    }
};

// The painter's level on an OpenGL widget or window (Base), which draws every frame whole.
template <class Base> class PainterSurface : public Base {
  public:
    explicit PainterSurface(LevelPainter& painter) : painter_(painter) {
        Base::setFormat(OGLheader::PixelFormat());
    }
    ~PainterSurface() override {
        Base::makeCurrent();
        view3DRoombas::ReleaseResources(painter_.resources);
        Base::doneCurrent();
    }

  protected:
    void initializeGL() override { painter_.SetUp(Base::width(), Base::height()); }
    void resizeGL(int w, int h) override { view3DRoombas::SetProjection(w, h); }
    void paintGL() override { painter_.Paint(); }

  private:
    LevelPainter& painter_;
};

// The widget is set up as the view's widget was, keeping its frame between paints.
class WidgetSurface : public PainterSurface<QOpenGLWidget> {
  public:
    explicit WidgetSurface(LevelPainter& painter) : PainterSurface(painter) {
        setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    }
};
using WindowSurface = PainterSurface<QOpenGLWindow>;

// Moves the camera ahead and back kKeyEvents times, asking for a frame each time and running events
// until it is drawn. Milliseconds per frame.
double MeasureFrames(LevelPainter& painter, const std::function<void()>& update) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kKeyEvents; ++i) {
        painter.camera.ViewZ += (i % 2 == 0) ? 512 : -512;
        const int before = painter.frames;
        update();
        QElapsedTimer wait;
        wait.start();
        while (painter.frames == before && wait.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return double(clock.elapsed()) / kKeyEvents;
}

// A main window with an MDI child holding a text box and the surface.
struct SurfaceScene {
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    QWidget* child = new QWidget;
    QLineEdit* box = new QLineEdit(child);

    SurfaceScene() {
        main.setCentralWidget(area);
        main.resize(1200, 800);
        box->setGeometry(8, 8, 100, 24);
    }
    void Show(QWidget* surface) {
        surface->setParent(child);
        surface->setGeometry(120, 8, kWidth, kHeight);
        child->resize(kWidth + 130, kHeight + 20);
        area->addSubWindow(child)->show();
        main.show();
        main.activateWindow();
        RunEventsFor(500);
    }
};

void CompareSurfaces(const LevelData& level, long serverPid) {
    std::printf("Surface                      frame ms   idle cpu ms/s (own + X server)\n");
    for (int run = 0; run < kRuns; ++run) {
        for (bool window : {false, true}) {
            LevelPainter painter(level);
            SurfaceScene scene;
            std::function<void()> update;
            WindowSurface* glWindow = nullptr;
            if (window) {
                glWindow = new WindowSurface(painter);
                scene.Show(QWidget::createWindowContainer(glWindow));
                update = [glWindow] { glWindow->update(); };
            } else {
                auto* widget = new WidgetSurface(painter);
                scene.Show(widget);
                update = [widget] { widget->update(); };
            }
            const double frameMs = MeasureFrames(painter, update);
            scene.box->setFocus();
            const IdleCost idle = MeasureIdle(serverPid);
            std::printf("%-28s %8.2f   %6.1f + %6.1f   (%d of %zu vertices drawn)\n",
                        window ? "OpenGL window in container" : "OpenGL widget", frameMs, idle.ownMsPerSecond,
                        idle.serverMsPerSecond, painter.drawn, BuildLevelMesh(level).Vertices.size());
        }
    }
}

struct HoldResult {
    double framesPerEvent;
    double framesPerSecond;
};

// Plays a held movement key on the picture: "8" and "2" in turn, each followed by the event loop until
// its frame has been drawn (a second at most).
HoldResult HoldKey(view3DRoom& view) {
    RunEventsFor(200);
    const int before = view.Picture1->FramesPainted();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kKeyEvents; ++i) {
        const char key = i % 2 == 0 ? '8' : '2';
        const int drawn = view.Picture1->FramesPainted();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
        QApplication::sendEvent(view.Picture1->Surface(), &press);
        QElapsedTimer wait;
        wait.start();
        while (view.Picture1->FramesPainted() == drawn && wait.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    const int frames = view.Picture1->FramesPainted() - before;
    return {double(frames) / kKeyEvents, frames / seconds};
}

// The editor with level, the camera at camera in room cameraRoom.
void MeasureEditor(long serverPid, const char* name, LevelData level, int16_t cameraRoom, ViewState camera) {
    QTemporaryDir drive;
    PlatformServices services(drive.path());
    services.Drive().EnsureDriveRoot();
    {
        Mainform main(services);
        main.resize(1400, 900);
        main.show();
        main.Document().ReplaceLevel(std::move(level), QString());
        main.Room3D().DrawRoomCommand();
        view3DRoom* view = main.Room3D().Window();
        if (!view) {
            std::printf("the 3D view did not open\n");
            return;
        }
        main.activateWindow();
        RunEventsFor(500);
        ViewState& state = view->State();
        state.CurrentRoom = cameraRoom;
        state.ViewX = camera.ViewX;
        state.ViewZ = camera.ViewZ;
        state.ViewY = camera.ViewY;
        state.ViewAngle = camera.ViewAngle;
        state.ViewPitch = camera.ViewPitch;
        view->Picture1->setFocus();

        auto setWholeLevel = [&](bool whole) {
            main.M_RoomDrawLevel->setChecked(whole);
            main.Room3D().DrawLevelCommand();
            RunEventsFor(300);
        };
        std::printf("\nEditor, %s, %d key events      frames/event   frames/s\n", name, kKeyEvents);
        double wholeSum = 0, roomSum = 0;
        for (int run = 0; run < kRuns; ++run) {
            for (bool whole : {true, false}) {
                setWholeLevel(whole);
                const HoldResult r = HoldKey(*view);
                (whole ? wholeSum : roomSum) += r.framesPerSecond;
                std::printf("%-28s %10.2f %10.1f\n", whole ? "whole level" : "single room", r.framesPerEvent,
                            r.framesPerSecond);
            }
        }
        std::printf("%s: whole level / single room frames per second: %.2f (goal at least 0.9)\n", name,
                    wholeSum / roomSum);
        setWholeLevel(true);
        view->Text1->setFocus();
        const IdleCost idle = MeasureIdle(serverPid);
        std::printf("editor idle, cursor in a position box: %.1f + %.1f cpu ms/s (own + X server)\n",
                    idle.ownMsPerSecond, idle.serverMsPerSecond);
        main.Registry().DestroyWindows();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const long serverPid = argc > 1 ? std::atol(argv[1]) : 0;
    const LevelData level = bench::LargeLevel();
    CompareSurfaces(level, serverPid);
    const Room& room = level.Rooms(kCameraRoom);
    ViewState inside;
    inside.ViewX = room.x;
    inside.ViewZ = room.y;
    inside.ViewY = (room.floor + room.ceiling) / 2;
    inside.ViewAngle = 30;
    MeasureEditor(serverPid, "large level", level, kCameraRoom, inside);
    for (int rooms : {150, 1000}) {
        LevelData demo = MakeDemoLevel({1, rooms});
        ViewState doorway;
        for (const DemoCamera& c : DemoCameras(demo))
            if (c.Name == "doorway1")
                doorway = c.Camera;
        const std::string name = "demo building, " + std::to_string(rooms) + " rooms, at a doorway";
        MeasureEditor(serverPid, name.c_str(), std::move(demo), 1, doorway);
    }
    return 0;
}
