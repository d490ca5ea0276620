/*
 * Builds the About dialog: gathers facts of the running system, turns them into display texts, and
 * lays labels over a tab page that paints the about artwork. The text builders take a SystemFacts
 * argument, so they work apart from the dialog and the live system. showAboutBox builds a new
 * dialog on each call and hands it to the prompts service to run.
 */
#include "shell/aboutbox.h"

#include "core/appinfo.h"
#include "core/services.h"
#include "core/uilanguage.h"
#include "shell/artwork.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSysInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include <unistd.h>

namespace
{

// The tab's page: the background picture scaled to whatever size the layout gives it.
class ArtPage : public QWidget
{
  public:
    using QWidget::QWidget;

  protected:
    // Painted whole into rect() on every paint, so the artwork follows whatever size the layout
    // gives the page.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        Artwork::paint(p, rect(), Artwork::AboutBackground);
    }
};

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QColor &color)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    // Without a translucent background the label would paint its own background over the artwork.
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

SystemFacts currentSystemFacts()
{
    SystemFacts f;
    f.productName = QSysInfo::prettyProductName();
    f.kernelType = QSysInfo::kernelType();
    f.kernelVersion = QSysInfo::kernelVersion();
    // If sysconf cannot tell either value, physicalMemory stays 0. For example, 2,000,000 pages of
    // 4096 bytes give 8,192,000,000 bytes.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        f.physicalMemory = qint64(pages) * pageSize;
    return f;
}

QString aboutSystemText(const SystemFacts &facts)
{
    QString kernel = facts.kernelType;
    // Capitalises only the first letter: "linux" becomes "Linux".
    if (!kernel.isEmpty())
        kernel[0] = kernel.at(0).toUpper();
    // A version with no type stands alone; otherwise it follows after one space, giving "Linux
    // 6.1.0-18-amd64".
    if (!facts.kernelVersion.isEmpty())
        kernel = kernel.isEmpty() ? facts.kernelVersion : kernel + QLatin1Char(' ') + facts.kernelVersion;
    // Qt falls back to the kernel for the product name; say it once.
    QString product = facts.productName;
    // For example, the product "linux 6.1" against the kernel "Linux 6.1" compares equal and is
    // dropped, so only the kernel text shows.
    if (product.compare(kernel, Qt::CaseInsensitive) == 0)
        product.clear();
    // When both parts are empty the result is "Unknown system".
    if (product.isEmpty())
        return kernel.isEmpty() ? QObject::tr("Unknown system") : kernel;
    if (kernel.isEmpty())
        return product;
    return product + QStringLiteral(", ") + kernel;
}

QString aboutMemoryText(qint64 bytes, const QLocale &locale)
{
    QLocale l = locale;
    // Clears OmitGroupSeparator so the thousands are grouped even when the locale is set to omit
    // the separator.
    l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
    // Negative input counts as 0, and the division truncates, so 1023 bytes show as "0 KB".
    // 8,192,000,000 bytes show as "8,000,000 KB" in an English locale.
    return AboutBox::tr("%1 KB", "kilobytes of memory").arg(l.toString(qMax<qint64>(0, bytes) / 1024));
}

QString aboutVersionText()
{
    return AboutBox::tr("Version %1").arg(QLatin1String(AppInfo::Version));
}

AboutBox::AboutBox(QWidget *parent, const SystemFacts &facts) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("HTML Quillmere"));
    setWindowIcon(Artwork::applicationIcon());
    // A fixed window with its close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    // Has no parent until addTab reparents it to the tab widget.
    auto *page = new ArtPage;
    page->setObjectName(QStringLiteral("TabSheet1"));
    pages->addTab(page, tr("About ..."));

    const QColor white(Qt::white);
    const QColor aqua(0, 255, 255);
    QLabel *title = makeLabel(page, "Label1", QStringLiteral("HTML Quillmere"), white);
    QFont big = title->font();
    big.setPixelSize(16);
    big.setBold(true);
    title->setFont(big);
    // The "0" here, like the one on the memory label, is a placeholder that is replaced further
    // down.
    QLabel *version = makeLabel(page, "Label2", QStringLiteral("0"), white);
    QLabel *icon = new QLabel(page);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(Artwork::applicationIcon().pixmap(96, 96));
    icon->setAttribute(Qt::WA_TranslucentBackground);
    QLabel *tagline = makeLabel(page, "Tagline", tr("Pure HTML (non-WYSIWYG)"), white);
    QLabel *os = makeLabel(page, "OS", QString(), aqua);
    os->setWordWrap(true);
    QLabel *memoryLabel = makeLabel(page, "Label3", tr("Physical memory:"), aqua);
    QLabel *memory = makeLabel(page, "PhysMem", QStringLiteral("0"), aqua);
    memory->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel *language = makeLabel(page, "Language",
                                 tr("Language: %1").arg(UiLanguage::nativeName(UiLanguage::current())), aqua);

    // Filled in the designed order: system, memory, version.
    os->setText(aboutSystemText(facts));
    memory->setText(aboutMemoryText(facts.physicalMemory));
    version->setText(aboutVersionText());

    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(12, 10, 12, 10);
    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addSpacing(10);
    top->addWidget(version, 0, Qt::AlignBottom);
    top->addStretch(1);
    grid->addLayout(top, 0, 0, 1, 2);
    auto *middle = new QHBoxLayout;
    middle->addWidget(icon);
    middle->addSpacing(12);
    middle->addWidget(tagline);
    middle->addStretch(1);
    grid->addLayout(middle, 1, 0, 1, 2);
    // Row 2 takes all the spare height, which keeps the title and icon at the top and pushes
    // language, system and memory to the bottom.
    grid->setRowStretch(2, 1);
    grid->addWidget(language, 3, 0, 1, 2);
    grid->addWidget(os, 4, 0, 1, 2);
    grid->addWidget(memoryLabel, 5, 0);
    grid->addWidget(memory, 5, 1);
    // Column 1 takes the spare width, so the right-aligned memory value sits against the far edge.
    grid->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(pages);
    page->setMinimumSize(433, 289);
    // With SetFixedSize the dialog keeps its size hint and cannot be resized; the page's minimum
    // size sets that hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void showAboutBox(QWidget *parent)
{
    // Built on the stack, so it is destroyed when the call returns. Each call gathers fresh system
    // facts through the default argument.
    AboutBox box(parent);
    Services::prompts().execDialog(&box);
}
