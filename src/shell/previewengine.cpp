#include "shell/previewengine.h"

#include "document/pageview.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>

// Qt's process-wide drawing context that every later one shares with (exported by Qt GUI,
// declared in its private headers).
QOpenGLContext *qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace
{

// The browser engine shares its drawing contexts with the window's. Qt makes that shared context
// as the application starts when asked to (Qt::AA_ShareOpenGLContexts), but on a real display
// that opens the OpenGL driver, the largest part of starting up; a run that never previews has
// no use for it, so it is made here, before the engine loads and before any other drawing
// context exists. The engine finds it and asks for nothing more.
void shareDrawingContexts()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
}

} // namespace

void installPreviewEngineLoader(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("quillmere_webpreview"));
    PageViews::setFactory([path](QWidget *parent) -> PageView * {
        using Create = PageView *(*)(QWidget *);
        // Opened once and kept for the whole run: the views it made live in it.
        static QLibrary module;
        if (!module.isLoaded()) {
            shareDrawingContexts();
            module.setFileName(path);
            if (!module.load()) {
                qWarning("Preview engine not available: %s", qPrintable(module.errorString()));
                return nullptr;
            }
        }
        auto create = reinterpret_cast<Create>(module.resolve("quillmereCreatePageView"));
        return create ? create(parent) : nullptr;
    });
}
