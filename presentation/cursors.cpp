#include "presentation/cursors.h"
