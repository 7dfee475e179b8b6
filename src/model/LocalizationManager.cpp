#include "model/LocalizationManager.h"
