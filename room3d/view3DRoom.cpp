#include "view3DRoom.h"

#include "CheckBox.h"
#include "CommandButton.h"
#include "EditTextExtents.h"
#include "FaceCommands.h"
#include "GuardedHandler.h"
#include "Label.h"
#include "LevelCommands.h"
#include "OGLheader.h"
#include "OpenGLPicture.h"
#include "RoomPick.h"
#include "SelectionOutline.h"
#include "ShellHost.h"
#include "TextBox.h"
#include "Texturewin.h"
#include "TreeView.h"
#include "Twips.h"
#include "view3DRoombas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QOpenGLContext>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>

namespace dov {

namespace {

template <typename T> T* Place(T* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(name);
    PlaceTwips(*control, left, top, width, height);
    return control;
}

// Runs work inside a frame or a change of the drawing context, where no dialog may open: a failure
// leaves the frame as it was and goes to the program's log.
template <typename Work> void HandleInFrame(Work work) noexcept {
    try {
        work();
    } catch (const std::exception& error) {
        qWarning("3D view: %s", error.what());
    }
}

} // namespace

view3DRoom::view3DRoom(LevelDocument& doc, ShellHost& host, ViewState& state)
    : ChildWindow(host), doc_(doc), state_(state) {
    clock_ = [timer = std::make_shared<QElapsedTimer>()] {
        if (!timer->isValid())
            timer->start();
        return double(timer->nsecsElapsed()) / 1e9;
    };
    setObjectName("view3DRoom");
    setWindowTitle("3D Room View");
    BuildControls();
    ConnectHandlers();
    Form_Load();
}

view3DRoom::~view3DRoom() {
    // Ended with the main window rather than closed: the context goes with the surface, after this
    // window's own part is gone, so it must no longer call back here.
    QOpenGLContext* context = Picture1->context();
    if (state_.RenderContext == context)
        state_.RenderContext = nullptr;
    if (context)
        disconnect(context, nullptr, this, nullptr);
}

void view3DRoom::BuildControls() {
    Label1 = Place(new Label("Curr X:", this), "Label1", 120, 120, 495, 255);
    Text1 = Place(new TextBox(this), "Text1", 720, 120, 975, 285);
    Label2 = Place(new Label("Curr Z:", this), "Label2", 2640, 120, 495, 255);
    Text2 = Place(new TextBox(this), "Text2", 3240, 120, 975, 285);
    Label3 = Place(new Label("Curr Y:", this), "Label3", 120, 600, 495, 255);
    Text3 = Place(new TextBox(this), "Text3", 720, 600, 975, 285);
    Command1 = Place(new CommandButton("<", this), "Command1", 3480, 960, 375, 375);
    Command2 = Place(new CommandButton(">", this), "Command2", 3840, 960, 375, 375);
    Check1 = Place(new CheckBox("Water Filled", this), "Check1", 240, 1320, 1815, 255);
    BothSidesBox = Place(new CheckBox("Both Sides", this), "BothSidesBox", 120, 960, 1455, 255);
    WireframeBox = Place(new CheckBox("Wireframe", this), "WireframeBox", 1680, 960, 1455, 255);
    OverlayBox = Place(new CheckBox("Overlay", this), "OverlayBox", 2160, 1320, 1455, 255);
    LightingBox = Place(new CheckBox("Lighting", this), "LightingBox", 240, 1560, 1335, 240);
    SmoothBox = Place(new CheckBox("Smooth", this), "SmoothBox", 2160, 1560, 1455, 240);
    TreeView1 = Place(new TreeView(this), "TreeView1", 120, 1800, 3855, 3735);
    Picture1 = Place(new OpenGLPicture(this), "Picture1", 4320, 120, 7200, 5400);
    TreeView1->setAccessibleName("Room contents");
    Picture1->setAccessibleName("3D picture");
    Command1->setAccessibleName("Previous room");
    Command2->setAccessibleName("Next room");
    // The picture fills the window beyond the controls, never smaller than at opening.
    Picture1->setMinimumSize(Picture1->size());
    setMinimumSize(TwipsToPixels(11655), TwipsToPixels(5895));
    resize(minimumSize());
}

void view3DRoom::ConnectHandlers() {
    // What the person does with the controls and the picture runs through the one guard: a failure is
    // shown with its reason and the view goes on.
    Dialogs& dialogs = Services().UserDialogs();
    connect(Command1, &CommandButton::Click, this, Guarded(dialogs, [this] { Command1_Click(); }));
    connect(Command2, &CommandButton::Click, this, Guarded(dialogs, [this] { Command2_Click(); }));
    connect(Check1, &CheckBox::Click, this, Guarded(dialogs, [this] { Check1_Click(); }));
    for (CheckBox* box : {BothSidesBox, WireframeBox, OverlayBox, LightingBox, SmoothBox})
        connect(box, &CheckBox::Click, this, Guarded(dialogs, [this] { DrawingOptions_Click(); }));
    connect(TreeView1, &TreeView::NodeClick, this,
            Guarded(dialogs,
                    [this](const QString& key, const QString& text) { TreeView1_NodeClick(key, text); }));
    connect(Picture1, &OpenGLPicture::MouseDown, this,
            Guarded(dialogs, [this](int button, double x, double y) { Picture1_MouseDown(button, x, y); }));
    connect(Picture1, &OpenGLPicture::MouseUp, this,
            Guarded(dialogs, [this](int button, double x, double y) { Picture1_MouseUp(button, x, y); }));
    connect(Picture1, &OpenGLPicture::MouseMove, this,
            Guarded(dialogs, [this](int button, double x, double y) { Picture1_MouseMove(button, x, y); }));
    connect(Picture1, &OpenGLPicture::Wheel, this,
            Guarded(dialogs, [this](int notches, bool shift) { Picture1_Wheel(notches, shift); }));
    connect(Picture1, &OpenGLPicture::DoubleClick, this,
            Guarded(dialogs, [this](double x, double y) { Picture1_DoubleClick(x, y); }));
    connect(Picture1, &OpenGLPicture::Click, this,
            Guarded(dialogs, [this](double x, double y, bool shift) { Picture1_Click(x, y, shift); }));
    // The frame's own handlers log a failure instead: no dialog may open inside a frame.
    connect(Picture1, &OpenGLPicture::ContextReady, this, &view3DRoom::Picture1_ContextReady);
    connect(Picture1, &OpenGLPicture::Paint, this, &view3DRoom::Picture1_Paint);
    connect(Picture1, &OpenGLPicture::Resized, this, &view3DRoom::Picture1_Resized);
    // The controls that take typed characters see keys first; the view previews them.
    for (QWidget* control : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2),
                             static_cast<QWidget*>(Text3), static_cast<QWidget*>(TreeView1)})
        control->installEventFilter(this);
    // A key let go while another control has the keyboard never reaches the flight: it stops when the
    // keyboard leaves the picture.
    connect(qApp, &QApplication::focusChanged, this, Guarded(dialogs, [this](QWidget*, QWidget* now) {
                if (flight_.Moving() && (!now || (now != Picture1 && !Picture1->isAncestorOf(now))))
                    flight_.ReleaseAll(state_, clock_());
            }));
    // The document's changes: the lists and the status bar follow through the same guard, the textures
    // in the picture's context log as a frame does.
    connect(&doc_, &LevelDocument::LevelReplaced, this, Guarded(dialogs, [this] { Reload(true); }));
    // Only the textures that changed are uploaded again; the buffers keep their geometry.
    connect(&doc_, &LevelDocument::PagePixelsChanged, this, [this](int page, QRect rect) {
        InContext([&](ViewResources& resources, const LevelData& level) {
            for (int k : view3DRoombas::ExtentsMeeting(level, page, rect))
                view3DRoombas::UpdateTexture(resources, level, k);
        });
    });
    connect(&doc_, &LevelDocument::ExtentChanged, this, [this](int k) {
        InContext([&](ViewResources& resources, const LevelData& level) {
            view3DRoombas::UpdateTexture(resources, level, k);
        });
    });
    const auto allTextures = [this] {
        InContext([](ViewResources& resources, const LevelData& level) {
            view3DRoombas::UpdateTextures(resources, level);
        });
    };
    connect(&doc_, &LevelDocument::PagesChanged, this, allTextures);
    connect(&doc_, &LevelDocument::PaletteChanged, this, allTextures);
    connect(&doc_, &LevelDocument::ExtentListChanged, this, allTextures);
    connect(&doc_, &LevelDocument::RoomChanged, this, Guarded(dialogs, [this](int r) {
        InContext(
            [&](ViewResources& resources, const LevelData&) { view3DRoombas::ForgetRoomMesh(resources, r); });
        if (r == state_.CurrentRoom)
            updateinfowin();
        // An edit or its undo may have given the selected faces other extents.
        if (selection_.Count() > 0)
            Host().SetStatusPanel(3, SelectionStatusText(doc_.Level(), selection_));
    }));
}

