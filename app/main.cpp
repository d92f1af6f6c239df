// The editor's entry point: the command line read, the main window shown, a named level or the demo
// level loaded.
#include "Mainform.h"
#include "PlatformServices.h"
#include "StartUp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <vector>

namespace {

// --help-all lists Qt's own options, which only the application object knows: it is made on the offscreen
// platform, so that the help prints without a display, and the parser prints it and ends the program.
int PrintHelpAll(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    arguments.push_back(platform);
    arguments.push_back(offscreen);
    arguments.push_back(nullptr);
    int count = argc + 2;
    QApplication app(count, arguments.data());
    QCommandLineParser parser;
    dov::SetUpStartParser(parser);
    parser.process(app);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Child windows with OpenGL surfaces keep their context's lists when moved between parents.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("DOVurered");
    QCoreApplication::setApplicationVersion(DOVURERED_VERSION);
    dov::StartOptions options;
    {
        // The command line is read without a display, so that --help and --version work anywhere.
        QCoreApplication reader(argc, argv);
        options = dov::ParseStartOptions(QCoreApplication::arguments());
    }
    if (options.helpAll)
        return PrintHelpAll(argc, argv);
    if (options.exit) {
        std::fputs(options.output.toLocal8Bit().constData(), options.exitCode == 0 ? stdout : stderr);
        return options.exitCode;
    }
    QApplication app(argc, argv);
    // The services outlive the window that runs on them.
    dov::PlatformServices services;
    dov::Mainform window(services);
    window.show();
    // Loaded once the window is up, so that its messages appear over it.
    if (!options.file.isEmpty())
        QTimer::singleShot(0, &window, [&window, file = options.file] { window.OpenAtStart(file); });
    else if (options.demo)
        QTimer::singleShot(0, &window, [&window] { window.OpenDemoAtStart(); });
    return app.exec();
}
