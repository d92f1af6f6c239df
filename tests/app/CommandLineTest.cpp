// The editor's command line as a shell gives it: its own options, Qt's options passed through to the
// application object, and --help-all, which prints Qt's options too and ends, with or without a display.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

struct ProcessResult {
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

class CommandLineTest : public ::testing::Test {
  protected:
    // An environment without a display, whose user folders are scratch folders.
    QProcessEnvironment NoDisplay() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("HOME", home.path());
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        QDir().mkpath(home.filePath("runtime"));
        QFile::setPermissions(home.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        return environment;
    }

    // Runs the editor with arguments; waitMs later it must have ended (finished) or it is stopped.
    ProcessResult Editor(const QStringList& arguments, int waitMs = 60000) {
        QProcess process;
        process.setProcessEnvironment(NoDisplay());
        process.start(DOVURERED_PATH, arguments);
        EXPECT_TRUE(process.waitForStarted());
        ProcessResult run;
        run.finished = process.waitForFinished(waitMs);
        if (!run.finished) {
            process.kill();
            process.waitForFinished();
        } else {
            run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        }
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

    QTemporaryDir home;
};

TEST_F(CommandLineTest, HelpVersionAndErrorsNeedNoDisplay) {
    const struct {
        QStringList arguments;
        int status;
        QStringList outHas;
        QStringList outLacks;
        QString errHas;
    } cases[] = {
        // Qt's own options are listed by --help-all only.
        {{"--help-all"},
         0,
         {"--demo", "--help-all", "--platform", "--reverse", "--session", "--qwindowgeometry"},
         {},
         ""},
        {{"--help"}, 0, {"--demo", "--help-all", "[FILE]"}, {"-platform", "-style <"}, ""},
        {{"--version"}, 0, {"DOVurered " DOVURERED_VERSION "\n"}, {}, ""},
        {{"-style", "fusion", "--version"}, 0, {"DOVurered " DOVURERED_VERSION}, {}, ""},
        {{"--nonsense"}, 2, {}, {}, "nonsense"},
        {{"a.lvx", "b.lvx"}, 2, {}, {}, "Only one file can be opened."},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(' ').toStdString();
        const ProcessResult run = Editor(c.arguments);
        ASSERT_TRUE(run.finished) << what;
        EXPECT_EQ(run.status, c.status) << what << "\n" << run.err.toStdString();
        for (const QString& part : c.outHas)
            EXPECT_TRUE(run.out.contains(part)) << what << " lacks " << part.toStdString() << ":\n"
                                                << run.out.toStdString();
        for (const QString& part : c.outLacks)
            EXPECT_FALSE(run.out.contains(part)) << what << " has " << part.toStdString();
        if (c.errHas.isEmpty())
            EXPECT_TRUE(run.err.isEmpty()) << what << ": " << run.err.toStdString();
        else
            EXPECT_TRUE(run.err.contains(c.errHas)) << what << ": " << run.err.toStdString();
    }
}

TEST_F(CommandLineTest, TheEditorStartsWithQtsOwnOptions) {
    // A session restoring the editor gives such a line; the editor must come up and stay, not refuse it.
    const ProcessResult run = Editor({"-platform", "offscreen", "-style", "fusion", "-reverse", "-geometry",
                                      "640x480+10+10", "-session", "1234_5"},
                                     4000);
    EXPECT_FALSE(run.finished) << "ended with " << run.status << ": " << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("Unknown option")) << run.err.toStdString();
}

} // namespace
} // namespace dov::test