template <typename Work> void view3DRoom::InContext(Work work) {
    HandleInFrame([&] {
        if (Picture1->MakeLoadingCurrent()) {
            work(Picture1->Resources(), doc_.Level());
            Picture1->DoneLoading();
        }
        Picture1->RequestFrame();
    });
}

void view3DRoom::UploadResources() {
    if (!Picture1->MakeLoadingCurrent())
        return;
    Picture1->Resources().SmoothTextures = state_.Smooth;
    view3DRoombas::UploadTextures(Picture1->Resources(), doc_.Level());
    // The buffer of the first frame's mode; the other mode's is made at its first frame.
    view3DRoombas::UploadMesh(Picture1->Resources(), doc_.Level(),
                              Host().DrawLevelChecked() ? kLevelMesh : state_.CurrentRoom);
    Picture1->DoneLoading();
}

void view3DRoom::Reload(bool newLevel) {
    if (newLevel) {
        view3DRoombas::InitialiseView(state_, doc_.Level());
        TreeView1->Clear();
        selection_.Clear();
        SelectionChanged();
    }
    Picture1->ReleaseResources();
    UploadResources();
    Form_Paint();
    if (newLevel)
        updateinfowin();
}

// Opening: the camera over room 1, the surface's pixel format, the textures and the first frame's vertex
// buffer (the drawing context, made when the surface is first shown, finds them made), the first paint and
// the room's contents.
void view3DRoom::Form_Load() {
    view3DRoombas::InitialiseView(state_, doc_.Level());
    OGLheader::SetupPixelFormat(*Picture1->Surface());
    HandleInFrame([&] { UploadResources(); });
    BothSidesBox->SetValue(state_.BothSides ? 1 : 0);
    WireframeBox->SetValue(state_.Wireframe ? 1 : 0);
    OverlayBox->SetValue(state_.Overlay ? 1 : 0);
    LightingBox->SetValue(state_.Lighting ? 1 : 0);
    SmoothBox->SetValue(state_.Smooth ? 1 : 0);
    Form_Paint();
    updateinfowin();
}

