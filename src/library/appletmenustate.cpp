/*
 * Updates the lit marks and the chosen applet, and ignores any index outside the applet count.
 */
#include "library/appletmenustate.h"

void AppletMenuState::pointAtApplet(int index)
{
    if (index >= 0 && index < m_lit.size())
        m_lit[index] = true;
}

void AppletMenuState::pointAtBackground()
{
    m_lit.fill(false);
}

void AppletMenuState::choose(int index)
{
    if (index >= 0 && index < m_lit.size())
        m_chosen = index;
}
