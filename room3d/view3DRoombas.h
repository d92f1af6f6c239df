#pragma once
// The work of the 3D room view: the rendering context's fixed state and textures, the drawing of one room
// or the whole level, the status bar texts, the camera moves of keys, drags and room buttons, and the
// tree of a room's contents. The window (view3DRoom) only holds the controls and calls these.
#include "LevelData.h"
#include "ViewResources.h"
#include "ViewState.h"

#include <QChar>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace dov {

class ShellHost;

class TreeView;

namespace view3DRoombas {

// --- Opening and closing (a context current) ---

// The fixed state, one texture per texture extent, the viewport and the projection for a surface of
// width x height pixels.
void SetUpRenderContext(ViewResources& resources, const LevelData& level, int width, int height);
// The same without the textures: the state of a context that draws with textures made in another context
// of its share group.
void SetUpDrawingState(int width, int height);
// Builds and uploads the vertex buffer of key (a room number or kLevelMesh) unless it has been made; a
// room the level does not have makes nothing.
void UploadMesh(ViewResources& resources, const LevelData& level, int key);
// The viewport and the perspective for a surface of width x height pixels: the picture keeps its aspect
// whatever the surface's size.
void SetProjection(int width, int height);
// Uploads the image of every texture extent, in extent order; an extent without an image gets none.
void UploadTextures(ViewResources& resources, const LevelData& level);
// Uploads extent k (1-based) again from the level: its texture keeps its name while the extent has an
// image. Textures of extents past the level's list are deleted.
void UpdateTexture(ViewResources& resources, const LevelData& level, int k);
// Brings every texture up to date with the level's extents (their number may have changed).
void UpdateTextures(ViewResources& resources, const LevelData& level);
// The extents (1-based) whose rectangle lies on page (1-based) and meets rect.
std::vector<int> ExtentsMeeting(const LevelData& level, int page, const QRect& rect);
// Deletes the textures and vertex buffers of resources.
void ReleaseResources(ViewResources& resources);

// --- Painting (the view's context current) ---

// The model-view matrix of the camera, and the drawing of both sides and of outlines as the state asks.
void SetCamera(const ViewState& state);
// The drawings below set the model-view matrix of camera themselves, relative to the origin of the rooms'
// cluster (CameraOrigin.h), and put back the matrix they found.
//
// Room r (1-based) from its vertex buffer, made at its first paint. A room the level does not have
// shows an empty frame and makes nothing.
void RenderRoom(ViewResources& resources, const LevelData& level, int16_t r, const ViewState& camera);
// Every room from one vertex buffer of the whole level, made at the first whole-level paint. Rooms
// certainly outside the picture or hidden behind nearer walls are left out. Returns the number of
// vertices drawn.
int RenderLevel(ViewResources& resources, const LevelData& level, const ViewState& camera);
// The whole level's buffer with no room left out; the number of vertices drawn.
int RenderLevelEveryRoom(ViewResources& resources, const LevelData& level, const ViewState& camera);
// The same frames drawn face by face in immediate mode, each face with its own bind and begin/end pair:
// the drawing that the buffers reproduce wherever no two faces overlap at equal depth.
void RenderLevelImmediate(const ViewResources& resources, const LevelData& level, const ViewState& camera);
void RenderRoomImmediate(const ViewResources& resources, const LevelData& level, int16_t r,
                         const ViewState& camera);
// Room r changed: its buffer and the whole level's are made again at their next paint.
void ForgetRoomMesh(ViewResources& resources, int r);

// --- Status bar ---

QString RoomStatusPanel1(const Room& room, int16_t r);
QString RoomStatusPanel2(const Room& room);
// Writes both panels for room r, the first starting "Whole level" in whole-level mode; a room the level
// does not have leaves them as they are in single-room mode.
void ShowRoomStatus(ShellHost& host, const LevelData& level, int16_t r, bool wholeLevel = false);

// --- Camera ---

// What opening the view resets: room 1 and the camera over its origin, half its height up. Without a
// room 1 only the current room is reset.
void InitialiseView(ViewState& state, const LevelData& level);
// One key press; true when the key is one of the view's keys (a repaint follows).
bool KeyPress(ViewState& state, QChar key);
// Moves made by one key or wheel notch with Shift held.
inline constexpr int kLargeStepMoves = 4;
// The view key that a key pressed with Shift stands for, when the text it types is not a view key
// itself: a digit key, keypad "+" or "-", or a keypad arrow, Home or Page Up (the keypad's 8, 2, 4, 6,
// 7, 9 that Shift turns into them). Keys whose shifted text is a view key ("+" on many layouts, digits
// on others) keep their plain meaning. None for other keys and without Shift.
std::optional<QChar> ShiftedKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
void MouseDown(ViewState& state);
void MouseUp(ViewState& state);
// One pointer move with the held buttons (1 left, 2 right, 4 middle, added); true when a drag is under
// way (a repaint follows).
bool MouseMove(ViewState& state, int button, float x, float y);
// Mouse-look while the middle button is held: the camera turns with the pointer's moves across and
// pitches with its moves up and down, from where the look started (StartLook).
void StartLook(ViewState& state, float x, float y);
void Look(ViewState& state, float x, float y);
// The room buttons: delta -1 ("<") or +1 (">"). True when the current room changed; the camera then
// stands over the new room's origin.
bool StepRoom(ViewState& state, const LevelData& level, int delta);
// Room `room` (1-based) becomes the current room with the camera over its origin; false when the level
// has no such room.
bool EnterRoom(ViewState& state, const LevelData& level, int16_t room);
// The overlay line: frames per second, the camera's position (whole units), turn and pitch.
QString OverlayText(const ViewState& state, int framesPerSecond);
// A number as the view's boxes show it: a leading blank when not negative.
QString PositionText(double value);

// --- Room contents ---

// Adds the nodes of room r to the tree (root, vertices, quads, triangles, sprites). A room the level
// does not have adds nothing.
void FillRoomTree(TreeView& tree, const LevelData& level, int16_t r);
// The caption that clicking the node of key puts on the view: the element's number; none for the root,
// a list node or an unknown key.
std::optional<QString> NodeCaption(const TreeView& tree, const QString& key);
// Whether room r is water-filled (Flags equal to 1).
bool WaterFilled(const LevelData& level, int16_t r);
// The Flags value of a room marked (1) or not marked (0) water-filled.
int16_t WaterFlags(bool filled);

} // namespace view3DRoombas
} // namespace dov