void view3DRoom::Form_Unload() {
    Picture1->ReleaseResources();
    state_.RenderContext = nullptr;
}

void view3DRoom::Picture1_ContextReady() {
    HandleInFrame([&] {
        QOpenGLContext* context = Picture1->context();
        state_.RenderContext = context;
        // The window makes a new context if its own goes (its native window made again); the textures
        // and buffers stay in the loading context.
        connect(context, &QOpenGLContext::aboutToBeDestroyed, this, [this, context] {
            if (state_.RenderContext == context)
                state_.RenderContext = nullptr;
        });
        const qreal ratio = Picture1->devicePixelRatioF();
        view3DRoombas::SetUpDrawingState(qRound(Picture1->width() * ratio),
                                         qRound(Picture1->height() * ratio));
    });
}

void view3DRoom::Picture1_Resized() {
    HandleInFrame([&] {
        const qreal ratio = Picture1->devicePixelRatioF();
        view3DRoombas::SetProjection(qRound(Picture1->width() * ratio), qRound(Picture1->height() * ratio));
    });
}

void view3DRoom::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    if (!Picture1)
        return;
    // The margins right of and below the picture at the window's smallest size are kept.
    const QRect at = Picture1->geometry();
    const int right = TwipsToPixels(11655) - TwipsToPixels(4320) - TwipsToPixels(7200);
    const int bottom = TwipsToPixels(5895) - TwipsToPixels(120) - TwipsToPixels(5400);
    Picture1->resize(std::max(Picture1->minimumWidth(), width() - at.left() - right),
                     std::max(Picture1->minimumHeight(), height() - at.top() - bottom));
}

void view3DRoom::showEvent(QShowEvent* event) {
    ChildWindow::showEvent(event);
    // Movement keys go to the picture from the start, not into a position box.
    Picture1->setFocus(Qt::OtherFocusReason);
}

bool view3DRoom::AdvanceFlight() {
    // The keyboard went to a control of this window (whose keys stay there): the flight ends here.
    QWidget* focus = focusWidget();
    if (flight_.Moving() && focus && focus != Picture1 && !Picture1->isAncestorOf(focus))
        flight_.ReleaseAll(state_, clock_());
    if (!flight_.Advance(state_, clock_()))
        return false;
    ShowPosition();
    Picture1->RequestFrame();
    return true;
}

