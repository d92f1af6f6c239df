#include "TextureFixture.h"

#include "CommandButton.h"
#include "OutlineExtent.h"
#include "PictureBox.h"
#include "TextBox.h"
#include "TileStore.h"

#include <QAction>
#include <QTest>

namespace dov::test {

LevelDesc TextureLevel() {
    LevelDesc level = MinimalLevel();
    level.Tiles.clear();
    level.AddTile([](int, int) { return uint8_t{0}; });
    level.AddPatternTile(1);
    level.AddPatternTile(2);
    level.SetDistinctPalette();
    level.SetPaletteEntry(1, 0, 0, 0);
    level.TextureExtents.Items = {
        RectExtent(2, 0, 0, 63, 31),
        Extent(1, {Corner(0, 5, 1, 10), Corner(255, 40, 1, 10), Corner(0, 12, 255, 30), Corner(0, 0, 0, 0)}),
        RectExtent(1, 64, 32, 95, 63),
        RectExtent(0, 0, 0, 63, 31),
        TriExtent(0, Corner(1, 10, 1, 10), Corner(255, 30, 1, 10), Corner(1, 10, 255, 30)),
        Extent(0,
               {Corner(255, 40, 1, 0), Corner(255, 40, 255, 20), Corner(1, 0, 255, 20), Corner(1, 0, 1, 0)}),
        Extent(1,
               {Corner(1, 10, 1, 10), Corner(1, 20, 1, 10), Corner(1, 20, 255, 20), Corner(1, 10, 255, 20)}),
        RectExtent(300, 0, 0, 15, 15),
        RectExtent(2, 100, 100, 131, 115, 40000),
        RectExtent(2, 0, 0, 255, 255),
    };
    return level;
}

void TextureFixture::SetUp() {
    MainformFixture::SetUp();
    if (!HasFatalFailure())
        LoadLevel(TextureLevel());
}

void TextureFixture::LoadLevel(const LevelDesc& desc) {
    LoadThroughMenu(WriteLevel("texture.lvx", desc));
    ASSERT_TRUE(dialogs->Messages().isEmpty()) << dialogs->Messages().join("; ").toStdString();
}

Texturewin* TextureFixture::OpenTexturewin() {
    main->ViewTextures->trigger();
    QApplication::processEvents();
    return TextureWindow();
}

EditTextExtents* TextureFixture::OpenEditor() {
    main->M_editTextExtent->trigger();
    QApplication::processEvents();
    return Editor();
}

Texturewin* TextureFixture::TextureWindow() const {
    return dynamic_cast<Texturewin*>(Registry().Window(RegistryEntry::Texture));
}

EditTextExtents* TextureFixture::Editor() const {
    return dynamic_cast<EditTextExtents*>(Registry().Window(RegistryEntry::ExtentEditor));
}

void TextureFixture::ShowInTexturewin(int n) {
    Texturewin* window = TextureWindow();
    ASSERT_NE(window, nullptr);
    Type(window->Text1, QString::number(n));
    window->Command1->click();
    ASSERT_EQ(window->ShownExtent, n);
}

void TextureFixture::ShowInEditor(int n) {
    EditTextExtents* editor = Editor();
    ASSERT_NE(editor, nullptr);
    Type(editor->Text21, QString::number(n));
    editor->Command8->click();
    ASSERT_EQ(editor->EditExtent, n);
}

void Type(TextBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void Empty(TextBox* box) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
}

void Click(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(widget, button, {}, at);
}
void Press(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mousePress(widget, button, {}, at);
}
void Drag(QWidget* widget, Qt::MouseButtons buttons, QPoint to) {
    // QTest sends moves with the buttons it pressed; buttons names what the caller expects to be held.
    EXPECT_EQ(QTestPrivate::qtestMouseButtons, buttons);
    QTest::mouseMove(widget, to);
}
void Release(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(widget, button, {}, at);
}

QColor PaletteColour(int paletteIndex) {
    const PaletteEntry& entry = CurrentLevel().Palette.at(static_cast<std::size_t>(paletteIndex));
    return QColor(ComponentToByte(entry.r), ComponentToByte(entry.g), ComponentToByte(entry.b));
}

QColor PageColour(int page, int x, int y) {
    return PaletteColour(CurrentLevel().TilePage(page)[y * kTileSize + x]);
}

QColor PixelColour(const PictureBox* picture, int x, int y) {
    return QColor(picture->Image().pixel(x, y));
}

bool IsOutlineGrey(const PictureBox* picture, int x, int y) {
    return PixelColour(picture, x, y) == kOutlineColour;
}

int CountOutlinePixels(const PictureBox* picture) {
    int count = 0;
    const QImage& image = picture->Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == kOutlineColour ? 1 : 0;
    return count;
}

} // namespace dov::test
