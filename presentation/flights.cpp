#include "presentation/flights.h"
