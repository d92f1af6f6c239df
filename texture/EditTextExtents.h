#pragma once
// The texture extent editor: one texture extent at a time as numbers and as a picture, stepping through
// the extents, adding one, and editing every field by typing. Its work is done by TextExtentInfo.
#include "ChildWindow.h"
#include "ExtentBounds.h"
#include "ExtentBoxRule.h"
#include "LevelData.h"
#include "LevelDocument.h"

#include <array>

namespace dov {

class ExtentUsageStrip;

class CommandButton;
class Frame;
class Label;
class PictureBox;
class PreviewView;
class TextBox;

class EditTextExtents : public ChildWindow {
    Q_OBJECT
  public:
    EditTextExtents(LevelDocument& doc, ShellHost& host);

    LevelDocument& Doc() const { return doc_; }
    // Set while the window writes a box into the extent, so that the change it causes does not show the
    // extent again under the person's typing.
    bool ApplyingBox = false;

    // Keeps EditExtent among the extents there are and shows it again.
    void do_dirty() override;

    int EditExtent = 0;              // 1-based number of the extent shown
    ExtentBoundsRecord ExtentBounds; // rectangle of the extent shown
    TextureExtent UndoRecord;        // the record as it stood when it was last shown
    int UndoExtent = 0;              // the extent UndoRecord belongs to; 0 when none

    dov::Frame* Frame1 = nullptr; // "General"
    dov::Frame* Frame2 = nullptr; // "Vertices"
    dov::Frame* Frame3 = nullptr; // "Coordinate"
    dov::Frame* Frame4 = nullptr; // "Bitmap Size"
    dov::Frame* Frame5 = nullptr; // the strip of commands

    TextBox* Text1 = nullptr;  // Tile
    TextBox* Text2 = nullptr;  // corner 1 XPixel
    TextBox* Text3 = nullptr;  // corner 1 YPixel
    TextBox* Text4 = nullptr;  // corner 2 XPixel
    TextBox* Text5 = nullptr;  // corner 2 YPixel
    TextBox* Text6 = nullptr;  // corner 3 XPixel
    TextBox* Text7 = nullptr;  // corner 3 YPixel
    TextBox* Text8 = nullptr;  // corner 4 XPixel
    TextBox* Text9 = nullptr;  // corner 4 YPixel
    TextBox* Text10 = nullptr; // Attribute
    TextBox* Text11 = nullptr; // Width of the rectangle, shown only
    TextBox* Text12 = nullptr; // Height of the rectangle, shown only
    TextBox* Text13 = nullptr; // XMarker of corners 1..4: Text13 .. Text16
    TextBox* Text14 = nullptr;
    TextBox* Text15 = nullptr;
    TextBox* Text16 = nullptr;
    TextBox* Text17 = nullptr; // YMarker of corners 1..4: Text17 .. Text20
    TextBox* Text18 = nullptr;
    TextBox* Text19 = nullptr;
    TextBox* Text20 = nullptr;
    TextBox* Text21 = nullptr; // the extent number

    CommandButton* Command1 = nullptr; // "<<"
    CommandButton* Command2 = nullptr; // "<"
    CommandButton* Command3 = nullptr; // ">"
    CommandButton* Command4 = nullptr; // ">>"
    CommandButton* Command5 = nullptr; // "Add"
    CommandButton* Command6 = nullptr; // "View Change"
    CommandButton* Command7 = nullptr; // "Undo Change"
    CommandButton* Command8 = nullptr; // "Go to"

    PictureBox* Picture2 = nullptr;         // frame of the preview
    PictureBox* Picture1 = nullptr;         // the preview at actual size, inside Picture2, drawn into
    PreviewView* Preview = nullptr;         // what shows of Picture1: zoomed and scrolled over Picture2
    ExtentUsageStrip* UsageStrip = nullptr; // where the shown extent is used, and selecting its faces

    // The eighteen boxes that edit a field, each with its field.
    std::array<FieldBox, 18> FieldBoxes{};

  private:
    LevelDocument& doc_;
    void BuildGeneralGroup();
    void BuildCornerGroups();
    void BuildSizeGroup();
    void BuildCommandStrip();
    void ConnectControls();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command8_Click();
};

} // namespace dov
