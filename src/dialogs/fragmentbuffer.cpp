/*
 * Keeps one growing string: append() joins text onto it, and addLine() places each line by the
 * trailing-break rule.
 */
#include "dialogs/fragmentbuffer.h"

static const QLatin1String LineBreak("\r\n");

void FragmentBuffer::append(const QString &text)
{
    m_text += text;
}

void FragmentBuffer::addLine(const QString &line)
{
    if (m_text.isEmpty() || m_text.endsWith(LineBreak))
        m_text += line + LineBreak;
    else
        m_text += LineBreak + line;
}
