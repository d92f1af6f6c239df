// The editor's entry point: the main window, and nothing read from the command line.
#include "Mainform.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Child windows with OpenGL surfaces keep their context's lists when moved between parents.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("DOVurered");
    dov::Mainform window;
    window.show();
    return app.exec();
}
