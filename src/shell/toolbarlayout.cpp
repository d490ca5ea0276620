#include "toolbarlayout.h"

#include "settings/settings.h"
#include "shell/buttonicons.h"
#include "shell/mainframe.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QScopedPointer>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

namespace
{

// Which "Show toolbar" item shows and hides which toolbar.
const struct {
    const char *item;
    const char *toolbar;
} showToolbarItems[] = {
    {"Cadres1", "froolbar"},         {"Formattexte1", "intoolbar"},
    {"Formulaires1", "formtoolbar"}, {"Images1", "Imagetoolbar"},
    {"Liens1", "linktoolbar"},       {"Listes1", "listtoolbar"},
    {"Polices1", "fonttoolbar"},     {"Propritsdudocument1", "doctoolbar"},
    {"Tableaux1", "tabtoolbar"},
};

QLabel *captionOf(const QWidget *bar)
{
    return bar->findChild<QLabel *>(bar->objectName() + QStringLiteral("Caption"),
                                    Qt::FindDirectChildrenOnly);
}

// While a toolbar floats, its handle reaches over the caption beside it, so the caption
// drags the toolbar like a title bar, back into the dock included; the grip is still drawn
// at its usual width.
class CaptionHandleStyle : public ButtonIcons::DeferredIconStyle
{
  public:
    explicit CaptionHandleStyle(const QString &base) : DeferredIconStyle(base) {}

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        QRect r = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_ToolBarHandle && r.isValid()) {
            auto *bar = qobject_cast<const QToolBar *>(widget);
            QLabel *caption = bar && bar->isFloating() ? captionOf(bar) : nullptr;
            if (caption && caption->isVisible())
                r = r.united(
                    QRect(r.left(), r.top(), caption->geometry().right() - r.left() + 1, r.height()));
        }
        return r;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        auto *bar = qobject_cast<const QToolBar *>(widget);
        auto *toolbarOption = qstyleoption_cast<const QStyleOptionToolBar *>(option);
        if (element == PE_IndicatorToolBarHandle && bar && bar->isFloating() && toolbarOption) {
            QStyleOptionToolBar grip(*toolbarOption);
            grip.rect.setWidth(pixelMetric(PM_ToolBarHandleExtent, option, widget));
            QProxyStyle::drawPrimitive(element, &grip, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

ToolbarLayout::ToolbarLayout(MainFrame *frame, const QList<QToolBar *> &toolbars)
    : QObject(frame), m_frame(frame), m_toolbars(toolbars)
{
    setObjectName(QStringLiteral("ToolbarLayout"));
    // Made after the toolbars it serves, so it goes after them.
    m_captionStyle = new CaptionHandleStyle(ButtonIcons::DeferredIconStyle::appStyleName());
    m_captionStyle->setParent(this);

    for (const auto &entry : showToolbarItems) {
        QAction *item = frame->action(QLatin1String(entry.item));
        QToolBar *bar = nullptr;
        for (QToolBar *candidate : toolbars) {
            if (candidate->objectName() == QLatin1String(entry.toolbar))
                bar = candidate;
        }
        Q_ASSERT(item && bar);
        if (!item || !bar)
            continue;
        m_items.insert(bar, item);
        connect(item, &QAction::triggered, this, [this, item] { toggle(item); });
    }

    for (QToolBar *bar : toolbars) {
        // The top dock is the only dock; anywhere else the toolbar floats.
        bar->setAllowedAreas(Qt::TopToolBarArea);
        bar->setFloatable(true);
        bar->setMovable(true);
        // The main window's own pop-up would show and hide toolbars behind the items' back.
        bar->toggleViewAction()->setVisible(false);
        bar->setStyle(m_captionStyle);

        // A floating toolbar is a bare window: while it floats it shows its caption beside
        // the handle, and a close box at its far end.
        auto *caption = new QLabel(bar->windowTitle(), bar);
        caption->setObjectName(bar->objectName() + QStringLiteral("Caption"));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        caption->setContentsMargins(2, 0, 6, 0);
        // Pressed, it is the handle that answers.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *close = new QToolButton(bar);
        close->setObjectName(bar->objectName() + QStringLiteral("Close"));
        close->setAutoRaise(true);
        close->setFocusPolicy(Qt::NoFocus);
        close->setIcon(bar->style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, bar));
        close->setToolTip(tr("Close"));
        const QList<QAction *> buttons = bar->actions();
        QAction *captionItem = bar->insertWidget(buttons.value(0), caption);
        QAction *closeItem = bar->addWidget(close);
        captionItem->setObjectName(bar->objectName() + QStringLiteral("CaptionItem"));
        closeItem->setObjectName(bar->objectName() + QStringLiteral("CloseItem"));
        captionItem->setVisible(false);
        closeItem->setVisible(false);
        m_floatingItems.insert(bar, {captionItem, closeItem});
        m_closeBoxes.insert(bar, close);
        connect(close, &QToolButton::clicked, this, [this, bar] { closeToolbar(bar); });
        connect(bar, &QToolBar::topLevelChanged, this,
                [this, bar](bool floating) { floatingChanged(bar, floating); });
    }
}

ToolbarLayout::~ToolbarLayout() = default;

void ToolbarLayout::toggle(QAction *item)
{
    QToolBar *bar = toolbar(item);
    if (!bar)
        return;
    const bool show = bar->isHidden();
    bar->setVisible(show);
    item->setChecked(show);
}

void ToolbarLayout::closeToolbar(QToolBar *bar)
{
    bar->hide();
    if (QAction *a = item(bar))
        a->setChecked(false);
}

void ToolbarLayout::updateCheckMarks()
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        it.value()->setChecked(!it.key()->isHidden());
}

void ToolbarLayout::floatingChanged(QToolBar *bar, bool floating)
{
    for (QAction *a : m_floatingItems.value(bar))
        a->setVisible(floating);
    // A floating toolbar is as wide as its caption, buttons and close box.
    if (floating)
        bar->resize(bar->sizeHint());
}

QByteArray ToolbarLayout::saveLayout() const
{
    return m_frame->saveState();
}

bool ToolbarLayout::restoreLayout(const QByteArray &layout)
{
    // The main window checks the whole layout before it applies any of it.
    if (layout.isEmpty() || !m_frame->restoreState(layout))
        return false;
    for (QToolBar *bar : std::as_const(m_toolbars)) {
        if (bar->isFloating()) {
            keepOnScreen(bar);
            floatingChanged(bar, true);
        } else if (m_frame->toolBarArea(bar) != Qt::TopToolBarArea) {
            // A layout that puts it in a dock it may not use: back to the top dock.
            m_frame->addToolBar(Qt::TopToolBarArea, bar);
        }
    }
    return true;
}

void ToolbarLayout::keepOnScreen(QToolBar *bar)
{
    // A position on a screen that has gone since would leave the toolbar out of reach.
    const QRect geometry = bar->geometry();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(geometry))
            return;
    }
    if (QScreen *screen = QGuiApplication::primaryScreen())
        bar->move(screen->availableGeometry().topLeft());
}

namespace
{
QString layoutValueName()
{
    return QLatin1String(Settings::ToolbarLayoutKey) + QStringLiteral("/state");
}
} // namespace

void ToolbarLayout::store() const
{
    QScopedPointer<QSettings> reg(Settings::openRegistry());
    reg->setValue(layoutValueName(), saveLayout());
}

bool ToolbarLayout::load()
{
    QScopedPointer<QSettings> reg(Settings::openRegistry());
    return restoreLayout(Settings::registryBytes(*reg, layoutValueName()));
}
