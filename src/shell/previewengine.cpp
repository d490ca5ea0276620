#include "shell/previewengine.h"

#include "document/pageview.h"

#include <QDir>
#include <QLibrary>

void installPreviewEngineLoader(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("quillmere_webpreview"));
    PageViews::setFactory([path](QWidget *parent) -> PageView * {
        using Create = PageView *(*)(QWidget *);
        // Opened once and kept for the whole run: the views it made live in it.
        static QLibrary module;
        if (!module.isLoaded()) {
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
