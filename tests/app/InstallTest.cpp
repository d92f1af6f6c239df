// Installing as a desktop program: an install into a temporary prefix puts the desktop entry, the MIME
// type, the AppStream metadata, the icons and the thumbnailer in place, each accepted by its validator, and
// brings the prefix's caches up to date; a staged install (DESTDIR) leaves every cache alone.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

struct ProcessResult {
    int status = -1;
    QString output; // standard output and error together
};

ProcessResult Execute(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(300000))
        return {-1, program + " did not run"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// cmake --install of the build tree into prefix, staged under destdir when that is given.
ProcessResult Install(const QString& prefix, const QString& destdir = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DESTDIR");
    if (!destdir.isEmpty())
        environment.insert("DESTDIR", destdir);
    return Execute(CMAKE_COMMAND_PATH, {"--install", BUILD_TREE, "--prefix", prefix}, environment);
}

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The files every install puts under root (the prefix, or the staged prefix).
void ExpectInstalledFiles(const QString& root) {
    const QDir share(root + "/share");
    for (const char* file :
         {"../bin/dovurered", "../bin/lvxtool", "dovurered/template.bmp", "applications/dovurered.desktop",
          "mime/packages/dovurered.xml", "metainfo/org.dovurered.dovurered.metainfo.xml",
          "thumbnailers/dovurered.thumbnailer"})
        EXPECT_TRUE(QFile::exists(share.filePath(file))) << file;
    for (const int size : kIconSizes) {
        const QImage icon(share.filePath(QString("icons/hicolor/%1x%1/apps/dovurered.png").arg(size)));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
    const QString svg = FileText(share.filePath("icons/hicolor/scalable/apps/dovurered.svg"));
    EXPECT_TRUE(svg.contains("<svg ") && svg.contains("viewBox=\"0 0 64 64\"")) << svg.toStdString();
}

TEST(InstallTest, ARealInstallIsValidAndUpdatesThePrefixsCaches) {
    QTemporaryDir prefix;
    const ProcessResult install = Install(prefix.path());
    ASSERT_EQ(install.status, 0) << install.output.toStdString();
    ExpectInstalledFiles(prefix.path());
    const QDir share(prefix.filePath("share"));

    // The caches of this prefix, not of a path fixed when the build was configured.
    EXPECT_TRUE(QFile::exists(share.filePath("mime/mime.cache"))) << install.output.toStdString();
    EXPECT_TRUE(FileText(share.filePath("mime/globs2")).contains(":application/x-dovurered-level:*.lvx"));
    EXPECT_TRUE(FileText(share.filePath("applications/mimeinfo.cache"))
                    .contains("application/x-dovurered-level=dovurered.desktop"))
        << install.output.toStdString();
    // The icon cache is made where its tool is there (it comes with the desktop, not with the set-up).
    if (!QStandardPaths::findExecutable("gtk-update-icon-cache").isEmpty())
        EXPECT_TRUE(QFile::exists(share.filePath("icons/hicolor/icon-theme.cache")))
            << install.output.toStdString();

    // Each file passes its validator (installed by scripts/deps.sh).
    const struct {
        const char* tool;
        QStringList arguments;
    } validators[] = {
        {"desktop-file-validate", {share.filePath("applications/dovurered.desktop")}},
        {"appstreamcli",
         {"validate", "--no-net", share.filePath("metainfo/org.dovurered.dovurered.metainfo.xml")}},
        {"update-mime-database", {share.filePath("mime")}},
    };
    for (const auto& validator : validators) {
        const QString tool = QStandardPaths::findExecutable(validator.tool);
        ASSERT_FALSE(tool.isEmpty()) << validator.tool << " is missing: bash scripts/deps.sh installs it";
        // The prefix is among the data folders the desktop searches, as an install's would be.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_DIRS", share.path() + ":/usr/local/share:/usr/share");
        const ProcessResult run = Execute(tool, validator.arguments, environment);
        EXPECT_EQ(run.status, 0) << validator.tool << ": " << run.output.toStdString();
        if (QString(validator.tool) != "appstreamcli") // it prints its verdict
            EXPECT_TRUE(run.output.trimmed().isEmpty()) << validator.tool << ": " << run.output.toStdString();
    }
    // The thumbnailer names the MIME type and the tool that draws the previews.
    const QString thumbnailer = FileText(share.filePath("thumbnailers/dovurered.thumbnailer"));
    EXPECT_TRUE(thumbnailer.startsWith("[Thumbnailer Entry]\n"));
    EXPECT_TRUE(thumbnailer.contains("\nMimeType=application/x-dovurered-level;\n"));
    EXPECT_TRUE(thumbnailer.contains("\nExec=lvxtool render %i %o --size %s\n"));

    // A file manager runs that line, without a display, on the installed tool: a level's preview.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("PATH", prefix.filePath("bin") + ":" + environment.value("PATH"));
    const QString level = prefix.filePath("demo.lvx"), preview = prefix.filePath("preview.png");
    const QString tool = QStandardPaths::findExecutable("lvxtool", {prefix.filePath("bin")});
    ASSERT_FALSE(tool.isEmpty());
    ASSERT_EQ(Execute(tool, {"demo", level, "--rooms", "3"}, environment).status, 0);
    const QString exec = thumbnailer.section("\nExec=", 1).section('\n', 0, 0);
    QStringList line = exec.split(' ');
    line.replaceInStrings("%i", level).replaceInStrings("%o", preview).replaceInStrings("%s", "128");
    ASSERT_EQ(line.takeFirst(), "lvxtool");
    const ProcessResult thumbnail = Execute(tool, line, environment);
    ASSERT_EQ(thumbnail.status, 0) << thumbnail.output.toStdString();
    const QImage picture(preview, "PNG");
    EXPECT_EQ(std::max(picture.width(), picture.height()), 128);
}

TEST(InstallTest, AStagedInstallShipsNoCaches) {
    QTemporaryDir stage;
    const QString prefix = "/opt/dovurered-test";
    const ProcessResult install = Install(prefix, stage.path());
    ASSERT_EQ(install.status, 0) << install.output.toStdString();
    const QString root = stage.path() + prefix;
    ExpectInstalledFiles(root);
    for (const char* cache : {"share/mime/mime.cache", "share/mime/globs2",
                              "share/applications/mimeinfo.cache", "share/icons/hicolor/icon-theme.cache"})
        EXPECT_FALSE(QFile::exists(root + "/" + cache)) << cache;
    EXPECT_FALSE(QFile::exists(prefix)) << "nothing outside the stage";
}

} // namespace
} // namespace dov::test
