#pragma once
// The 3D room view: one room or the whole level drawn with OpenGL, the camera's position, the room
// buttons, the water flag and the tree of the current room's contents. Keys typed anywhere in the window
// move the camera before the focused control sees them.
#include "ChildWindow.h"
#include "FaceSelection.h"
#include "Flight.h"
#include "LevelDocument.h"
#include "ViewState.h"

#include <QChar>
#include <functional>

class QKeyEvent;

namespace dov {

class CheckBox;
class CommandButton;
class Label;
class OpenGLPicture;
class TextBox;
class TreeView;

class view3DRoom : public ChildWindow {
    Q_OBJECT
  public:
    view3DRoom(LevelDocument& doc, ShellHost& host, ViewState& state);
    ~view3DRoom() override;

    // The full redraw: the status bar in single-room mode, a new frame of Picture1, the position boxes.
    void Form_Paint();
    // Sets the water flag box and adds the current room's nodes to the tree.
    void updateinfowin();
    // How many times Form_Paint has run.
    int PaintCount() const { return paintCount_; }
    ViewState& State() const { return state_; }

    // Handlers, also driven by tests.
    void Form_KeyPress(QChar key);
    // A key event seen by the window or previewed from a control: a view key typed, or with Shift a
    // digit or keypad key moving four steps at once.
    void Form_KeyEvent(const QKeyEvent& event);
    void Picture1_MouseDown(int button, double x, double y);
    void Picture1_MouseUp(int button, double x, double y);
    void Picture1_MouseMove(int button, double x, double y);
    // Each notch away from the user moves the camera as "8" does, towards the user as "2"; with Shift
    // four steps a notch.
    void Picture1_Wheel(int notches, bool shift);
    // Picks the face under the point: its room becomes the current room with the face's node selected in
    // the tree, and its extent is shown in the texture window and the extent editor (opened when
    // needed). A point on no face changes nothing.
    void Picture1_DoubleClick(double x, double y);
    // A click on the picture: the face under the point becomes the selection, or with shift is added to
    // it or removed from it. A click on no face clears the selection (with shift it changes nothing).
    void Picture1_Click(double x, double y, bool shift);
    void Command1_Click();
    void Command2_Click();
    void Check1_Click();
    void DrawingOptions_Click();
    void TreeView1_NodeClick(const QString& key, const QString& text);
    // The current room changed: a new frame, the room's contents listed again.
    void RoomChanged();

    // The selected faces (view state: not part of the level, not saved, not undone).
    const FaceSelection& Selection() const { return selection_; }
    void ClearSelection();
    // The faces become the selection and the view goes to the first one's room (a room step: the camera
    // over the room's origin, the tree rebuilt).
    void SelectFaces(std::vector<FaceRef> faces);
    // "Apply Texture Extent": the selected faces take the extent shown in the texture window (or, with
    // that closed, in the extent editor); one undoable edit. Says why when there is nothing to do.
    void ApplyTextureExtent();
    // "Rotate Texture": the mapping of the selected faces turns (quads by a quarter, triangles by a
    // third); one undoable edit.
    void RotateTexture();

    // Smooth flight (Flight.h): the clock its moves are timed by, in seconds (a steady clock unless a test
    // sets another), and the step of every frame: the camera moves by what the held keys did up to now;
    // true while a key is held, and another frame is asked for.
    void SetFlightClock(std::function<double()> now) { clock_ = std::move(now); }
    bool AdvanceFlight();

    Label* Label1 = nullptr;
    TextBox* Text1 = nullptr;
    Label* Label2 = nullptr;
    TextBox* Text2 = nullptr;
    Label* Label3 = nullptr;
    TextBox* Text3 = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* Command2 = nullptr;
    CheckBox* Check1 = nullptr;
    CheckBox* BothSidesBox = nullptr; // "Both Sides": draw faces seen from behind too
    CheckBox* WireframeBox = nullptr; // "Wireframe": draw the faces' outlines
    CheckBox* OverlayBox = nullptr;   // "Overlay": frames per second and the camera over the picture
    CheckBox* LightingBox = nullptr;  // "Lighting": faces shaded from their vertices' Lighting values
    CheckBox* SmoothBox = nullptr;    // "Smooth": filtered, mipmapped textures
    TreeView* TreeView1 = nullptr;
    OpenGLPicture* Picture1 = nullptr;

  protected:
    void Form_Unload() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void ConnectHandlers();
    void Form_Load();
    // Opens a registered window for a picked face: one already on screen is brought forward where it is,
    // one that was closed comes up beside the view.
    ChildWindow* OpenBesideView(RegistryEntry entry);
    void Picture1_ContextReady();
    void Picture1_Paint();
    void Picture1_Resized();
    // The document changed under the view: textures and lists are made again from the level; a new
    // level also puts the camera back where opening puts it.
    void Reload(bool newLevel);
    // Makes the textures and the first frame's vertex buffer in the loading context; nothing without one.
    void UploadResources();
    // Runs work(resources, level) with the picture's loading context current, then asks for a frame;
    // without an OpenGL context there is nothing to update.
    template <typename Work> void InContext(Work work);
    // A flight key (or Shift) going down or up; true when flight took it. Repeats change nothing.
    bool FlightKeyEvent(const QKeyEvent& event, bool press);
    void ShowPosition();

    // The selection is shown anew: the status bar, the tree's marks and the outline of the next frame.
    void SelectionChanged();

    LevelDocument& doc_;
    ViewState& state_;
    FaceSelection selection_;
    int paintCount_ = 0;
    Flight flight_;
    std::function<double()> clock_;
};

} // namespace dov
