#pragma once

#include <QString>

// The browser engine of the Preview tab lives in a module beside the executable
// ("quillmere_webpreview"); this installs the page-view factory that opens it at the first
// preview. Without the module the Preview tab says that no engine is available.
void installPreviewEngineLoader(const QString &folder);
