#pragma once

// The whole-number field lives below the feature folders, so that the new page wizard's
// number fields follow the same rules as the dialogs'.
#include "document/spinedit.h"
