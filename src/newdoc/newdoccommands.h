#pragma once

#include "document/dialogcommand.h"

#include <QList>

// The frame's commands that open this folder's windows, with the button and menu item of each.
const QList<DialogCommand> &newDocumentCommands();
