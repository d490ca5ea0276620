/*
 * Builds the applet column from the catalogue: a bold maroon caption for each heading and an
 * indented label for each applet. The labels are coloured from an AppletMenuState sized to the
 * applet count. The frame installs itself as event filter on every applet label, so pointer,
 * click, key and focus events on a label reach eventFilter. There the label's index in m_applets
 * is also its catalogue index across headings. Mouse moves over the frame's background put every
 * name out, and each change to the lit marks is followed by showState.
 */
#include "library/appletmenu.h"

#include "library/appletcatalogue.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace
{

const QColor maroon(0x80, 0x00, 0x00);
const QColor teal(0x00, 0x80, 0x80);

// Sums the applets of all headings. This is the size the state needs to match the labels the
// constructor builds.
int appletCount()
{
    int n = 0;
    for (const AppletHeading &heading : appletCatalogue())
        n += heading.applets.size();
    return n;
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

} // namespace

// m_state is sized before any label exists; the constructor then adds exactly one label per
// catalogue applet, so state and label indices agree.
AppletMenu::AppletMenu(QWidget *parent) : QFrame(parent), m_state(appletCount())
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // Mouse tracking on the frame and on each label delivers moves with no button held; without it
    // the lit mark would follow only a dragging mouse.
    setMouseTracking(true);
    setMinimumWidth(177);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // The gap between lines is the background that puts the lit name out.
    layout->setSpacing(3);
    for (const AppletHeading &heading : appletCatalogue()) {
        auto *title = new QLabel(QCoreApplication::translate("AppletCatalogue", heading.caption), this);
        title->setObjectName(QLatin1String(heading.objectName));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        setTextColour(title, maroon);
        layout->addWidget(title);
        for (const AppletEntry &applet : heading.applets) {
            auto *label = new QLabel(QStringLiteral("- ") + QLatin1String(applet.name), this);
            label->setObjectName(QLatin1String(applet.objectName));
            label->setMouseTracking(true);
            label->setFocusPolicy(Qt::TabFocus); // a click chooses; the underline is for the keyboard
            label->setCursor(Qt::PointingHandCursor);
            label->setAccessibleName(QLatin1String(applet.name));
            // Maximum keeps each label only as wide as its text, so the stretch after it in the
            // row is background and reaches the frame's own move handling.
            label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
            // Routes the label's events through eventFilter below, which looks the label up in
            // m_applets.
            label->installEventFilter(this);
            // Names stand indented under their heading; the indent is background.
            auto *row = new QHBoxLayout;
            row->addSpacing(48);
            row->addWidget(label);
            row->addStretch(1);
            layout->addLayout(row);
            // Labels are appended in catalogue order, so a label's index here is the index
            // appletAt in the dialog expects.
            m_applets << label;
        }
    }
    layout->addStretch(1);
    // Starts with every name maroon, since nothing is lit yet.
    showState();
}

bool AppletMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Objects that are not applet labels are not found in the list and go straight to the base
    // filter.
    const int index = m_applets.indexOf(static_cast<QLabel *>(watched));
    if (index < 0)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // Skipping an already lit name avoids recolouring every label on each move within it.
        if (!m_state.isLit(index)) {
            m_state.pointAtApplet(index);
            showState();
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Requires the release to fall inside the label, so pressing a name and dragging off it
        // before letting go chooses nothing.
        if (mouse->button() == Qt::LeftButton &&
            m_applets.at(index)->rect().contains(mouse->position().toPoint())) {
            m_state.choose(index);
            emit appletClicked(index);
            // Returning true consumes the release once it has chosen an applet.
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space) { // Enter stays the dialog's OK
            m_state.choose(index);
            emit appletClicked(index);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The keyboard's place is shown by underlining, so the mouse's teal mark stays its own.
        QFont f = m_applets.at(index)->font();
        f.setUnderline(event->type() == QEvent::FocusIn);
        m_applets.at(index)->setFont(f);
        break;
    }
    default:
        break;
    }
    // Enter, moves, other keys and focus changes still reach the base filter; only a choice is
    // consumed.
    return QFrame::eventFilter(watched, event);
}

void AppletMenu::mouseMoveEvent(QMouseEvent *event)
{
    // Any move over the frame puts all names out, even if none was lit, and recolours every label.
    m_state.pointAtBackground();
    showState();
    QFrame::mouseMoveEvent(event);
}

void AppletMenu::showState()
{
    // Every label is recoloured from the state: teal when lit, maroon otherwise.
    for (int i = 0; i < m_applets.size(); ++i)
        setTextColour(m_applets.at(i), m_state.isLit(i) ? teal : maroon);
}