void view3DRoom::Picture1_Paint() {
    HandleInFrame([&] {
        AdvanceFlight();
        const ViewState& state = state_;
        view3DRoombas::SetCamera(state);
        if (Host().DrawLevelChecked())
            view3DRoombas::RenderLevel(Picture1->Resources(), doc_.Level(), state);
        else
            view3DRoombas::RenderRoom(Picture1->Resources(), doc_.Level(), state.CurrentRoom, state);
        view3DRoombas::DrawSelectionOutline(doc_.Level(), selection_.Faces(),
                                            Host().DrawLevelChecked() ? int16_t(0) : state.CurrentRoom,
                                            state);
        Picture1->SetOverlayText(
            state.Overlay ? view3DRoombas::OverlayText(state, Picture1->FramesPerSecond()) : QString());
    });
}

void view3DRoom::Form_Paint() {
    ++paintCount_;
    const ViewState& state = state_;
    // The status bar names the mode and the current room in either mode.
    view3DRoombas::ShowRoomStatus(Host(), doc_.Level(), state.CurrentRoom, Host().DrawLevelChecked());
    Picture1->RequestFrame();
    ShowPosition();
}

void view3DRoom::ShowPosition() {
    // Whole figures: the camera's fractions of a level unit say nothing a person can use.
    Text1->SetText(view3DRoombas::PositionText(std::round(state_.ViewX)));
    Text2->SetText(view3DRoombas::PositionText(std::round(state_.ViewZ)));
    // The height box shows the camera height as the other two show their axes.
    Text3->SetText(view3DRoombas::PositionText(std::round(state_.ViewY)));
    // Long numbers show their start.
    for (TextBox* box : {Text1, Text2, Text3})
        box->setCursorPosition(0);
}

void view3DRoom::updateinfowin() {
    const LevelData& level = doc_.Level();
    const int16_t room = state_.CurrentRoom;
    Check1->setEnabled(level.Rooms.contains(room));
    Check1->SetValue(view3DRoombas::WaterFilled(level, room) ? 1 : 0);
    view3DRoombas::FillRoomTree(*TreeView1, level, room);
    MarkSelectedFaces(*TreeView1, level, room, selection_);
    if (QTreeWidgetItem* root = TreeView1->Node("r"))
        root->setExpanded(true);
}

void view3DRoom::Form_KeyPress(QChar key) {
    if (view3DRoombas::KeyPress(state_, key))
        Form_Paint();
}

void view3DRoom::Form_KeyEvent(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        ClearSelection();
        return;
    }
    if (const std::optional<QChar> key =
            view3DRoombas::ShiftedKey(event.key(), event.modifiers(), event.text())) {
        for (int i = 0; i < view3DRoombas::kLargeStepMoves; ++i)
            view3DRoombas::KeyPress(state_, *key);
        Form_Paint();
        return;
    }
    if (!event.text().isEmpty())
        Form_KeyPress(event.text().at(0));
}

// Keys are the person's input too: they run through the one guard as the controls' signals do.
bool view3DRoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        Guarded(Services().UserDialogs(), [&] { Form_KeyEvent(*static_cast<QKeyEvent*>(event)); })();
    return ChildWindow::eventFilter(watched, event);
}

void view3DRoom::keyPressEvent(QKeyEvent* event) {
    // A key that a previewing control passed on has been handled there already.
    QWidget* focus = focusWidget();
    const bool previewed = focus == Text1 || focus == Text2 || focus == Text3 || focus == TreeView1;
    bool taken = false;
    Guarded(Services().UserDialogs(), [&] {
        if (!previewed)
            taken = FlightKeyEvent(*event, true);
        if (!previewed && !taken)
            Form_KeyEvent(*event);
    })();
    if (!taken)
        ChildWindow::keyPressEvent(event);
}

void view3DRoom::keyReleaseEvent(QKeyEvent* event) {
    bool taken = false;
    Guarded(Services().UserDialogs(), [&] { taken = FlightKeyEvent(*event, false); })();
    if (!taken)
        ChildWindow::keyReleaseEvent(event);
}

