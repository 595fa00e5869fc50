#include "presentation/cards_button.h"
