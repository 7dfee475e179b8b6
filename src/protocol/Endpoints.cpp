#include "protocol/PetBattleData.h"
