// Dialogs: the scripted stand-in answers and records; filters and default extensions as the real one
// applies them.
#include "Dialogs.h"

#include "PlatformServices.h"
#include "ScriptedDialogs.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov {
namespace {

// Two answers are queued and three dialogs are shown, so the third finds none left.
TEST(Dialogs, ScriptedAnswersInOrderAndRecordsEveryRequest) {
    QTemporaryDir drive;
    ScriptedDialogs dialogs;
    PlatformServices services(drive.path(), dialogs);
    dialogs.QueueFileName("/levels/one.lvx");
    dialogs.QueueFileName(""); // cancel

    CommonDialog dialog(services);
    dialog.DialogTitle = "Load File";
    dialog.Filter = "KZ Files|*.lvx|All Files|*.*";
    dialog.InitDir = "/levels";
    // ShowOpen returns the answer and also stores it in FileName.
    EXPECT_EQ(dialog.ShowOpen(), "/levels/one.lvx");
    EXPECT_EQ(dialog.FileName, "/levels/one.lvx");

    dialog.DialogTitle = "Save File";
    EXPECT_EQ(dialog.ShowSave(), "");
    EXPECT_EQ(dialog.FileName, "/levels/one.lvx") << "a cancelled dialog keeps the name it had";
    EXPECT_EQ(dialog.ShowOpen(), "") << "no answer left counts as cancel";

    // Every dialog shown is recorded, including the third one, which had no answer left.
    const auto& requests = dialogs.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].title, "Load File");
    EXPECT_FALSE(requests[0].save);
    EXPECT_EQ(requests[0].filter, "KZ Files|*.lvx|All Files|*.*");
    EXPECT_EQ(requests[0].initDir, "/levels");
    // The first request proposes no name because none has been chosen yet.
    EXPECT_EQ(requests[0].fileName, "");
    EXPECT_EQ(requests[1].title, "Save File");
    EXPECT_TRUE(requests[1].save);
    EXPECT_EQ(requests[1].fileName, "/levels/one.lvx") << "the dialog proposes the last name";
    EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

// The extension is added with or without its leading dot. A name that already has any extension is
// kept as it is. A dot in a folder name does not count as an extension. An empty extension or an
// empty name leaves the name unchanged.
TEST(Dialogs, DefaultExtensionOnlyForNamesWithout) {
    const struct {
        const char* name;
        const char* ext;
        const char* result;
    } cases[] = {
        {"/out/set", ".bmp", "/out/set.bmp"},
        {"/out/set", "bmp", "/out/set.bmp"},
        {"/out/set.bmp", ".bmp", "/out/set.bmp"},
        {"/out/set.pal", ".bmp", "/out/set.pal"},
        {"/out.d/set", ".pal", "/out.d/set.pal"},
        {"/out/set", "", "/out/set"},
        {"", ".bmp", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultExt(c.name, c.ext), c.result) << c.name << " + " << c.ext;

    QTemporaryDir drive;
    ScriptedDialogs dialogs;
    PlatformServices services(drive.path(), dialogs);
    dialogs.QueueFileName("/out/tiles");
    CommonDialog dialog(services);
    dialog.DefaultExt = ".bmp";
    // ShowSave applies DefaultExt to the answer: "/out/tiles" becomes "/out/tiles.bmp".
    EXPECT_EQ(dialog.ShowSave(), "/out/tiles.bmp");
}

TEST(Dialogs, ClassicFiltersBecomeQtNameFilters) {
    // Each "name|patterns" pair becomes "name (patterns)", with ';' between patterns turned into a
    // space. A trailing name with no pattern is dropped, and empty text gives no filters.
    EXPECT_EQ(QtNameFilters("KZ Files|*.lvx|All Files|*.*"),
              (QStringList{"KZ Files (*.lvx)", "All Files (*.*)"}));
    EXPECT_EQ(QtNameFilters("Pictures|*.bmp;*.dib"), QStringList{"Pictures (*.bmp *.dib)"});
    EXPECT_EQ(QtNameFilters(""), QStringList{});
    EXPECT_EQ(QtNameFilters("Bitmap|*.bmp|dangling"), QStringList{"Bitmap (*.bmp)"});
}

TEST(Dialogs, PictureDialogsListEveryKindTheProgramReadsAndAllFiles) {
    const QStringList filters = QtNameFilters(PictureOpenFilter());
    ASSERT_GE(filters.size(), 4);
    // The first filter gathers every picture kind, and the last one takes any file.
    EXPECT_TRUE(filters.first().startsWith("Pictures (*.bmp *.dib ")) << filters.first().toStdString();
    EXPECT_EQ(filters.last(), "All files (*)");
    EXPECT_TRUE(filters.contains("Bitmap (*.bmp *.dib)"));
    EXPECT_TRUE(filters.contains("PNG (*.png)"));
    // Every kind the picture reader takes is offered, alone and among all pictures; no kind twice.
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString pattern = "*." + QString::fromLatin1(format).toLower();
        EXPECT_TRUE(filters.first().contains(pattern)) << pattern.toStdString();
        // The pattern must be bounded by a parenthesis or a space, so "*.bmp" is not found inside
        // a longer extension. Two matches means it appears once among all pictures and once in a
        // filter of its own.
        EXPECT_EQ(
            filters.filter(QRegularExpression("[( ]" + QRegularExpression::escape(pattern) + "[) ]")).size(),
            2)
            << pattern.toStdString();
    }
}

} // namespace
} // namespace dov