bool view3DRoom::FlightKeyEvent(const QKeyEvent& event, bool press) {
    if (event.key() == Qt::Key_Shift) {
        flight_.SetFast(state_, press, clock_());
        return false;
    }
    const std::optional<FlightMove> move = FlightKey(event.key());
    // Keypad keys that Shift turns into view keys keep their large steps.
    if (!move || (press && view3DRoombas::ShiftedKey(event.key(), event.modifiers(), event.text())))
        return false;
    if (event.isAutoRepeat())
        return true;
    const double now = clock_();
    if (!press) {
        flight_.Release(state_, *move, now);
        ShowPosition();
        Picture1->RequestFrame();
        return true;
    }
    flight_.SetFast(state_, event.modifiers() & Qt::ShiftModifier, now);
    if (flight_.Press(state_, *move, now))
        Picture1->RequestFrame();
    return true;
}

void view3DRoom::Picture1_MouseDown(int button, double x, double y) {
    view3DRoombas::MouseDown(state_);
    if (button == 4)
        view3DRoombas::StartLook(state_, float(x), float(y));
}

void view3DRoom::Picture1_MouseUp(int, double, double) {
    view3DRoombas::MouseUp(state_);
}

void view3DRoom::Picture1_MouseMove(int button, double x, double y) {
    if (button == 4 && state_.MouseHeld)
        view3DRoombas::Look(state_, float(x), float(y));
    if (view3DRoombas::MouseMove(state_, button, float(x), float(y)))
        Form_Paint();
}

void view3DRoom::Picture1_Wheel(int notches, bool shift) {
    const QChar key = notches > 0 ? QChar('8') : QChar('2');
    const int steps = std::abs(notches) * (shift ? view3DRoombas::kLargeStepMoves : 1);
    for (int i = 0; i < steps; ++i)
        view3DRoombas::KeyPress(state_, key);
    Form_Paint();
}

void view3DRoom::Picture1_DoubleClick(double x, double y) {
    const LevelData& level = doc_.Level();
    const int16_t only = Host().DrawLevelChecked() ? int16_t(0) : state_.CurrentRoom;
    const std::optional<PickedFace> face =
        PickFace(level, state_, only, x, y, Picture1->width(), Picture1->height());
    if (!face)
        return;
    if (face->Room != state_.CurrentRoom) {
        state_.CurrentRoom = face->Room;
        TreeView1->Clear();
        updateinfowin();
        Form_Paint();
    }
    if (QTreeWidgetItem* item = TreeView1->Node(face->TreeKey())) {
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        TreeView1->setCurrentItem(item);
        TreeView1->scrollToItem(item);
    }
    const int extent = int(face->Texture) + 1;
    if (extent > level.TextureExtents.size())
        return;
    // The texture window goes to the extent as typing its number does.
    if (auto* texture = dynamic_cast<Texturewin*>(OpenBesideView(RegistryEntry::Texture))) {
        texture->Text1->SetText(QString::number(extent));
        texture->Command1->click();
    }
    if (auto* editor = dynamic_cast<EditTextExtents*>(OpenBesideView(RegistryEntry::ExtentEditor))) {
        editor->EditExtent = extent;
        editor->Refresh();
    }
}

void view3DRoom::Picture1_Click(double x, double y, bool shift) {
    const int16_t only = Host().DrawLevelChecked() ? int16_t(0) : state_.CurrentRoom;
    const std::optional<PickedFace> picked =
        PickFace(doc_.Level(), state_, only, x, y, Picture1->width(), Picture1->height());
    if (!picked) {
        if (!shift)
            ClearSelection();
        return;
    }
    const FaceRef face{picked->Room, picked->Quad, picked->Index};
    if (shift)
        selection_.Toggle(face);
    else
        selection_.Select(face);
    SelectionChanged();
}

void view3DRoom::ClearSelection() {
    if (selection_.Count() == 0)
        return;
    selection_.Clear();
    SelectionChanged();
}

void view3DRoom::SelectFaces(std::vector<FaceRef> faces) {
    selection_.SelectAll(std::move(faces));
    const LevelData& level = doc_.Level();
    if (selection_.Count() > 0 && selection_.Faces().front().Room != state_.CurrentRoom) {
        const int16_t room = selection_.Faces().front().Room;
        state_.CurrentRoom = room;
        state_.ViewX = level.Rooms(room).x;
        state_.ViewZ = level.Rooms(room).y;
        RoomChanged();
    }
    SelectionChanged();
}

void view3DRoom::SelectionChanged() {
    Host().SetStatusPanel(3, SelectionStatusText(doc_.Level(), selection_));
    MarkSelectedFaces(*TreeView1, doc_.Level(), state_.CurrentRoom, selection_);
    Picture1->RequestFrame();
}

