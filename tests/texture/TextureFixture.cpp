/*
 * Builds the texture windows' test level, a host that registers the texture, extent editor and
 * animation windows as the main window does, and the fixture that loads levels and opens those
 * windows through the host's registry. LoadLevel writes a LevelDesc to a temporary file and reads
 * it back, so every test level goes through the same reading path as a real file. The free helpers
 * drive widgets through QTest mouse and keyboard events and compare picture pixels with the
 * palette colours of the document's page bytes.
 */
#include "TextureFixture.h"

#include "CommandButton.h"
#include "FollowDocument.h"
#include "Gdi.h"
#include "LevelFile.h"
#include "OutlineExtent.h"
#include "PictureBox.h"
#include "TextBox.h"
#include "TextureAnimView.h"
#include "TileImage.h"

#include <QApplication>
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
    // The extents follow the order of FixtureExtent, from kRect64x32 as the first to kWholeTile as
    // the tenth.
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

StandInHost::StandInHost(PlatformServices& services, LevelDocument& doc)
    : services_(services), bitmaps_(doc, services.Graphics(), services.Drive().TemplateBitmapPath()) {
    registry_.SetFactory(RegistryEntry::Texture, [this, &doc] { return new Texturewin(doc, *this); });
    registry_.SetFactory(RegistryEntry::ExtentEditor,
                         [this, &doc] { return new EditTextExtents(doc, *this); });
    registry_.SetFactory(RegistryEntry::TextureAnim,
                         [this, &doc] { return new TextureAnimView(doc, *this); });
    // following_ is declared after registry_ and is destroyed before it, so the refresh on
    // document changes ends while the registry still exists.
    RefreshOnEveryChange(doc, registry_, services.UserDialogs(), following_);
}

void TextureFixture::SetUp() {
    ASSERT_TRUE(drive.isValid());
    // The drive root must exist before loading, since the page bitmaps read their template from
    // that drive.
    ASSERT_TRUE(services.Drive().EnsureDriveRoot());
    LoadLevel(TextureLevel());
}

void TextureFixture::TearDown() {
    host.Registry().DestroyWindows();
    // The deferred deletions the windows post are flushed here, so the windows are gone before the
    // document and host they refer to.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TextureFixture::LoadLevel(const LevelDesc& desc) {
    // Writing a real file and reading it back loads the level as opening a file does.
    LoadFile(WriteLevelFile(files, "texture.lvx", desc));
}

void TextureFixture::LoadFile(const QString& path) {
    LevelData level;
    // ReadLevelFile returns no value on success, and the assertion stops the load on any error it
    // reports.
    ASSERT_EQ(ReadLevelFile(path, level), std::nullopt);
    doc.ReplaceLevel(std::move(level), path);
    // Lets the document's change reach the windows following it before the test goes on.
    QApplication::processEvents();
}

Texturewin* TextureFixture::OpenTexturewin() {
    if (!host.Registry().Open(RegistryEntry::Texture))
        return nullptr;
    // The helper turns on the zoom entries itself after opening the window.
    host.SetZoomMenuEnabled(true);
    QApplication::processEvents();
    return TextureWindow();
}

EditTextExtents* TextureFixture::OpenEditor() {
    host.Registry().Open(RegistryEntry::ExtentEditor);
    QApplication::processEvents();
    return Editor();
}

Texturewin* TextureFixture::TextureWindow() {
    return dynamic_cast<Texturewin*>(Registry().Window(RegistryEntry::Texture));
}

EditTextExtents* TextureFixture::Editor() {
    return dynamic_cast<EditTextExtents*>(Registry().Window(RegistryEntry::ExtentEditor));
}

void TextureFixture::ZoomTexturewin(int16_t zoom) {
    // Ensure makes the texture window, not shown, when it does not exist yet.
    if (auto* window = dynamic_cast<Texturewin*>(Registry().Ensure(RegistryEntry::Texture))) {
        window->TextureZoom = zoom;
        // Do_zoom is passed the zoom just stored in the window.
        window->Do_zoom(window->TextureZoom);
    }
}

void TextureFixture::ToggleTextureExtents() {
    if (auto* window = dynamic_cast<Texturewin*>(Registry().Ensure(RegistryEntry::Texture)))
        window->M_TextExtent();
}

QColor TextureFixture::PaletteColour(int paletteIndex) const {
    return test::PaletteColour(doc, paletteIndex);
}

QColor TextureFixture::PageColour(int page, int x, int y) const {
    return test::PageColour(doc, page, x, y);
}

QColor PaletteColour(const LevelDocument& doc, int paletteIndex) {
    const PaletteEntry& entry = doc.Level().Palette.at(static_cast<std::size_t>(paletteIndex));
    // Each palette component is converted to a byte with ComponentToByte.
    return QColor(ComponentToByte(entry.r), ComponentToByte(entry.g), ComponentToByte(entry.b));
}

QColor PageColour(const LevelDocument& doc, int page, int x, int y) {
    // Page bytes are row-major, kTileSize to a row, so pixel (x, y) is byte y * kTileSize + x.
    return PaletteColour(doc, doc.Level().TilePage(page)[y * kTileSize + x]);
}

std::vector<uint8_t> TextureFixture::PageBytes(int page) const {
    const uint8_t* bytes = doc.Level().TilePage(page);
    // Copies a whole page, kTileBytes from its first byte.
    return {bytes, bytes + kTileBytes};
}

testing::AssertionResult TextureFixture::BitmapEqualsBytes(int page) const {
    const QImage image = gdi.BitmapImage(host.Bitmaps().Store().TileBitmaps(page));
    // The bitmap must be 8-bit indexed and a full page in size before its indices can be compared.
    if (image.format() != QImage::Format_Indexed8 || image.size() != QSize(kTileSize, kTileSize))
        return testing::AssertionFailure() << "the tile bitmap is not 256 x 256, 8-bit";
    const uint8_t* bytes = doc.Level().TilePage(page);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            if (image.pixelIndex(x, y) != bytes[y * kTileSize + x])
                return testing::AssertionFailure() << "bitmap differs at " << x << "," << y;
    return testing::AssertionSuccess();
}

void TextureFixture::ShowInTexturewin(int n) {
    Texturewin* window = TextureWindow();
    // The texture window must already be open.
    ASSERT_NE(window, nullptr);
    Type(window->Text1, QString::number(n));
    window->Command1->click();
    // The assertion shows that pressing the button did move the window to extent n.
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
    // Selecting everything first makes the typed text replace what the box held.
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
void Press(QWidget* widget, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers) {
    QTest::mousePress(widget, button, modifiers, at);
}
void Drag(QWidget* widget, Qt::MouseButtons buttons, QPoint to) {
    // QTest sends moves with the buttons it pressed; buttons names what the caller expects to be held.
    EXPECT_EQ(QTestPrivate::qtestMouseButtons, buttons);
    // The move carries the buttons QTest last pressed, not those named by buttons.
    QTest::mouseMove(widget, to);
}
void Release(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(widget, button, {}, at);
}

QColor PixelColour(const PictureBox* picture, int x, int y) {
    // QColor built from a QRgb value is always opaque, so comparisons ignore the pixel's alpha.
    return QColor(picture->Image().pixel(x, y));
}

bool IsOutlineGrey(const PictureBox* picture, int x, int y) {
    return PixelColour(picture, x, y) == kOutlineColour;
}

int CountOutlinePixels(const PictureBox* picture) {
    int count = 0;
    // Every pixel of the image is counted, not just one area.
    const QImage& image = picture->Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == kOutlineColour ? 1 : 0;
    return count;
}

} // namespace dov::test