void view3DRoom::ApplyTextureExtent() {
    int extent = 0;
    if (auto* texture = dynamic_cast<Texturewin*>(Registry().Window(RegistryEntry::Texture));
        texture && texture->isVisible())
        extent = texture->ShownExtent;
    else if (auto* editor = dynamic_cast<EditTextExtents*>(Registry().Window(RegistryEntry::ExtentEditor));
             editor && editor->isVisible())
        extent = editor->EditExtent;
    if (selection_.Count() == 0) {
        Host().SetStatusPanel(3, "No faces selected: click a face in the 3D view first");
        return;
    }
    if (!doc_.Level().TextureExtents.contains(extent)) {
        Services().MsgBox("Show the extent to apply in the texture window first");
        return;
    }
    if (FacesCommand* command = MakeApplyExtentCommand(doc_, selection_.Faces(), extent))
        doc_.Push(command);
    SelectionChanged();
}

void view3DRoom::RotateTexture() {
    if (selection_.Count() == 0) {
        Host().SetStatusPanel(3, "No faces selected: click a face in the 3D view first");
        return;
    }
    if (FacesCommand* command = MakeRotateTextureCommand(doc_, selection_.Faces()))
        doc_.Push(command);
    SelectionChanged();
}

ChildWindow* view3DRoom::OpenBesideView(RegistryEntry entry) {
    ChildWindow* before = Registry().Window(entry);
    const bool wasShown = before && before->IsShown();
    ChildWindow* window = Registry().Open(entry);
    QMdiSubWindow* frame = window ? window->Frame() : nullptr;
    QMdiSubWindow* viewFrame = Frame();
    if (wasShown || !frame || !viewFrame || !frame->parentWidget())
        return window;
    // A window that was closed comes up beside the view, right of it where there is room, else below it:
    // the texture window at the top, the extent editor under it; never over the picture when avoidable.
    const QSize area = frame->parentWidget()->size();
    const QRect view = viewFrame->geometry();
    const bool below = entry == RegistryEntry::ExtentEditor;
    QPoint at(view.right() + 1, view.top());
    if (below)
        if (ChildWindow* texture = Registry().Window(RegistryEntry::Texture); texture && texture->IsShown())
            at = QPoint(texture->Frame()->x(), texture->Frame()->geometry().bottom() + 1);
    if (at.x() + frame->width() > area.width())
        at = QPoint(std::max(0, area.width() - frame->width()), below ? view.bottom() + 1 : view.top());
    at.setY(std::max(0, std::min(at.y(), area.height() - frame->height())));
    frame->move(at);
    return window;
}

void view3DRoom::Command1_Click() {
    if (view3DRoombas::StepRoom(state_, doc_.Level(), -1))
        RoomChanged();
}

void view3DRoom::Command2_Click() {
    if (view3DRoombas::StepRoom(state_, doc_.Level(), +1))
        RoomChanged();
}

void view3DRoom::RoomChanged() {
    Form_Paint();
    TreeView1->Clear();
    updateinfowin();
}

void view3DRoom::Check1_Click() {
    const int16_t room = state_.CurrentRoom;
    const LevelData& level = doc_.Level();
    const bool filled = Check1->Value() == 1;
    if (!level.Rooms.contains(room) || view3DRoombas::WaterFilled(level, room) == filled)
        return;
    doc_.Push(new RoomFlagsCommand(doc_, room, view3DRoombas::WaterFlags(filled), "Water Filled"));
}

void view3DRoom::DrawingOptions_Click() {
    state_.BothSides = BothSidesBox->Value() == 1;
    state_.Wireframe = WireframeBox->Value() == 1;
    state_.Overlay = OverlayBox->Value() == 1;
    state_.Lighting = LightingBox->Value() == 1;
    const bool smooth = SmoothBox->Value() == 1;
    if (smooth != state_.Smooth || smooth != Picture1->Resources().SmoothTextures) {
        state_.Smooth = smooth;
        // The textures are made again, filtered or not.
        InContext([smooth](ViewResources& resources, const LevelData& level) {
            resources.SmoothTextures = smooth;
            view3DRoombas::UpdateTextures(resources, level);
        });
    }
    Picture1->RequestFrame();
}

void view3DRoom::TreeView1_NodeClick(const QString& key, const QString&) {
    // The element's number goes to the status bar; the window keeps its own title.
    if (const std::optional<QString> caption = view3DRoombas::NodeCaption(*TreeView1, key))
        Host().SetStatusPanel(2, "Element " + *caption);
}

} // namespace dov
